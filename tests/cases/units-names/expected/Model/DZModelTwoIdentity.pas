Unit DZModelTwoIdentity;

interface
Uses SysUtils,Classes,DB,BaseModel;
Type
TModelTwoIdentity=Class 
Private
  FID:TDZModel;
  FRowID:TDZModel;
  FNote:TDZModel;
Public
Constructor Create;
Destructor Destroy; override;
  Property ID:TDZModel Read FID Write FID;
  Property RowID:TDZModel Read FRowID Write FRowID;
  Property Note:TDZModel Read FNote Write FNote;
End;

implementation

Constructor TModelTwoIdentity.Create;
Begin
  FID:=TDZModel.Create;
  FID.DType:=ftInteger;
  FID.Size:=0;
  FID.FieldName:='ID';
  FRowID:=TDZModel.Create;
  FRowID.DType:=ftAutoInc;
  FRowID.Size:=0;
  FRowID.FieldName:='RowID';
  FNote:=TDZModel.Create;
  FNote.DType:=ftString;
  FNote.Size:=0;
  FNote.FieldName:='Note';
End;
Destructor TModelTwoIdentity.Destroy;
Begin
  FID.Free;
  FRowID.Free;
  FNote.Free;
  Inherited;
End;

End.
