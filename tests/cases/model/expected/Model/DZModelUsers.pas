Unit DZModelUsers;

interface
Uses SysUtils,Classes,DB,BaseModel;
Type
TModelUsers=Class 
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

Constructor TModelUsers.Create;
Begin
  FID:=TDZModel.Create;
  FID.DType:=ftAutoInc;
  FID.Size:=4;
  FID.FieldName:='ID';
  FName:=TDZModel.Create;
  FName.DType:=ftString;
  FName.Size:=50;
  FName.FieldName:='Name';
  FName.Remark:='User name';
End;
Destructor TModelUsers.Destroy;
Begin
  FID.Free;
  FName.Free;
  Inherited;
End;

End.
