Unit BLLRates;

interface
Uses SysUtils,Classes,ADODB,DB,BaseModel,DZModelRates;
Const Tablename='Rates';
Type
TBLLRates=Class 
Private
 FadoConnection:TadoConnection;
 Fadoqry:TadoQuery;
 FautoClose:Boolean;
Public
  Constructor Create(constr:string);Overload;
  Constructor Create(con:TadoConnection);Overload;
  Destructor Destroy; override;
  Function Add(Value:TModelRates):boolean;
  Function Exists(Rate:Double):boolean;Overload;
  Function GetModel(Rate:Double):TModelRates;Overload;
  Function DeleteModel(Rate:Double):boolean;Overload;
  Function Update(Rate:Double;Value:TModelRates):boolean;Overload;
  Procedure GetDataSet(StrWhere:string;Qry:Tadoquery);Overload;
  Procedure GetDataSet(Top:integer;StrWhere,orderby:string;Qry:Tadoquery);Overload;
  Function DeleteList(Model:TmodelRates):Boolean;//删除记录条件为and方式
  Function DeleteListOr(Model:TmodelRates):Boolean;//删除记录条件为or方式
  Function DeleteByWhere(StrWhere:string):Boolean;//删除记录条件为or方式
End;

implementation

Constructor TBLLRates.Create(constr:string);
Begin
 self.FadoConnection:=TadoConnection.Create(nil);
 self.FadoConnection.LoginPrompt:=False;
 self.FadoConnection.KeepConnection:=True;
 self.FadoConnection.ConnectionString:=Constr;
 self.Fadoqry:=TadoQuery.Create(nil);
 self.Fadoqry.Connection:=FadoConnection;
 FautoClose:=true;
end;
Constructor TBLLRates.Create(con:TadoConnection);
Begin
 self.FadoConnection:=con;
 self.Fadoqry:=TadoQuery.Create(nil);
 self.Fadoqry.Connection:=FadoConnection;
end;
Destructor TBLLRates.Destroy;
Begin
  self.Fadoqry.free;
  if Self.FautoClose then FadoConnection.free;
  Inherited;
End;
Function TBLLRates.Add(Value:TModelRates):boolean;
Var Sqlstr,values:string;Valued:Boolean;
Begin
  Sqlstr:='Insert into Rates(';
  values:='values(';
  Valued:=False;
  Result:=False;
  with value do begin
    If (Not Rate.IsNull) and (Rate.DType<>ftAutoInc) Then Begin
    Sqlstr:=Sqlstr+'Rate,';
    Valued:=True;
    values:=values+Rate.ValueToString+',';  end;
    If (Not Note.IsNull) and (Note.DType<>ftAutoInc) Then Begin
    Sqlstr:=Sqlstr+'Note,';
    Valued:=True;
    values:=values+Note.ValueToString+',';  end;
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
Function TBLLRates.Exists(Rate:Double):Boolean;
Var Sqlstr:string;
Begin
Sqlstr:='Select Rate From Rates Where Rate='+TDZModel.Literal(Rate,ftFloat);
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
Function TBLLRates.GetModel(Rate:Double):TModelRates;
Var Sqlstr:string;
Begin
  Result:=nil;
  Sqlstr:='Select Rate,Note From Rates Where Rate='+TDZModel.Literal(Rate,ftFloat);
  try
  If FadoConnection.Connected=False then 
  FadoConnection.Connected:=True;
  Fadoqry.Close;
  Fadoqry.Sql.text:=Sqlstr;
  Fadoqry.Open;
  if Fadoqry.recordCount>0 then begin
     Result:=TModelRates.Create;
     Result.Rate.Value:=Fadoqry.Fieldbyname('Rate').Value;
     Result.Note.Value:=Fadoqry.Fieldbyname('Note').Value;
  end;
  Fadoqry.Close;
  except
  On e:exception do raise exception.Create(e.message);
  end;
End;
Function TBLLRates.DeleteModel(Rate:Double):Boolean;
Var Sqlstr:string;
Begin
Sqlstr:='Delete  From Rates Where Rate='+TDZModel.Literal(Rate,ftFloat);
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
Function TBLLRates.Update(Rate:Double;Value:TModelRates):Boolean;
Var Sqlstr:string;
Begin
  Sqlstr:='Update Rates Set ';
  Sqlstr:=Sqlstr+  'Rate='+Value.Rate.ValueToString+','+
  'Note='+Value.Note.ValueToString+' Where Rate='+TDZModel.Literal(Rate,ftFloat);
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
Procedure TBLLRates.GetDataSet(strWhere:string;Qry:Tadoquery);
Var Sqlstr:string;
Begin
  Sqlstr:='Select Rate,Note From Rates';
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
Procedure TBLLRates.GetDataSet(Top:integer;StrWhere,orderby:string;Qry:Tadoquery);
Var Sqlstr:string;
Begin
  Sqlstr:='Select ';
  If Top>0 then Sqlstr:=Sqlstr+'Top '+inttostr(Top);
  Sqlstr:=Sqlstr+' Rate,Note From Rates';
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
Function TBLLRates.DeleteList(Model:TmodelRates):Boolean;
Var Sqlstr,strwhere:string;
Begin
Sqlstr:='Delete From Rates';
StrWhere:='';
  with Model do begin
    If (Not Rate.IsNull) Then 
    StrWhere:=StrWhere+'(Rate='+Rate.ValueToString+')and';
    If (Not Note.IsNull) Then 
    StrWhere:=StrWhere+'(Note='+Note.ValueToString+')and';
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
Function TBLLRates.DeleteListOr(Model:TmodelRates):Boolean;
Var Sqlstr,strwhere:string;
Begin
Sqlstr:='Delete From Rates';
StrWhere:='';
  with Model do begin
    If (Not Rate.IsNull) Then 
    StrWhere:=StrWhere+'(Rate='+Rate.ValueToString+')Or';
    If (Not Note.IsNull) Then 
    StrWhere:=StrWhere+'(Note='+Note.ValueToString+')Or';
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
Function TBLLRates.DeleteByWhere(StrWhere:string):Boolean;
Var Sqlstr:string;
Begin
  If Trim(StrWhere)='' then raise exception.Create('条件不能为空');
  Sqlstr:='Delete  From Rates Where '+StrWhere;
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
