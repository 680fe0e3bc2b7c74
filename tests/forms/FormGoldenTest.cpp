#include "model/FieldType.h"
#include "support/Golden.h"
#include "support/TableFixture.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ostream>
#include <stdexcept>
#include <string>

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
     {{"ID", ftAutoInc, ""},
      {"Name", ftWideString, "姓名"},
      {"Age", ftInteger, ""},
      {"Birthday", ftDate, ""}}},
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
     {{"ID", ftAutoInc, ""},
      {"UID", ftGuid, "", true},
      {"Total", ftCurrency, "金额"},
      {"CreatedAt", ftDateTime, ""}}},
    // Only columns without controls; the GUID column is no key.
    {"Tokens", {{"ID", ftAutoInc, ""}, {"Token", ftGuid, ""}}},
    // No key at all.
    {"Log", {{"Msg", ftMemo, "消息"}, {"LoggedAt", ftDateTime, ""}}},
    {"Empty", {}},
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const TableCase& tableCase, std::ostream* os) {
    *os << tableCase.name;
}

const TableCase& CaseNamed(const char* name) {
    for (const TableCase& tableCase : kTables)
        if (std::string(tableCase.name) == name)
            return tableCase;
    throw std::invalid_argument(name);
}

class FormGolden : public ::testing::TestWithParam<TableCase> {};
} // namespace

TEST_P(FormGolden, TableFormsMatch) {
    QTemporaryDir output;
    ASSERT_TRUE(output.isValid());
    TDDatabase database(QStringLiteral("Shop"));
    database.SetSavePath(output.path());
    TDTable* table = AddFixtureTable(database, QString::fromUtf8(GetParam().name), GetParam().columns);
    table->MakeDemo();
    EXPECT_TRUE(
        TreeMatchesGolden(QStringLiteral("forms/") + QString::fromUtf8(GetParam().name), output.path()));
}

INSTANTIATE_TEST_SUITE_P(Tables, FormGolden, ::testing::ValuesIn(kTables),
                         [](const ::testing::TestParamInfo<TableCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(DatabaseDemo, WithoutTablesWritesOnlyTheDataModule) {
    QTemporaryDir output;
    ASSERT_TRUE(output.isValid());
    TDDatabase database(QStringLiteral("Shop"));
    database.SetSavePath(output.path());
    database.MakeDemo();
    EXPECT_TRUE(TreeMatchesGolden(QStringLiteral("forms/DataModule"), output.path()));
}

TEST(DatabaseDemo, WritesEveryTablesFormsAndTheDataModule) {
    QTemporaryDir output;
    ASSERT_TRUE(output.isValid());
    TDDatabase database(QStringLiteral("Shop"));
    database.SetSavePath(output.path());
    const char* tables[] = {"Users", "Empty"};
    for (const char* name : tables)
        AddFixtureTable(database, QString::fromUtf8(name), CaseNamed(name).columns);
    database.MakeDemo();

    // Each table's forms land directly in the output folder, beside the data module, and are the same
    // as when the table is generated alone.
    QStringList expected{QStringLiteral("DMUnit.dfm"), QStringLiteral("DMUnit.pas")};
    for (const QString& file : expected)
        EXPECT_TRUE(MatchesGolden(QStringLiteral("forms/DataModule/") + file, output.filePath(file)));
    for (const char* name : tables)
        for (const char* form : {"Add", "ModiFy", "Query"})
            for (const char* extension : {".dfm", ".pas"}) {
                const QString file = QStringLiteral("Unit") + QString::fromUtf8(form) +
                                     QString::fromUtf8(name) + QString::fromUtf8(extension);
                expected << file;
                EXPECT_TRUE(MatchesGolden(QStringLiteral("forms/%1/%2").arg(QString::fromUtf8(name), file),
                                          output.filePath(file)));
            }
    expected.sort();
    EXPECT_EQ(FilesIn(output.path()), expected);
}
