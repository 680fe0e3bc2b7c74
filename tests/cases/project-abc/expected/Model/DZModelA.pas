Unit DZModelA;

interface
Uses SysUtils,Classes,DB,BaseModel;
Type
TModelA=Class 
Private
  FID:TDZModel;
Public
Constructor Create;
Destructor Destroy; override;
  Property ID:TDZModel Read FID Write FID;
End;

implementation

Constructor TModelA.Create;
Begin
  FID:=TDZModel.Create;
  FID.DType:=ftAutoInc;
  FID.Size:=0;
  FID.FieldName:='ID';
End;
Destructor TModelA.Destroy;
Begin
  FID.Free;
  Inherited;
End;

End.
