#pragma once

// What the add form puts into the add/modify templates (FormTemplates.h). Lines are each followed
// by CR LF. {TableId} is the table's identifier; {ColumnId} and {ColumnRef} are a column's
// identifier inside a longer one and standing alone, {KeyRef} that of the GUID key.
namespace vorlan {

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
// With pickers, the form sets them when it is shown.
constexpr const char* ShowDeclaration = "    Procedure FormShow(Sender:Tobject);";
constexpr const char* FormEvent = "OnShow = FormShow";

// The add handler creates the entity, fills it from the controls and hands it to the logic object;
// both are freed whatever happens, a value the entity refuses included.
constexpr const char* HandlerHead[] = {
    "Procedure TFormAdd{TableId}.OnAddClick(Sender:Tobject);",
    "var Model:Tmodel{TableId};",
    "BLL:TBll{TableId};",
};
// Only with a GUID key.
constexpr const char* GuidDeclaration = "Guid:Tguid;";
constexpr const char* HandlerBegin[] = {
    "Begin",
    "//请自行编写检验过程",
    "  Model:=Tmodel{TableId}.Create;",
    "  Bll:=Tbll{TableId}.Create(DataModule1.Con1);",
    "  try",
};
constexpr const char* NewGuid[] = {
    "  CreateGuid(Guid);",
    "  Model.{KeyRef}.value:=GuidTostring(Guid);",
};
// A field stays unassigned, so that Add leaves its column to the server: that of a column with a
// default while its edit is empty, that of a nullable column while its picker is unchecked.
constexpr const char* EditAssignment = "  Model.{ColumnRef}.value:=lbledt{ColumnId}.Text;";
constexpr const char* DefaultedEditAssignment =
    "  if lbledt{ColumnId}.Text<>'' then Model.{ColumnRef}.value:=lbledt{ColumnId}.Text;";
constexpr const char* PickerAssignment = "  Model.{ColumnRef}.Value:=pick{ColumnId}.DateTime;";
constexpr const char* NullablePickerAssignment =
    "  if pick{ColumnId}.Checked then Model.{ColumnRef}.Value:=pick{ColumnId}.DateTime;";
constexpr const char* HandlerTail[] = {
    "  if Bll.add(Model) then ",
    "  Self.ModalResult:=Mrok;",
    "  finally",
    "  Bll.Free;",
    "  Model.Free;",
    "  end;",
    "End;",
    "Procedure TFormAdd{TableId}.OnCancelClick(Sender:Tobject);",
    "Begin",
    "  Self.Close;",
    "End;",
};

// Each new record starts at the current date, a nullable column's picker unchecked.
constexpr const char* ShowHead[] = {
    "Procedure TFormAdd{TableId}.FormShow(Sender:Tobject);",
    "Begin",
};
constexpr const char* PickerStart = "  pick{ColumnId}.DateTime:=Now;";
constexpr const char* PickerUncheck = "  pick{ColumnId}.Checked:=False;";
constexpr const char* ShowTail = "End;";

} // namespace AddFormTemplates

} // namespace vorlan
