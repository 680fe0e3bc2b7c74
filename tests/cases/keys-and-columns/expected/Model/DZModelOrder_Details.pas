Unit DZModelOrder_Details;

interface
Uses SysUtils,Classes,DB,BaseModel;
Type
TModelOrder_Details=Class 
Private
  FOrderID:TDZModel;
  FProductID:TDZModel;
  FUnitPrice:TDZModel;
  FQuantity:TDZModel;
  FDiscount:TDZModel;
  FShippedOn:TDZModel;
Public
Constructor Create;
Destructor Destroy; override;
  Property OrderID:TDZModel Read FOrderID Write FOrderID;
  Property ProductID:TDZModel Read FProductID Write FProductID;
  Property UnitPrice:TDZModel Read FUnitPrice Write FUnitPrice;
  Property Quantity:TDZModel Read FQuantity Write FQuantity;
  Property Discount:TDZModel Read FDiscount Write FDiscount;
  Property ShippedOn:TDZModel Read FShippedOn Write FShippedOn;
End;

implementation

Constructor TModelOrder_Details.Create;
Begin
  FOrderID:=TDZModel.Create;
  FOrderID.DType:=ftInteger;
  FOrderID.Size:=4;
  FOrderID.FieldName:='OrderID';
  FProductID:=TDZModel.Create;
  FProductID.DType:=ftInteger;
  FProductID.Size:=4;
  FProductID.FieldName:='ProductID';
  FUnitPrice:=TDZModel.Create;
  FUnitPrice.DType:=ftCurrency;
  FUnitPrice.Size:=8;
  FUnitPrice.FieldName:='UnitPrice';
  FQuantity:=TDZModel.Create;
  FQuantity.DType:=ftSmallint;
  FQuantity.Size:=2;
  FQuantity.FieldName:='Quantity';
  FDiscount:=TDZModel.Create;
  FDiscount.DType:=ftFloat;
  FDiscount.Size:=4;
  FDiscount.FieldName:='Discount';
  FShippedOn:=TDZModel.Create;
  FShippedOn.DType:=ftDateTime;
  FShippedOn.Size:=8;
  FShippedOn.FieldName:='ShippedOn';
End;
Destructor TModelOrder_Details.Destroy;
Begin
  FOrderID.Free;
  FProductID.Free;
  FUnitPrice.Free;
  FQuantity.Free;
  FDiscount.Free;
  FShippedOn.Free;
  Inherited;
End;

End.
