unit UnitModiFyStaff;
interface
uses
  Windows, Messages, SysUtils, Variants, Classes, Graphics, Controls, Forms,
  Dialogs,StdCtrls, ComCtrls,DMunit,Buttons, ExtCtrls,DZModelStaff,BLLStaff;
type
  TFormModiFyStaff = class(TForm)
    lbledtCode:TLabeledEdit;
    pickBirthDay:TDateTimePicker;
    lblBirthDay:TLabel;
    lbledtName:TLabeledEdit;
    lbledtShiftStart:TLabeledEdit;
    lbledtDept:TLabeledEdit;
    lbledtPhone:TLabeledEdit;
    pickHired:TDateTimePicker;
    lblHired:TLabel;
    BtnSave:TButton;
    BtnCancel:TButton;
    Procedure OnSaveClick(Sender:Tobject);
    Procedure OnCancelClick(Sender:Tobject);
    Procedure FormShow(Sender:Tobject);

  private
  {PrivateFunction}
  public
    Model:TmodelStaff;
    UID:String;
  end;
var
  FormModiFyStaff: TFormModiFyStaff;
implementation
  {uses}
{$R *.dfm}
Procedure TFormModiFyStaff.OnSaveClick(Sender:Tobject);
var BLL:TBllStaff;
Begin
//请自行编写检验过程
  Bll:=TbllStaff.Create(DataModule1.Con1);
  Model.Code.value:=lbledtCode.Text;
  Model.Name.value:=lbledtName.Text;
  Model.ShiftStart.value:=lbledtShiftStart.Text;
  Model.Dept.value:=lbledtDept.Text;
  Model.Phone.value:=lbledtPhone.Text;
  Model.BirthDay.Value:=pickBirthDay.DateTime;
  Model.Hired.Value:=pickHired.DateTime;
  if UID<>'' then begin 
  if Bll.Update(UID,Model) then 
  Self.ModalResult:=Mrok; end;
End;
Procedure TFormModiFyStaff.OnCancelClick(Sender:Tobject);
Begin
  Self.Close;
End;
Procedure TFormModiFyStaff.FormShow(Sender:Tobject);
Begin
  if Model=nil then exit;
  lbledtCode.Text:=VarToStr(Model.Code.Value);
  lbledtName.Text:=VarToStr(Model.Name.Value);
  lbledtShiftStart.Text:=VarToStr(Model.ShiftStart.Value);
  lbledtDept.Text:=VarToStr(Model.Dept.Value);
  lbledtPhone.Text:=VarToStr(Model.Phone.Value);
  if not Model.BirthDay.IsNull then pickBirthDay.DateTime:=Model.BirthDay.Value;
  if not Model.Hired.IsNull then pickHired.DateTime:=Model.Hired.Value;
End;

end.
