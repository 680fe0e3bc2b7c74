Unit DZModelOrders;

interface
Uses SysUtils,Classes,DB,BaseModel;
Type
TModelOrders=Class 
Private
  FOrderID:TDZModel;
  FCustomerID:TDZModel;
  FOrderDate:TDZModel;
  FTotal:TDZModel;
  FStatus:TDZModel;
  FRemark:TDZModel;
  FRowGuid:TDZModel;
Public
Constructor Create;
Destructor Destroy; override;
  Property OrderID:TDZModel Read FOrderID Write FOrderID;
  Property CustomerID:TDZModel Read FCustomerID Write FCustomerID;
  Property OrderDate:TDZModel Read FOrderDate Write FOrderDate;
  Property Total:TDZModel Read FTotal Write FTotal;
  Property Status:TDZModel Read FStatus Write FStatus;
  Property Remark:TDZModel Read FRemark Write FRemark;
  Property RowGuid:TDZModel Read FRowGuid Write FRowGuid;
End;

implementation

Constructor TModelOrders.Create;
Begin
  FOrderID:=TDZModel.Create;
  FOrderID.DType:=ftAutoInc;
  FOrderID.Size:=4;
  FOrderID.FieldName:='OrderID';
  FOrderID.Remark:='订单编号';
  FCustomerID:=TDZModel.Create;
  FCustomerID.DType:=ftInteger;
  FCustomerID.Size:=4;
  FCustomerID.FieldName:='CustomerID';
  FCustomerID.Remark:='客户编号';
  FOrderDate:=TDZModel.Create;
  FOrderDate.DType:=ftDateTime;
  FOrderDate.Size:=8;
  FOrderDate.FieldName:='OrderDate';
  FOrderDate.Remark:='下单时间';
  FTotal:=TDZModel.Create;
  FTotal.DType:=ftCurrency;
  FTotal.Size:=8;
  FTotal.FieldName:='Total';
  FTotal.Remark:='金额';
  FStatus:=TDZModel.Create;
  FStatus.DType:=ftWideString;
  FStatus.Size:=10;
  FStatus.FieldName:='Status';
  FStatus.Remark:='状态: ''new'', ''paid'' 或 ''sent''';
  FRemark:=TDZModel.Create;
  FRemark.DType:=ftWideString;
  FRemark.Size:=200;
  FRemark.FieldName:='Remark';
  FRemark.Remark:='备注';
  FRowGuid:=TDZModel.Create;
  FRowGuid.DType:=ftGuid;
  FRowGuid.Size:=16;
  FRowGuid.FieldName:='RowGuid';
End;
Destructor TModelOrders.Destroy;
Begin
  FOrderID.Free;
  FCustomerID.Free;
  FOrderDate.Free;
  FTotal.Free;
  FStatus.Free;
  FRemark.Free;
  FRowGuid.Free;
  Inherited;
End;

End.
