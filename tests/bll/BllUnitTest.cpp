#include "model/FieldType.h"
#include "model/KeyExpressions.h"
#include "model/Table_Model.h"
#include "model/VorlanError.h"
#include "support/Golden.h"
#include "support/TableFixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
using namespace FieldType;

// A table as the generation job loads it (auto-increment columns are keys already).
struct BllCase {
    const char* table;
    QList<FixtureColumn> columns;
};

void AddTable(TDDatabase& database, const BllCase& bllCase) {
    ASSERT_NE(AddFixtureTable(database, QString::fromUtf8(bllCase.table), bllCase.columns), nullptr);
}

const BllCase kUsers{"Users", {{"ID", ftAutoInc, "", true}, {"Name", ftString, ""}}};
const BllCase kEmpty{"Empty", {}};
// No key, exactly five columns: no key methods, the column list on one line.
const BllCase kLog{"Log",
                   {{"Level", ftInteger, ""},
                    {"Message", ftString, ""},
                    {"At", ftDateTime, ""},
                    {"Source", ftWideString, ""},
                    {"Done", ftBoolean, ""}}};

const BllCase kCases[] = {
    kUsers,
    kEmpty,
    kLog,
    // Six columns (one wrap) and two keys, an identity and a text key: two overload sets, each
    // testing its own key.
    {"OrderLine",
     {{"LineID", ftAutoInc, ""},
      {"Code", ftString, "", true},
      {"Qty", ftInteger, ""},
      {"Price", ftCurrency, ""},
      {"Note", ftMemo, ""},
      {"Shipped", ftDate, ""}}},
    // Ten columns (still one wrap, after the fifth) and a large-integer key.
    {"Ledger",
     {{"EntryNo", ftLargeint, "", true},
      {"Account", ftString, ""},
      {"Debit", ftCurrency, ""},
      {"Credit", ftCurrency, ""},
      {"Booked", ftDateTime, ""},
      {"Memo", ftMemo, ""},
      {"Ref", ftWideString, ""},
      {"Rate", ftFloat, ""},
      {"Qty", ftInteger, ""},
      {"Posted", ftBoolean, ""}}},
    // A key whose type has no name of its own (fixed char), after the identity key it follows.
    {"Badge", {{"Code", 23, "", true}, {"Seq", ftAutoInc, ""}}},
    // Only an identity column: the update has nothing to assign.
    {"Counter", {{"ID", ftAutoInc, ""}}},
};

void PrintTo(const BllCase& bllCase, std::ostream* os) {
    *os << bllCase.table;
}

class BllUnitGolden : public ::testing::TestWithParam<BllCase> {};

TEST_P(BllUnitGolden, MatchesExpectedUnit) {
    QTemporaryDir out;
    TDDatabase database(QStringLiteral("Shop"));
    database.SetSavePath(out.path());
    AddTable(database, GetParam());
    database.MakeBllUnit();
    const QString name = QStringLiteral("BLL") + QString::fromUtf8(GetParam().table) + QStringLiteral(".pas");
    EXPECT_TRUE(MatchesGolden(QStringLiteral("bll/") + name, out.path() + QStringLiteral("/Bll/") + name));
}

INSTANTIATE_TEST_SUITE_P(Tables, BllUnitGolden, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.table); });

TEST(BllUnit, DatabaseWritesOneUnitPerTableIntoBllAndLeavesOthers) {
    QTemporaryDir out;
    const QString root = out.path() + QStringLiteral("/not/there/yet");
    const QString bll = root + QStringLiteral("/Bll/");
    TDDatabase database(QStringLiteral("Shop"));
    database.SetSavePath(root);
    for (const BllCase& table : {kUsers, kEmpty, kLog})
        AddTable(database, table);
    EXPECT_TRUE(database.MakeBllUnit().isEmpty());
    const QStringList units{QStringLiteral("BLLEmpty.pas"), QStringLiteral("BLLLog.pas"),
                            QStringLiteral("BLLUsers.pas")};
    EXPECT_EQ(QDir(bll).entryList(QDir::Files, QDir::Name), units);
    for (const QString& unit : units)
        EXPECT_TRUE(MatchesGolden(QStringLiteral("bll/") + unit, bll + unit));

    // A second run replaces what is there (here a longer file) and keeps the unit of a gone table.
    for (const QString& unit : {QStringLiteral("BLLUsers.pas"), QStringLiteral("BLLGone.pas")}) {
        QFile file(bll + unit);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(20000, 'x'));
    }
    database.MakeBllUnit();
    EXPECT_TRUE(MatchesGolden(QStringLiteral("bll/BLLUsers.pas"), bll + QStringLiteral("BLLUsers.pas")));
    EXPECT_EQ(QFileInfo(bll + QStringLiteral("BLLGone.pas")).size(), 20000);
}

// A unit that cannot be written stops the run: the units before it stay, the later tables get none.
TEST(BllUnit, FailedUnitStopsTheRunAfterTheUnitsBeforeIt) {
    QTemporaryDir out;
    const QString bll = out.path() + QStringLiteral("/Bll/");
    ASSERT_TRUE(QDir().mkpath(bll + QStringLiteral("BLLLog.pas"))); // a folder where the unit belongs
    TDDatabase database(QStringLiteral("Shop"));
    database.SetSavePath(out.path());
    for (const BllCase& table : {kUsers, kLog, kEmpty})
        AddTable(database, table);
    EXPECT_THROW(database.MakeBllUnit(), VorlanError);
    EXPECT_TRUE(MatchesGolden(QStringLiteral("bll/BLLUsers.pas"), bll + QStringLiteral("BLLUsers.pas")));
    EXPECT_FALSE(QFileInfo::exists(bll + QStringLiteral("BLLEmpty.pas")));
}

// Every field type code: the parameter type from its row of the type-name table, else Int64 for
// a large integer and Variant for the rest; the value expression likewise, texts quoted safely.
TEST(BllUnit, KeyTypeNameAndValueExpressionForEveryCode) {
    const auto typeName = [](int code) -> QString {
        switch (code) {
        case 1:
        case 35:
            return QStringLiteral("String");
        case 2:
            return QStringLiteral("Smallint");
        case 3:
        case 14:
            return QStringLiteral("Integer");
        case 4:
            return QStringLiteral("Word");
        case 5:
            return QStringLiteral("Boolean");
        case 6:
            return QStringLiteral("Float");
        case 7:
            return QStringLiteral("Currency");
        case 9:
            return QStringLiteral("TDate");
        case 10:
        case 11:
            return QStringLiteral("TDateTime");
        case 15:
            return QStringLiteral("Blob");
        case 16:
            return QStringLiteral("Memo");
        case 17:
            return QStringLiteral("Graphic");
        case 24:
            return QStringLiteral("Widestring");
        case 25:
            return QStringLiteral("Int64");
        case 32:
            return QStringLiteral("variant");
        case 36:
            return QStringLiteral("TsqlTimeStamp");
        default:
            return QStringLiteral("Variant");
        }
    };
    const auto valueExpression = [](int code) -> QString {
        switch (code) {
        case 2:
        case 3:
        case 4:
        case 12:
        case 14:
            return QStringLiteral("InttoStr(K)");
        case 5:
            return QStringLiteral("BoolTostr(K)");
        case 6:
        case 7:
        case 8:
            return QStringLiteral("Floattostr(K)");
        case 9:
        case 10:
        case 11:
            return QStringLiteral("''''+DateTimeTostr(K)+''''");
        case 25:
            return QStringLiteral("IntToStr(K)");
        default:
            return QStringLiteral("QuotedStr(K)");
        }
    };
    for (int code = 0; code < FieldType::Count; ++code) {
        EXPECT_EQ(GetPasTypeName(quint8(code)), typeName(code)) << "code " << code;
        EXPECT_EQ(GetSqlValueExpr(quint8(code), QStringLiteral("K")), valueExpression(code))
            << "code " << code;
    }
    // The key's name is inserted as it is, also where it holds template-like text.
    EXPECT_EQ(GetSqlValueExpr(ftInteger, QStringLiteral("%1$K$")), QStringLiteral("InttoStr(%1$K$)"));
}
} // namespace
