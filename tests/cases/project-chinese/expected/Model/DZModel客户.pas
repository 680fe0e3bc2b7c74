Unit DZModel客户;

interface
Uses SysUtils,Classes,DB,BaseModel;
Type
TModel客户=Class 
Private
  FID:TDZModel;
Public
Constructor Create;
Destructor Destroy; override;
  Property ID:TDZModel Read FID Write FID;
End;

implementation

Constructor TModel客户.Create;
Begin
  FID:=TDZModel.Create;
  FID.DType:=ftAutoInc;
  FID.Size:=0;
  FID.FieldName:='ID';
End;
Destructor TModel客户.Destroy;
Begin
  FID.Free;
  Inherited;
End;

End.
