Unit DZModelBob_s__Notes_;

interface
Uses SysUtils,Classes,DB,BaseModel;
Type
TModelBob_s__Notes_=Class 
Private
  FID:TDZModel;
  FNote:TDZModel;
Public
Constructor Create;
Destructor Destroy; override;
  Property ID:TDZModel Read FID Write FID;
  Property Note:TDZModel Read FNote Write FNote;
End;

implementation

Constructor TModelBob_s__Notes_.Create;
Begin
  FID:=TDZModel.Create;
  FID.DType:=ftAutoInc;
  FID.Size:=0;
  FID.FieldName:='ID';
  FNote:=TDZModel.Create;
  FNote.DType:=ftString;
  FNote.Size:=0;
  FNote.FieldName:='Note';
  FNote.Remark:='Bob''s note';
End;
Destructor TModelBob_s__Notes_.Destroy;
Begin
  FID.Free;
  FNote.Free;
  Inherited;
End;

End.
