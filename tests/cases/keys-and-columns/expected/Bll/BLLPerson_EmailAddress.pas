Unit BLLPerson_EmailAddress;

interface
Uses SysUtils,Classes,ADODB,DB,BaseModel,DZModelPerson_EmailAddress;
Const Tablename='Person.EmailAddress';
Type
TBLLPerson_EmailAddress=Class 
Private
 FadoConnection:TadoConnection;
 Fadoqry:TadoQuery;
 FautoClose:Boolean;
Public
  Constructor Create(constr:string);Overload;
  Constructor Create(con:TadoConnection);Overload;
  Destructor Destroy; override;
  Function Add(Value:TModelPerson_EmailAddress):boolean;
  Function Exists(BusinessEntityID:Integer;EmailAddressID:Integer):boolean;Overload;
  Function GetModel(BusinessEntityID:Integer;EmailAddressID:Integer):TModelPerson_EmailAddress;Overload;
  Function DeleteModel(BusinessEntityID:Integer;EmailAddressID:Integer):boolean;Overload;
  Function Update(BusinessEntityID:Integer;EmailAddressID:Integer;Value:TModelPerson_EmailAddress):boolean;Overload;
  Function Exists(EmailAddressID:Integer):boolean;Overload;
  Function GetModel(EmailAddressID:Integer):TModelPerson_EmailAddress;Overload;
  Function DeleteModel(EmailAddressID:Integer):boolean;Overload;
  Function Update(EmailAddressID:Integer;Value:TModelPerson_EmailAddress):boolean;Overload;
  Procedure GetDataSet(StrWhere:string;Qry:Tadoquery);Overload;
  Procedure GetDataSet(Top:integer;StrWhere,orderby:string;Qry:Tadoquery);Overload;
  Function DeleteList(Model:TmodelPerson_EmailAddress):Boolean;//删除记录条件为and方式
  Function DeleteListOr(Model:TmodelPerson_EmailAddress):Boolean;//删除记录条件为or方式
  Function DeleteByWhere(StrWhere:string):Boolean;//删除记录条件为or方式
End;

implementation

Constructor TBLLPerson_EmailAddress.Create(constr:string);
Begin
 self.FadoConnection:=TadoConnection.Create(nil);
 self.FadoConnection.LoginPrompt:=False;
 self.FadoConnection.KeepConnection:=True;
 self.FadoConnection.ConnectionString:=Constr;
 self.Fadoqry:=TadoQuery.Create(nil);
 self.Fadoqry.Connection:=FadoConnection;
 FautoClose:=true;
end;
Constructor TBLLPerson_EmailAddress.Create(con:TadoConnection);
Begin
 self.FadoConnection:=con;
 self.Fadoqry:=TadoQuery.Create(nil);
 self.Fadoqry.Connection:=FadoConnection;
end;
Destructor TBLLPerson_EmailAddress.Destroy;
Begin
  self.Fadoqry.free;
  if Self.FautoClose then FadoConnection.free;
  Inherited;
End;
Function TBLLPerson_EmailAddress.Add(Value:TModelPerson_EmailAddress):boolean;
Var Sqlstr,values:string;Valued:Boolean;
Begin
  Sqlstr:='Insert into Person.EmailAddress(';
  values:='values(';
  Valued:=False;
  Result:=False;
  with value do begin
    If (Not BusinessEntityID.IsNull) and (BusinessEntityID.DType<>ftAutoInc) Then Begin
    Sqlstr:=Sqlstr+'BusinessEntityID,';
    Valued:=True;
    values:=values+BusinessEntityID.ValueToString+',';  end;
    If (Not EmailAddressID.IsNull) and (EmailAddressID.DType<>ftAutoInc) Then Begin
    Sqlstr:=Sqlstr+'EmailAddressID,';
    Valued:=True;
    values:=values+EmailAddressID.ValueToString+',';  end;
    If (Not EmailAddress.IsNull) and (EmailAddress.DType<>ftAutoInc) Then Begin
    Sqlstr:=Sqlstr+'EmailAddress,';
    Valued:=True;
    values:=values+EmailAddress.ValueToString+',';  end;
    If (Not rowguid.IsNull) and (rowguid.DType<>ftAutoInc) Then Begin
    Sqlstr:=Sqlstr+'rowguid,';
    Valued:=True;
    values:=values+rowguid.ValueToString+',';  end;
    If (Not ModifiedDate.IsNull) and (ModifiedDate.DType<>ftAutoInc) Then Begin
    Sqlstr:=Sqlstr+'ModifiedDate,';
    Valued:=True;
    values:=values+ModifiedDate.ValueToString+',';  end;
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
Function TBLLPerson_EmailAddress.Exists(BusinessEntityID:Integer;EmailAddressID:Integer):Boolean;
Var Sqlstr:string;
Begin
Sqlstr:='Select BusinessEntityID From Person.EmailAddress Where BusinessEntityID='+InttoStr(BusinessEntityID)+' and EmailAddressID='+InttoStr(EmailAddressID);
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
Function TBLLPerson_EmailAddress.GetModel(BusinessEntityID:Integer;EmailAddressID:Integer):TModelPerson_EmailAddress;
Var Sqlstr:string;
Begin
  Result:=nil;
  Sqlstr:='Select BusinessEntityID,EmailAddressID,EmailAddress,rowguid,ModifiedDate From Person.EmailAddress Where BusinessEntityID='+InttoStr(BusinessEntityID)+' and EmailAddressID='+InttoStr(EmailAddressID);
  try
  If FadoConnection.Connected=False then 
  FadoConnection.Connected:=True;
  Fadoqry.Close;
  Fadoqry.Sql.text:=Sqlstr;
  Fadoqry.Open;
  if Fadoqry.recordCount>0 then begin
     Result:=TModelPerson_EmailAddress.Create;
     Result.BusinessEntityID.Value:=Fadoqry.Fieldbyname('BusinessEntityID').Value;
     Result.EmailAddressID.Value:=Fadoqry.Fieldbyname('EmailAddressID').Value;
     Result.EmailAddress.Value:=Fadoqry.Fieldbyname('EmailAddress').Value;
     Result.rowguid.Value:=Fadoqry.Fieldbyname('rowguid').Value;
     Result.ModifiedDate.Value:=Fadoqry.Fieldbyname('ModifiedDate').Value;
  end;
  Fadoqry.Close;
  except
  On e:exception do raise exception.Create(e.message);
  end;
End;
Function TBLLPerson_EmailAddress.DeleteModel(BusinessEntityID:Integer;EmailAddressID:Integer):Boolean;
Var Sqlstr:string;
Begin
Sqlstr:='Delete  From Person.EmailAddress Where BusinessEntityID='+InttoStr(BusinessEntityID)+' and EmailAddressID='+InttoStr(EmailAddressID);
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
Function TBLLPerson_EmailAddress.Update(BusinessEntityID:Integer;EmailAddressID:Integer;Value:TModelPerson_EmailAddress):Boolean;
Var Sqlstr:string;
Begin
  Sqlstr:='Update Person.EmailAddress Set ';
  Sqlstr:=Sqlstr+  'BusinessEntityID='+Value.BusinessEntityID.ValueToString+','+
  'EmailAddress='+Value.EmailAddress.ValueToString+','+
  'rowguid='+Value.rowguid.ValueToString+','+
  'ModifiedDate='+Value.ModifiedDate.ValueToString+' Where BusinessEntityID='+InttoStr(BusinessEntityID)+' and EmailAddressID='+InttoStr(EmailAddressID);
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
Function TBLLPerson_EmailAddress.Exists(EmailAddressID:Integer):Boolean;
Var Sqlstr:string;
Begin
Sqlstr:='Select EmailAddressID From Person.EmailAddress Where EmailAddressID='+InttoStr(EmailAddressID);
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
Function TBLLPerson_EmailAddress.GetModel(EmailAddressID:Integer):TModelPerson_EmailAddress;
Var Sqlstr:string;
Begin
  Result:=nil;
  Sqlstr:='Select BusinessEntityID,EmailAddressID,EmailAddress,rowguid,ModifiedDate From Person.EmailAddress Where EmailAddressID='+InttoStr(EmailAddressID);
  try
  If FadoConnection.Connected=False then 
  FadoConnection.Connected:=True;
  Fadoqry.Close;
  Fadoqry.Sql.text:=Sqlstr;
  Fadoqry.Open;
  if Fadoqry.recordCount>0 then begin
     Result:=TModelPerson_EmailAddress.Create;
     Result.BusinessEntityID.Value:=Fadoqry.Fieldbyname('BusinessEntityID').Value;
     Result.EmailAddressID.Value:=Fadoqry.Fieldbyname('EmailAddressID').Value;
     Result.EmailAddress.Value:=Fadoqry.Fieldbyname('EmailAddress').Value;
     Result.rowguid.Value:=Fadoqry.Fieldbyname('rowguid').Value;
     Result.ModifiedDate.Value:=Fadoqry.Fieldbyname('ModifiedDate').Value;
  end;
  Fadoqry.Close;
  except
  On e:exception do raise exception.Create(e.message);
  end;
End;
Function TBLLPerson_EmailAddress.DeleteModel(EmailAddressID:Integer):Boolean;
Var Sqlstr:string;
Begin
Sqlstr:='Delete  From Person.EmailAddress Where EmailAddressID='+InttoStr(EmailAddressID);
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
Function TBLLPerson_EmailAddress.Update(EmailAddressID:Integer;Value:TModelPerson_EmailAddress):Boolean;
Var Sqlstr:string;
Begin
  Sqlstr:='Update Person.EmailAddress Set ';
  Sqlstr:=Sqlstr+  'BusinessEntityID='+Value.BusinessEntityID.ValueToString+','+
  'EmailAddress='+Value.EmailAddress.ValueToString+','+
  'rowguid='+Value.rowguid.ValueToString+','+
  'ModifiedDate='+Value.ModifiedDate.ValueToString+' Where EmailAddressID='+InttoStr(EmailAddressID);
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
Procedure TBLLPerson_EmailAddress.GetDataSet(strWhere:string;Qry:Tadoquery);
Var Sqlstr:string;
Begin
  Sqlstr:='Select BusinessEntityID,EmailAddressID,EmailAddress,rowguid,ModifiedDate From Person.EmailAddress';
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
Procedure TBLLPerson_EmailAddress.GetDataSet(Top:integer;StrWhere,orderby:string;Qry:Tadoquery);
Var Sqlstr:string;
Begin
  Sqlstr:='Select ';
  If Top>0 then Sqlstr:=Sqlstr+'Top '+inttostr(Top);
  Sqlstr:=Sqlstr+' BusinessEntityID,EmailAddressID,EmailAddress,rowguid,ModifiedDate From Person.EmailAddress';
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
Function TBLLPerson_EmailAddress.DeleteList(Model:TmodelPerson_EmailAddress):Boolean;
Var Sqlstr,strwhere:string;
Begin
Sqlstr:='Delete From Person.EmailAddress';
StrWhere:='';
  with Model do begin
    If (Not BusinessEntityID.IsNull) Then 
    StrWhere:=StrWhere+'(BusinessEntityID='+BusinessEntityID.ValueToString+')and';
    If (Not EmailAddressID.IsNull) Then 
    StrWhere:=StrWhere+'(EmailAddressID='+EmailAddressID.ValueToString+')and';
    If (Not EmailAddress.IsNull) Then 
    StrWhere:=StrWhere+'(EmailAddress='+EmailAddress.ValueToString+')and';
    If (Not rowguid.IsNull) Then 
    StrWhere:=StrWhere+'(rowguid='+rowguid.ValueToString+')and';
    If (Not ModifiedDate.IsNull) Then 
    StrWhere:=StrWhere+'(ModifiedDate='+ModifiedDate.ValueToString+')and';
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
Function TBLLPerson_EmailAddress.DeleteListOr(Model:TmodelPerson_EmailAddress):Boolean;
Var Sqlstr,strwhere:string;
Begin
Sqlstr:='Delete From Person.EmailAddress';
StrWhere:='';
  with Model do begin
    If (Not BusinessEntityID.IsNull) Then 
    StrWhere:=StrWhere+'(BusinessEntityID='+BusinessEntityID.ValueToString+')Or';
    If (Not EmailAddressID.IsNull) Then 
    StrWhere:=StrWhere+'(EmailAddressID='+EmailAddressID.ValueToString+')Or';
    If (Not EmailAddress.IsNull) Then 
    StrWhere:=StrWhere+'(EmailAddress='+EmailAddress.ValueToString+')Or';
    If (Not rowguid.IsNull) Then 
    StrWhere:=StrWhere+'(rowguid='+rowguid.ValueToString+')Or';
    If (Not ModifiedDate.IsNull) Then 
    StrWhere:=StrWhere+'(ModifiedDate='+ModifiedDate.ValueToString+')Or';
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
Function TBLLPerson_EmailAddress.DeleteByWhere(StrWhere:string):Boolean;
Var Sqlstr:string;
Begin
  If Trim(StrWhere)='' then raise exception.Create('条件不能为空');
  Sqlstr:='Delete  From Person.EmailAddress Where '+StrWhere;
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
