Unit BLLOrders;

interface
Uses SysUtils,Classes,ADODB,DB,BaseModel,DZModelOrders;
Const Tablename='Orders';
Type
TBLLOrders=Class 
Private
 FadoConnection:TadoConnection;
 Fadoqry:TadoQuery;
 FautoClose:Boolean;
Public
  Constructor Create(constr:string);Overload;
  Constructor Create(con:TadoConnection);Overload;
  Destructor Destroy; override;
  Function Add(Value:TModelOrders):boolean;
  Function Exists(OrderID:Integer):boolean;Overload;
  Function GetModel(OrderID:Integer):TModelOrders;Overload;
  Function DeleteModel(OrderID:Integer):boolean;Overload;
  Function Update(OrderID:Integer;Value:TModelOrders):boolean;Overload;
  Procedure GetDataSet(StrWhere:string;Qry:Tadoquery);Overload;
  Procedure GetDataSet(Top:integer;StrWhere,orderby:string;Qry:Tadoquery);Overload;
  Function DeleteList(Model:TmodelOrders):Boolean;//删除记录条件为and方式
  Function DeleteListOr(Model:TmodelOrders):Boolean;//删除记录条件为or方式
  Function DeleteByWhere(StrWhere:string):Boolean;//删除记录条件为or方式
End;

implementation

Constructor TBLLOrders.Create(constr:string);
Begin
 self.FadoConnection:=TadoConnection.Create(nil);
 self.FadoConnection.LoginPrompt:=False;
 self.FadoConnection.KeepConnection:=True;
 self.FadoConnection.ConnectionString:=Constr;
 self.Fadoqry:=TadoQuery.Create(nil);
 self.Fadoqry.Connection:=FadoConnection;
 FautoClose:=true;
end;
Constructor TBLLOrders.Create(con:TadoConnection);
Begin
 self.FadoConnection:=con;
 self.Fadoqry:=TadoQuery.Create(nil);
 self.Fadoqry.Connection:=FadoConnection;
end;
Destructor TBLLOrders.Destroy;
Begin
  self.Fadoqry.free;
  if Self.FautoClose then FadoConnection.free;
  Inherited;
End;
Function TBLLOrders.Add(Value:TModelOrders):boolean;
Var Sqlstr,values:string;Valued:Boolean;
Begin
  Sqlstr:='Insert into Orders(';
  values:='values(';
  Valued:=False;
  Result:=False;
  with value do begin
    If (Not OrderID.IsNull) and (OrderID.DType<>ftAutoInc) Then Begin
    Sqlstr:=Sqlstr+'OrderID,';
    Valued:=True;
    values:=values+OrderID.ValueToString+',';  end;
    If (Not CustomerID.IsNull) and (CustomerID.DType<>ftAutoInc) Then Begin
    Sqlstr:=Sqlstr+'CustomerID,';
    Valued:=True;
    values:=values+CustomerID.ValueToString+',';  end;
    If (Not OrderDate.IsNull) and (OrderDate.DType<>ftAutoInc) Then Begin
    Sqlstr:=Sqlstr+'OrderDate,';
    Valued:=True;
    values:=values+OrderDate.ValueToString+',';  end;
    If (Not Total.IsNull) and (Total.DType<>ftAutoInc) Then Begin
    Sqlstr:=Sqlstr+'Total,';
    Valued:=True;
    values:=values+Total.ValueToString+',';  end;
    If (Not Status.IsNull) and (Status.DType<>ftAutoInc) Then Begin
    Sqlstr:=Sqlstr+'Status,';
    Valued:=True;
    values:=values+Status.ValueToString+',';  end;
    If (Not Remark.IsNull) and (Remark.DType<>ftAutoInc) Then Begin
    Sqlstr:=Sqlstr+'Remark,';
    Valued:=True;
    values:=values+Remark.ValueToString+',';  end;
    If (Not RowGuid.IsNull) and (RowGuid.DType<>ftAutoInc) Then Begin
    Sqlstr:=Sqlstr+'RowGuid,';
    Valued:=True;
    values:=values+RowGuid.ValueToString+',';  end;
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
Function TBLLOrders.Exists(OrderID:Integer):Boolean;
Var Sqlstr:string;
Begin
Sqlstr:='Select OrderID From Orders Where OrderID='+InttoStr(OrderID);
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
Function TBLLOrders.GetModel(OrderID:Integer):TModelOrders;
Var Sqlstr:string;
Begin
  Result:=nil;
  Sqlstr:='Select OrderID,CustomerID,OrderDate,Total,Status,'+
  'Remark,RowGuid From Orders Where OrderID='+InttoStr(OrderID);
  try
  If FadoConnection.Connected=False then 
  FadoConnection.Connected:=True;
  Fadoqry.Close;
  Fadoqry.Sql.text:=Sqlstr;
  Fadoqry.Open;
  if Fadoqry.recordCount>0 then begin
     Result:=TModelOrders.Create;
     Result.OrderID.Value:=Fadoqry.Fieldbyname('OrderID').Value;
     Result.CustomerID.Value:=Fadoqry.Fieldbyname('CustomerID').Value;
     Result.OrderDate.Value:=Fadoqry.Fieldbyname('OrderDate').Value;
     Result.Total.Value:=Fadoqry.Fieldbyname('Total').Value;
     Result.Status.Value:=Fadoqry.Fieldbyname('Status').Value;
     Result.Remark.Value:=Fadoqry.Fieldbyname('Remark').Value;
     Result.RowGuid.Value:=Fadoqry.Fieldbyname('RowGuid').Value;
  end;
  Fadoqry.Close;
  except
  On e:exception do raise exception.Create(e.message);
  end;
End;
Function TBLLOrders.DeleteModel(OrderID:Integer):Boolean;
Var Sqlstr:string;
Begin
Sqlstr:='Delete  From Orders Where OrderID='+InttoStr(OrderID);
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
Function TBLLOrders.Update(OrderID:Integer;Value:TModelOrders):Boolean;
Var Sqlstr:string;
Begin
  Sqlstr:='Update Orders Set ';
  Sqlstr:=Sqlstr+  'CustomerID='+Value.CustomerID.ValueToString+','+
  'OrderDate='+Value.OrderDate.ValueToString+','+
  'Total='+Value.Total.ValueToString+','+
  'Status='+Value.Status.ValueToString+','+
  'Remark='+Value.Remark.ValueToString+','+
  'RowGuid='+Value.RowGuid.ValueToString+' Where OrderID='+InttoStr(OrderID);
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
Procedure TBLLOrders.GetDataSet(strWhere:string;Qry:Tadoquery);
Var Sqlstr:string;
Begin
  Sqlstr:='Select OrderID,CustomerID,OrderDate,Total,Status,'+
  'Remark,RowGuid From Orders';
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
Procedure TBLLOrders.GetDataSet(Top:integer;StrWhere,orderby:string;Qry:Tadoquery);
Var Sqlstr:string;
Begin
  Sqlstr:='Select ';
  If Top>0 then Sqlstr:=Sqlstr+'Top '+inttostr(Top);
  Sqlstr:=Sqlstr+' OrderID,CustomerID,OrderDate,Total,Status,'+
  'Remark,RowGuid From Orders';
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
Function TBLLOrders.DeleteList(Model:TmodelOrders):Boolean;
Var Sqlstr,strwhere:string;
Begin
Sqlstr:='Delete From Orders';
StrWhere:='';
  with Model do begin
    If (Not OrderID.IsNull) Then 
    StrWhere:=StrWhere+'(OrderID='+OrderID.ValueToString+')and';
    If (Not CustomerID.IsNull) Then 
    StrWhere:=StrWhere+'(CustomerID='+CustomerID.ValueToString+')and';
    If (Not OrderDate.IsNull) Then 
    StrWhere:=StrWhere+'(OrderDate='+OrderDate.ValueToString+')and';
    If (Not Total.IsNull) Then 
    StrWhere:=StrWhere+'(Total='+Total.ValueToString+')and';
    If (Not Status.IsNull) Then 
    StrWhere:=StrWhere+'(Status='+Status.ValueToString+')and';
    If (Not Remark.IsNull) Then 
    StrWhere:=StrWhere+'(Remark='+Remark.ValueToString+')and';
    If (Not RowGuid.IsNull) Then 
    StrWhere:=StrWhere+'(RowGuid='+RowGuid.ValueToString+')and';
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
Function TBLLOrders.DeleteListOr(Model:TmodelOrders):Boolean;
Var Sqlstr,strwhere:string;
Begin
Sqlstr:='Delete From Orders';
StrWhere:='';
  with Model do begin
    If (Not OrderID.IsNull) Then 
    StrWhere:=StrWhere+'(OrderID='+OrderID.ValueToString+')Or';
    If (Not CustomerID.IsNull) Then 
    StrWhere:=StrWhere+'(CustomerID='+CustomerID.ValueToString+')Or';
    If (Not OrderDate.IsNull) Then 
    StrWhere:=StrWhere+'(OrderDate='+OrderDate.ValueToString+')Or';
    If (Not Total.IsNull) Then 
    StrWhere:=StrWhere+'(Total='+Total.ValueToString+')Or';
    If (Not Status.IsNull) Then 
    StrWhere:=StrWhere+'(Status='+Status.ValueToString+')Or';
    If (Not Remark.IsNull) Then 
    StrWhere:=StrWhere+'(Remark='+Remark.ValueToString+')Or';
    If (Not RowGuid.IsNull) Then 
    StrWhere:=StrWhere+'(RowGuid='+RowGuid.ValueToString+')Or';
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
Function TBLLOrders.DeleteByWhere(StrWhere:string):Boolean;
Var Sqlstr:string;
Begin
  If Trim(StrWhere)='' then raise exception.Create('条件不能为空');
  Sqlstr:='Delete  From Orders Where '+StrWhere;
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
