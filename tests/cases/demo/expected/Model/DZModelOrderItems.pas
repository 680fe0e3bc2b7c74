Unit DZModelOrderItems;

interface
Uses SysUtils,Classes,DB,BaseModel;
Type
TModelOrderItems=Class 
Private
  FItemID:TDZModel;
  FOrderID:TDZModel;
  FProductCode:TDZModel;
  FQuantity:TDZModel;
  FUnitPrice:TDZModel;
  FDiscount:TDZModel;
Public
Constructor Create;
Destructor Destroy; override;
  Property ItemID:TDZModel Read FItemID Write FItemID;
  Property OrderID:TDZModel Read FOrderID Write FOrderID;
  Property ProductCode:TDZModel Read FProductCode Write FProductCode;
  Property Quantity:TDZModel Read FQuantity Write FQuantity;
  Property UnitPrice:TDZModel Read FUnitPrice Write FUnitPrice;
  Property Discount:TDZModel Read FDiscount Write FDiscount;
End;

implementation

Constructor TModelOrderItems.Create;
Begin
  FItemID:=TDZModel.Create;
  FItemID.DType:=ftAutoInc;
  FItemID.Size:=4;
  FItemID.FieldName:='ItemID';
  FOrderID:=TDZModel.Create;
  FOrderID.DType:=ftInteger;
  FOrderID.Size:=4;
  FOrderID.FieldName:='OrderID';
  FOrderID.Remark:='订单编号';
  FProductCode:=TDZModel.Create;
  FProductCode.DType:=ftString;
  FProductCode.Size:=20;
  FProductCode.FieldName:='ProductCode';
  FProductCode.Remark:='商品编码';
  FQuantity:=TDZModel.Create;
  FQuantity.DType:=ftInteger;
  FQuantity.Size:=4;
  FQuantity.FieldName:='Quantity';
  FQuantity.Remark:='数量';
  FUnitPrice:=TDZModel.Create;
  FUnitPrice.DType:=ftCurrency;
  FUnitPrice.Size:=8;
  FUnitPrice.FieldName:='UnitPrice';
  FUnitPrice.Remark:='单价';
  FDiscount:=TDZModel.Create;
  FDiscount.DType:=ftBCD;
  FDiscount.Size:=5;
  FDiscount.FieldName:='Discount';
  FDiscount.Remark:='折扣';
End;
Destructor TModelOrderItems.Destroy;
Begin
  FItemID.Free;
  FOrderID.Free;
  FProductCode.Free;
  FQuantity.Free;
  FUnitPrice.Free;
  FDiscount.Free;
  Inherited;
End;

End.
