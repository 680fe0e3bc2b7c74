Unit DZModelSelect;

interface
Uses SysUtils,Classes,DB,BaseModel;
Type
TModelSelect=Class 
Private
  FEnd:TDZModel;
  Ftype:TDZModel;
  FObject:TDZModel;
  FClass:TDZModel;
  FDatabase_Version:TDZModel;
  FValue_2:TDZModel;
  FCreate_2:TDZModel;
  FSqlstr_2:TDZModel;
  FName:TDZModel;
  FNAME_2:TDZModel;
  FSchema:TDZModel;
  FRowCount:TDZModel;
  FO_Brien:TDZModel;
  Fa_b:TDZModel;
  FDelete_2:TDZModel;
  FftAutoInc_2:TDZModel;
Public
Constructor Create;
Destructor Destroy; override;
  Property &End:TDZModel Read FEnd Write FEnd;
  Property &type:TDZModel Read Ftype Write Ftype;
  Property &Object:TDZModel Read FObject Write FObject;
  Property &Class:TDZModel Read FClass Write FClass;
  Property Database_Version:TDZModel Read FDatabase_Version Write FDatabase_Version;
  Property Value_2:TDZModel Read FValue_2 Write FValue_2;
  Property Create_2:TDZModel Read FCreate_2 Write FCreate_2;
  Property Sqlstr_2:TDZModel Read FSqlstr_2 Write FSqlstr_2;
  Property Name:TDZModel Read FName Write FName;
  Property NAME_2:TDZModel Read FNAME_2 Write FNAME_2;
  Property Schema:TDZModel Read FSchema Write FSchema;
  Property RowCount:TDZModel Read FRowCount Write FRowCount;
  Property O_Brien:TDZModel Read FO_Brien Write FO_Brien;
  Property a_b:TDZModel Read Fa_b Write Fa_b;
  Property Delete_2:TDZModel Read FDelete_2 Write FDelete_2;
  Property ftAutoInc_2:TDZModel Read FftAutoInc_2 Write FftAutoInc_2;
End;

implementation

Constructor TModelSelect.Create;
Begin
  FEnd:=TDZModel.Create;
  FEnd.DType:=ftInteger;
  FEnd.Size:=0;
  FEnd.FieldName:='End';
  Ftype:=TDZModel.Create;
  Ftype.DType:=ftString;
  Ftype.Size:=0;
  Ftype.FieldName:='type';
  FObject:=TDZModel.Create;
  FObject.DType:=ftString;
  FObject.Size:=0;
  FObject.FieldName:='Object';
  FClass:=TDZModel.Create;
  FClass.DType:=ftString;
  FClass.Size:=0;
  FClass.FieldName:='Class';
  FDatabase_Version:=TDZModel.Create;
  FDatabase_Version.DType:=ftString;
  FDatabase_Version.Size:=0;
  FDatabase_Version.FieldName:='Database Version';
  FValue_2:=TDZModel.Create;
  FValue_2.DType:=ftCurrency;
  FValue_2.Size:=0;
  FValue_2.FieldName:='Value';
  FCreate_2:=TDZModel.Create;
  FCreate_2.DType:=ftBoolean;
  FCreate_2.Size:=0;
  FCreate_2.FieldName:='Create';
  FSqlstr_2:=TDZModel.Create;
  FSqlstr_2.DType:=ftString;
  FSqlstr_2.Size:=0;
  FSqlstr_2.FieldName:='Sqlstr';
  FName:=TDZModel.Create;
  FName.DType:=ftString;
  FName.Size:=0;
  FName.FieldName:='Name';
  FNAME_2:=TDZModel.Create;
  FNAME_2.DType:=ftString;
  FNAME_2.Size:=0;
  FNAME_2.FieldName:='NAME';
  FSchema:=TDZModel.Create;
  FSchema.DType:=ftString;
  FSchema.Size:=0;
  FSchema.FieldName:='Schema';
  FRowCount:=TDZModel.Create;
  FRowCount.DType:=ftLargeint;
  FRowCount.Size:=0;
  FRowCount.FieldName:='RowCount';
  FO_Brien:=TDZModel.Create;
  FO_Brien.DType:=ftString;
  FO_Brien.Size:=0;
  FO_Brien.FieldName:='O''Brien';
  Fa_b:=TDZModel.Create;
  Fa_b.DType:=ftString;
  Fa_b.Size:=0;
  Fa_b.FieldName:='a]b';
  FDelete_2:=TDZModel.Create;
  FDelete_2.DType:=ftBoolean;
  FDelete_2.Size:=0;
  FDelete_2.FieldName:='Delete';
  FftAutoInc_2:=TDZModel.Create;
  FftAutoInc_2.DType:=ftInteger;
  FftAutoInc_2.Size:=0;
  FftAutoInc_2.FieldName:='ftAutoInc';
End;
Destructor TModelSelect.Destroy;
Begin
  FEnd.Free;
  Ftype.Free;
  FObject.Free;
  FClass.Free;
  FDatabase_Version.Free;
  FValue_2.Free;
  FCreate_2.Free;
  FSqlstr_2.Free;
  FName.Free;
  FNAME_2.Free;
  FSchema.Free;
  FRowCount.Free;
  FO_Brien.Free;
  Fa_b.Free;
  FDelete_2.Free;
  FftAutoInc_2.Free;
  Inherited;
End;

End.
