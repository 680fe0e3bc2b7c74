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
    ShownBirthDay:TDateTime;
    ShownHired:TDateTime;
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
  try
  if lbledtCode.Modified then Model.Code.value:=lbledtCode.Text;
  if lbledtName.Modified then Model.Name.value:=lbledtName.Text;
  if lbledtShiftStart.Modified then Model.ShiftStart.value:=lbledtShiftStart.Text;
  if lbledtDept.Modified then Model.Dept.value:=lbledtDept.Text;
  if lbledtPhone.Modified then Model.Phone.value:=lbledtPhone.Text;
  if not pickBirthDay.Checked then Model.BirthDay.Value:=Null
  else if Model.BirthDay.IsNull or (pickBirthDay.DateTime<>ShownBirthDay) then Model.BirthDay.Value:=pickBirthDay.DateTime;
  if not pickHired.Checked then Model.Hired.Value:=Null
  else if Model.Hired.IsNull or (pickHired.DateTime<>ShownHired) then Model.Hired.Value:=pickHired.DateTime;
  if UID<>'' then begin 
  if Bll.Update(UID,Model) then 
  Self.ModalResult:=Mrok; end;
  finally
  Bll.Free;
  end;
End;
Procedure TFormModiFyStaff.OnCancelClick(Sender:Tobject);
Begin
  Self.Close;
End;
Procedure TFormModiFyStaff.FormShow(Sender:Tobject);
Begin
  if Model=nil then exit;
  lbledtCode.Text:=VarToStr(Model.Code.Value);
  lbledtCode.Modified:=False;
  lbledtName.Text:=VarToStr(Model.Name.Value);
  lbledtName.Modified:=False;
  lbledtShiftStart.Text:=VarToStr(Model.ShiftStart.Value);
  lbledtShiftStart.Modified:=False;
  lbledtDept.Text:=VarToStr(Model.Dept.Value);
  lbledtDept.Modified:=False;
  lbledtPhone.Text:=VarToStr(Model.Phone.Value);
  lbledtPhone.Modified:=False;
  if Model.BirthDay.IsNull then pickBirthDay.DateTime:=Now else pickBirthDay.DateTime:=Model.BirthDay.Value;
  pickBirthDay.Checked:=not Model.BirthDay.IsNull;
  ShownBirthDay:=pickBirthDay.DateTime;
  if Model.Hired.IsNull then pickHired.DateTime:=Now else pickHired.DateTime:=Model.Hired.Value;
  pickHired.Checked:=not Model.Hired.IsNull;
  ShownHired:=pickHired.DateTime;
End;

end.
