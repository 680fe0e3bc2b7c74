unit UnitModiFyEmployees;
interface
uses
  Windows, Messages, SysUtils, Variants, Classes, Graphics, Controls, Forms,
  Dialogs,StdCtrls, ComCtrls,DMunit,Buttons, ExtCtrls,DZModelEmployees,BLLEmployees;
type
  TFormModiFyEmployees = class(TForm)
    lbledtName:TLabeledEdit;
    pickHireDate:TDateTimePicker;
    lblHireDate:TLabel;
    lbledtSalary:TLabeledEdit;
    lbledtShiftStart:TLabeledEdit;
    lbledtNotes:TLabeledEdit;
    BtnSave:TButton;
    BtnCancel:TButton;
    Procedure OnSaveClick(Sender:Tobject);
    Procedure OnCancelClick(Sender:Tobject);
    Procedure FormShow(Sender:Tobject);

  private
    ShownHireDate:TDateTime;
  public
    Model:TmodelEmployees;
    EmployeeNo:String;
  end;
var
  FormModiFyEmployees: TFormModiFyEmployees;
implementation
  {uses}
{$R *.dfm}
Procedure TFormModiFyEmployees.OnSaveClick(Sender:Tobject);
var BLL:TBllEmployees;
Begin
//请自行编写检验过程
  Bll:=TbllEmployees.Create(DataModule1.Con1);
  try
  if lbledtName.Modified then Model.Name.value:=lbledtName.Text;
  if lbledtSalary.Modified then Model.Salary.value:=lbledtSalary.Text;
  if lbledtShiftStart.Modified then Model.ShiftStart.value:=lbledtShiftStart.Text;
  if lbledtNotes.Modified then Model.Notes.value:=lbledtNotes.Text;
  if not pickHireDate.Checked then Model.HireDate.Value:=Null
  else if Model.HireDate.IsNull or (pickHireDate.DateTime<>ShownHireDate) then Model.HireDate.Value:=pickHireDate.DateTime;
  if EmployeeNo<>'' then begin 
  if Bll.Update(EmployeeNo,Model) then 
  Self.ModalResult:=Mrok; end;
  finally
  Bll.Free;
  end;
End;
Procedure TFormModiFyEmployees.OnCancelClick(Sender:Tobject);
Begin
  Self.Close;
End;
Procedure TFormModiFyEmployees.FormShow(Sender:Tobject);
Begin
  if Model=nil then exit;
  lbledtName.Text:=VarToStr(Model.Name.Value);
  lbledtName.Modified:=False;
  lbledtSalary.Text:=VarToStr(Model.Salary.Value);
  lbledtSalary.Modified:=False;
  lbledtShiftStart.Text:=VarToStr(Model.ShiftStart.Value);
  lbledtShiftStart.Modified:=False;
  lbledtNotes.Text:=VarToStr(Model.Notes.Value);
  lbledtNotes.Modified:=False;
  if Model.HireDate.IsNull then pickHireDate.DateTime:=Now else pickHireDate.DateTime:=Model.HireDate.Value;
  pickHireDate.Checked:=not Model.HireDate.IsNull;
  ShownHireDate:=pickHireDate.DateTime;
End;

end.
