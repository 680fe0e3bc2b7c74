Unit BLLLog;

interface
Uses SysUtils,Classes,ADODB,DB,BaseModel,DZModelLog;
Const Tablename='Log';
Type
TBLLLog=Class 
Private
 FadoConnection:TadoConnection;
 Fadoqry:TadoQuery;
 FautoClose:Boolean;
Public
  Constructor Create(constr:string);Overload;
  Constructor Create(con:TadoConnection);Overload;
  Destructor Destroy; override;
  Function Add(Value:TModelLog):boolean;
  Procedure GetDataSet(StrWhere:string;Qry:Tadoquery);Overload;
  Procedure GetDataSet(Top:integer;StrWhere,orderby:string;Qry:Tadoquery);Overload;
  Function DeleteList(Model:TmodelLog):Boolean;//删除记录条件为and方式
  Function DeleteListOr(Model:TmodelLog):Boolean;//删除记录条件为or方式
  Function DeleteByWhere(StrWhere:string):Boolean;//删除记录条件为or方式
End;

implementation

Constructor TBLLLog.Create(constr:string);
Begin
 self.FadoConnection:=TadoConnection.Create(nil);
 self.FadoConnection.LoginPrompt:=False;
 self.FadoConnection.KeepConnection:=True;
 self.FadoConnection.ConnectionString:=Constr;
 self.Fadoqry:=TadoQuery.Create(nil);
 self.Fadoqry.Connection:=FadoConnection;
 FautoClose:=true;
end;
Constructor TBLLLog.Create(con:TadoConnection);
Begin
 self.FadoConnection:=con;
 self.Fadoqry:=TadoQuery.Create(nil);
 self.Fadoqry.Connection:=FadoConnection;
end;
Destructor TBLLLog.Destroy;
Begin
  self.Fadoqry.free;
  if Self.FautoClose then FadoConnection.free;
  Inherited;
End;
Function TBLLLog.Add(Value:TModelLog):boolean;
Var Sqlstr,values:string;Valued:Boolean;
Begin
  Sqlstr:='Insert into Log(';
  values:='values(';
  Valued:=False;
  Result:=False;
  with value do begin
    If (Not Level.IsNull) and (Level.DType<>ftAutoInc) Then Begin
    Sqlstr:=Sqlstr+'Level,';
    Valued:=True;
    values:=values+Level.ValueToString+',';  end;
    If (Not Message.IsNull) and (Message.DType<>ftAutoInc) Then Begin
    Sqlstr:=Sqlstr+'Message,';
    Valued:=True;
    values:=values+Message.ValueToString+',';  end;
    If (Not At.IsNull) and (At.DType<>ftAutoInc) Then Begin
    Sqlstr:=Sqlstr+'At,';
    Valued:=True;
    values:=values+At.ValueToString+',';  end;
    If (Not Source.IsNull) and (Source.DType<>ftAutoInc) Then Begin
    Sqlstr:=Sqlstr+'Source,';
    Valued:=True;
    values:=values+Source.ValueToString+',';  end;
    If (Not Done.IsNull) and (Done.DType<>ftAutoInc) Then Begin
    Sqlstr:=Sqlstr+'Done,';
    Valued:=True;
    values:=values+Done.ValueToString+',';  end;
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
Procedure TBLLLog.GetDataSet(strWhere:string;Qry:Tadoquery);
Var Sqlstr:string;
Begin
  Sqlstr:='Select Level,Message,At,Source,Done From Log';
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
Procedure TBLLLog.GetDataSet(Top:integer;StrWhere,orderby:string;Qry:Tadoquery);
Var Sqlstr:string;
Begin
  Sqlstr:='Select ';
  If Top>0 then Sqlstr:=Sqlstr+'Top '+inttostr(Top);
  Sqlstr:=Sqlstr+' Level,Message,At,Source,Done From Log';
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
Function TBLLLog.DeleteList(Model:TmodelLog):Boolean;
Var Sqlstr,strwhere:string;
Begin
Sqlstr:='Delete From Log';
StrWhere:='';
  with Model do begin
    If (Not Level.IsNull) Then 
    StrWhere:=StrWhere+'(Level='+Level.ValueToString+')and';
    If (Not Message.IsNull) Then 
    StrWhere:=StrWhere+'(Message='+Message.ValueToString+')and';
    If (Not At.IsNull) Then 
    StrWhere:=StrWhere+'(At='+At.ValueToString+')and';
    If (Not Source.IsNull) Then 
    StrWhere:=StrWhere+'(Source='+Source.ValueToString+')and';
    If (Not Done.IsNull) Then 
    StrWhere:=StrWhere+'(Done='+Done.ValueToString+')and';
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
Function TBLLLog.DeleteListOr(Model:TmodelLog):Boolean;
Var Sqlstr,strwhere:string;
Begin
Sqlstr:='Delete From Log';
StrWhere:='';
  with Model do begin
    If (Not Level.IsNull) Then 
    StrWhere:=StrWhere+'(Level='+Level.ValueToString+')Or';
    If (Not Message.IsNull) Then 
    StrWhere:=StrWhere+'(Message='+Message.ValueToString+')Or';
    If (Not At.IsNull) Then 
    StrWhere:=StrWhere+'(At='+At.ValueToString+')Or';
    If (Not Source.IsNull) Then 
    StrWhere:=StrWhere+'(Source='+Source.ValueToString+')Or';
    If (Not Done.IsNull) Then 
    StrWhere:=StrWhere+'(Done='+Done.ValueToString+')Or';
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
Function TBLLLog.DeleteByWhere(StrWhere:string):Boolean;
Var Sqlstr:string;
Begin
  If Trim(StrWhere)='' then raise exception.Create('条件不能为空');
  Sqlstr:='Delete  From Log Where '+StrWhere;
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
