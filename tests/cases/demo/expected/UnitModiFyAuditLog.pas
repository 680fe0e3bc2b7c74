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
  {PrivateFunction}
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
  Model.LogID.value:=lbledtLogID.Text;
  Model.Action.value:=lbledtAction.Text;
  Model.UserName.value:=lbledtUserName.Text;
  Model.Detail.value:=lbledtDetail.Text;
  Model.At.Value:=pickAt.DateTime;
  if LogID<>0 then begin 
  if Bll.Update(LogID,Model) then 
  Self.ModalResult:=Mrok; end;
End;
Procedure TFormModiFyAuditLog.OnCancelClick(Sender:Tobject);
Begin
  Self.Close;
End;
Procedure TFormModiFyAuditLog.FormShow(Sender:Tobject);
Begin
  if Model=nil then exit;
  lbledtLogID.Text:=VarToStr(Model.LogID.Value);
  lbledtAction.Text:=VarToStr(Model.Action.Value);
  lbledtUserName.Text:=VarToStr(Model.UserName.Value);
  lbledtDetail.Text:=VarToStr(Model.Detail.Value);
  if not Model.At.IsNull then pickAt.DateTime:=Model.At.Value;
End;

end.
