Unit DZModelProduct;

interface
Uses SysUtils,Classes,DB,BaseModel;
Type
TModelProduct=Class 
Private
  FProductID:TDZModel;
  FName:TDZModel;
  FValidFrom:TDZModel;
  FValidTo:TDZModel;
Public
Constructor Create;
Destructor Destroy; override;
  Property ProductID:TDZModel Read FProductID Write FProductID;
  Property Name:TDZModel Read FName Write FName;
  Property ValidFrom:TDZModel Read FValidFrom Write FValidFrom;
  Property ValidTo:TDZModel Read FValidTo Write FValidTo;
End;

implementation

Constructor TModelProduct.Create;
Begin
  FProductID:=TDZModel.Create;
  FProductID.DType:=ftInteger;
  FProductID.Size:=4;
  FProductID.FieldName:='ProductID';
  FName:=TDZModel.Create;
  FName.DType:=ftWideString;
  FName.Size:=50;
  FName.FieldName:='Name';
  FValidFrom:=TDZModel.Create;
  FValidFrom.DType:=ftDateTime;
  FValidFrom.Size:=8;
  FValidFrom.FieldName:='ValidFrom';
  FValidTo:=TDZModel.Create;
  FValidTo.DType:=ftDateTime;
  FValidTo.Size:=8;
  FValidTo.FieldName:='ValidTo';
End;
Destructor TModelProduct.Destroy;
Begin
  FProductID.Free;
  FName.Free;
  FValidFrom.Free;
  FValidTo.Free;
  Inherited;
End;

End.
