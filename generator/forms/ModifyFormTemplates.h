#pragma once

// What the modify form puts into the add/modify templates (FormTemplates.h). Lines are each
// followed by CR LF unless said otherwise; %1 = table name, %2 = column name, K = the
// auto-increment key column, G = the GUID or other key column.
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

// {PublicFunction}: the entity to edit and the key fields, one per existing key (%2 = K, %3 = G);
// each further line starts with CR LF, the block has no final line end.
constexpr const char* PublicModel = "  Model:Tmodel%1;";
constexpr const char* PublicIntegerKey = "\r\n    %2:Integer;";
constexpr const char* PublicStringKey = "\r\n    %3:String;";

// The save handler writes the controls into the assigned entity and updates by key.
constexpr const char* SaveHead[] = {
    "Procedure TFormModiFy%1.OnSaveClick(Sender:Tobject);",
    "var BLL:TBll%1;",
    "Begin",
    "//请自行编写检验过程",
    "  Bll:=Tbll%1.Create(DataModule1.Con1);",
};
constexpr const char* EditAssignment = "  Model.%2.value:=lbledt%2.Text;";
constexpr const char* PickerAssignment = "  Model.%2.Value:=pick%2.DateTime;";

// Update by key, only for the keys that exist; %2 = K, %3 = G.
constexpr const char* UpdateByBothKeys[] = {
    "  if %2>0 then begin ",         "  if Bll.Update(%2,Model) then ", "  Self.ModalResult:=Mrok; end ",
    "  else  if %3<>'' then begin ", "  if Bll.Update(%3,Model) then ", "  Self.ModalResult:=Mrok; end;",
};
constexpr const char* UpdateByIntegerKey[] = {
    "  if %2>0 then begin ",
    "  if Bll.Update(%2,Model) then ",
    "  Self.ModalResult:=Mrok; end;",
};
constexpr const char* UpdateByStringKey[] = {
    "  if %3<>'' then begin ",
    "  if Bll.Update(%3,Model) then ",
    "  Self.ModalResult:=Mrok; end;",
};

constexpr const char* HandlerTail[] = {
    "End;", "Procedure TFormModiFy%1.OnCancelClick(Sender:Tobject);", "Begin", "  Self.Close;", "End;",
};

// Shows the assigned entity in the controls.
constexpr const char* ShowHead[] = {
    "Procedure TFormModiFy%1.FormShow(Sender:Tobject);",
    "Begin",
    "  if Model=nil then exit;",
};
constexpr const char* EditShow = "  lbledt%2.Text:=VarToStr(Model.%2.Value);";
constexpr const char* PickerShow = "  if not Model.%2.IsNull then pick%2.DateTime:=Model.%2.Value;";
constexpr const char* ShowTail[] = {
    "End;",
};

} // namespace ModifyFormTemplates
