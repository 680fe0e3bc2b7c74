Unit BaseModel;
interface
Uses SysUtils,Classes,DB,Variants;
Type
TDZModel=Class 
Private
  FValue:Variant;
  FDtype:TfieldType;
  FFieldName:String;
  FRemark:String;
  FSize:Integer;
procedure SetValue(v:variant);
Function GetValue:Variant;
Function GetIsNull:Boolean;
Function ValueText:String;
Function WholeNumberText:String;
Function NumberText:String;
Function DateTimeText(const Format:String):String;
Function BooleanText:String;
Function BytesText:String;
procedure Refuse(const What:String);
Public
  Constructor Create;
  Function ValueToString:String;
  Class Function Literal(const v:Variant;AType:TFieldType):String;
  property Value:Variant read GetValue write SetValue;
  Property DType:TfieldType read FDtype write FDtype;
  Property IsNull:boolean read GetIsNull;
  Property FieldName:string read FFieldname write FFieldname;
  property Remark:string read Fremark write Fremark;
  property Size:integer read Fsize write Fsize;
End;
implementation

Constructor TDZModel.Create;
begin
  inherited Create;
end;
Procedure TDZModel.SetValue(v: Variant);
begin
  self.Fvalue:=v;
  if FDtype<>ftUnknown then exit;
  if variants.VarIsOrdinal(v) then
  self.FDtype:=FtInteger else 
  if variants.VarIsFloat(v) then
  self.FDtype:=FtFloat else 
  if variants.VarIsNumeric(v) then
  self.FDtype:=FtFloat else 
  if variants.VarIsStr(v) then
  self.FDtype:=FtString;
end;
Function TDZModel.GetValue ;
begin
  Result:=self.Fvalue ;
end;
Function TDZModel.GetIsNull:Boolean;
begin
  Result:=VarIsNull(FValue) or VarIsEmpty(FValue);
end;
//A value read from text: the text trimmed.
Function TDZModel.ValueText:String;
begin
  Result:=Trim(VarToStr(FValue));
end;
procedure TDZModel.Refuse(const What:String);
begin
  raise Exception.Create('字段'+FFieldName+'的值“'+VarToStr(FValue)+'”不是有效的'+What);
end;
Function TDZModel.ValueToString:string;
begin
  if IsNull then begin Result:='NULL'; exit; end;
  case FDtype of
  ftSmallint,ftInteger,ftWord,ftAutoInc,ftLargeint:result:=WholeNumberText;
  ftFloat,ftBCD,ftCurrency,ftFMTBcd:result:=NumberText;
  ftString,ftFixedChar,ftGuid:result:=QuotedStr(VarToStr(FValue));
  ftWideString,ftFixedWideChar,ftMemo,ftWideMemo:result:='N'+QuotedStr(VarToStr(FValue));
  ftBytes,ftVarBytes,ftBlob,ftGraphic,ftTypedBinary:result:=BytesText;
  ftBoolean:result:=BooleanText;
  ftDate:result:=DateTimeText('yyyy"-"mm"-"dd');
  ftTime:result:=DateTimeText('hh":"nn":"ss"."zzz');
  ftDateTime:result:=DateTimeText('yyyy"-"mm"-"dd"T"hh":"nn":"ss"."zzz');
  else Result:=QuotedStr(vartostr(self.Fvalue));
  end;
end;
Class Function TDZModel.Literal(const v:Variant;AType:TFieldType):String;
var Model:TDZModel;
begin
  Model:=TDZModel.Create;
  try
    Model.DType:=AType;
    Model.Value:=v;
    Result:=Model.ValueToString;
  finally
    Model.Free;
  end;
end;
//Whole numbers as Int64, so every bigint keeps its digits; text in the user's locale.
Function TDZModel.WholeNumberText:String;
var Number:Int64;
begin
  if VarIsStr(FValue) then begin
    if ValueText='' then begin Result:='NULL'; exit; end;
    if not TryStrToInt64(ValueText,Number) then Refuse('整数');
  end else Number:=FValue;
  Result:=IntToStr(Number);
end;
//Written with '.' and no thousands separator. Text is read in the user's locale and kept digit
//for digit; a Double keeps the fifteen digits FloatToStr gives.
Function TDZModel.NumberText:String;
var Settings:TFormatSettings;
    Number:Double;
    I:Integer;
begin
  Settings:=FormatSettings;
  Settings.DecimalSeparator:='.';
  case VarType(FValue) of
  varSingle,varDouble:Result:=FloatToStr(Double(FValue),Settings);
  varCurrency:Result:=CurrToStr(Currency(FValue),Settings);
  varSmallint,varInteger,varShortInt,varByte,varWord,varLongWord,varInt64:Result:=IntToStr(Int64(FValue));
  else begin
    Result:=ValueText;
    if Result='' then begin Result:='NULL'; exit; end;
    if not TryStrToFloat(Result,Number) then Refuse('数字');
    if FormatSettings.DecimalSeparator<>'.' then
    Result:=StringReplace(Result,FormatSettings.DecimalSeparator,'.',[]);
    for I:=1 to Length(Result) do
    if Pos(Result[I],'0123456789.+-Ee')=0 then Refuse('数字');
  end;
  end;
end;
//Text in the user's locale first, then in the ISO form SQL Server gives (its fraction cut to
//milliseconds).
Function TDZModel.DateTimeText(const Format:String):String;
var Settings:TFormatSettings;
    Text:String;
    Moment:TDateTime;
    Dot:Integer;
begin
  if VarIsStr(FValue) then begin
    Text:=ValueText;
    if Text='' then begin Result:='NULL'; exit; end;
    if not TryStrToDateTime(Text,Moment) and not ((FDtype=ftTime) and TryStrToTime(Text,Moment)) then begin
      Settings:=FormatSettings;
      Settings.DateSeparator:='-';
      Settings.ShortDateFormat:='yyyy-mm-dd';
      Settings.TimeSeparator:=':';
      Settings.DecimalSeparator:='.';
      Text:=StringReplace(Text,'T',' ',[]);
      Dot:=Pos('.',Text);
      if (Dot>0) and (Length(Text)>Dot+3) then Text:=Copy(Text,1,Dot+3);
      if not TryStrToDateTime(Text,Moment,Settings) and not TryStrToTime(Text,Moment,Settings) then
      Refuse('日期时间');
    end;
  end else Moment:=VarToDateTime(FValue);
  Result:=''''+FormatDateTime(Format,Moment)+'''';
end;
Function TDZModel.BooleanText:String;
var Flag:Boolean;
begin
  if VarIsStr(FValue) then begin
    if ValueText='' then begin Result:='NULL'; exit; end;
    if not TryStrToBool(ValueText,Flag) then Refuse('布尔值');
  end else Flag:=FValue;
  if Flag then Result:='1' else Result:='0';
end;
Function TDZModel.BytesText:String;
var Bytes:PByte;
    I:Integer;
begin
  if not VarIsArray(FValue) then begin Result:=QuotedStr(VarToStr(FValue)); exit; end;
  Result:='0x';
  Bytes:=VarArrayLock(FValue);
  try
    for I:=0 to VarArrayHighBound(FValue,1)-VarArrayLowBound(FValue,1) do
    Result:=Result+IntToHex(Bytes[I],2);
  finally
    VarArrayUnlock(FValue);
  end;
end;
End.
