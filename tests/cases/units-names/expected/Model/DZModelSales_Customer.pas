Unit DZModelSales_Customer;

interface
Uses SysUtils,Classes,DB,BaseModel;
Type
TModelSales_Customer=Class 
Private
  FID:TDZModel;
  FName:TDZModel;
  FRegion:TDZModel;
Public
Constructor Create;
Destructor Destroy; override;
  Property ID:TDZModel Read FID Write FID;
  Property Name:TDZModel Read FName Write FName;
  Property Region:TDZModel Read FRegion Write FRegion;
End;

implementation

Constructor TModelSales_Customer.Create;
Begin
  FID:=TDZModel.Create;
  FID.DType:=ftAutoInc;
  FID.Size:=0;
  FID.FieldName:='ID';
  FName:=TDZModel.Create;
  FName.DType:=ftString;
  FName.Size:=0;
  FName.FieldName:='Name';
  FRegion:=TDZModel.Create;
  FRegion.DType:=ftString;
  FRegion.Size:=0;
  FRegion.FieldName:='Region';
End;
Destructor TModelSales_Customer.Destroy;
Begin
  FID.Free;
  FName.Free;
  FRegion.Free;
  Inherited;
End;

End.
