#pragma once

// What the modify form puts into the add/modify templates (FormTemplates.h). Lines are each
// followed by CR LF unless said otherwise. {TableId} is the table's identifier; {ColumnId} and
// {ColumnRef} are a column's identifier inside a longer one and standing alone; {KeyRef} is that
// of a key column (the auto-increment one, or a column of the other key: the GUID, or the primary
// key's columns), {KeyBy} what the logic unit's functions of that key are named after; a key
// column's field has type {KeyType}; the other key's fields hold a key when {KeyIsSet} and are
// passed to the logic unit as {KeyArgument}.
//
// The form writes back only what the user changed: an edit's text when the edit was modified after
// the form filled it, a picker's value when it differs from the one shown (kept per picker in
// Shown{ColumnId}); every other field keeps the value the entity was read with, Null included.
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

// {PublicFunction}: the entity to edit and the key fields, one per key column;
// each further line starts with CR LF, the block has no final line end.
constexpr const char* PublicModel = "  Model:Tmodel{TableId};";
constexpr const char* PublicKey = "\r\n    {KeyRef}:{KeyType};";

// {PrivateFunction}, with pickers only: the value each picker showed; laid out as {PublicFunction}.
constexpr const char* PrivateFirstShown = "  Shown{ColumnId}:TDateTime;";
constexpr const char* PrivateShown = "\r\n    Shown{ColumnId}:TDateTime;";

// The save handler writes the changed controls into the assigned entity and updates by key; the
// logic object is freed whatever happens, a value the entity refuses included.
constexpr const char* SaveHead[] = {
    "Procedure TFormModiFy{TableId}.OnSaveClick(Sender:Tobject);",
    "var BLL:TBll{TableId};",
    "Begin",
    "//请自行编写检验过程",
    "  Bll:=Tbll{TableId}.Create(DataModule1.Con1);",
    "  try",
};
constexpr const char* EditAssignment =
    "  if lbledt{ColumnId}.Modified then Model.{ColumnRef}.value:=lbledt{ColumnId}.Text;";
constexpr const char* PickerAssignment =
    "  if pick{ColumnId}.DateTime<>Shown{ColumnId} then Model.{ColumnRef}.Value:=pick{ColumnId}.DateTime;";
// A nullable column's picker: unchecked saves Null, checked its value when it changed or the field
// was Null.
constexpr const char* NullablePickerAssignment[] = {
    "  if not pick{ColumnId}.Checked then Model.{ColumnRef}.Value:=Null",
    "  else if Model.{ColumnRef}.IsNull or (pick{ColumnId}.DateTime<>Shown{ColumnId}) then "
    "Model.{ColumnRef}.Value:=pick{ColumnId}.DateTime;",
};

// The parts of {KeyIsSet} and {KeyArgument} for a key of several columns: each column's own test,
// in brackets, joined by "or" (any part given means a key was given), and each argument, joined by
// commas.
constexpr const char* KeyPartIsSet = "({KeyIsSet})";
constexpr const char* KeyPartIsSetSeparator = " or ";
constexpr const char* KeyArgumentSeparator = ",";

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
    "  finally",
    "  Bll.Free;",
    "  end;",
    "End;",
    "Procedure TFormModiFy{TableId}.OnCancelClick(Sender:Tobject);",
    "Begin",
    "  Self.Close;",
    "End;",
};

// Shows the assigned entity in the controls (a Null as an empty edit) and notes what they show.
constexpr const char* ShowHead[] = {
    "Procedure TFormModiFy{TableId}.FormShow(Sender:Tobject);",
    "Begin",
    "  if Model=nil then exit;",
};
constexpr const char* EditShow[] = {
    "  lbledt{ColumnId}.Text:=VarToStr(Model.{ColumnRef}.Value);",
    "  lbledt{ColumnId}.Modified:=False;",
};
constexpr const char* PickerShow[] = {
    "  if not Model.{ColumnRef}.IsNull then pick{ColumnId}.DateTime:=Model.{ColumnRef}.Value;",
    "  Shown{ColumnId}:=pick{ColumnId}.DateTime;",
};
// A Null shows as an unchecked picker on the current date.
constexpr const char* NullablePickerShow[] = {
    "  if Model.{ColumnRef}.IsNull then pick{ColumnId}.DateTime:=Now else "
    "pick{ColumnId}.DateTime:=Model.{ColumnRef}.Value;",
    "  pick{ColumnId}.Checked:=not Model.{ColumnRef}.IsNull;",
    "  Shown{ColumnId}:=pick{ColumnId}.DateTime;",
};
constexpr const char* ShowTail[] = {
    "End;",
};

} // namespace ModifyFormTemplates

} // namespace vorlan
