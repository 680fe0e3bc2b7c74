unit UnitAddAuditLog;
interface
uses
  Windows, Messages, SysUtils, Variants, Classes, Graphics, Controls, Forms,
  Dialogs,StdCtrls, ComCtrls,DMunit,Buttons, ExtCtrls,DZModelAuditLog,BLLAuditLog;
type
  TFormAddAuditLog = class(TForm)
    lbledtLogID:TLabeledEdit;
    lbledtAction:TLabeledEdit;
    pickAt:TDateTimePicker;
    lblAt:TLabel;
    lbledtUserName:TLabeledEdit;
    lbledtDetail:TLabeledEdit;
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
  FormAddAuditLog: TFormAddAuditLog;
implementation
  {uses}
{$R *.dfm}
Procedure TFormAddAuditLog.OnAddClick(Sender:Tobject);
var Model:TmodelAuditLog;
BLL:TBllAuditLog;
Begin
//请自行编写检验过程
  Model:=TmodelAuditLog.Create;
  Bll:=TbllAuditLog.Create(DataModule1.Con1);
  try
  Model.LogID.value:=lbledtLogID.Text;
  Model.Action.value:=lbledtAction.Text;
  Model.UserName.value:=lbledtUserName.Text;
  Model.Detail.value:=lbledtDetail.Text;
  if pickAt.Checked then Model.At.Value:=pickAt.DateTime;
  if Bll.add(Model) then 
  Self.ModalResult:=Mrok;
  finally
  Bll.Free;
  Model.Free;
  end;
End;
Procedure TFormAddAuditLog.OnCancelClick(Sender:Tobject);
Begin
  Self.Close;
End;
Procedure TFormAddAuditLog.FormShow(Sender:Tobject);
Begin
  pickAt.DateTime:=Now;
  pickAt.Checked:=False;
End;

end.
