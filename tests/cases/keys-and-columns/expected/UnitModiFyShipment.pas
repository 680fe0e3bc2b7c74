unit UnitModiFyShipment;
interface
uses
  Windows, Messages, SysUtils, Variants, Classes, Graphics, Controls, Forms,
  Dialogs,StdCtrls, ComCtrls,DMunit,Buttons, ExtCtrls,DZModelShipment,BLLShipment;
type
  TFormModiFyShipment = class(TForm)
    lbledtCode:TLabeledEdit;
    pickShipDate:TDateTimePicker;
    lblShipDate:TLabel;
    lbledtSeq:TLabeledEdit;
    lbledtNote:TLabeledEdit;
    BtnSave:TButton;
    BtnCancel:TButton;
    Procedure OnSaveClick(Sender:Tobject);
    Procedure OnCancelClick(Sender:Tobject);
    Procedure FormShow(Sender:Tobject);

  private
    ShownShipDate:TDateTime;
  public
    Model:TmodelShipment;
    Code:String;
    ShipDate:TDate;
    Seq:Smallint;
  end;
var
  FormModiFyShipment: TFormModiFyShipment;
implementation
  {uses}
{$R *.dfm}
Procedure TFormModiFyShipment.OnSaveClick(Sender:Tobject);
var BLL:TBllShipment;
Begin
//请自行编写检验过程
  Bll:=TbllShipment.Create(DataModule1.Con1);
  try
  if lbledtCode.Modified then Model.Code.value:=lbledtCode.Text;
  if lbledtSeq.Modified then Model.Seq.value:=lbledtSeq.Text;
  if lbledtNote.Modified then Model.Note.value:=lbledtNote.Text;
  if pickShipDate.DateTime<>ShownShipDate then Model.ShipDate.Value:=pickShipDate.DateTime;
  if (Code<>'') or (ShipDate<>0) or (Seq<>0) then begin 
  if Bll.Update(Code,ShipDate,Seq,Model) then 
  Self.ModalResult:=Mrok; end;
  finally
  Bll.Free;
  end;
End;
Procedure TFormModiFyShipment.OnCancelClick(Sender:Tobject);
Begin
  Self.Close;
End;
Procedure TFormModiFyShipment.FormShow(Sender:Tobject);
Begin
  if Model=nil then exit;
  lbledtCode.Text:=VarToStr(Model.Code.Value);
  lbledtCode.Modified:=False;
  lbledtSeq.Text:=VarToStr(Model.Seq.Value);
  lbledtSeq.Modified:=False;
  lbledtNote.Text:=VarToStr(Model.Note.Value);
  lbledtNote.Modified:=False;
  if not Model.ShipDate.IsNull then pickShipDate.DateTime:=Model.ShipDate.Value;
  ShownShipDate:=pickShipDate.DateTime;
End;

end.
