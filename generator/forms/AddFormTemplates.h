#pragma once

// What the add form puts into the add/modify templates (FormTemplates.h). Lines are each followed
// by CR LF; %1 = table name, %2 = column name.
namespace AddFormTemplates {

constexpr const char* Prefix = "Add";
constexpr const char* AddControlName = "Add";
constexpr const char* AddEvent = "Onclick=OnAddClick";

constexpr const char* Declarations[] = {
    "    BtnAdd:TButton;",
    "    BtnCancel:TButton;",
    "    Procedure OnAddClick(Sender:Tobject);",
    "    Procedure OnCancelClick(Sender:Tobject);",
};

// The add handler creates the entity, fills it from the controls and hands it to the logic object.
constexpr const char* HandlerHead[] = {
    "Procedure TFormAdd%1.OnAddClick(Sender:Tobject);",
    "var Model:Tmodel%1;",
    "BLL:TBll%1;",
};
// Only with a GUID key (%2 = its column).
constexpr const char* GuidDeclaration = "Guid:Tguid;";
constexpr const char* HandlerBegin[] = {
    "Begin",
    "//请自行编写检验过程",
    "  Model:=Tmodel%1.Create;",
    "  Bll:=Tbll%1.Create(DataModule1.Con1);",
};
constexpr const char* NewGuid[] = {
    "  CreateGuid(Guid);",
    "  Model.%2.value:=GuidTostring(Guid);",
};
constexpr const char* EditAssignment = "  Model.%2.value:=lbledt%2.Text;";
constexpr const char* PickerAssignment = "  Model.%2.Value:=pick%2.DateTime;";
constexpr const char* HandlerTail[] = {
    "  if Bll.add(Model) then ",
    "  Self.ModalResult:=Mrok;",
    "End;",
    "Procedure TFormAdd%1.OnCancelClick(Sender:Tobject);",
    "Begin",
    "  Self.Close;",
    "End;",
};

} // namespace AddFormTemplates
