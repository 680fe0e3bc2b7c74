Unit DZModelLineItem;

interface
Uses SysUtils,Classes,DB,BaseModel;
Type
TModelLineItem=Class 
Private
  FID:TDZModel;
  FPrice:TDZModel;
  FQty:TDZModel;
  FLineTotal:TDZModel;
  FRowVer:TDZModel;
Public
Constructor Create;
Destructor Destroy; override;
  Property ID:TDZModel Read FID Write FID;
  Property Price:TDZModel Read FPrice Write FPrice;
  Property Qty:TDZModel Read FQty Write FQty;
  Property LineTotal:TDZModel Read FLineTotal Write FLineTotal;
  Property RowVer:TDZModel Read FRowVer Write FRowVer;
End;

implementation

Constructor TModelLineItem.Create;
Begin
  FID:=TDZModel.Create;
  FID.DType:=ftAutoInc;
  FID.Size:=4;
  FID.FieldName:='ID';
  FPrice:=TDZModel.Create;
  FPrice.DType:=ftCurrency;
  FPrice.Size:=8;
  FPrice.FieldName:='Price';
  FQty:=TDZModel.Create;
  FQty.DType:=ftInteger;
  FQty.Size:=4;
  FQty.FieldName:='Qty';
  FLineTotal:=TDZModel.Create;
  FLineTotal.DType:=ftCurrency;
  FLineTotal.Size:=8;
  FLineTotal.FieldName:='LineTotal';
  FRowVer:=TDZModel.Create;
  FRowVer.DType:=ftBytes;
  FRowVer.Size:=8;
  FRowVer.FieldName:='RowVer';
End;
Destructor TModelLineItem.Destroy;
Begin
  FID.Free;
  FPrice.Free;
  FQty.Free;
  FLineTotal.Free;
  FRowVer.Free;
  Inherited;
End;

End.
