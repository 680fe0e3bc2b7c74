#pragma once

// Texts of the project files: <database>.dpr, Mainunit.pas and Mainunit.dfm. Each entry is one
// item of its file (written followed by CR LF). {DatabaseRef} = the database's identifier standing
// alone (the program name); in the per-table lines {TableId} = the table's identifier inside longer
// ones, {TableText} = its name as it stands between the quotes of a string.
namespace vorlan {

namespace ProjectUnitTemplate {

constexpr const char* ProjectHead[] = {
    "program {DatabaseRef};",
    "Uses ",
    "  forms,",
    "  MainUnit in 'MainUnit.pas',",
    "  DMUnit in 'DMUnit.pas',",
    R"(  BaseModel in 'Model\BaseModel.pas',)",
};

// The units of one table in the uses clause; the last line of the clause ends in ";" instead of ",".
constexpr const char* ProjectTableUnits[] = {
    R"(  DZModel{TableId} in 'Model\DZModel{TableId}.pas',)",
    R"(  BLL{TableId} in 'Bll\BLL{TableId}.pas',)",
    "  UnitAdd{TableId} in 'UnitAdd{TableId}.pas',",
    "  UnitModify{TableId} in 'UnitModify{TableId}.pas',",
    "  UnitQuery{TableId} in 'UnitQuery{TableId}.pas',",
};

constexpr const char* ProjectBegin[] = {
    "{$R *.res}",
    "begin",
    "  Application.Initialize;",
    "  Application.CreateForm(TForm1, Form1);",
    "  Application.CreateForm(TDataModule1, DataModule1);",
};

constexpr const char* ProjectTableForms[] = {
    "  Application.CreateForm(TFormAdd{TableId}, FormAdd{TableId});",
    "  Application.CreateForm(TFormModify{TableId}, FormModify{TableId});",
    "  Application.CreateForm(TFormQuery{TableId}, FormQuery{TableId});",
};

constexpr const char* ProjectEnd[] = {
    "  Application.Run;",
    "end.",
};

constexpr const char* MainUnitHead[] = {
    "unit Mainunit;",
    "interface",
    "uses  Windows, Messages, SysUtils, Variants, Classes,StdCtrls, Graphics, Controls, Forms,Dialogs;",
    "type",
    "  TForm1 = class(TForm)",
};

// One line per table inside the declaration items, joined by CR LF.
constexpr const char* ButtonDeclaration = "    btn{TableId}:Tbutton;";
constexpr const char* HandlerDeclaration = "    Procedure Onbtn{TableId}Click(sender:TObject);";

constexpr const char* MainUnitMiddle[] = {
    "  private", "  public", "  end;", "var", "  Form1: TForm1;", "implementation",
};

// "Uses " + the query units joined by "," + ";"; left out when there are no tables.
constexpr const char* MainUnitUsesStart = "Uses ";
constexpr const char* MainUnitUsesUnit = "UnitQuery{TableId}";
constexpr const char* MainUnitUsesEnd = ";";

constexpr const char* MainUnitResources[] = {
    "{$R *.dfm}",
    "//请首先设置数据模块DMUnit单元Adoconnection控件con1的ConnectionString数据库连接串",
};

// The handlers of all tables form one item, every line ending in CR LF.
constexpr const char* Handler[] = {
    "Procedure TForm1.Onbtn{TableId}Click(sender:TObject);",
    "Begin",
    "  FormQuery{TableId}.Show;",
    "End;",
};

constexpr const char* MainUnitEnd = "end.";

constexpr const char* MainFormHead[] = {
    "object Form1: TForm1",
    "  Left = 0",
    "  Top = 0",
    "  Caption = 'Form1'",
    "  ClientHeight = 202",
    "  ClientWidth = 447",
    "  Color = clBtnFace",
    "  Font.Charset = DEFAULT_CHARSET",
    "  Font.Color = clWindowText",
    "  Font.Height = -11",
    "  Font.Name = 'Tahoma'",
    "  Font.Style = []",
    "  OldCreateOrder = False",
    "  PixelsPerInch = 96",
    "  TextHeight = 13",
};

// Button i of the main form (counted from 0 in table order): two columns, rows 30 apart.
constexpr int ButtonLeft = 20;
constexpr int ButtonColumnStep = 128;
constexpr int ButtonTop = 20;
constexpr int ButtonRowStep = 30;
constexpr int ButtonWidth = 72;
constexpr const char* ButtonCaption = "'{TableText}'";
constexpr const char* ButtonEvent = "Onclick=onbtn{TableId}Click";

constexpr const char* MainFormEnd = "end";

} // namespace ProjectUnitTemplate

} // namespace vorlan
