unit UnitModiFyAuditLog;
interface
uses
  Windows, Messages, SysUtils, Variants, Classes, Graphics, Controls, Forms,
  Dialogs,StdCtrls, ComCtrls,DMunit,Buttons, ExtCtrls,DZModelAuditLog,BLLAuditLog;
type
  TFormModiFyAuditLog = class(TForm)
    lbledtLogID:TLabeledEdit;
    lbledtAction:TLabeledEdit;
    pickAt:TDateTimePicker;
    lblAt:TLabel;
    lbledtUserName:TLabeledEdit;
    lbledtDetail:TLabeledEdit;
    BtnSave:TButton;
    BtnCancel:TButton;
    Procedure OnSaveClick(Sender:Tobject);
    Procedure OnCancelClick(Sender:Tobject);
    Procedure FormShow(Sender:Tobject);

  private
    ShownAt:TDateTime;
  public
    Model:TmodelAuditLog;
    LogID:Int64;
  end;
var
  FormModiFyAuditLog: TFormModiFyAuditLog;
implementation
  {uses}
{$R *.dfm}
Procedure TFormModiFyAuditLog.OnSaveClick(Sender:Tobject);
var BLL:TBllAuditLog;
Begin
//请自行编写检验过程
  Bll:=TbllAuditLog.Create(DataModule1.Con1);
  try
  if lbledtLogID.Modified then Model.LogID.value:=lbledtLogID.Text;
  if lbledtAction.Modified then Model.Action.value:=lbledtAction.Text;
  if lbledtUserName.Modified then Model.UserName.value:=lbledtUserName.Text;
  if lbledtDetail.Modified then Model.Detail.value:=lbledtDetail.Text;
  if not pickAt.Checked then Model.At.Value:=Null
  else if Model.At.IsNull or (pickAt.DateTime<>ShownAt) then Model.At.Value:=pickAt.DateTime;
  if LogID<>0 then begin 
  if Bll.Update(LogID,Model) then 
  Self.ModalResult:=Mrok; end;
  finally
  Bll.Free;
  end;
End;
Procedure TFormModiFyAuditLog.OnCancelClick(Sender:Tobject);
Begin
  Self.Close;
End;
Procedure TFormModiFyAuditLog.FormShow(Sender:Tobject);
Begin
  if Model=nil then exit;
  lbledtLogID.Text:=VarToStr(Model.LogID.Value);
  lbledtLogID.Modified:=False;
  lbledtAction.Text:=VarToStr(Model.Action.Value);
  lbledtAction.Modified:=False;
  lbledtUserName.Text:=VarToStr(Model.UserName.Value);
  lbledtUserName.Modified:=False;
  lbledtDetail.Text:=VarToStr(Model.Detail.Value);
  lbledtDetail.Modified:=False;
  if Model.At.IsNull then pickAt.DateTime:=Now else pickAt.DateTime:=Model.At.Value;
  pickAt.Checked:=not Model.At.IsNull;
  ShownAt:=pickAt.DateTime;
End;

end.
