unit UnitModiFyTicket;
interface
uses
  Windows, Messages, SysUtils, Variants, Classes, Graphics, Controls, Forms,
  Dialogs,StdCtrls, ComCtrls,DMunit,Buttons, ExtCtrls,DZModelTicket,BLLTicket;
type
  TFormModiFyTicket = class(TForm)
    lbledtStatus:TLabeledEdit;
    pickOpened:TDateTimePicker;
    lblOpened:TLabel;
    pickClosed:TDateTimePicker;
    lblClosed:TLabel;
    lbledtPriority:TLabeledEdit;
    BtnSave:TButton;
    BtnCancel:TButton;
    Procedure OnSaveClick(Sender:Tobject);
    Procedure OnCancelClick(Sender:Tobject);
    Procedure FormShow(Sender:Tobject);

  private
    ShownOpened:TDateTime;
    ShownClosed:TDateTime;
  public
    Model:TmodelTicket;
    TicketID:Integer;
  end;
var
  FormModiFyTicket: TFormModiFyTicket;
implementation
  {uses}
{$R *.dfm}
Procedure TFormModiFyTicket.OnSaveClick(Sender:Tobject);
var BLL:TBllTicket;
Begin
//请自行编写检验过程
  Bll:=TbllTicket.Create(DataModule1.Con1);
  try
  if lbledtStatus.Modified then Model.Status.value:=lbledtStatus.Text;
  if lbledtPriority.Modified then Model.Priority.value:=lbledtPriority.Text;
  if pickOpened.DateTime<>ShownOpened then Model.Opened.Value:=pickOpened.DateTime;
  if not pickClosed.Checked then Model.Closed.Value:=Null
  else if Model.Closed.IsNull or (pickClosed.DateTime<>ShownClosed) then Model.Closed.Value:=pickClosed.DateTime;
  if TicketID>0 then begin 
  if Bll.Update(TicketID,Model) then 
  Self.ModalResult:=Mrok; end;
  finally
  Bll.Free;
  end;
End;
Procedure TFormModiFyTicket.OnCancelClick(Sender:Tobject);
Begin
  Self.Close;
End;
Procedure TFormModiFyTicket.FormShow(Sender:Tobject);
Begin
  if Model=nil then exit;
  lbledtStatus.Text:=VarToStr(Model.Status.Value);
  lbledtStatus.Modified:=False;
  lbledtPriority.Text:=VarToStr(Model.Priority.Value);
  lbledtPriority.Modified:=False;
  if not Model.Opened.IsNull then pickOpened.DateTime:=Model.Opened.Value;
  ShownOpened:=pickOpened.DateTime;
  if Model.Closed.IsNull then pickClosed.DateTime:=Now else pickClosed.DateTime:=Model.Closed.Value;
  pickClosed.Checked:=not Model.Closed.IsNull;
  ShownClosed:=pickClosed.DateTime;
End;

end.
