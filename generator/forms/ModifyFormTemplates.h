#pragma once

// What the modify form puts into the add/modify templates (FormTemplates.h). Lines are each
// followed by CR LF unless said otherwise. {TableId} is the table's identifier; {ColumnId} and
// {ColumnRef} are a column's identifier inside a longer one and standing alone; {KeyRef} is that
// of a key column (the auto-increment one, or the GUID or other one), {KeyBy} what the logic
// unit's functions of that key are named after; the other key's field has type {KeyType}, holds
// a key when {KeyIsSet} and is passed to the logic unit as {KeyArgument}.
namespace vorlan {

namespace ModifyFormTemplates {

constexpr const char* Prefix = "ModiFy";
constexpr const char* SaveControlName = "Save";
constexpr const char* SaveEvent = "Onclick=OnSaveClick";
// The form loads the record it edits when it is shown.
constexpr const char* FormEvent = "OnShow = FormShow";

constexpr const char* Declarations[] = {
    "    BtnSave:TButton;",
    "    BtnCancel:TButton;",
    "    Procedure OnSaveClick(Sender:Tobject);",
    "    Procedure OnCancelClick(Sender:Tobject);",
    "    Procedure FormShow(Sender:Tobject);",
};

// {PublicFunction}: the entity to edit and the key fields, one per existing key;
// each further line starts with CR LF, the block has no final line end.
constexpr const char* PublicModel = "  Model:Tmodel{TableId};";
constexpr const char* PublicIntegerKey = "\r\n    {KeyRef}:Integer;";
constexpr const char* PublicOtherKey = "\r\n    {KeyRef}:{KeyType};";

// The save handler writes the controls into the assigned entity and updates by key.
constexpr const char* SaveHead[] = {
    "Procedure TFormModiFy{TableId}.OnSaveClick(Sender:Tobject);",
    "var BLL:TBll{TableId};",
    "Begin",
    "//请自行编写检验过程",
    "  Bll:=Tbll{TableId}.Create(DataModule1.Con1);",
};
constexpr const char* EditAssignment = "  Model.{ColumnRef}.value:=lbledt{ColumnId}.Text;";
constexpr const char* PickerAssignment = "  Model.{ColumnRef}.Value:=pick{ColumnId}.DateTime;";

// Update by key, only for the keys that exist. With both: by the auto-increment key when it is
// set, else by the other one.
constexpr const char* UpdateByIntegerKeyElse[] = {
    "  if {KeyRef}>0 then begin ",
    "  if Bll.Update{KeyBy}({KeyRef},Model) then ",
    "  Self.ModalResult:=Mrok; end ",
};
constexpr const char* ElseUpdateByOtherKey[] = {
    "  else  if {KeyIsSet} then begin ",
    "  if Bll.Update{KeyBy}({KeyArgument},Model) then ",
    "  Self.ModalResult:=Mrok; end;",
};
constexpr const char* UpdateByIntegerKey[] = {
    "  if {KeyRef}>0 then begin ",
    "  if Bll.Update{KeyBy}({KeyRef},Model) then ",
    "  Self.ModalResult:=Mrok; end;",
};
constexpr const char* UpdateByOtherKey[] = {
    "  if {KeyIsSet} then begin ",
    "  if Bll.Update{KeyBy}({KeyArgument},Model) then ",
    "  Self.ModalResult:=Mrok; end;",
};

constexpr const char* HandlerTail[] = {
    "End;", "Procedure TFormModiFy{TableId}.OnCancelClick(Sender:Tobject);", "Begin", "  Self.Close;", "End;",
};

// Shows the assigned entity in the controls.
constexpr const char* ShowHead[] = {
    "Procedure TFormModiFy{TableId}.FormShow(Sender:Tobject);",
    "Begin",
    "  if Model=nil then exit;",
};
constexpr const char* EditShow = "  lbledt{ColumnId}.Text:=VarToStr(Model.{ColumnRef}.Value);";
constexpr const char* PickerShow =
    "  if not Model.{ColumnRef}.IsNull then pick{ColumnId}.DateTime:=Model.{ColumnRef}.Value;";
constexpr const char* ShowTail[] = {
    "End;",
};

} // namespace ModifyFormTemplates

} // namespace vorlan
