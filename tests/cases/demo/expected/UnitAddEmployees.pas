unit UnitAddEmployees;
interface
uses
  Windows, Messages, SysUtils, Variants, Classes, Graphics, Controls, Forms,
  Dialogs,StdCtrls, ComCtrls,DMunit,Buttons, ExtCtrls,DZModelEmployees,BLLEmployees;
type
  TFormAddEmployees = class(TForm)
    lbledtName:TLabeledEdit;
    pickHireDate:TDateTimePicker;
    lblHireDate:TLabel;
    lbledtSalary:TLabeledEdit;
    lbledtShiftStart:TLabeledEdit;
    lbledtNotes:TLabeledEdit;
    BtnAdd:TButton;
    BtnCancel:TButton;
    Procedure OnAddClick(Sender:Tobject);
    Procedure OnCancelClick(Sender:Tobject);
    Procedure FormShow(Sender:Tobject);

  private
  {PrivateFunction}
  public
  {PublicFunction}
  end;
var
  FormAddEmployees: TFormAddEmployees;
implementation
  {uses}
{$R *.dfm}
Procedure TFormAddEmployees.OnAddClick(Sender:Tobject);
var Model:TmodelEmployees;
BLL:TBllEmployees;
Guid:Tguid;
Begin
//请自行编写检验过程
  Model:=TmodelEmployees.Create;
  Bll:=TbllEmployees.Create(DataModule1.Con1);
  try
  CreateGuid(Guid);
  Model.EmployeeNo.value:=GuidTostring(Guid);
  Model.Name.value:=lbledtName.Text;
  Model.Salary.value:=lbledtSalary.Text;
  Model.ShiftStart.value:=lbledtShiftStart.Text;
  Model.Notes.value:=lbledtNotes.Text;
  if pickHireDate.Checked then Model.HireDate.Value:=pickHireDate.DateTime;
  if Bll.add(Model) then 
  Self.ModalResult:=Mrok;
  finally
  Bll.Free;
  Model.Free;
  end;
End;
Procedure TFormAddEmployees.OnCancelClick(Sender:Tobject);
Begin
  Self.Close;
End;
Procedure TFormAddEmployees.FormShow(Sender:Tobject);
Begin
  pickHireDate.DateTime:=Now;
  pickHireDate.Checked:=False;
End;

end.
