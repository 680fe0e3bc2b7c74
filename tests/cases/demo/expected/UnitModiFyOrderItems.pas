unit UnitModiFyOrderItems;
interface
uses
  Windows, Messages, SysUtils, Variants, Classes, Graphics, Controls, Forms,
  Dialogs,StdCtrls, ComCtrls,DMunit,Buttons, ExtCtrls,DZModelOrderItems,BLLOrderItems;
type
  TFormModiFyOrderItems = class(TForm)
    lbledtOrderID:TLabeledEdit;
    lbledtProductCode:TLabeledEdit;
    lbledtQuantity:TLabeledEdit;
    lbledtUnitPrice:TLabeledEdit;
    lbledtDiscount:TLabeledEdit;
    BtnSave:TButton;
    BtnCancel:TButton;
    Procedure OnSaveClick(Sender:Tobject);
    Procedure OnCancelClick(Sender:Tobject);
    Procedure FormShow(Sender:Tobject);

  private
  {PrivateFunction}
  public
    Model:TmodelOrderItems;
    ItemID:Integer;
  end;
var
  FormModiFyOrderItems: TFormModiFyOrderItems;
implementation
  {uses}
{$R *.dfm}
Procedure TFormModiFyOrderItems.OnSaveClick(Sender:Tobject);
var BLL:TBllOrderItems;
Begin
//请自行编写检验过程
  Bll:=TbllOrderItems.Create(DataModule1.Con1);
  try
  if lbledtOrderID.Modified then Model.OrderID.value:=lbledtOrderID.Text;
  if lbledtProductCode.Modified then Model.ProductCode.value:=lbledtProductCode.Text;
  if lbledtQuantity.Modified then Model.Quantity.value:=lbledtQuantity.Text;
  if lbledtUnitPrice.Modified then Model.UnitPrice.value:=lbledtUnitPrice.Text;
  if lbledtDiscount.Modified then Model.Discount.value:=lbledtDiscount.Text;
  if ItemID>0 then begin 
  if Bll.Update(ItemID,Model) then 
  Self.ModalResult:=Mrok; end;
  finally
  Bll.Free;
  end;
End;
Procedure TFormModiFyOrderItems.OnCancelClick(Sender:Tobject);
Begin
  Self.Close;
End;
Procedure TFormModiFyOrderItems.FormShow(Sender:Tobject);
Begin
  if Model=nil then exit;
  lbledtOrderID.Text:=VarToStr(Model.OrderID.Value);
  lbledtOrderID.Modified:=False;
  lbledtProductCode.Text:=VarToStr(Model.ProductCode.Value);
  lbledtProductCode.Modified:=False;
  lbledtQuantity.Text:=VarToStr(Model.Quantity.Value);
  lbledtQuantity.Modified:=False;
  lbledtUnitPrice.Text:=VarToStr(Model.UnitPrice.Value);
  lbledtUnitPrice.Modified:=False;
  lbledtDiscount.Text:=VarToStr(Model.Discount.Value);
  lbledtDiscount.Modified:=False;
End;

end.
