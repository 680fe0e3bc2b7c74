Unit BLLProduct;

interface
Uses SysUtils,Classes,ADODB,DB,BaseModel,DZModelProduct;
Const Tablename='Product';
Type
TBLLProduct=Class 
Private
 FadoConnection:TadoConnection;
 Fadoqry:TadoQuery;
 FautoClose:Boolean;
Public
  Constructor Create(constr:string);Overload;
  Constructor Create(con:TadoConnection);Overload;
  Destructor Destroy; override;
  Function Add(Value:TModelProduct):boolean;
  Function Exists(ProductID:Integer):boolean;Overload;
  Function GetModel(ProductID:Integer):TModelProduct;Overload;
  Function DeleteModel(ProductID:Integer):boolean;Overload;
  Function Update(ProductID:Integer;Value:TModelProduct):boolean;Overload;
  Procedure GetDataSet(StrWhere:string;Qry:Tadoquery);Overload;
  Procedure GetDataSet(Top:integer;StrWhere,orderby:string;Qry:Tadoquery);Overload;
  Function DeleteList(Model:TmodelProduct):Boolean;//删除记录条件为and方式
  Function DeleteListOr(Model:TmodelProduct):Boolean;//删除记录条件为or方式
  Function DeleteByWhere(StrWhere:string):Boolean;//删除记录条件为or方式
End;

implementation

Constructor TBLLProduct.Create(constr:string);
Begin
 self.FadoConnection:=TadoConnection.Create(nil);
 self.FadoConnection.LoginPrompt:=False;
 self.FadoConnection.KeepConnection:=True;
 self.FadoConnection.ConnectionString:=Constr;
 self.Fadoqry:=TadoQuery.Create(nil);
 self.Fadoqry.Connection:=FadoConnection;
 FautoClose:=true;
end;
Constructor TBLLProduct.Create(con:TadoConnection);
Begin
 self.FadoConnection:=con;
 self.Fadoqry:=TadoQuery.Create(nil);
 self.Fadoqry.Connection:=FadoConnection;
end;
Destructor TBLLProduct.Destroy;
Begin
  self.Fadoqry.free;
  if Self.FautoClose then FadoConnection.free;
  Inherited;
End;
Function TBLLProduct.Add(Value:TModelProduct):boolean;
Var Sqlstr,values:string;Valued:Boolean;
Begin
  Sqlstr:='Insert into Product(';
  values:='values(';
  Valued:=False;
  Result:=False;
  with value do begin
    If (Not ProductID.IsNull) and (ProductID.DType<>ftAutoInc) Then Begin
    Sqlstr:=Sqlstr+'ProductID,';
    Valued:=True;
    values:=values+ProductID.ValueToString+',';  end;
    If (Not Name.IsNull) and (Name.DType<>ftAutoInc) Then Begin
    Sqlstr:=Sqlstr+'Name,';
    Valued:=True;
    values:=values+Name.ValueToString+',';  end;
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
Function TBLLProduct.Exists(ProductID:Integer):Boolean;
Var Sqlstr:string;
Begin
Sqlstr:='Select ProductID From Product Where ProductID='+InttoStr(ProductID);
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
Function TBLLProduct.GetModel(ProductID:Integer):TModelProduct;
Var Sqlstr:string;
Begin
  Result:=nil;
  Sqlstr:='Select ProductID,Name,ValidFrom,ValidTo From Product Where ProductID='+InttoStr(ProductID);
  try
  If FadoConnection.Connected=False then 
  FadoConnection.Connected:=True;
  Fadoqry.Close;
  Fadoqry.Sql.text:=Sqlstr;
  Fadoqry.Open;
  if Fadoqry.recordCount>0 then begin
     Result:=TModelProduct.Create;
     Result.ProductID.Value:=Fadoqry.Fieldbyname('ProductID').Value;
     Result.Name.Value:=Fadoqry.Fieldbyname('Name').Value;
     Result.ValidFrom.Value:=Fadoqry.Fieldbyname('ValidFrom').Value;
     Result.ValidTo.Value:=Fadoqry.Fieldbyname('ValidTo').Value;
  end;
  Fadoqry.Close;
  except
  On e:exception do raise exception.Create(e.message);
  end;
End;
Function TBLLProduct.DeleteModel(ProductID:Integer):Boolean;
Var Sqlstr:string;
Begin
Sqlstr:='Delete  From Product Where ProductID='+InttoStr(ProductID);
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
Function TBLLProduct.Update(ProductID:Integer;Value:TModelProduct):Boolean;
Var Sqlstr:string;
Begin
  Sqlstr:='Update Product Set ';
  Sqlstr:=Sqlstr+  'ProductID='+Value.ProductID.ValueToString+','+
  'Name='+Value.Name.ValueToString+' Where ProductID='+InttoStr(ProductID);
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
Procedure TBLLProduct.GetDataSet(strWhere:string;Qry:Tadoquery);
Var Sqlstr:string;
Begin
  Sqlstr:='Select ProductID,Name,ValidFrom,ValidTo From Product';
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
Procedure TBLLProduct.GetDataSet(Top:integer;StrWhere,orderby:string;Qry:Tadoquery);
Var Sqlstr:string;
Begin
  Sqlstr:='Select ';
  If Top>0 then Sqlstr:=Sqlstr+'Top '+inttostr(Top);
  Sqlstr:=Sqlstr+' ProductID,Name,ValidFrom,ValidTo From Product';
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
Function TBLLProduct.DeleteList(Model:TmodelProduct):Boolean;
Var Sqlstr,strwhere:string;
Begin
Sqlstr:='Delete From Product';
StrWhere:='';
  with Model do begin
    If (Not ProductID.IsNull) Then 
    StrWhere:=StrWhere+'(ProductID='+ProductID.ValueToString+')and';
    If (Not Name.IsNull) Then 
    StrWhere:=StrWhere+'(Name='+Name.ValueToString+')and';
    If (Not ValidFrom.IsNull) Then 
    StrWhere:=StrWhere+'(ValidFrom='+ValidFrom.ValueToString+')and';
    If (Not ValidTo.IsNull) Then 
    StrWhere:=StrWhere+'(ValidTo='+ValidTo.ValueToString+')and';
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
Function TBLLProduct.DeleteListOr(Model:TmodelProduct):Boolean;
Var Sqlstr,strwhere:string;
Begin
Sqlstr:='Delete From Product';
StrWhere:='';
  with Model do begin
    If (Not ProductID.IsNull) Then 
    StrWhere:=StrWhere+'(ProductID='+ProductID.ValueToString+')Or';
    If (Not Name.IsNull) Then 
    StrWhere:=StrWhere+'(Name='+Name.ValueToString+')Or';
    If (Not ValidFrom.IsNull) Then 
    StrWhere:=StrWhere+'(ValidFrom='+ValidFrom.ValueToString+')Or';
    If (Not ValidTo.IsNull) Then 
    StrWhere:=StrWhere+'(ValidTo='+ValidTo.ValueToString+')Or';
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
Function TBLLProduct.DeleteByWhere(StrWhere:string):Boolean;
Var Sqlstr:string;
Begin
  If Trim(StrWhere)='' then raise exception.Create('条件不能为空');
  Sqlstr:='Delete  From Product Where '+StrWhere;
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
