Unit BLLTicket;

interface
Uses SysUtils,Classes,ADODB,DB,BaseModel,DZModelTicket;
Const Tablename='Ticket';
Type
TBLLTicket=Class 
Private
 FadoConnection:TadoConnection;
 Fadoqry:TadoQuery;
 FautoClose:Boolean;
Public
  Constructor Create(constr:string);Overload;
  Constructor Create(con:TadoConnection);Overload;
  Destructor Destroy; override;
  Function Add(Value:TModelTicket):boolean;
  Function Exists(TicketID:Integer):boolean;Overload;
  Function GetModel(TicketID:Integer):TModelTicket;Overload;
  Function DeleteModel(TicketID:Integer):boolean;Overload;
  Function Update(TicketID:Integer;Value:TModelTicket):boolean;Overload;
  Procedure GetDataSet(StrWhere:string;Qry:Tadoquery);Overload;
  Procedure GetDataSet(Top:integer;StrWhere,orderby:string;Qry:Tadoquery);Overload;
  Function DeleteList(Model:TmodelTicket):Boolean;//删除记录条件为and方式
  Function DeleteListOr(Model:TmodelTicket):Boolean;//删除记录条件为or方式
  Function DeleteByWhere(StrWhere:string):Boolean;//删除记录条件为or方式
End;

implementation

Constructor TBLLTicket.Create(constr:string);
Begin
 self.FadoConnection:=TadoConnection.Create(nil);
 self.FadoConnection.LoginPrompt:=False;
 self.FadoConnection.KeepConnection:=True;
 self.FadoConnection.ConnectionString:=Constr;
 self.Fadoqry:=TadoQuery.Create(nil);
 self.Fadoqry.Connection:=FadoConnection;
 FautoClose:=true;
end;
Constructor TBLLTicket.Create(con:TadoConnection);
Begin
 self.FadoConnection:=con;
 self.Fadoqry:=TadoQuery.Create(nil);
 self.Fadoqry.Connection:=FadoConnection;
end;
Destructor TBLLTicket.Destroy;
Begin
  self.Fadoqry.free;
  if Self.FautoClose then FadoConnection.free;
  Inherited;
End;
Function TBLLTicket.Add(Value:TModelTicket):boolean;
Var Sqlstr,values:string;Valued:Boolean;
Begin
  Sqlstr:='Insert into Ticket(';
  values:='values(';
  Valued:=False;
  Result:=False;
  with value do begin
    If (Not TicketID.IsNull) and (TicketID.DType<>ftAutoInc) Then Begin
    Sqlstr:=Sqlstr+'TicketID,';
    Valued:=True;
    values:=values+TicketID.ValueToString+',';  end;
    If (Not Status.IsNull) and (Status.DType<>ftAutoInc) Then Begin
    Sqlstr:=Sqlstr+'Status,';
    Valued:=True;
    values:=values+Status.ValueToString+',';  end;
    If (Not Opened.IsNull) and (Opened.DType<>ftAutoInc) Then Begin
    Sqlstr:=Sqlstr+'Opened,';
    Valued:=True;
    values:=values+Opened.ValueToString+',';  end;
    If (Not Closed.IsNull) and (Closed.DType<>ftAutoInc) Then Begin
    Sqlstr:=Sqlstr+'Closed,';
    Valued:=True;
    values:=values+Closed.ValueToString+',';  end;
    If (Not Priority.IsNull) and (Priority.DType<>ftAutoInc) Then Begin
    Sqlstr:=Sqlstr+'Priority,';
    Valued:=True;
    values:=values+Priority.ValueToString+',';  end;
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
Function TBLLTicket.Exists(TicketID:Integer):Boolean;
Var Sqlstr:string;
Begin
Sqlstr:='Select TicketID From Ticket Where TicketID='+InttoStr(TicketID);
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
Function TBLLTicket.GetModel(TicketID:Integer):TModelTicket;
Var Sqlstr:string;
Begin
  Result:=nil;
  Sqlstr:='Select TicketID,Status,Opened,Closed,Priority From Ticket Where TicketID='+InttoStr(TicketID);
  try
  If FadoConnection.Connected=False then 
  FadoConnection.Connected:=True;
  Fadoqry.Close;
  Fadoqry.Sql.text:=Sqlstr;
  Fadoqry.Open;
  if Fadoqry.recordCount>0 then begin
     Result:=TModelTicket.Create;
     Result.TicketID.Value:=Fadoqry.Fieldbyname('TicketID').Value;
     Result.Status.Value:=Fadoqry.Fieldbyname('Status').Value;
     Result.Opened.Value:=Fadoqry.Fieldbyname('Opened').Value;
     Result.Closed.Value:=Fadoqry.Fieldbyname('Closed').Value;
     Result.Priority.Value:=Fadoqry.Fieldbyname('Priority').Value;
  end;
  Fadoqry.Close;
  except
  On e:exception do raise exception.Create(e.message);
  end;
End;
Function TBLLTicket.DeleteModel(TicketID:Integer):Boolean;
Var Sqlstr:string;
Begin
Sqlstr:='Delete  From Ticket Where TicketID='+InttoStr(TicketID);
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
Function TBLLTicket.Update(TicketID:Integer;Value:TModelTicket):Boolean;
Var Sqlstr:string;
Begin
  Sqlstr:='Update Ticket Set ';
  Sqlstr:=Sqlstr+  'Status='+Value.Status.ValueToString+','+
  'Opened='+Value.Opened.ValueToString+','+
  'Closed='+Value.Closed.ValueToString+','+
  'Priority='+Value.Priority.ValueToString+' Where TicketID='+InttoStr(TicketID);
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
Procedure TBLLTicket.GetDataSet(strWhere:string;Qry:Tadoquery);
Var Sqlstr:string;
Begin
  Sqlstr:='Select TicketID,Status,Opened,Closed,Priority From Ticket';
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
Procedure TBLLTicket.GetDataSet(Top:integer;StrWhere,orderby:string;Qry:Tadoquery);
Var Sqlstr:string;
Begin
  Sqlstr:='Select ';
  If Top>0 then Sqlstr:=Sqlstr+'Top '+inttostr(Top);
  Sqlstr:=Sqlstr+' TicketID,Status,Opened,Closed,Priority From Ticket';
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
Function TBLLTicket.DeleteList(Model:TmodelTicket):Boolean;
Var Sqlstr,strwhere:string;
Begin
Sqlstr:='Delete From Ticket';
StrWhere:='';
  with Model do begin
    If (Not TicketID.IsNull) Then 
    StrWhere:=StrWhere+'(TicketID='+TicketID.ValueToString+')and';
    If (Not Status.IsNull) Then 
    StrWhere:=StrWhere+'(Status='+Status.ValueToString+')and';
    If (Not Opened.IsNull) Then 
    StrWhere:=StrWhere+'(Opened='+Opened.ValueToString+')and';
    If (Not Closed.IsNull) Then 
    StrWhere:=StrWhere+'(Closed='+Closed.ValueToString+')and';
    If (Not Priority.IsNull) Then 
    StrWhere:=StrWhere+'(Priority='+Priority.ValueToString+')and';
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
Function TBLLTicket.DeleteListOr(Model:TmodelTicket):Boolean;
Var Sqlstr,strwhere:string;
Begin
Sqlstr:='Delete From Ticket';
StrWhere:='';
  with Model do begin
    If (Not TicketID.IsNull) Then 
    StrWhere:=StrWhere+'(TicketID='+TicketID.ValueToString+')Or';
    If (Not Status.IsNull) Then 
    StrWhere:=StrWhere+'(Status='+Status.ValueToString+')Or';
    If (Not Opened.IsNull) Then 
    StrWhere:=StrWhere+'(Opened='+Opened.ValueToString+')Or';
    If (Not Closed.IsNull) Then 
    StrWhere:=StrWhere+'(Closed='+Closed.ValueToString+')Or';
    If (Not Priority.IsNull) Then 
    StrWhere:=StrWhere+'(Priority='+Priority.ValueToString+')Or';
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
Function TBLLTicket.DeleteByWhere(StrWhere:string):Boolean;
Var Sqlstr:string;
Begin
  If Trim(StrWhere)='' then raise exception.Create('条件不能为空');
  Sqlstr:='Delete  From Ticket Where '+StrWhere;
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
