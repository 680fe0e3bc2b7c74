unit UnitModiFyOrder_Details;
interface
uses
  Windows, Messages, SysUtils, Variants, Classes, Graphics, Controls, Forms,
  Dialogs,StdCtrls, ComCtrls,DMunit,Buttons, ExtCtrls,DZModelOrder_Details,BLLOrder_Details;
type
  TFormModiFyOrder_Details = class(TForm)
    lbledtOrderID:TLabeledEdit;
    lbledtProductID:TLabeledEdit;
    lbledtUnitPrice:TLabeledEdit;
    lbledtQuantity:TLabeledEdit;
    lbledtDiscount:TLabeledEdit;
    pickShippedOn:TDateTimePicker;
    lblShippedOn:TLabel;
    BtnSave:TButton;
    BtnCancel:TButton;
    Procedure OnSaveClick(Sender:Tobject);
    Procedure OnCancelClick(Sender:Tobject);
    Procedure FormShow(Sender:Tobject);

  private
    ShownShippedOn:TDateTime;
  public
    Model:TmodelOrder_Details;
    OrderID:Integer;
    ProductID:Integer;
  end;
var
  FormModiFyOrder_Details: TFormModiFyOrder_Details;
implementation
  {uses}
{$R *.dfm}
Procedure TFormModiFyOrder_Details.OnSaveClick(Sender:Tobject);
var BLL:TBllOrder_Details;
Begin
//请自行编写检验过程
  Bll:=TbllOrder_Details.Create(DataModule1.Con1);
  try
  if lbledtOrderID.Modified then Model.OrderID.value:=lbledtOrderID.Text;
  if lbledtProductID.Modified then Model.ProductID.value:=lbledtProductID.Text;
  if lbledtUnitPrice.Modified then Model.UnitPrice.value:=lbledtUnitPrice.Text;
  if lbledtQuantity.Modified then Model.Quantity.value:=lbledtQuantity.Text;
  if lbledtDiscount.Modified then Model.Discount.value:=lbledtDiscount.Text;
  if not pickShippedOn.Checked then Model.ShippedOn.Value:=Null
  else if Model.ShippedOn.IsNull or (pickShippedOn.DateTime<>ShownShippedOn) then Model.ShippedOn.Value:=pickShippedOn.DateTime;
  if (OrderID<>0) or (ProductID<>0) then begin 
  if Bll.Update(OrderID,ProductID,Model) then 
  Self.ModalResult:=Mrok; end;
  finally
  Bll.Free;
  end;
End;
Procedure TFormModiFyOrder_Details.OnCancelClick(Sender:Tobject);
Begin
  Self.Close;
End;
Procedure TFormModiFyOrder_Details.FormShow(Sender:Tobject);
Begin
  if Model=nil then exit;
  lbledtOrderID.Text:=VarToStr(Model.OrderID.Value);
  lbledtOrderID.Modified:=False;
  lbledtProductID.Text:=VarToStr(Model.ProductID.Value);
  lbledtProductID.Modified:=False;
  lbledtUnitPrice.Text:=VarToStr(Model.UnitPrice.Value);
  lbledtUnitPrice.Modified:=False;
  lbledtQuantity.Text:=VarToStr(Model.Quantity.Value);
  lbledtQuantity.Modified:=False;
  lbledtDiscount.Text:=VarToStr(Model.Discount.Value);
  lbledtDiscount.Modified:=False;
  if Model.ShippedOn.IsNull then pickShippedOn.DateTime:=Now else pickShippedOn.DateTime:=Model.ShippedOn.Value;
  pickShippedOn.Checked:=not Model.ShippedOn.IsNull;
  ShownShippedOn:=pickShippedOn.DateTime;
End;

end.
