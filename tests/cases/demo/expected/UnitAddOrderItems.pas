unit UnitAddOrderItems;
interface
uses
  Windows, Messages, SysUtils, Variants, Classes, Graphics, Controls, Forms,
  Dialogs,StdCtrls, ComCtrls,DMunit,Buttons, ExtCtrls,DZModelOrderItems,BLLOrderItems;
type
  TFormAddOrderItems = class(TForm)
    lbledtOrderID:TLabeledEdit;
    lbledtProductCode:TLabeledEdit;
    lbledtQuantity:TLabeledEdit;
    lbledtUnitPrice:TLabeledEdit;
    lbledtDiscount:TLabeledEdit;
    BtnAdd:TButton;
    BtnCancel:TButton;
    Procedure OnAddClick(Sender:Tobject);
    Procedure OnCancelClick(Sender:Tobject);

  private
  {PrivateFunction}
  public
  {PublicFunction}
  end;
var
  FormAddOrderItems: TFormAddOrderItems;
implementation
  {uses}
{$R *.dfm}
Procedure TFormAddOrderItems.OnAddClick(Sender:Tobject);
var Model:TmodelOrderItems;
BLL:TBllOrderItems;
Begin
//请自行编写检验过程
  Model:=TmodelOrderItems.Create;
  Bll:=TbllOrderItems.Create(DataModule1.Con1);
  try
  Model.OrderID.value:=lbledtOrderID.Text;
  Model.ProductCode.value:=lbledtProductCode.Text;
  Model.Quantity.value:=lbledtQuantity.Text;
  Model.UnitPrice.value:=lbledtUnitPrice.Text;
  Model.Discount.value:=lbledtDiscount.Text;
  if Bll.add(Model) then 
  Self.ModalResult:=Mrok;
  finally
  Bll.Free;
  Model.Free;
  end;
End;
Procedure TFormAddOrderItems.OnCancelClick(Sender:Tobject);
Begin
  Self.Close;
End;

end.
