#include "model/FieldType.h"
#include "model/Table_Model.h"
#include "support/TableFixture.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace vorlan;
using namespace vorlan::FieldType;

namespace {
// The file's lines, for a test that every expected line is among them.
QStringList LinesOf(const QString& text) {
    return text.split(QStringLiteral("\r\n"));
}

const GeneratedFile* FileNamed(const GeneratedFiles& files, const QString& path) {
    for (const GeneratedFile& file : files)
        if (file.path == path)
            return &file;
    return nullptr;
}
} // namespace

// Names are filled in once, as identifiers, SQL or text: a line break in a name becomes "#13#10"
// inside the quotes, so no generated line breaks; text that looks like a placeholder stays as it
// is.
TEST(UnitNames, ControlCharactersAndPlaceholderTextInNames) {
    TDDatabase database(QStringLiteral("Begin"));
    const TDTable* table =
        AddFixtureTable(database, QStringLiteral("{KeyValue} $Order$"),
                        {{"Note\r\nText", ftString, "", true}, {"{TableSql}", ftInteger, ""}});
    const QString model = table->MakeModelUnit();
    const QString bll = table->MakeBllUnit();
    for (const QString& text : {model, bll}) {
        EXPECT_EQ(text.count(u'\n'), text.count(QStringLiteral("\r\n")));
        EXPECT_EQ(text.count(u'\r'), text.count(QStringLiteral("\r\n")));
    }
    const QStringList modelLines = LinesOf(model);
    for (const char* line :
         {"Unit DZModel_KeyValue___Order_;",
          "  Property Note__Text:TDZModel Read FNote__Text Write FNote__Text;",
          "  FNote__Text.FieldName:='Note'#13#10'Text';", "  F_TableSql_.FieldName:='{TableSql}';"})
        EXPECT_TRUE(modelLines.contains(QString::fromUtf8(line))) << line;
    const QStringList bllLines = LinesOf(bll);
    for (const char* line :
         {"Const Tablename='{KeyValue} $Order$';", "  Function Exists(Note__Text:String):boolean;Overload;",
          "Sqlstr:='Select [Note'#13#10'Text] From [{KeyValue} $Order$] Where "
          "[Note'#13#10'Text]='+QuotedStr(Note__Text);",
          "    Sqlstr:=Sqlstr+'[{TableSql}],';",
          "     Result.Note__Text.Value:=Fadoqry.Fieldbyname('Note'#13#10'Text').Value;",
          "     Result._TableSql_.Value:=Fadoqry.Fieldbyname('{TableSql}').Value;"})
        EXPECT_TRUE(bllLines.contains(QString::fromUtf8(line))) << line;

    // The program name stands alone: a reserved word gets "&", the file keeps the identifier.
    const GeneratedFiles project = database.MakeProjectUnit().BuildAll();
    const GeneratedFile* dpr = FileNamed(project, QStringLiteral("Begin.dpr"));
    ASSERT_NE(dpr, nullptr);
    EXPECT_TRUE(dpr->text.startsWith(QStringLiteral("program &Begin;\r\n")));
    const GeneratedFile* form = FileNamed(project, QStringLiteral("Mainunit.dfm"));
    ASSERT_NE(form, nullptr);
    const QStringList formLines = LinesOf(form->text);
    for (const char* line : {"  object Btn_KeyValue___Order_: TButton", "    Caption = '{KeyValue} $Order$'",
                             "    TabOrder = 0", "    Onclick=onbtn_KeyValue___Order_Click"})
        EXPECT_TRUE(formLines.contains(QString::fromUtf8(line))) << line;
}

// A main unit naming many tables with long names keeps every line within the 1023 characters
// Delphi reads: its Uses line is broken after a comma and goes on at the start of the next line.
TEST(ProjectUnit, LongUsesListIsBrokenAfterACommaWithinTheLongestLine) {
    TDDatabase database(QStringLiteral("Big"));
    QStringList units;
    for (int i = 0; i < 200; ++i) {
        const QString name =
            QStringLiteral("Customer_Order_History_Archive_Table_%1").arg(i, 3, 10, QLatin1Char('0'));
        AddFixtureTable(database, name, {{QStringLiteral("ID"), FieldType::ftAutoInc, {}}});
        units << QStringLiteral("UnitQuery") + name;
    }
    const GeneratedFiles project = database.MakeProjectUnit().BuildAll();
    const GeneratedFile* unit = FileNamed(project, QStringLiteral("Mainunit.pas"));
    ASSERT_NE(unit, nullptr);
    const QStringList lines = LinesOf(unit->text);
    for (const QString& line : lines)
        EXPECT_LE(line.size(), 1023) << line.left(40).toStdString();
    qsizetype first = 0;
    while (first < lines.size() && !lines[first].startsWith(QStringLiteral("Uses UnitQuery")))
        ++first;
    ASSERT_LT(first, lines.size());
    QString uses = lines[first];
    qsizetype last = first;
    while (!uses.endsWith(u';') && last + 1 < lines.size()) {
        // Each piece ends after a comma and takes all that fits.
        EXPECT_TRUE(lines[last].endsWith(u','));
        EXPECT_GT(lines[last].size(), 1023 - 50);
        uses += lines[++last];
    }
    EXPECT_GT(last, first) << "the list takes more than one line";
    EXPECT_EQ(uses, QStringLiteral("Uses ") + units.join(u',') + u';');
}
