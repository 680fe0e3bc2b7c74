Unit DZModelOrder_Details;

interface
Uses SysUtils,Classes,DB,BaseModel;
Type
TModelOrder_Details=Class 
Private
  FOrder_ID:TDZModel;
  FLine_No:TDZModel;
  FLine_No_2:TDZModel;
  FQty:TDZModel;
Public
Constructor Create;
Destructor Destroy; override;
  Property Order_ID:TDZModel Read FOrder_ID Write FOrder_ID;
  Property Line_No:TDZModel Read FLine_No Write FLine_No;
  Property Line_No_2:TDZModel Read FLine_No_2 Write FLine_No_2;
  Property Qty:TDZModel Read FQty Write FQty;
End;

implementation

Constructor TModelOrder_Details.Create;
Begin
  FOrder_ID:=TDZModel.Create;
  FOrder_ID.DType:=ftInteger;
  FOrder_ID.Size:=0;
  FOrder_ID.FieldName:='Order ID';
  FLine_No:=TDZModel.Create;
  FLine_No.DType:=ftInteger;
  FLine_No.Size:=0;
  FLine_No.FieldName:='Line No';
  FLine_No_2:=TDZModel.Create;
  FLine_No_2.DType:=ftInteger;
  FLine_No_2.Size:=0;
  FLine_No_2.FieldName:='Line_No';
  FQty:=TDZModel.Create;
  FQty.DType:=ftSmallint;
  FQty.Size:=0;
  FQty.FieldName:='Qty';
End;
Destructor TModelOrder_Details.Destroy;
Begin
  FOrder_ID.Free;
  FLine_No.Free;
  FLine_No_2.Free;
  FQty.Free;
  Inherited;
End;

End.
