#include "support/TableFixture.h"

#include <gtest/gtest.h>

using namespace vorlan;

namespace {
constexpr quint8 kWideString = 24;

// The text of each form file of the table, by path.
QMap<QString, QString> FormsOf(TDTable& table) {
    QMap<QString, QString> texts;
    for (const GeneratedFile& file : table.MakeDemo())
        texts.insert(file.path, file.text);
    return texts;
}
} // namespace

// The modify form declares its key as a member and uses it unqualified beside its own members,
// the handlers' parameter and local, and the inherited members and units the handlers call: a key
// named like one of them would change what the handlers mean, so it is declared as Name_2.
TEST(FormNames, KeyNamedLikeANameOfTheModifyFormGetsItsOwnIdentifier) {
    for (const char* name : {"Model", "Bll", "Sender", "Close", "ModalResult", "FormShow", "BtnSave",
                             "DataModule1", "Mrok", "VarToStr", "Exit", "TObject"}) {
        const QString column = QString::fromLatin1(name);
        TDDatabase database(QStringLiteral("Db"));
        TDTable* table = AddFixtureTable(database, QStringLiteral("T"), {{column, kWideString, {}, true}});
        const QMap<QString, QString> forms = FormsOf(*table);
        const QString modify = forms.value(QStringLiteral("UnitModiFyT.pas"));
        const QString ident = column + QStringLiteral("_2");
        EXPECT_TRUE(modify.contains(QStringLiteral("\r\n    %1:String;\r\n").arg(ident))) << name;
        EXPECT_TRUE(modify.contains(QStringLiteral("  if Bll.Update(%1,Model) then ").arg(ident))) << name;
        EXPECT_TRUE(forms.value(QStringLiteral("UnitQueryT.pas"))
                        .contains(QStringLiteral("  FormModifyT.%1:=Adoquery1.fieldbyname('%2').asstring;")
                                      .arg(ident, column)))
            << name;
    }
}

// A column name that is blank or holds control characters still makes form strings the form
// reader accepts, and its own SQL name.
TEST(FormNames, BlankAndControlCharacterNamesMakeValidFormStrings) {
    TDDatabase database(QStringLiteral("Db"));
    TDTable* table = AddFixtureTable(
        database, QStringLiteral("T"),
        {{QStringLiteral(" "), kWideString, {}}, {QStringLiteral("CR\r\nLF"), kWideString, {}}});
    const QMap<QString, QString> forms = FormsOf(*table);
    const QString add = forms.value(QStringLiteral("UnitAddT.dfm"));
    EXPECT_TRUE(add.contains(QStringLiteral("  object lbledt_: TLabeledEdit\r\n")));
    EXPECT_TRUE(add.contains(QStringLiteral("    EditLabel.Caption = ' '\r\n")));
    EXPECT_TRUE(add.contains(QStringLiteral("  object lbledtCR__LF: TLabeledEdit\r\n")));
    EXPECT_TRUE(add.contains(QStringLiteral("    EditLabel.Caption = 'CR'#13#10'LF'\r\n")));

    const QString query = forms.value(QStringLiteral("UnitQueryT.dfm"));
    EXPECT_TRUE(query.contains(QStringLiteral("          FieldName=' '\r\n"
                                              "          Title.Alignment=taCenter\r\n"
                                              "          Title.Caption=' '\r\n")));
    EXPECT_TRUE(query.contains(QStringLiteral("          FieldName='CR'#13#10'LF'\r\n"
                                              "          Title.Alignment=taCenter\r\n"
                                              "          Title.Caption='CR'#13#10'LF'\r\n")));
    EXPECT_TRUE(forms.value(QStringLiteral("UnitQueryT.pas"))
                    .contains(QStringLiteral(
                        "  StrWhere:=StrWhere+'and ([CR'#13#10'LF]='+Model.CR__LF.ValueToString+')';")));
}

// Templates are filled in one pass: a name or description that holds a token's text is written as
// it stands, never filled again.
TEST(FormNames, TokenTextInNamesAndDescriptionsIsWrittenAsItStands) {
    TDDatabase database(QStringLiteral("Db"));
    TDTable* table =
        AddFixtureTable(database, QStringLiteral("{Subobject}$Height$"),
                        {{QStringLiteral("{Event}"), kWideString, QStringLiteral("$Order$ {item}")},
                         {QStringLiteral("{DoFunction}"), kWideString, {}}});
    const QMap<QString, QString> forms = FormsOf(*table);
    const QString modify = forms.value(QStringLiteral("UnitModiFy_Subobject__Height_.dfm"));
    EXPECT_TRUE(modify.contains(QStringLiteral("  Caption = 'ModiFy{Subobject}$Height$'\r\n")));
    EXPECT_TRUE(modify.contains(QStringLiteral("    EditLabel.Caption = '$Order$ {item}'\r\n")));
    EXPECT_TRUE(modify.contains(QStringLiteral("    EditLabel.Caption = '{DoFunction}'\r\n")));
    EXPECT_EQ(modify.count(QStringLiteral("OnShow = FormShow")), 1);
    EXPECT_EQ(modify.count(QStringLiteral("object BtnSave")), 1);

    const QString query = forms.value(QStringLiteral("UnitQuery_Subobject__Height_.dfm"));
    EXPECT_TRUE(query.contains(QStringLiteral("  Caption = 'query{Subobject}$Height$'\r\n")));
    EXPECT_TRUE(query.contains(QStringLiteral("          FieldName='{Event}'\r\n")));
    EXPECT_TRUE(query.contains(QStringLiteral("          FieldName='{DoFunction}'\r\n")));
    EXPECT_EQ(query.count(QStringLiteral("        item\r\n")), 2);
    EXPECT_TRUE(forms.value(QStringLiteral("UnitQuery_Subobject__Height_.pas"))
                    .contains(QStringLiteral("  StrWhere:=StrWhere+'and ([{DoFunction}]='")));
}
