#include "units/KeyExpressions.h"

#include "model/FieldType.h"
#include "model/Table_Model.h"
#include "support/TableFixture.h"

#include <gtest/gtest.h>

using namespace vorlan;
using namespace vorlan::FieldType;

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
            return QStringLiteral("Double");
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

// A key column whose parameter type an earlier key column has is named after its identifier; the
// first of each type, and keys of other types, keep the plain overloads. Keys are listed in the
// model's key order (an identity column before the primary key marked after it).
TEST(BllUnit, KeyFunctionSuffixOnlyForARepeatedParameterType) {
    struct Case {
        const char* what;
        QList<FixtureColumn> columns;
        QStringList suffixes;
    };
    const Case cases[] = {
        {"identity beside an integer key",
         {{"BusinessEntityID", ftInteger, "", true}, {"EmailAddressID", ftAutoInc, ""}},
         {"", "ByBusinessEntityID"}},
        {"types that differ", {{"ID", ftAutoInc, ""}, {"Code", ftString, "", true}}, {"", ""}},
        {"Smallint and Integer differ", {{"A", ftSmallint, "", true}, {"B", ftInteger, "", true}}, {"", ""}},
        {"TDateTime twice, TDate once",
         {{"D", ftDate, "", true}, {"T", ftDateTime, "", true}, {"U", ftTime, "", true}},
         {"", "", "ByU"}},
        {"a GUID is a String",
         {{"Code", ftString, "", true}, {"Row Guid", ftGuid, "", true}},
         {"", "ByRow_Guid"}},
        {"codes without a row are both Variant", {{"A", 23, "", true}, {"B", 38, "", true}}, {"", "ByB"}},
        {"a reserved word stays inside the name",
         {{"Seq", ftAutoInc, ""}, {"End", ftInteger, "", true}},
         {"", "ByEnd"}},
        {"the column's own identifier, numbered",
         {{"Row", ftAutoInc, ""}, {"Value", ftInteger, "", true}, {"Line No", ftInteger, "", true}},
         {"", "ByValue_2", "ByLine_No"}},
    };
    for (const Case& c : cases) {
        TDDatabase database(QStringLiteral("Shop"));
        const TDTable* table = AddFixtureTable(database, QStringLiteral("T"), c.columns);
        QStringList suffixes;
        for (const TDField* key : table->KeyFields())
            suffixes << KeyFunctionSuffix(*table, key);
        EXPECT_EQ(suffixes, c.suffixes) << c.what;
    }
}
