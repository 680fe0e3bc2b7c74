#include "units/KeyExpressions.h"

#include "model/FieldType.h"
#include "model/Table_Model.h"
#include "support/TableFixture.h"

#include <gtest/gtest.h>

using namespace vorlan;
using namespace vorlan::FieldType;

// Every field type code: the parameter type from its row of the type-name table, else Int64 for
// a large integer and Variant for the rest; the value expression the literal the entity field of
// that type writes: texts quoted (N for Unicode ones), integers as they are, booleans 1/0, and
// fractions, dates and bytes through the entity field's own rule.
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
        case 14:
            return QStringLiteral("InttoStr(K)");
        case 5:
            return QStringLiteral("IntToStr(Ord(K))");
        case 6:
            return QStringLiteral("TDZModel.Literal(K,ftFloat)");
        case 7:
            return QStringLiteral("TDZModel.Literal(K,ftCurrency)");
        case 8:
            return QStringLiteral("TDZModel.Literal(K,ftBCD)");
        case 9:
            return QStringLiteral("TDZModel.Literal(K,ftDate)");
        case 10:
            return QStringLiteral("TDZModel.Literal(K,ftTime)");
        case 11:
            return QStringLiteral("TDZModel.Literal(K,ftDateTime)");
        case 12:
            return QStringLiteral("TDZModel.Literal(K,ftBytes)");
        case 13:
            return QStringLiteral("TDZModel.Literal(K,ftVarBytes)");
        case 15:
            return QStringLiteral("TDZModel.Literal(K,ftBlob)");
        case 17:
            return QStringLiteral("TDZModel.Literal(K,ftGraphic)");
        case 16:
        case 24:
            return QStringLiteral("'N'+QuotedStr(K)");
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

// An identity column is an Integer parameter, but an Int64 one when it is a bigint (eight bytes),
// so that no key value is cut; a bigint key column without identity is Int64 by its code.
TEST(BllUnit, KeyTypeNameOfAnIdentityColumnBySize) {
    struct Case {
        quint8 code;
        qint32 size;
        const char* typeName;
    };
    const Case cases[] = {
        {ftAutoInc, 4, "Integer"}, {ftAutoInc, 2, "Integer"}, {ftAutoInc, 1, "Integer"},
        {ftAutoInc, 8, "Int64"},   {ftLargeint, 8, "Int64"},  {ftInteger, 8, "Integer"},
    };
    for (const Case& c : cases) {
        TDDatabase database(QStringLiteral("Shop"));
        TDTable* table = AddFixtureTable(database, QStringLiteral("T"), {{"ID", c.code, "", true}});
        table->Fields().first()->SetSize(c.size);
        EXPECT_EQ(GetPasTypeName(*table->Fields().first()), QLatin1String(c.typeName))
            << "code " << int(c.code) << " size " << c.size;
    }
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
        {"a bigint identity beside an integer key",
         {{"ID", ftInteger, "", true}, {"BigSeq", ftAutoInc, ""}},
         {"", ""}},
        {"a bigint identity beside a bigint key",
         {{"BigID", ftLargeint, "", true}, {"BigSeq", ftAutoInc, ""}},
         {"", "ByBigID"}},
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
        for (TDField* field : table->Fields())
            field->SetSize(field->FieldName().startsWith(QLatin1String("Big")) ? 8 : 4);
        QStringList suffixes;
        for (const TDField* key : table->KeyFields())
            suffixes << KeyFunctionSuffix(*table, key);
        EXPECT_EQ(suffixes, c.suffixes) << c.what;
    }
}
