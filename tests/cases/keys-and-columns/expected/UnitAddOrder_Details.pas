unit UnitAddOrder_Details;
interface
uses
  Windows, Messages, SysUtils, Variants, Classes, Graphics, Controls, Forms,
  Dialogs,StdCtrls, ComCtrls,DMunit,Buttons, ExtCtrls,DZModelOrder_Details,BLLOrder_Details;
type
  TFormAddOrder_Details = class(TForm)
    lbledtOrderID:TLabeledEdit;
    lbledtProductID:TLabeledEdit;
    lbledtUnitPrice:TLabeledEdit;
    lbledtQuantity:TLabeledEdit;
    lbledtDiscount:TLabeledEdit;
    pickShippedOn:TDateTimePicker;
    lblShippedOn:TLabel;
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
  FormAddOrder_Details: TFormAddOrder_Details;
implementation
  {uses}
{$R *.dfm}
Procedure TFormAddOrder_Details.OnAddClick(Sender:Tobject);
var Model:TmodelOrder_Details;
BLL:TBllOrder_Details;
Begin
//请自行编写检验过程
  Model:=TmodelOrder_Details.Create;
  Bll:=TbllOrder_Details.Create(DataModule1.Con1);
  try
  Model.OrderID.value:=lbledtOrderID.Text;
  Model.ProductID.value:=lbledtProductID.Text;
  Model.UnitPrice.value:=lbledtUnitPrice.Text;
  if lbledtQuantity.Text<>'' then Model.Quantity.value:=lbledtQuantity.Text;
  if lbledtDiscount.Text<>'' then Model.Discount.value:=lbledtDiscount.Text;
  if pickShippedOn.Checked then Model.ShippedOn.Value:=pickShippedOn.DateTime;
  if Bll.add(Model) then 
  Self.ModalResult:=Mrok;
  finally
  Bll.Free;
  Model.Free;
  end;
End;
Procedure TFormAddOrder_Details.OnCancelClick(Sender:Tobject);
Begin
  Self.Close;
End;
Procedure TFormAddOrder_Details.FormShow(Sender:Tobject);
Begin
  pickShippedOn.DateTime:=Now;
  pickShippedOn.Checked:=False;
End;

end.
