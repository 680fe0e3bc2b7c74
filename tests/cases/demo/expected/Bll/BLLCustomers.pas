Unit BLLCustomers;

interface
Uses SysUtils,Classes,ADODB,DB,BaseModel,DZModelCustomers;
Const Tablename='Customers';
Type
TBLLCustomers=Class 
Private
 FadoConnection:TadoConnection;
 Fadoqry:TadoQuery;
 FautoClose:Boolean;
Public
  Constructor Create(constr:string);Overload;
  Constructor Create(con:TadoConnection);Overload;
  Destructor Destroy; override;
  Function Add(Value:TModelCustomers):boolean;
  Function Exists(CustomerID:Integer):boolean;Overload;
  Function GetModel(CustomerID:Integer):TModelCustomers;Overload;
  Function DeleteModel(CustomerID:Integer):boolean;Overload;
  Function Update(CustomerID:Integer;Value:TModelCustomers):boolean;Overload;
  Procedure GetDataSet(StrWhere:string;Qry:Tadoquery);Overload;
  Procedure GetDataSet(Top:integer;StrWhere,orderby:string;Qry:Tadoquery);Overload;
  Function DeleteList(Model:TmodelCustomers):Boolean;//删除记录条件为and方式
  Function DeleteListOr(Model:TmodelCustomers):Boolean;//删除记录条件为or方式
  Function DeleteByWhere(StrWhere:string):Boolean;//删除记录条件为or方式
End;

implementation

Constructor TBLLCustomers.Create(constr:string);
Begin
 self.FadoConnection:=TadoConnection.Create(nil);
 self.FadoConnection.LoginPrompt:=False;
 self.FadoConnection.KeepConnection:=True;
 self.FadoConnection.ConnectionString:=Constr;
 self.Fadoqry:=TadoQuery.Create(nil);
 self.Fadoqry.Connection:=FadoConnection;
 FautoClose:=true;
end;
Constructor TBLLCustomers.Create(con:TadoConnection);
Begin
 self.FadoConnection:=con;
 self.Fadoqry:=TadoQuery.Create(nil);
 self.Fadoqry.Connection:=FadoConnection;
end;
Destructor TBLLCustomers.Destroy;
Begin
  self.Fadoqry.free;
  if Self.FautoClose then FadoConnection.free;
  Inherited;
End;
Function TBLLCustomers.Add(Value:TModelCustomers):boolean;
Var Sqlstr,values:string;Valued:Boolean;
Begin
  Sqlstr:='Insert into Customers(';
  values:='values(';
  Valued:=False;
  Result:=False;
  with value do begin
    If (Not CustomerID.IsNull) and (CustomerID.DType<>ftAutoInc) Then Begin
    Sqlstr:=Sqlstr+'CustomerID,';
    Valued:=True;
    values:=values+CustomerID.ValueToString+',';  end;
    If (Not Name.IsNull) and (Name.DType<>ftAutoInc) Then Begin
    Sqlstr:=Sqlstr+'Name,';
    Valued:=True;
    values:=values+Name.ValueToString+',';  end;
    If (Not Phone.IsNull) and (Phone.DType<>ftAutoInc) Then Begin
    Sqlstr:=Sqlstr+'Phone,';
    Valued:=True;
    values:=values+Phone.ValueToString+',';  end;
    If (Not Email.IsNull) and (Email.DType<>ftAutoInc) Then Begin
    Sqlstr:=Sqlstr+'Email,';
    Valued:=True;
    values:=values+Email.ValueToString+',';  end;
    If (Not Birthday.IsNull) and (Birthday.DType<>ftAutoInc) Then Begin
    Sqlstr:=Sqlstr+'Birthday,';
    Valued:=True;
    values:=values+Birthday.ValueToString+',';  end;
    If (Not CreatedAt.IsNull) and (CreatedAt.DType<>ftAutoInc) Then Begin
    Sqlstr:=Sqlstr+'CreatedAt,';
    Valued:=True;
    values:=values+CreatedAt.ValueToString+',';  end;
    If (Not IsVip.IsNull) and (IsVip.DType<>ftAutoInc) Then Begin
    Sqlstr:=Sqlstr+'IsVip,';
    Valued:=True;
    values:=values+IsVip.ValueToString+',';  end;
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
Function TBLLCustomers.Exists(CustomerID:Integer):Boolean;
Var Sqlstr:string;
Begin
Sqlstr:='Select CustomerID From Customers Where CustomerID='+InttoStr(CustomerID);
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
Function TBLLCustomers.GetModel(CustomerID:Integer):TModelCustomers;
Var Sqlstr:string;
Begin
  Result:=nil;
  Sqlstr:='Select CustomerID,Name,Phone,Email,Birthday,'+
  'CreatedAt,IsVip From Customers Where CustomerID='+InttoStr(CustomerID);
  try
  If FadoConnection.Connected=False then 
  FadoConnection.Connected:=True;
  Fadoqry.Close;
  Fadoqry.Sql.text:=Sqlstr;
  Fadoqry.Open;
  if Fadoqry.recordCount>0 then begin
     Result:=TModelCustomers.Create;
     Result.CustomerID.Value:=Fadoqry.Fieldbyname('CustomerID').Value;
     Result.Name.Value:=Fadoqry.Fieldbyname('Name').Value;
     Result.Phone.Value:=Fadoqry.Fieldbyname('Phone').Value;
     Result.Email.Value:=Fadoqry.Fieldbyname('Email').Value;
     Result.Birthday.Value:=Fadoqry.Fieldbyname('Birthday').Value;
     Result.CreatedAt.Value:=Fadoqry.Fieldbyname('CreatedAt').Value;
     Result.IsVip.Value:=Fadoqry.Fieldbyname('IsVip').Value;
  end;
  Fadoqry.Close;
  except
  On e:exception do raise exception.Create(e.message);
  end;
End;
Function TBLLCustomers.DeleteModel(CustomerID:Integer):Boolean;
Var Sqlstr:string;
Begin
Sqlstr:='Delete  From Customers Where CustomerID='+InttoStr(CustomerID);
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
Function TBLLCustomers.Update(CustomerID:Integer;Value:TModelCustomers):Boolean;
Var Sqlstr:string;
Begin
  Sqlstr:='Update Customers Set ';
  Sqlstr:=Sqlstr+  'Name='+Value.Name.ValueToString+','+
  'Phone='+Value.Phone.ValueToString+','+
  'Email='+Value.Email.ValueToString+','+
  'Birthday='+Value.Birthday.ValueToString+','+
  'CreatedAt='+Value.CreatedAt.ValueToString+','+
  'IsVip='+Value.IsVip.ValueToString+' Where CustomerID='+InttoStr(CustomerID);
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
Procedure TBLLCustomers.GetDataSet(strWhere:string;Qry:Tadoquery);
Var Sqlstr:string;
Begin
  Sqlstr:='Select CustomerID,Name,Phone,Email,Birthday,'+
  'CreatedAt,IsVip From Customers';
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
Procedure TBLLCustomers.GetDataSet(Top:integer;StrWhere,orderby:string;Qry:Tadoquery);
Var Sqlstr:string;
Begin
  Sqlstr:='Select ';
  If Top>0 then Sqlstr:=Sqlstr+'Top '+inttostr(Top);
  Sqlstr:=Sqlstr+' CustomerID,Name,Phone,Email,Birthday,'+
  'CreatedAt,IsVip From Customers';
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
Function TBLLCustomers.DeleteList(Model:TmodelCustomers):Boolean;
Var Sqlstr,strwhere:string;
Begin
Sqlstr:='Delete From Customers';
StrWhere:='';
  with Model do begin
    If (Not CustomerID.IsNull) Then 
    StrWhere:=StrWhere+'(CustomerID='+CustomerID.ValueToString+')and';
    If (Not Name.IsNull) Then 
    StrWhere:=StrWhere+'(Name='+Name.ValueToString+')and';
    If (Not Phone.IsNull) Then 
    StrWhere:=StrWhere+'(Phone='+Phone.ValueToString+')and';
    If (Not Email.IsNull) Then 
    StrWhere:=StrWhere+'(Email='+Email.ValueToString+')and';
    If (Not Birthday.IsNull) Then 
    StrWhere:=StrWhere+'(Birthday='+Birthday.ValueToString+')and';
    If (Not CreatedAt.IsNull) Then 
    StrWhere:=StrWhere+'(CreatedAt='+CreatedAt.ValueToString+')and';
    If (Not IsVip.IsNull) Then 
    StrWhere:=StrWhere+'(IsVip='+IsVip.ValueToString+')and';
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
Function TBLLCustomers.DeleteListOr(Model:TmodelCustomers):Boolean;
Var Sqlstr,strwhere:string;
Begin
Sqlstr:='Delete From Customers';
StrWhere:='';
  with Model do begin
    If (Not CustomerID.IsNull) Then 
    StrWhere:=StrWhere+'(CustomerID='+CustomerID.ValueToString+')Or';
    If (Not Name.IsNull) Then 
    StrWhere:=StrWhere+'(Name='+Name.ValueToString+')Or';
    If (Not Phone.IsNull) Then 
    StrWhere:=StrWhere+'(Phone='+Phone.ValueToString+')Or';
    If (Not Email.IsNull) Then 
    StrWhere:=StrWhere+'(Email='+Email.ValueToString+')Or';
    If (Not Birthday.IsNull) Then 
    StrWhere:=StrWhere+'(Birthday='+Birthday.ValueToString+')Or';
    If (Not CreatedAt.IsNull) Then 
    StrWhere:=StrWhere+'(CreatedAt='+CreatedAt.ValueToString+')Or';
    If (Not IsVip.IsNull) Then 
    StrWhere:=StrWhere+'(IsVip='+IsVip.ValueToString+')Or';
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
Function TBLLCustomers.DeleteByWhere(StrWhere:string):Boolean;
Var Sqlstr:string;
Begin
  If Trim(StrWhere)='' then raise exception.Create('条件不能为空');
  Sqlstr:='Delete  From Customers Where '+StrWhere;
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
