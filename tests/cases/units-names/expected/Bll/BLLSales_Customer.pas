Unit BLLSales_Customer;

interface
Uses SysUtils,Classes,ADODB,DB,BaseModel,DZModelSales_Customer;
Const Tablename='Sales.Customer';
Type
TBLLSales_Customer=Class 
Private
 FadoConnection:TadoConnection;
 Fadoqry:TadoQuery;
 FautoClose:Boolean;
Public
  Constructor Create(constr:string);Overload;
  Constructor Create(con:TadoConnection);Overload;
  Destructor Destroy; override;
  Function Add(Value:TModelSales_Customer):boolean;
  Function Exists(ID:Integer):boolean;Overload;
  Function GetModel(ID:Integer):TModelSales_Customer;Overload;
  Function DeleteModel(ID:Integer):boolean;Overload;
  Function Update(ID:Integer;Value:TModelSales_Customer):boolean;Overload;
  Procedure GetDataSet(StrWhere:string;Qry:Tadoquery);Overload;
  Procedure GetDataSet(Top:integer;StrWhere,orderby:string;Qry:Tadoquery);Overload;
  Function DeleteList(Model:TmodelSales_Customer):Boolean;//删除记录条件为and方式
  Function DeleteListOr(Model:TmodelSales_Customer):Boolean;//删除记录条件为or方式
  Function DeleteByWhere(StrWhere:string):Boolean;//删除记录条件为or方式
End;

implementation

Constructor TBLLSales_Customer.Create(constr:string);
Begin
 self.FadoConnection:=TadoConnection.Create(nil);
 self.FadoConnection.LoginPrompt:=False;
 self.FadoConnection.KeepConnection:=True;
 self.FadoConnection.ConnectionString:=Constr;
 self.Fadoqry:=TadoQuery.Create(nil);
 self.Fadoqry.Connection:=FadoConnection;
 FautoClose:=true;
end;
Constructor TBLLSales_Customer.Create(con:TadoConnection);
Begin
 self.FadoConnection:=con;
 self.Fadoqry:=TadoQuery.Create(nil);
 self.Fadoqry.Connection:=FadoConnection;
end;
Destructor TBLLSales_Customer.Destroy;
Begin
  self.Fadoqry.free;
  if Self.FautoClose then FadoConnection.free;
  Inherited;
End;
Function TBLLSales_Customer.Add(Value:TModelSales_Customer):boolean;
Var Sqlstr,values:string;Valued:Boolean;
Begin
  Sqlstr:='Insert into Sales.Customer(';
  values:='values(';
  Valued:=False;
  Result:=False;
  with value do begin
    If (Not ID.IsNull) and (ID.DType<>ftAutoInc) Then Begin
    Sqlstr:=Sqlstr+'ID,';
    Valued:=True;
    values:=values+ID.ValueToString+',';  end;
    If (Not Name.IsNull) and (Name.DType<>ftAutoInc) Then Begin
    Sqlstr:=Sqlstr+'Name,';
    Valued:=True;
    values:=values+Name.ValueToString+',';  end;
    If (Not Region.IsNull) and (Region.DType<>ftAutoInc) Then Begin
    Sqlstr:=Sqlstr+'Region,';
    Valued:=True;
    values:=values+Region.ValueToString+',';  end;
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
Function TBLLSales_Customer.Exists(ID:Integer):Boolean;
Var Sqlstr:string;
Begin
Sqlstr:='Select ID From Sales.Customer Where ID='+InttoStr(ID);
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
Function TBLLSales_Customer.GetModel(ID:Integer):TModelSales_Customer;
Var Sqlstr:string;
Begin
  Result:=nil;
  Sqlstr:='Select ID,Name,Region From Sales.Customer Where ID='+InttoStr(ID);
  try
  If FadoConnection.Connected=False then 
  FadoConnection.Connected:=True;
  Fadoqry.Close;
  Fadoqry.Sql.text:=Sqlstr;
  Fadoqry.Open;
  if Fadoqry.recordCount>0 then begin
     Result:=TModelSales_Customer.Create;
     Result.ID.Value:=Fadoqry.Fieldbyname('ID').Value;
     Result.Name.Value:=Fadoqry.Fieldbyname('Name').Value;
     Result.Region.Value:=Fadoqry.Fieldbyname('Region').Value;
  end;
  Fadoqry.Close;
  except
  On e:exception do raise exception.Create(e.message);
  end;
End;
Function TBLLSales_Customer.DeleteModel(ID:Integer):Boolean;
Var Sqlstr:string;
Begin
Sqlstr:='Delete  From Sales.Customer Where ID='+InttoStr(ID);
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
Function TBLLSales_Customer.Update(ID:Integer;Value:TModelSales_Customer):Boolean;
Var Sqlstr:string;
Begin
  Sqlstr:='Update Sales.Customer Set ';
  Sqlstr:=Sqlstr+  'Name='+Value.Name.ValueToString+','+
  'Region='+Value.Region.ValueToString+' Where ID='+InttoStr(ID);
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
Procedure TBLLSales_Customer.GetDataSet(strWhere:string;Qry:Tadoquery);
Var Sqlstr:string;
Begin
  Sqlstr:='Select ID,Name,Region From Sales.Customer';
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
Procedure TBLLSales_Customer.GetDataSet(Top:integer;StrWhere,orderby:string;Qry:Tadoquery);
Var Sqlstr:string;
Begin
  Sqlstr:='Select ';
  If Top>0 then Sqlstr:=Sqlstr+'Top '+inttostr(Top);
  Sqlstr:=Sqlstr+' ID,Name,Region From Sales.Customer';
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
Function TBLLSales_Customer.DeleteList(Model:TmodelSales_Customer):Boolean;
Var Sqlstr,strwhere:string;
Begin
Sqlstr:='Delete From Sales.Customer';
StrWhere:='';
  with Model do begin
    If (Not ID.IsNull) Then 
    StrWhere:=StrWhere+'(ID='+ID.ValueToString+')and';
    If (Not Name.IsNull) Then 
    StrWhere:=StrWhere+'(Name='+Name.ValueToString+')and';
    If (Not Region.IsNull) Then 
    StrWhere:=StrWhere+'(Region='+Region.ValueToString+')and';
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
Function TBLLSales_Customer.DeleteListOr(Model:TmodelSales_Customer):Boolean;
Var Sqlstr,strwhere:string;
Begin
Sqlstr:='Delete From Sales.Customer';
StrWhere:='';
  with Model do begin
    If (Not ID.IsNull) Then 
    StrWhere:=StrWhere+'(ID='+ID.ValueToString+')Or';
    If (Not Name.IsNull) Then 
    StrWhere:=StrWhere+'(Name='+Name.ValueToString+')Or';
    If (Not Region.IsNull) Then 
    StrWhere:=StrWhere+'(Region='+Region.ValueToString+')Or';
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
Function TBLLSales_Customer.DeleteByWhere(StrWhere:string):Boolean;
Var Sqlstr:string;
Begin
  If Trim(StrWhere)='' then raise exception.Create('条件不能为空');
  Sqlstr:='Delete  From Sales.Customer Where '+StrWhere;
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
