Unit DZModelB;

interface
Uses SysUtils,Classes,DB,BaseModel;
Type
TModelB=Class 
Private
  FID:TDZModel;
Public
Constructor Create;
Destructor Destroy; override;
  Property ID:TDZModel Read FID Write FID;
End;

implementation

Constructor TModelB.Create;
Begin
  FID:=TDZModel.Create;
  FID.DType:=ftAutoInc;
  FID.Size:=0;
  FID.FieldName:='ID';
End;
Destructor TModelB.Destroy;
Begin
  FID.Free;
  Inherited;
End;

End.
