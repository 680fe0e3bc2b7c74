unit UnitAddStaff;
interface
uses
  Windows, Messages, SysUtils, Variants, Classes, Graphics, Controls, Forms,
  Dialogs,StdCtrls, ComCtrls,DMunit,Buttons, ExtCtrls,DZModelStaff,BLLStaff;
type
  TFormAddStaff = class(TForm)
    lbledtCode:TLabeledEdit;
    pickBirthDay:TDateTimePicker;
    lblBirthDay:TLabel;
    lbledtName:TLabeledEdit;
    lbledtShiftStart:TLabeledEdit;
    lbledtDept:TLabeledEdit;
    lbledtPhone:TLabeledEdit;
    pickHired:TDateTimePicker;
    lblHired:TLabel;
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
  FormAddStaff: TFormAddStaff;
implementation
  {uses}
{$R *.dfm}
Procedure TFormAddStaff.OnAddClick(Sender:Tobject);
var Model:TmodelStaff;
BLL:TBllStaff;
Guid:Tguid;
Begin
//请自行编写检验过程
  Model:=TmodelStaff.Create;
  Bll:=TbllStaff.Create(DataModule1.Con1);
  try
  CreateGuid(Guid);
  Model.UID.value:=GuidTostring(Guid);
  Model.Code.value:=lbledtCode.Text;
  Model.Name.value:=lbledtName.Text;
  Model.ShiftStart.value:=lbledtShiftStart.Text;
  Model.Dept.value:=lbledtDept.Text;
  Model.Phone.value:=lbledtPhone.Text;
  if pickBirthDay.Checked then Model.BirthDay.Value:=pickBirthDay.DateTime;
  if pickHired.Checked then Model.Hired.Value:=pickHired.DateTime;
  if Bll.add(Model) then 
  Self.ModalResult:=Mrok;
  finally
  Bll.Free;
  Model.Free;
  end;
End;
Procedure TFormAddStaff.OnCancelClick(Sender:Tobject);
Begin
  Self.Close;
End;
Procedure TFormAddStaff.FormShow(Sender:Tobject);
Begin
  pickBirthDay.DateTime:=Now;
  pickBirthDay.Checked:=False;
  pickHired.DateTime:=Now;
  pickHired.Checked:=False;
End;

end.
