unit UnitAddTicket;
interface
uses
  Windows, Messages, SysUtils, Variants, Classes, Graphics, Controls, Forms,
  Dialogs,StdCtrls, ComCtrls,DMunit,Buttons, ExtCtrls,DZModelTicket,BLLTicket;
type
  TFormAddTicket = class(TForm)
    lbledtStatus:TLabeledEdit;
    pickOpened:TDateTimePicker;
    lblOpened:TLabel;
    pickClosed:TDateTimePicker;
    lblClosed:TLabel;
    lbledtPriority:TLabeledEdit;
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
  FormAddTicket: TFormAddTicket;
implementation
  {uses}
{$R *.dfm}
Procedure TFormAddTicket.OnAddClick(Sender:Tobject);
var Model:TmodelTicket;
BLL:TBllTicket;
Begin
//请自行编写检验过程
  Model:=TmodelTicket.Create;
  Bll:=TbllTicket.Create(DataModule1.Con1);
  try
  if lbledtStatus.Text<>'' then Model.Status.value:=lbledtStatus.Text;
  if lbledtPriority.Text<>'' then Model.Priority.value:=lbledtPriority.Text;
  Model.Opened.Value:=pickOpened.DateTime;
  if pickClosed.Checked then Model.Closed.Value:=pickClosed.DateTime;
  if Bll.add(Model) then 
  Self.ModalResult:=Mrok;
  finally
  Bll.Free;
  Model.Free;
  end;
End;
Procedure TFormAddTicket.OnCancelClick(Sender:Tobject);
Begin
  Self.Close;
End;
Procedure TFormAddTicket.FormShow(Sender:Tobject);
Begin
  pickOpened.DateTime:=Now;
  pickClosed.DateTime:=Now;
  pickClosed.Checked:=False;
End;

end.
