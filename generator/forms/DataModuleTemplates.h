#pragma once

// The data module that every generated form uses for its connection: DMUnit.pas and DMUnit.dfm,
// each line followed by CR LF. The connection string is a fixed placeholder that the user of the
// generated project sets; it does not carry the generation job's server or database.
namespace vorlan {

namespace DataModuleTemplates {

constexpr const char* UnitFileName = "DMUnit.pas";
constexpr const char* FormFileName = "DMUnit.dfm";

constexpr const char* Unit[] = {
    "unit DMUnit;",
    "interface",
    "uses",
    "  SysUtils, Classes, DB, ADODB;",
    "type",
    "  TDataModule1 = class(TDataModule)",
    "    con1: TADOConnection;",
    "  private",
    "    { Private declarations }",
    "  public",
    "    { Public declarations } ", // ends in a blank
    "  end;",
    "var ", // ends in a blank
    "  DataModule1: TDataModule1;",
    "implementation",
    "{$R *.dfm}",
    "end.",
};

constexpr const char* Form[] = {
    "object DataModule1: TDataModule1",
    "  OldCreateOrder = False",
    "  Height = 150",
    "  Width = 215",
    "  object con1: TADOConnection",
    // One generated line, split only here in the source.
    ("    ConnectionString = 'Provider=SQLOLEDB.1;Integrated Security=SSPI;Persist Security Info=False;Data "
     "Source=127.0.0.1;Initial Catalog=demo;'"),
    "    LoginPrompt = False",
    "    Provider = 'SQLOLEDB.1'",
    "    Left = 24",
    "    Top = 24",
    "  end",
    "end",
};

} // namespace DataModuleTemplates

} // namespace vorlan
