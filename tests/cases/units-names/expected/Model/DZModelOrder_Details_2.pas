Unit DZModelOrder_Details_2;

interface
Uses SysUtils,Classes,DB,BaseModel;
Type
TModelOrder_Details_2=Class 
Private
  FID:TDZModel;
Public
Constructor Create;
Destructor Destroy; override;
  Property ID:TDZModel Read FID Write FID;
End;

implementation

Constructor TModelOrder_Details_2.Create;
Begin
  FID:=TDZModel.Create;
  FID.DType:=ftAutoInc;
  FID.Size:=0;
  FID.FieldName:='ID';
End;
Destructor TModelOrder_Details_2.Destroy;
Begin
  FID.Free;
  Inherited;
End;

End.
