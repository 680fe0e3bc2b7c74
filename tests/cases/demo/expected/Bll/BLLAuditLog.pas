Unit BLLAuditLog;

interface
Uses SysUtils,Classes,ADODB,DB,BaseModel,DZModelAuditLog;
Const Tablename='AuditLog';
Type
TBLLAuditLog=Class 
Private
 FadoConnection:TadoConnection;
 Fadoqry:TadoQuery;
 FautoClose:Boolean;
Public
  Constructor Create(constr:string);Overload;
  Constructor Create(con:TadoConnection);Overload;
  Destructor Destroy; override;
  Function Add(Value:TModelAuditLog):boolean;
  Function Exists(LogID:Int64):boolean;Overload;
  Function GetModel(LogID:Int64):TModelAuditLog;Overload;
  Function DeleteModel(LogID:Int64):boolean;Overload;
  Function Update(LogID:Int64;Value:TModelAuditLog):boolean;Overload;
  Procedure GetDataSet(StrWhere:string;Qry:Tadoquery);Overload;
  Procedure GetDataSet(Top:integer;StrWhere,orderby:string;Qry:Tadoquery);Overload;
  Function DeleteList(Model:TmodelAuditLog):Boolean;//删除记录条件为and方式
  Function DeleteListOr(Model:TmodelAuditLog):Boolean;//删除记录条件为or方式
  Function DeleteByWhere(StrWhere:string):Boolean;//删除记录条件为or方式
End;

implementation

Constructor TBLLAuditLog.Create(constr:string);
Begin
 self.FadoConnection:=TadoConnection.Create(nil);
 self.FadoConnection.LoginPrompt:=False;
 self.FadoConnection.KeepConnection:=True;
 self.FadoConnection.ConnectionString:=Constr;
 self.Fadoqry:=TadoQuery.Create(nil);
 self.Fadoqry.Connection:=FadoConnection;
 FautoClose:=true;
end;
Constructor TBLLAuditLog.Create(con:TadoConnection);
Begin
 self.FadoConnection:=con;
 self.Fadoqry:=TadoQuery.Create(nil);
 self.Fadoqry.Connection:=FadoConnection;
end;
Destructor TBLLAuditLog.Destroy;
Begin
  self.Fadoqry.free;
  if Self.FautoClose then FadoConnection.free;
  Inherited;
End;
Function TBLLAuditLog.Add(Value:TModelAuditLog):boolean;
Var Sqlstr,values:string;Valued:Boolean;
Begin
  Sqlstr:='Insert into AuditLog(';
  values:='values(';
  Valued:=False;
  Result:=False;
  with value do begin
    If (Not LogID.IsNull) and (LogID.DType<>ftAutoInc) Then Begin
    Sqlstr:=Sqlstr+'LogID,';
    Valued:=True;
    values:=values+LogID.ValueToString+',';  end;
    If (Not Action.IsNull) and (Action.DType<>ftAutoInc) Then Begin
    Sqlstr:=Sqlstr+'Action,';
    Valued:=True;
    values:=values+Action.ValueToString+',';  end;
    If (Not At.IsNull) and (At.DType<>ftAutoInc) Then Begin
    Sqlstr:=Sqlstr+'At,';
    Valued:=True;
    values:=values+At.ValueToString+',';  end;
    If (Not UserName.IsNull) and (UserName.DType<>ftAutoInc) Then Begin
    Sqlstr:=Sqlstr+'UserName,';
    Valued:=True;
    values:=values+UserName.ValueToString+',';  end;
    If (Not Detail.IsNull) and (Detail.DType<>ftAutoInc) Then Begin
    Sqlstr:=Sqlstr+'Detail,';
    Valued:=True;
    values:=values+Detail.ValueToString+',';  end;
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
Function TBLLAuditLog.Exists(LogID:Int64):Boolean;
Var Sqlstr:string;
Begin
Sqlstr:='Select LogID From AuditLog Where LogID='+IntToStr(LogID);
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
Function TBLLAuditLog.GetModel(LogID:Int64):TModelAuditLog;
Var Sqlstr:string;
Begin
  Result:=nil;
  Sqlstr:='Select LogID,Action,At,UserName,Detail From AuditLog Where LogID='+IntToStr(LogID);
  try
  If FadoConnection.Connected=False then 
  FadoConnection.Connected:=True;
  Fadoqry.Close;
  Fadoqry.Sql.text:=Sqlstr;
  Fadoqry.Open;
  if Fadoqry.recordCount>0 then begin
     Result:=TModelAuditLog.Create;
     Result.LogID.Value:=Fadoqry.Fieldbyname('LogID').Value;
     Result.Action.Value:=Fadoqry.Fieldbyname('Action').Value;
     Result.At.Value:=Fadoqry.Fieldbyname('At').Value;
     Result.UserName.Value:=Fadoqry.Fieldbyname('UserName').Value;
     Result.Detail.Value:=Fadoqry.Fieldbyname('Detail').Value;
  end;
  Fadoqry.Close;
  except
  On e:exception do raise exception.Create(e.message);
  end;
End;
Function TBLLAuditLog.DeleteModel(LogID:Int64):Boolean;
Var Sqlstr:string;
Begin
Sqlstr:='Delete  From AuditLog Where LogID='+IntToStr(LogID);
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
Function TBLLAuditLog.Update(LogID:Int64;Value:TModelAuditLog):Boolean;
Var Sqlstr:string;
Begin
  Sqlstr:='Update AuditLog Set ';
  Sqlstr:=Sqlstr+  'LogID='+Value.LogID.ValueToString+','+
  'Action='+Value.Action.ValueToString+','+
  'At='+Value.At.ValueToString+','+
  'UserName='+Value.UserName.ValueToString+','+
  'Detail='+Value.Detail.ValueToString+' Where LogID='+IntToStr(LogID);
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
Procedure TBLLAuditLog.GetDataSet(strWhere:string;Qry:Tadoquery);
Var Sqlstr:string;
Begin
  Sqlstr:='Select LogID,Action,At,UserName,Detail From AuditLog';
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
Procedure TBLLAuditLog.GetDataSet(Top:integer;StrWhere,orderby:string;Qry:Tadoquery);
Var Sqlstr:string;
Begin
  Sqlstr:='Select ';
  If Top>0 then Sqlstr:=Sqlstr+'Top '+inttostr(Top);
  Sqlstr:=Sqlstr+' LogID,Action,At,UserName,Detail From AuditLog';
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
Function TBLLAuditLog.DeleteList(Model:TmodelAuditLog):Boolean;
Var Sqlstr,strwhere:string;
Begin
Sqlstr:='Delete From AuditLog';
StrWhere:='';
  with Model do begin
    If (Not LogID.IsNull) Then 
    StrWhere:=StrWhere+'(LogID='+LogID.ValueToString+')and';
    If (Not Action.IsNull) Then 
    StrWhere:=StrWhere+'(Action='+Action.ValueToString+')and';
    If (Not At.IsNull) Then 
    StrWhere:=StrWhere+'(At='+At.ValueToString+')and';
    If (Not UserName.IsNull) Then 
    StrWhere:=StrWhere+'(UserName='+UserName.ValueToString+')and';
    If (Not Detail.IsNull) Then 
    StrWhere:=StrWhere+'(Detail='+Detail.ValueToString+')and';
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
Function TBLLAuditLog.DeleteListOr(Model:TmodelAuditLog):Boolean;
Var Sqlstr,strwhere:string;
Begin
Sqlstr:='Delete From AuditLog';
StrWhere:='';
  with Model do begin
    If (Not LogID.IsNull) Then 
    StrWhere:=StrWhere+'(LogID='+LogID.ValueToString+')Or';
    If (Not Action.IsNull) Then 
    StrWhere:=StrWhere+'(Action='+Action.ValueToString+')Or';
    If (Not At.IsNull) Then 
    StrWhere:=StrWhere+'(At='+At.ValueToString+')Or';
    If (Not UserName.IsNull) Then 
    StrWhere:=StrWhere+'(UserName='+UserName.ValueToString+')Or';
    If (Not Detail.IsNull) Then 
    StrWhere:=StrWhere+'(Detail='+Detail.ValueToString+')Or';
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
Function TBLLAuditLog.DeleteByWhere(StrWhere:string):Boolean;
Var Sqlstr:string;
Begin
  If Trim(StrWhere)='' then raise exception.Create('条件不能为空');
  Sqlstr:='Delete  From AuditLog Where '+StrWhere;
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
