Unit DZModelPerson_EmailAddress;

interface
Uses SysUtils,Classes,DB,BaseModel;
Type
TModelPerson_EmailAddress=Class 
Private
  FBusinessEntityID:TDZModel;
  FEmailAddressID:TDZModel;
  FEmailAddress:TDZModel;
  Frowguid:TDZModel;
  FModifiedDate:TDZModel;
Public
Constructor Create;
Destructor Destroy; override;
  Property BusinessEntityID:TDZModel Read FBusinessEntityID Write FBusinessEntityID;
  Property EmailAddressID:TDZModel Read FEmailAddressID Write FEmailAddressID;
  Property EmailAddress:TDZModel Read FEmailAddress Write FEmailAddress;
  Property rowguid:TDZModel Read Frowguid Write Frowguid;
  Property ModifiedDate:TDZModel Read FModifiedDate Write FModifiedDate;
End;

implementation

Constructor TModelPerson_EmailAddress.Create;
Begin
  FBusinessEntityID:=TDZModel.Create;
  FBusinessEntityID.DType:=ftInteger;
  FBusinessEntityID.Size:=4;
  FBusinessEntityID.FieldName:='BusinessEntityID';
  FEmailAddressID:=TDZModel.Create;
  FEmailAddressID.DType:=ftAutoInc;
  FEmailAddressID.Size:=4;
  FEmailAddressID.FieldName:='EmailAddressID';
  FEmailAddress:=TDZModel.Create;
  FEmailAddress.DType:=ftWideString;
  FEmailAddress.Size:=50;
  FEmailAddress.FieldName:='EmailAddress';
  Frowguid:=TDZModel.Create;
  Frowguid.DType:=ftGuid;
  Frowguid.Size:=16;
  Frowguid.FieldName:='rowguid';
  FModifiedDate:=TDZModel.Create;
  FModifiedDate.DType:=ftDateTime;
  FModifiedDate.Size:=8;
  FModifiedDate.FieldName:='ModifiedDate';
End;
Destructor TModelPerson_EmailAddress.Destroy;
Begin
  FBusinessEntityID.Free;
  FEmailAddressID.Free;
  FEmailAddress.Free;
  Frowguid.Free;
  FModifiedDate.Free;
  Inherited;
End;

End.
