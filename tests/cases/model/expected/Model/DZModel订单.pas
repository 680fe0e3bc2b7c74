Unit DZModel¶©µ¥;

interface
Uses SysUtils,Classes,DB,BaseModel;
Type
TModel¶©µ¥=Class 
Private
  FRowGuid:TDZModel;
  F±àºÅ:TDZModel;
  FNote:TDZModel;
  FPad:TDZModel;
  FPrice:TDZModel;
Public
Constructor Create;
Destructor Destroy; override;
  Property RowGuid:TDZModel Read FRowGuid Write FRowGuid;
  Property ±àºÅ:TDZModel Read F±àºÅ Write F±àºÅ;
  Property Note:TDZModel Read FNote Write FNote;
  Property Pad:TDZModel Read FPad Write FPad;
  Property Price:TDZModel Read FPrice Write FPrice;
End;

implementation

Constructor TModel¶©µ¥.Create;
Begin
  FRowGuid:=TDZModel.Create;
  FRowGuid.DType:=ftGuid;
  FRowGuid.Size:=16;
  FRowGuid.FieldName:='RowGuid';
  F±àºÅ:=TDZModel.Create;
  F±àºÅ.DType:=ftAutoInc;
  F±àºÅ.Size:=0;
  F±àºÅ.FieldName:='±àºÅ';
  F±àºÅ.Remark:='¶©µ¥±àºÅ';
  FNote:=TDZModel.Create;
  FNote.DType:=ftWideString;
  FNote.Size:=0;
  FNote.FieldName:='Note';
  FNote.Remark:='Customer''s note'#13#10'second line'#9'€';
  FPad:=TDZModel.Create;
  FPad.DType:=ftString;
  FPad.Size:=0;
  FPad.FieldName:='Pad';
  FPad.Remark:='  ';
  FPrice:=TDZModel.Create;
  FPrice.DType:=ftCurrency;
  FPrice.Size:=0;
  FPrice.FieldName:='Price';
  FPrice.Remark:='¼Û¸ñ ?? ??';
End;
Destructor TModel¶©µ¥.Destroy;
Begin
  FRowGuid.Free;
  F±àºÅ.Free;
  FNote.Free;
  FPad.Free;
  FPrice.Free;
  Inherited;
End;

End.
