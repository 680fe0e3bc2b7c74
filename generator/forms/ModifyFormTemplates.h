#pragma once

// What the modify form puts into the add/modify templates (FormTemplates.h). Lines are each
// followed by CR LF unless said otherwise. {IntegerKey} is the auto-increment key column,
// {StringKey} the GUID or other key column.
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
constexpr const char* PublicModel = "  Model:Tmodel{Table};";
constexpr const char* PublicIntegerKey = "\r\n    {IntegerKey}:Integer;";
constexpr const char* PublicStringKey = "\r\n    {StringKey}:String;";

// The save handler writes the controls into the assigned entity and updates by key.
constexpr const char* SaveHead[] = {
    "Procedure TFormModiFy{Table}.OnSaveClick(Sender:Tobject);",
    "var BLL:TBll{Table};",
    "Begin",
    "//请自行编写检验过程",
    "  Bll:=Tbll{Table}.Create(DataModule1.Con1);",
};
constexpr const char* EditAssignment = "  Model.{Column}.value:=lbledt{Column}.Text;";
constexpr const char* PickerAssignment = "  Model.{Column}.Value:=pick{Column}.DateTime;";

// Update by key, only for the keys that exist.
constexpr const char* UpdateByBothKeys[] = {
    "  if {IntegerKey}>0 then begin ",          "  if Bll.Update({IntegerKey},Model) then ",
    "  Self.ModalResult:=Mrok; end ",           "  else  if {StringKey}<>'' then begin ",
    "  if Bll.Update({StringKey},Model) then ", "  Self.ModalResult:=Mrok; end;",
};
constexpr const char* UpdateByIntegerKey[] = {
    "  if {IntegerKey}>0 then begin ",
    "  if Bll.Update({IntegerKey},Model) then ",
    "  Self.ModalResult:=Mrok; end;",
};
constexpr const char* UpdateByStringKey[] = {
    "  if {StringKey}<>'' then begin ",
    "  if Bll.Update({StringKey},Model) then ",
    "  Self.ModalResult:=Mrok; end;",
};

constexpr const char* HandlerTail[] = {
    "End;", "Procedure TFormModiFy{Table}.OnCancelClick(Sender:Tobject);", "Begin", "  Self.Close;", "End;",
};

// Shows the assigned entity in the controls.
constexpr const char* ShowHead[] = {
    "Procedure TFormModiFy{Table}.FormShow(Sender:Tobject);",
    "Begin",
    "  if Model=nil then exit;",
};
constexpr const char* EditShow = "  lbledt{Column}.Text:=VarToStr(Model.{Column}.Value);";
constexpr const char* PickerShow =
    "  if not Model.{Column}.IsNull then pick{Column}.DateTime:=Model.{Column}.Value;";
constexpr const char* ShowTail[] = {
    "End;",
};

} // namespace ModifyFormTemplates

} // namespace vorlan
