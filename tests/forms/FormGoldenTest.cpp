#include "FormFixture.h"
#include "model/FieldType.h"
#include "support/Golden.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace FieldType;

namespace {
// One table per golden set under tests/golden/forms/<name>/, holding its six form files.
struct TableCase {
    const char* name;
    QList<FixtureColumn> columns;
};

const TableCase kTables[] = {
    // Auto-increment key only; a described text column, an undescribed number, a date.
    {"Users",
     {{"ID", ftAutoInc, ""}, {"Name", ftWideString, "姓名"}, {"Age", ftInteger, ""}, {"Birthday", ftDate, ""}}},
    // GUID key; seven controls (odd), a date in the right-hand column, a time column as an edit, five edit
    // columns (four search boxes).
    {"Staff",
     {{"UID", ftGuid, "", true},
      {"Code", ftString, "工号"},
      {"BirthDay", ftDate, "生日 day"},
      {"Name", ftWideString, "姓 名"},
      {"ShiftStart", ftTime, ""},
      {"Dept", ftString, " abc "},
      {"Phone", ftString, ""},
      {"Hired", ftDateTime, "入职"}}},
    // Text key; apostrophes and control characters in descriptions and names, a non-ASCII name.
    {"Notes",
     {{"Title", ftWideString, "Bob's title", true},
      {"Body", ftMemo, "第一行\r\n第二行"},
      {"It's", ftString, ""},
      {"备注", ftString, ""},
      {"Memo", ftMemo, "Tab\there"}}},
    // Auto-increment and GUID key.
    {"Orders",
     {{"ID", ftAutoInc, ""}, {"UID", ftGuid, "", true}, {"Total", ftCurrency, "金额"}, {"CreatedAt", ftDateTime, ""}}},
    // Only columns without controls; the GUID column is no key.
    {"Tokens", {{"ID", ftAutoInc, ""}, {"Token", ftGuid, ""}}},
    // No key at all.
    {"Log", {{"Msg", ftMemo, "消息"}, {"LoggedAt", ftDateTime, ""}}},
    {"Empty", {}},
};

class FormGolden : public ::testing::TestWithParam<TableCase> {};
} // namespace

TEST_P(FormGolden, TableFormsMatch) {
    QTemporaryDir output;
    ASSERT_TRUE(output.isValid());
    TDDatabase database(QStringLiteral("Shop"));
    database.SetSavePath(output.path());
    TDTable* table = AddFixtureTable(database, QString::fromUtf8(GetParam().name), GetParam().columns);
    table->MakeDemo();
    EXPECT_TRUE(TreeMatchesGolden(QStringLiteral("forms/") + QString::fromUtf8(GetParam().name), output.path()));
}

INSTANTIATE_TEST_SUITE_P(Tables, FormGolden, ::testing::ValuesIn(kTables),
                         [](const ::testing::TestParamInfo<TableCase>& info) { return std::string(info.param.name); });
