unit UnitModiFyLog;
interface
uses
  Windows, Messages, SysUtils, Variants, Classes, Graphics, Controls, Forms,
  Dialogs,StdCtrls, ComCtrls,DMunit,Buttons, ExtCtrls,DZModelLog,BLLLog;
type
  TFormModiFyLog = class(TForm)
    lbledtMsg:TLabeledEdit;
    pickLoggedAt:TDateTimePicker;
    lblLoggedAt:TLabel;
    BtnSave:TButton;
    BtnCancel:TButton;
    Procedure OnSaveClick(Sender:Tobject);
    Procedure OnCancelClick(Sender:Tobject);
    Procedure FormShow(Sender:Tobject);

  private
    ShownLoggedAt:TDateTime;
  public
    Model:TmodelLog;
  end;
var
  FormModiFyLog: TFormModiFyLog;
implementation
  {uses}
{$R *.dfm}
Procedure TFormModiFyLog.OnSaveClick(Sender:Tobject);
var BLL:TBllLog;
Begin
//请自行编写检验过程
  Bll:=TbllLog.Create(DataModule1.Con1);
  try
  if lbledtMsg.Modified then Model.Msg.value:=lbledtMsg.Text;
  if not pickLoggedAt.Checked then Model.LoggedAt.Value:=Null
  else if Model.LoggedAt.IsNull or (pickLoggedAt.DateTime<>ShownLoggedAt) then Model.LoggedAt.Value:=pickLoggedAt.DateTime;
  finally
  Bll.Free;
  end;
End;
Procedure TFormModiFyLog.OnCancelClick(Sender:Tobject);
Begin
  Self.Close;
End;
Procedure TFormModiFyLog.FormShow(Sender:Tobject);
Begin
  if Model=nil then exit;
  lbledtMsg.Text:=VarToStr(Model.Msg.Value);
  lbledtMsg.Modified:=False;
  if Model.LoggedAt.IsNull then pickLoggedAt.DateTime:=Now else pickLoggedAt.DateTime:=Model.LoggedAt.Value;
  pickLoggedAt.Checked:=not Model.LoggedAt.IsNull;
  ShownLoggedAt:=pickLoggedAt.DateTime;
End;

end.
