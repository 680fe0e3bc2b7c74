#pragma once

// Texts of the entity layer: the fixed base unit, and the lines of one table's entity unit.
// {TableId} and {ColumnId}: the table's and the column's identifiers inside longer identifiers;
// {ColumnRef}: the column's identifier standing alone (the property); {ColumnText}: the column's
// name between the quotes of a Pascal string; {Remark}: its description as a Pascal string
// expression.
namespace vorlan {

namespace ModelUnitTemplate {

// Model/BaseModel.pas, one line per entry (several end in a blank).
constexpr const char* BaseModel[] = {
    "Unit BaseModel;",
    "interface",
    "Uses SysUtils,Classes,DB,Variants;",
    "Type",
    "TDZModel=Class ",
    "Private",
    "  FValue:Variant;",
    "  FDtype:TfieldType;",
    "  FIsNull:Boolean;",
    "  FFieldName:String;",
    "  FRemark:String;",
    "  FSize:Integer;",
    "procedure SetValue(v:variant);",
    "Function GetValue:Variant;",
    "Public",
    "  Constructor Create;",
    "  Function ValueToString:String;",
    "  property Value:Variant read GetValue write SetValue;",
    "  Property DType:TfieldType read FDtype write FDtype;",
    "  Property IsNull:boolean read FIsnull default True;",
    "  Property FieldName:string read FFieldname write FFieldname;",
    "  property Remark:string read Fremark write Fremark;",
    "  property Size:integer read Fsize write Fsize;",
    "End;",
    "implementation",
    "",
    "Constructor TDZModel.Create;",
    "begin",
    "  self.FIsnull:=True;",
    "end;",
    "Procedure TDZModel.SetValue(v: Variant);",
    "begin",
    "  self.Fvalue:=v;",
    "  self.FIsNull:=false;",
    "  if FDtype=ftAutoInc  then  exit;",
    "  if variants.VarIsOrdinal(v) then",
    "  self.FDtype:=FtInteger else ",
    "  if variants.VarIsFloat(v) then",
    "  self.FDtype:=FtFloat else ",
    "  if variants.VarIsNumeric(v) then",
    "  self.FDtype:=FtFloat else ",
    "  if variants.VarIsStr(v) then",
    "  self.FDtype:=FtString;",
    "end;",
    "Function TDZModel.GetValue ;",
    "begin",
    "  Result:=self.Fvalue ;",
    "end;",
    "Function TDZModel.ValueToString:string;",
    "begin",
    "  case FDtype of",
    "  ftFloat,ftBCD,ftCurrency: result:=Floattostr(FValue);",
    // Values are quoted with QuotedStr so that a quote inside them cannot end the SQL literal.
    "  ftString,ftWideString,ftGuid,ftMemo:result:=QuotedStr(FValue);",
    "  FtBytes,ftAutoInc,ftSmallint,ftInteger,ftWord:result:=Inttostr(FValue);",
    "  ftBoolean:result:=Booltostr(FValue);",
    "  ftTime,ftDateTime,ftDate:result:=''''+DateTimeTostr(FValue)+'''';",
    "  else Result:=QuotedStr(vartostr(self.Fvalue));",
    "  end;",
    "end;",
    "End.",
};

constexpr const char* Head[] = {
    "Unit DZModel{TableId};", "",        "interface", "Uses SysUtils,Classes,DB,BaseModel;", "Type",
    "TModel{TableId}=Class ", "Private",
};
constexpr const char* FieldDeclaration = "  F{ColumnId}:TDZModel;";
constexpr const char* PublicHead[] = {"Public", "Constructor Create;", "Destructor Destroy; override;"};
constexpr const char* Property = "  Property {ColumnRef}:TDZModel Read F{ColumnId} Write F{ColumnId};";
constexpr const char* ImplementationHead[] = {
    "End;", "", "implementation", "", "Constructor TModel{TableId}.Create;", "Begin"};
constexpr const char* CreateField = "  F{ColumnId}:=TDZModel.Create;";
constexpr const char* AutoIncType = "  F{ColumnId}.DType:=ftAutoInc;";
constexpr const char* FieldNameAssignment = "  F{ColumnId}.FieldName:='{ColumnText}';";
constexpr const char* RemarkAssignment = "  F{ColumnId}.Remark:={Remark};";
constexpr const char* DestructorHead[] = {"End;", "Destructor TModel{TableId}.Destroy;", "Begin"};
constexpr const char* FreeField = "  F{ColumnId}.Free;";
constexpr const char* Tail[] = {"  Inherited;", "End;", "", "End."};

} // namespace ModelUnitTemplate

} // namespace vorlan
