#include "model/FieldType.h"
#include "support/TableFixture.h"

#include <gtest/gtest.h>

using namespace vorlan;

namespace {
QString FormText(TDTable& table, const QString& path) {
    for (const GeneratedFile& file : table.MakeDemo())
        if (file.path == path)
            return file.text;
    return {};
}

struct KeyCase {
    quint8 code;
    const char* fieldType;
    const char* isSet;
    const char* accessor;
    const char* argument = "K";
};

// A key that is not auto-increment, by field type: the modify form holds it in its own type and
// the query form reads it with the accessor of that type, so both pass the logic unit's functions
// what their parameters take; a Boolean key is held as a Variant, to tell a key never set, and
// cast back when passed.
constexpr KeyCase Cases[] = {
    {FieldType::ftString, "String", "K<>''", "asstring"},
    {FieldType::ftWideString, "String", "K<>''", "asstring"},
    {FieldType::ftGuid, "String", "K<>''", "asstring"},
    {FieldType::ftSmallint, "Smallint", "K<>0", "asinteger"},
    {FieldType::ftInteger, "Integer", "K<>0", "asinteger"},
    {FieldType::ftWord, "Word", "K<>0", "asinteger"},
    {FieldType::ftLargeint, "Int64", "K<>0", "aslargeint"},
    {FieldType::ftFloat, "Double", "K<>0", "asfloat"},
    {FieldType::ftCurrency, "Currency", "K<>0", "ascurrency"},
    {FieldType::ftDate, "TDate", "K<>0", "asdatetime"},
    {FieldType::ftTime, "TDateTime", "K<>0", "asdatetime"},
    {FieldType::ftDateTime, "TDateTime", "K<>0", "asdatetime"},
    {FieldType::ftBoolean, "Variant", "not VarIsEmpty(K)", "asboolean", "Boolean(K)"},
    {FieldType::ftBCD, "Variant", "not VarIsEmpty(K)", "Value"},
    {FieldType::ftVariant, "Variant", "not VarIsEmpty(K)", "Value"},
};
} // namespace

TEST(FormKeys, OnlyKeyIsHeldAndReadInItsOwnType) {
    for (const KeyCase& c : Cases) {
        TDDatabase database(QStringLiteral("Db"));
        TDTable* table = AddFixtureTable(
            database, QStringLiteral("T"),
            {{QStringLiteral("K"), c.code, {}, true}, {QStringLiteral("Note"), FieldType::ftString, {}}});
        const QString type = QString::fromLatin1(c.fieldType);
        const QString accessor = QString::fromLatin1(c.accessor);
        const QString modify = FormText(*table, QStringLiteral("UnitModiFyT.pas"));
        EXPECT_TRUE(modify.contains(QStringLiteral("\r\n    K:%1;\r\n  end;").arg(type))) << c.code;
        EXPECT_TRUE(modify.contains(QStringLiteral("\r\n  if %1 then begin \r\n"
                                                   "  if Bll.Update(%2,Model) then \r\n")
                                        .arg(QString::fromLatin1(c.isSet), QString::fromLatin1(c.argument))))
            << c.code;
        const QString query = FormText(*table, QStringLiteral("UnitQueryT.pas"));
        for (const QString& line :
             {QStringLiteral("  FormModifyT.Model:=Bll.GetModel(Adoquery1.fieldbyname('K').%1);"),
              QStringLiteral("  FormModifyT.K:=Adoquery1.fieldbyname('K').%1;"),
              QStringLiteral("  //Bll.DeleteModel(Adoquery1.fieldbyname('K').%1);")})
            EXPECT_TRUE(query.contains(line.arg(accessor) + QStringLiteral("\r\n")))
                << c.code << " " << line.arg(accessor).toStdString();
    }
}

// Beside an identity column the query form goes by the identity column; the modify form declares
// and tests both keys, each in its own type.
TEST(FormKeys, KeyBesideAnIdentityColumnKeepsItsType) {
    TDDatabase database(QStringLiteral("Db"));
    TDTable* table = AddFixtureTable(database, QStringLiteral("T"),
                                     {{QStringLiteral("ID"), FieldType::ftAutoInc, {}},
                                      {QStringLiteral("K"), FieldType::ftDate, {}, true}});
    const QString modify = FormText(*table, QStringLiteral("UnitModiFyT.pas"));
    EXPECT_TRUE(modify.contains(QStringLiteral("\r\n    ID:Integer;\r\n    K:TDate;\r\n  end;")));
    EXPECT_TRUE(modify.contains(QStringLiteral("  if ID>0 then begin \r\n  if Bll.Update(ID,Model) then \r\n"
                                               "  Self.ModalResult:=Mrok; end \r\n"
                                               "  else  if K<>0 then begin \r\n"
                                               "  if Bll.Update(K,Model) then \r\n")));
    const QString query = FormText(*table, QStringLiteral("UnitQueryT.pas"));
    EXPECT_TRUE(
        query.contains(QStringLiteral("  FormModifyT.ID:=Adoquery1.fieldbyname('ID').asinteger;\r\n")));
    EXPECT_FALSE(query.contains(QStringLiteral("asdatetime")));
}

// An identity column of eight bytes (bigint) is held as Int64 and read with aslargeint, so no key
// value is cut; a narrower one stays Integer.
TEST(FormKeys, IdentityKeyIsHeldAndReadBySize) {
    struct Case {
        qint32 size;
        const char* type;
        const char* accessor;
    };
    for (const Case& c : {Case{4, "Integer", "asinteger"}, Case{8, "Int64", "aslargeint"}}) {
        TDDatabase database(QStringLiteral("Db"));
        TDTable* table = AddFixtureTable(database, QStringLiteral("T"),
                                         {{QStringLiteral("ID"), FieldType::ftAutoInc, {}},
                                          {QStringLiteral("Note"), FieldType::ftString, {}}});
        table->Fields().first()->SetSize(c.size);
        const QString modify = FormText(*table, QStringLiteral("UnitModiFyT.pas"));
        EXPECT_TRUE(modify.contains(QStringLiteral("\r\n    ID:%1;\r\n  end;").arg(QLatin1String(c.type))))
            << c.size;
        const QString query = FormText(*table, QStringLiteral("UnitQueryT.pas"));
        for (const QString& line :
             {QStringLiteral("  FormModifyT.Model:=Bll.GetModel(Adoquery1.fieldbyname('ID').%1);"),
              QStringLiteral("  FormModifyT.ID:=Adoquery1.fieldbyname('ID').%1;"),
              QStringLiteral("  //Bll.DeleteModel(Adoquery1.fieldbyname('ID').%1);")}) {
            const QString expected = line.arg(QLatin1String(c.accessor)) + QStringLiteral("\r\n");
            EXPECT_TRUE(query.contains(expected)) << c.size << " " << expected.toStdString();
        }
    }
}

// Without a key no row can be found again: the modify button only says so and opens nothing.
TEST(FormKeys, TableWithoutKeyOpensNoModifyForm) {
    TDDatabase database(QStringLiteral("Db"));
    TDTable* table =
        AddFixtureTable(database, QStringLiteral("T"), {{QStringLiteral("Note"), FieldType::ftString, {}}});
    const QString query = FormText(*table, QStringLiteral("UnitQueryT.pas"));
    EXPECT_TRUE(query.contains(QStringLiteral("Procedure TFormQueryT.btnModifyClick(Sender:Tobject);\r\n"
                                              "Begin\r\n"
                                              "  Showmessage('该表没有主键，不能修改');\r\n"
                                              "End;\r\n")));
    EXPECT_FALSE(query.contains(QStringLiteral("FormModifyT.")));
}
