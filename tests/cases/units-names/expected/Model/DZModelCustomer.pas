Unit DZModelCustomer;

interface
Uses SysUtils,Classes,DB,BaseModel;
Type
TModelCustomer=Class 
Private
  FID:TDZModel;
  FName:TDZModel;
Public
Constructor Create;
Destructor Destroy; override;
  Property ID:TDZModel Read FID Write FID;
  Property Name:TDZModel Read FName Write FName;
End;

implementation

Constructor TModelCustomer.Create;
Begin
  FID:=TDZModel.Create;
  FID.DType:=ftAutoInc;
  FID.Size:=0;
  FID.FieldName:='ID';
  FName:=TDZModel.Create;
  FName.DType:=ftString;
  FName.Size:=0;
  FName.FieldName:='Name';
End;
Destructor TModelCustomer.Destroy;
Begin
  FID.Free;
  FName.Free;
  Inherited;
End;

End.
