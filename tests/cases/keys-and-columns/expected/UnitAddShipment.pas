unit UnitAddShipment;
interface
uses
  Windows, Messages, SysUtils, Variants, Classes, Graphics, Controls, Forms,
  Dialogs,StdCtrls, ComCtrls,DMunit,Buttons, ExtCtrls,DZModelShipment,BLLShipment;
type
  TFormAddShipment = class(TForm)
    lbledtCode:TLabeledEdit;
    pickShipDate:TDateTimePicker;
    lblShipDate:TLabel;
    lbledtSeq:TLabeledEdit;
    lbledtNote:TLabeledEdit;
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
  FormAddShipment: TFormAddShipment;
implementation
  {uses}
{$R *.dfm}
Procedure TFormAddShipment.OnAddClick(Sender:Tobject);
var Model:TmodelShipment;
BLL:TBllShipment;
Begin
//请自行编写检验过程
  Model:=TmodelShipment.Create;
  Bll:=TbllShipment.Create(DataModule1.Con1);
  try
  Model.Code.value:=lbledtCode.Text;
  Model.Seq.value:=lbledtSeq.Text;
  Model.Note.value:=lbledtNote.Text;
  Model.ShipDate.Value:=pickShipDate.DateTime;
  if Bll.add(Model) then 
  Self.ModalResult:=Mrok;
  finally
  Bll.Free;
  Model.Free;
  end;
End;
Procedure TFormAddShipment.OnCancelClick(Sender:Tobject);
Begin
  Self.Close;
End;
Procedure TFormAddShipment.FormShow(Sender:Tobject);
Begin
  pickShipDate.DateTime:=Now;
End;

end.
