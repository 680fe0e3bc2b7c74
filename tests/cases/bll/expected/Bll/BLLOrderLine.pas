Unit BLLOrderLine;

interface
Uses SysUtils,Classes,ADODB,DB,BaseModel,DZModelOrderLine;
Const Tablename='OrderLine';
Type
TBLLOrderLine=Class 
Private
 FadoConnection:TadoConnection;
 Fadoqry:TadoQuery;
 FautoClose:Boolean;
Public
  Constructor Create(constr:string);Overload;
  Constructor Create(con:TadoConnection);Overload;
  Destructor Destroy; override;
  Function Add(Value:TModelOrderLine):boolean;
  Function Exists(LineID:Integer):boolean;Overload;
  Function GetModel(LineID:Integer):TModelOrderLine;Overload;
  Function DeleteModel(LineID:Integer):boolean;Overload;
  Function Update(LineID:Integer;Value:TModelOrderLine):boolean;Overload;
  Function Exists(Code:String):boolean;Overload;
  Function GetModel(Code:String):TModelOrderLine;Overload;
  Function DeleteModel(Code:String):boolean;Overload;
  Function Update(Code:String;Value:TModelOrderLine):boolean;Overload;
  Procedure GetDataSet(StrWhere:string;Qry:Tadoquery);Overload;
  Procedure GetDataSet(Top:integer;StrWhere,orderby:string;Qry:Tadoquery);Overload;
  Function DeleteList(Model:TmodelOrderLine):Boolean;//删除记录条件为and方式
  Function DeleteListOr(Model:TmodelOrderLine):Boolean;//删除记录条件为or方式
  Function DeleteByWhere(StrWhere:string):Boolean;//删除记录条件为or方式
End;

implementation

Constructor TBLLOrderLine.Create(constr:string);
Begin
 self.FadoConnection:=TadoConnection.Create(nil);
 self.FadoConnection.LoginPrompt:=False;
 self.FadoConnection.KeepConnection:=True;
 self.FadoConnection.ConnectionString:=Constr;
 self.Fadoqry:=TadoQuery.Create(nil);
 self.Fadoqry.Connection:=FadoConnection;
 FautoClose:=true;
end;
Constructor TBLLOrderLine.Create(con:TadoConnection);
Begin
 self.FadoConnection:=con;
 self.Fadoqry:=TadoQuery.Create(nil);
 self.Fadoqry.Connection:=FadoConnection;
end;
Destructor TBLLOrderLine.Destroy;
Begin
  self.Fadoqry.free;
  if Self.FautoClose then FadoConnection.free;
  Inherited;
End;
Function TBLLOrderLine.Add(Value:TModelOrderLine):boolean;
Var Sqlstr,values:string;Valued:Boolean;
Begin
  Sqlstr:='Insert into OrderLine(';
  values:='values(';
  Valued:=False;
  Result:=False;
  with value do begin
    If (Not LineID.IsNull) and (LineID.DType<>ftAutoInc) Then Begin
    Sqlstr:=Sqlstr+'LineID,';
    Valued:=True;
    values:=values+LineID.ValueToString+',';  end;
    If (Not Code.IsNull) and (Code.DType<>ftAutoInc) Then Begin
    Sqlstr:=Sqlstr+'Code,';
    Valued:=True;
    values:=values+Code.ValueToString+',';  end;
    If (Not Qty.IsNull) and (Qty.DType<>ftAutoInc) Then Begin
    Sqlstr:=Sqlstr+'Qty,';
    Valued:=True;
    values:=values+Qty.ValueToString+',';  end;
    If (Not Price.IsNull) and (Price.DType<>ftAutoInc) Then Begin
    Sqlstr:=Sqlstr+'Price,';
    Valued:=True;
    values:=values+Price.ValueToString+',';  end;
    If (Not Note.IsNull) and (Note.DType<>ftAutoInc) Then Begin
    Sqlstr:=Sqlstr+'Note,';
    Valued:=True;
    values:=values+Note.ValueToString+',';  end;
    If (Not Shipped.IsNull) and (Shipped.DType<>ftAutoInc) Then Begin
    Sqlstr:=Sqlstr+'Shipped,';
    Valued:=True;
    values:=values+Shipped.ValueToString+',';  end;
    If Not Valued then Exit;
    Delete(Sqlstr,Length(Sqlstr),1);
    Sqlstr:=Sqlstr+')';
    Delete(values,Length(values),1);
    values:=values+')';
  End;
  If FadoConnection.Connected=False then 
  FadoConnection.Connected:=True;
  Fadoqry.Close;
  Fadoqry.Sql.text:=Sqlstr+values;
  try
  Result:=Fadoqry.ExecSQL>0;
  except
  On e:exception do raise exception.Create(e.message);
  end;
End;
Function TBLLOrderLine.Exists(LineID:Integer):Boolean;
Var Sqlstr:string;
Begin
Sqlstr:='Select LineID From OrderLine Where LineID='+InttoStr(LineID);
  try
  If FadoConnection.Connected=False then 
  FadoConnection.Connected:=True;
  Fadoqry.Close;
  Fadoqry.Sql.text:=Sqlstr;
  Fadoqry.Open;
  Result:=Fadoqry.recordCount>0;
  Fadoqry.Close;
  except
  On e:exception do raise exception.Create(e.message);
  end;
End;
Function TBLLOrderLine.GetModel(LineID:Integer):TModelOrderLine;
Var Sqlstr:string;
Begin
  Result:=nil;
  Sqlstr:='Select LineID,Code,Qty,Price,Note,'+
  'Shipped From OrderLine Where LineID='+InttoStr(LineID);
  try
  If FadoConnection.Connected=False then 
  FadoConnection.Connected:=True;
  Fadoqry.Close;
  Fadoqry.Sql.text:=Sqlstr;
  Fadoqry.Open;
  if Fadoqry.recordCount>0 then begin
     Result:=TModelOrderLine.Create;
     Result.LineID.Value:=Fadoqry.Fieldbyname('LineID').Value;
     Result.Code.Value:=Fadoqry.Fieldbyname('Code').Value;
     Result.Qty.Value:=Fadoqry.Fieldbyname('Qty').Value;
     Result.Price.Value:=Fadoqry.Fieldbyname('Price').Value;
     Result.Note.Value:=Fadoqry.Fieldbyname('Note').Value;
     Result.Shipped.Value:=Fadoqry.Fieldbyname('Shipped').Value;
  end;
  Fadoqry.Close;
  except
  On e:exception do raise exception.Create(e.message);
  end;
End;
Function TBLLOrderLine.DeleteModel(LineID:Integer):Boolean;
Var Sqlstr:string;
Begin
Sqlstr:='Delete  From OrderLine Where LineID='+InttoStr(LineID);
  try
  If FadoConnection.Connected=False then 
  FadoConnection.Connected:=True;
  Fadoqry.Close;
  Fadoqry.Sql.text:=Sqlstr;
  Result:=Fadoqry.ExecSql>0;
  Fadoqry.Close;
  except
  On e:exception do raise exception.Create(e.message);
  end;
End;
Function TBLLOrderLine.Update(LineID:Integer;Value:TModelOrderLine):Boolean;
Var Sqlstr:string;
Begin
  Sqlstr:='Update OrderLine Set ';
  Sqlstr:=Sqlstr+  'Code='+Value.Code.ValueToString+','+
  'Qty='+Value.Qty.ValueToString+','+
  'Price='+Value.Price.ValueToString+','+
  'Note='+Value.Note.ValueToString+','+
  'Shipped='+Value.Shipped.ValueToString+' Where LineID='+InttoStr(LineID);
  try
  If FadoConnection.Connected=False then 
  FadoConnection.Connected:=True;
  Fadoqry.Close;
  Fadoqry.Sql.text:=Sqlstr;
  Result:=Fadoqry.ExecSql>0;
  Fadoqry.Close;
  except
  On e:exception do raise exception.Create(e.message);
  end;
End;
Function TBLLOrderLine.Exists(Code:String):Boolean;
Var Sqlstr:string;
Begin
Sqlstr:='Select Code From OrderLine Where Code='+QuotedStr(Code);
  try
  If FadoConnection.Connected=False then 
  FadoConnection.Connected:=True;
  Fadoqry.Close;
  Fadoqry.Sql.text:=Sqlstr;
  Fadoqry.Open;
  Result:=Fadoqry.recordCount>0;
  Fadoqry.Close;
  except
  On e:exception do raise exception.Create(e.message);
  end;
End;
Function TBLLOrderLine.GetModel(Code:String):TModelOrderLine;
Var Sqlstr:string;
Begin
  Result:=nil;
  Sqlstr:='Select LineID,Code,Qty,Price,Note,'+
  'Shipped From OrderLine Where Code='+QuotedStr(Code);
  try
  If FadoConnection.Connected=False then 
  FadoConnection.Connected:=True;
  Fadoqry.Close;
  Fadoqry.Sql.text:=Sqlstr;
  Fadoqry.Open;
  if Fadoqry.recordCount>0 then begin
     Result:=TModelOrderLine.Create;
     Result.LineID.Value:=Fadoqry.Fieldbyname('LineID').Value;
     Result.Code.Value:=Fadoqry.Fieldbyname('Code').Value;
     Result.Qty.Value:=Fadoqry.Fieldbyname('Qty').Value;
     Result.Price.Value:=Fadoqry.Fieldbyname('Price').Value;
     Result.Note.Value:=Fadoqry.Fieldbyname('Note').Value;
     Result.Shipped.Value:=Fadoqry.Fieldbyname('Shipped').Value;
  end;
  Fadoqry.Close;
  except
  On e:exception do raise exception.Create(e.message);
  end;
End;
Function TBLLOrderLine.DeleteModel(Code:String):Boolean;
Var Sqlstr:string;
Begin
Sqlstr:='Delete  From OrderLine Where Code='+QuotedStr(Code);
  try
  If FadoConnection.Connected=False then 
  FadoConnection.Connected:=True;
  Fadoqry.Close;
  Fadoqry.Sql.text:=Sqlstr;
  Result:=Fadoqry.ExecSql>0;
  Fadoqry.Close;
  except
  On e:exception do raise exception.Create(e.message);
  end;
End;
Function TBLLOrderLine.Update(Code:String;Value:TModelOrderLine):Boolean;
Var Sqlstr:string;
Begin
  Sqlstr:='Update OrderLine Set ';
  Sqlstr:=Sqlstr+  'Code='+Value.Code.ValueToString+','+
  'Qty='+Value.Qty.ValueToString+','+
  'Price='+Value.Price.ValueToString+','+
  'Note='+Value.Note.ValueToString+','+
  'Shipped='+Value.Shipped.ValueToString+' Where Code='+QuotedStr(Code);
  try
  If FadoConnection.Connected=False then 
  FadoConnection.Connected:=True;
  Fadoqry.Close;
  Fadoqry.Sql.text:=Sqlstr;
  Result:=Fadoqry.ExecSql>0;
  Fadoqry.Close;
  except
  On e:exception do raise exception.Create(e.message);
  end;
End;
Procedure TBLLOrderLine.GetDataSet(strWhere:string;Qry:Tadoquery);
Var Sqlstr:string;
Begin
  Sqlstr:='Select LineID,Code,Qty,Price,Note,'+
  'Shipped From OrderLine';
  If Trim(strWhere)<>'' then 
  Sqlstr:=Sqlstr+' where '+sTrWhere;
  Qry.Close;
  if not assigned(Qry.Connection) then
  begin
    qry.Connection:=self.FadoConnection ;
    If FadoConnection.Connected=False then
    FadoConnection.Connected:=True;
  end;
  Qry.Sql.text:=Sqlstr;
  try
  Qry.Open;
  except
  On e:exception do raise exception.Create(e.message);
  end;
End;
Procedure TBLLOrderLine.GetDataSet(Top:integer;StrWhere,orderby:string;Qry:Tadoquery);
Var Sqlstr:string;
Begin
  Sqlstr:='Select ';
  If Top>0 then Sqlstr:=Sqlstr+'Top '+inttostr(Top);
  Sqlstr:=Sqlstr+' LineID,Code,Qty,Price,Note,'+
  'Shipped From OrderLine';
  If Trim(strWhere)<>'' then 
  Sqlstr:=Sqlstr+' where '+sTrWhere;
  If Trim(orderby)<>'' then 
  Sqlstr:=Sqlstr+' Order by '+orderby;
  Qry.Close;
  if not assigned(Qry.Connection) then
  begin
    qry.Connection:=self.FadoConnection ;
    If FadoConnection.Connected=False then
    FadoConnection.Connected:=True;
  end;
  Qry.Sql.text:=Sqlstr;
  try
  Qry.Open;
  except
  On e:exception do raise exception.Create(e.message);
  end;
End;
Function TBLLOrderLine.DeleteList(Model:TmodelOrderLine):Boolean;
Var Sqlstr,strwhere:string;
Begin
Sqlstr:='Delete From OrderLine';
StrWhere:='';
  with Model do begin
    If (Not LineID.IsNull) Then 
    StrWhere:=StrWhere+'(LineID='+LineID.ValueToString+')and';
    If (Not Code.IsNull) Then 
    StrWhere:=StrWhere+'(Code='+Code.ValueToString+')and';
    If (Not Qty.IsNull) Then 
    StrWhere:=StrWhere+'(Qty='+Qty.ValueToString+')and';
    If (Not Price.IsNull) Then 
    StrWhere:=StrWhere+'(Price='+Price.ValueToString+')and';
    If (Not Note.IsNull) Then 
    StrWhere:=StrWhere+'(Note='+Note.ValueToString+')and';
    If (Not Shipped.IsNull) Then 
    StrWhere:=StrWhere+'(Shipped='+Shipped.ValueToString+')and';
  End;
  if trim(StrWhere)<>'' then begin delete(StrWhere,length(Strwhere)-2,3);
  StrWhere:=' where'+StrWhere;
  End;
  try
  If FadoConnection.Connected=False then 
  FadoConnection.Connected:=True;
  Fadoqry.Close;
  Fadoqry.Sql.text:=Sqlstr+StrWhere;
  Result:=Fadoqry.ExecSql>0;
  Fadoqry.Close;
  except
  On e:exception do raise exception.Create(e.message);
  end;
End;
Function TBLLOrderLine.DeleteListOr(Model:TmodelOrderLine):Boolean;
Var Sqlstr,strwhere:string;
Begin
Sqlstr:='Delete From OrderLine';
StrWhere:='';
  with Model do begin
    If (Not LineID.IsNull) Then 
    StrWhere:=StrWhere+'(LineID='+LineID.ValueToString+')Or';
    If (Not Code.IsNull) Then 
    StrWhere:=StrWhere+'(Code='+Code.ValueToString+')Or';
    If (Not Qty.IsNull) Then 
    StrWhere:=StrWhere+'(Qty='+Qty.ValueToString+')Or';
    If (Not Price.IsNull) Then 
    StrWhere:=StrWhere+'(Price='+Price.ValueToString+')Or';
    If (Not Note.IsNull) Then 
    StrWhere:=StrWhere+'(Note='+Note.ValueToString+')Or';
    If (Not Shipped.IsNull) Then 
    StrWhere:=StrWhere+'(Shipped='+Shipped.ValueToString+')Or';
  End;
  if trim(StrWhere)<>'' then begin delete(StrWhere,length(Strwhere)-1,2);
  StrWhere:=' where'+StrWhere;
  End;
  try
  If FadoConnection.Connected=False then 
  FadoConnection.Connected:=True;
  Fadoqry.Close;
  Fadoqry.Sql.text:=Sqlstr+StrWhere;
  Result:=Fadoqry.ExecSql>0;
  Fadoqry.Close;
  except
  On e:exception do raise exception.Create(e.message);
  end;
End;
Function TBLLOrderLine.DeleteByWhere(StrWhere:string):Boolean;
Var Sqlstr:string;
Begin
  If Trim(StrWhere)='' then raise exception.Create('条件不能为空');
  Sqlstr:='Delete  From OrderLine Where '+StrWhere;
  try
  If FadoConnection.Connected=False then 
  FadoConnection.Connected:=True;
  Fadoqry.Close;
  Fadoqry.Sql.text:=Sqlstr;
  Result:=Fadoqry.ExecSql>0;
  Fadoqry.Close;
  except
  On e:exception do raise exception.Create(e.message);
  end;
End;
End.
