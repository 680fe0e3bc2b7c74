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
  FOrderID.FieldName:='OrderID';
  FOrderID.Remark:='订单编号';
  FCustomerID:=TDZModel.Create;
  FCustomerID.FieldName:='CustomerID';
  FCustomerID.Remark:='客户编号';
  FOrderDate:=TDZModel.Create;
  FOrderDate.FieldName:='OrderDate';
  FOrderDate.Remark:='下单时间';
  FTotal:=TDZModel.Create;
  FTotal.FieldName:='Total';
  FTotal.Remark:='金额';
  FStatus:=TDZModel.Create;
  FStatus.FieldName:='Status';
  FStatus.Remark:='状态: ''new'', ''paid'' 或 ''sent''';
  FRemark:=TDZModel.Create;
  FRemark.FieldName:='Remark';
  FRemark.Remark:='备注';
  FRowGuid:=TDZModel.Create;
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
