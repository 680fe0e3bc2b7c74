unit UnitAddLog;
interface
uses
  Windows, Messages, SysUtils, Variants, Classes, Graphics, Controls, Forms,
  Dialogs,StdCtrls, ComCtrls,DMunit,Buttons, ExtCtrls,DZModelLog,BLLLog;
type
  TFormAddLog = class(TForm)
    lbledtMsg:TLabeledEdit;
    pickLoggedAt:TDateTimePicker;
    lblLoggedAt:TLabel;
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
  FormAddLog: TFormAddLog;
implementation
  {uses}
{$R *.dfm}
Procedure TFormAddLog.OnAddClick(Sender:Tobject);
var Model:TmodelLog;
BLL:TBllLog;
Begin
//请自行编写检验过程
  Model:=TmodelLog.Create;
  Bll:=TbllLog.Create(DataModule1.Con1);
  try
  Model.Msg.value:=lbledtMsg.Text;
  if pickLoggedAt.Checked then Model.LoggedAt.Value:=pickLoggedAt.DateTime;
  if Bll.add(Model) then 
  Self.ModalResult:=Mrok;
  finally
  Bll.Free;
  Model.Free;
  end;
End;
Procedure TFormAddLog.OnCancelClick(Sender:Tobject);
Begin
  Self.Close;
End;
Procedure TFormAddLog.FormShow(Sender:Tobject);
Begin
  pickLoggedAt.DateTime:=Now;
  pickLoggedAt.Checked:=False;
End;

end.
