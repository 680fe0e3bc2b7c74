Unit DZModelCustomers;

interface
Uses SysUtils,Classes,DB,BaseModel;
Type
TModelCustomers=Class 
Private
  FCustomerID:TDZModel;
  FName:TDZModel;
  FPhone:TDZModel;
  FEmail:TDZModel;
  FBirthday:TDZModel;
  FCreatedAt:TDZModel;
  FIsVip:TDZModel;
Public
Constructor Create;
Destructor Destroy; override;
  Property CustomerID:TDZModel Read FCustomerID Write FCustomerID;
  Property Name:TDZModel Read FName Write FName;
  Property Phone:TDZModel Read FPhone Write FPhone;
  Property Email:TDZModel Read FEmail Write FEmail;
  Property Birthday:TDZModel Read FBirthday Write FBirthday;
  Property CreatedAt:TDZModel Read FCreatedAt Write FCreatedAt;
  Property IsVip:TDZModel Read FIsVip Write FIsVip;
End;

implementation

Constructor TModelCustomers.Create;
Begin
  FCustomerID:=TDZModel.Create;
  FCustomerID.DType:=ftAutoInc;
  FCustomerID.Size:=4;
  FCustomerID.FieldName:='CustomerID';
  FCustomerID.Remark:='客户编号';
  FName:=TDZModel.Create;
  FName.DType:=ftWideString;
  FName.Size:=50;
  FName.FieldName:='Name';
  FName.Remark:='客户名称';
  FPhone:=TDZModel.Create;
  FPhone.DType:=ftString;
  FPhone.Size:=20;
  FPhone.FieldName:='Phone';
  FPhone.Remark:='电话';
  FEmail:=TDZModel.Create;
  FEmail.DType:=ftString;
  FEmail.Size:=100;
  FEmail.FieldName:='Email';
  FBirthday:=TDZModel.Create;
  FBirthday.DType:=ftDate;
  FBirthday.Size:=3;
  FBirthday.FieldName:='Birthday';
  FBirthday.Remark:='生日';
  FCreatedAt:=TDZModel.Create;
  FCreatedAt.DType:=ftDateTime;
  FCreatedAt.Size:=8;
  FCreatedAt.FieldName:='CreatedAt';
  FCreatedAt.Remark:='创建时间';
  FIsVip:=TDZModel.Create;
  FIsVip.DType:=ftBoolean;
  FIsVip.Size:=1;
  FIsVip.FieldName:='IsVip';
  FIsVip.Remark:='VIP 客户';
End;
Destructor TModelCustomers.Destroy;
Begin
  FCustomerID.Free;
  FName.Free;
  FPhone.Free;
  FEmail.Free;
  FBirthday.Free;
  FCreatedAt.Free;
  FIsVip.Free;
  Inherited;
End;

End.
