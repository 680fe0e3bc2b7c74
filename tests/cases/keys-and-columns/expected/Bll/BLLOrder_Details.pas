Unit BLLOrder_Details;

interface
Uses SysUtils,Classes,ADODB,DB,BaseModel,DZModelOrder_Details;
Const Tablename='Order_Details';
Type
TBLLOrder_Details=Class 
Private
 FadoConnection:TadoConnection;
 Fadoqry:TadoQuery;
 FautoClose:Boolean;
Public
  Constructor Create(constr:string);Overload;
  Constructor Create(con:TadoConnection);Overload;
  Destructor Destroy; override;
  Function Add(Value:TModelOrder_Details):boolean;
  Function Exists(OrderID:Integer;ProductID:Integer):boolean;Overload;
  Function GetModel(OrderID:Integer;ProductID:Integer):TModelOrder_Details;Overload;
  Function DeleteModel(OrderID:Integer;ProductID:Integer):boolean;Overload;
  Function Update(OrderID:Integer;ProductID:Integer;Value:TModelOrder_Details):boolean;Overload;
  Procedure GetDataSet(StrWhere:string;Qry:Tadoquery);Overload;
  Procedure GetDataSet(Top:integer;StrWhere,orderby:string;Qry:Tadoquery);Overload;
  Function DeleteList(Model:TmodelOrder_Details):Boolean;//删除记录条件为and方式
  Function DeleteListOr(Model:TmodelOrder_Details):Boolean;//删除记录条件为or方式
  Function DeleteByWhere(StrWhere:string):Boolean;//删除记录条件为or方式
End;

implementation

Constructor TBLLOrder_Details.Create(constr:string);
Begin
 self.FadoConnection:=TadoConnection.Create(nil);
 self.FadoConnection.LoginPrompt:=False;
 self.FadoConnection.KeepConnection:=True;
 self.FadoConnection.ConnectionString:=Constr;
 self.Fadoqry:=TadoQuery.Create(nil);
 self.Fadoqry.Connection:=FadoConnection;
 FautoClose:=true;
end;
Constructor TBLLOrder_Details.Create(con:TadoConnection);
Begin
 self.FadoConnection:=con;
 self.Fadoqry:=TadoQuery.Create(nil);
 self.Fadoqry.Connection:=FadoConnection;
end;
Destructor TBLLOrder_Details.Destroy;
Begin
  self.Fadoqry.free;
  if Self.FautoClose then FadoConnection.free;
  Inherited;
End;
Function TBLLOrder_Details.Add(Value:TModelOrder_Details):boolean;
Var Sqlstr,values:string;Valued:Boolean;
Begin
  Sqlstr:='Insert into Order_Details(';
  values:='values(';
  Valued:=False;
  Result:=False;
  with value do begin
    If (Not OrderID.IsNull) and (OrderID.DType<>ftAutoInc) Then Begin
    Sqlstr:=Sqlstr+'OrderID,';
    Valued:=True;
    values:=values+OrderID.ValueToString+',';  end;
    If (Not ProductID.IsNull) and (ProductID.DType<>ftAutoInc) Then Begin
    Sqlstr:=Sqlstr+'ProductID,';
    Valued:=True;
    values:=values+ProductID.ValueToString+',';  end;
    If (Not UnitPrice.IsNull) and (UnitPrice.DType<>ftAutoInc) Then Begin
    Sqlstr:=Sqlstr+'UnitPrice,';
    Valued:=True;
    values:=values+UnitPrice.ValueToString+',';  end;
    If (Not Quantity.IsNull) and (Quantity.DType<>ftAutoInc) Then Begin
    Sqlstr:=Sqlstr+'Quantity,';
    Valued:=True;
    values:=values+Quantity.ValueToString+',';  end;
    If (Not Discount.IsNull) and (Discount.DType<>ftAutoInc) Then Begin
    Sqlstr:=Sqlstr+'Discount,';
    Valued:=True;
    values:=values+Discount.ValueToString+',';  end;
    If (Not ShippedOn.IsNull) and (ShippedOn.DType<>ftAutoInc) Then Begin
    Sqlstr:=Sqlstr+'ShippedOn,';
    Valued:=True;
    values:=values+ShippedOn.ValueToString+',';  end;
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
Function TBLLOrder_Details.Exists(OrderID:Integer;ProductID:Integer):Boolean;
Var Sqlstr:string;
Begin
Sqlstr:='Select OrderID From Order_Details Where OrderID='+InttoStr(OrderID)+' and ProductID='+InttoStr(ProductID);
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
Function TBLLOrder_Details.GetModel(OrderID:Integer;ProductID:Integer):TModelOrder_Details;
Var Sqlstr:string;
Begin
  Result:=nil;
  Sqlstr:='Select OrderID,ProductID,UnitPrice,Quantity,Discount,'+
  'ShippedOn From Order_Details Where OrderID='+InttoStr(OrderID)+' and ProductID='+InttoStr(ProductID);
  try
  If FadoConnection.Connected=False then 
  FadoConnection.Connected:=True;
  Fadoqry.Close;
  Fadoqry.Sql.text:=Sqlstr;
  Fadoqry.Open;
  if Fadoqry.recordCount>0 then begin
     Result:=TModelOrder_Details.Create;
     Result.OrderID.Value:=Fadoqry.Fieldbyname('OrderID').Value;
     Result.ProductID.Value:=Fadoqry.Fieldbyname('ProductID').Value;
     Result.UnitPrice.Value:=Fadoqry.Fieldbyname('UnitPrice').Value;
     Result.Quantity.Value:=Fadoqry.Fieldbyname('Quantity').Value;
     Result.Discount.Value:=Fadoqry.Fieldbyname('Discount').Value;
     Result.ShippedOn.Value:=Fadoqry.Fieldbyname('ShippedOn').Value;
  end;
  Fadoqry.Close;
  except
  On e:exception do raise exception.Create(e.message);
  end;
End;
Function TBLLOrder_Details.DeleteModel(OrderID:Integer;ProductID:Integer):Boolean;
Var Sqlstr:string;
Begin
Sqlstr:='Delete  From Order_Details Where OrderID='+InttoStr(OrderID)+' and ProductID='+InttoStr(ProductID);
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
Function TBLLOrder_Details.Update(OrderID:Integer;ProductID:Integer;Value:TModelOrder_Details):Boolean;
Var Sqlstr:string;
Begin
  Sqlstr:='Update Order_Details Set ';
  Sqlstr:=Sqlstr+  'OrderID='+Value.OrderID.ValueToString+','+
  'ProductID='+Value.ProductID.ValueToString+','+
  'UnitPrice='+Value.UnitPrice.ValueToString+','+
  'Quantity='+Value.Quantity.ValueToString+','+
  'Discount='+Value.Discount.ValueToString+','+
  'ShippedOn='+Value.ShippedOn.ValueToString+' Where OrderID='+InttoStr(OrderID)+' and ProductID='+InttoStr(ProductID);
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
Procedure TBLLOrder_Details.GetDataSet(strWhere:string;Qry:Tadoquery);
Var Sqlstr:string;
Begin
  Sqlstr:='Select OrderID,ProductID,UnitPrice,Quantity,Discount,'+
  'ShippedOn From Order_Details';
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
Procedure TBLLOrder_Details.GetDataSet(Top:integer;StrWhere,orderby:string;Qry:Tadoquery);
Var Sqlstr:string;
Begin
  Sqlstr:='Select ';
  If Top>0 then Sqlstr:=Sqlstr+'Top '+inttostr(Top);
  Sqlstr:=Sqlstr+' OrderID,ProductID,UnitPrice,Quantity,Discount,'+
  'ShippedOn From Order_Details';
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
Function TBLLOrder_Details.DeleteList(Model:TmodelOrder_Details):Boolean;
Var Sqlstr,strwhere:string;
Begin
Sqlstr:='Delete From Order_Details';
StrWhere:='';
  with Model do begin
    If (Not OrderID.IsNull) Then 
    StrWhere:=StrWhere+'(OrderID='+OrderID.ValueToString+')and';
    If (Not ProductID.IsNull) Then 
    StrWhere:=StrWhere+'(ProductID='+ProductID.ValueToString+')and';
    If (Not UnitPrice.IsNull) Then 
    StrWhere:=StrWhere+'(UnitPrice='+UnitPrice.ValueToString+')and';
    If (Not Quantity.IsNull) Then 
    StrWhere:=StrWhere+'(Quantity='+Quantity.ValueToString+')and';
    If (Not Discount.IsNull) Then 
    StrWhere:=StrWhere+'(Discount='+Discount.ValueToString+')and';
    If (Not ShippedOn.IsNull) Then 
    StrWhere:=StrWhere+'(ShippedOn='+ShippedOn.ValueToString+')and';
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
Function TBLLOrder_Details.DeleteListOr(Model:TmodelOrder_Details):Boolean;
Var Sqlstr,strwhere:string;
Begin
Sqlstr:='Delete From Order_Details';
StrWhere:='';
  with Model do begin
    If (Not OrderID.IsNull) Then 
    StrWhere:=StrWhere+'(OrderID='+OrderID.ValueToString+')Or';
    If (Not ProductID.IsNull) Then 
    StrWhere:=StrWhere+'(ProductID='+ProductID.ValueToString+')Or';
    If (Not UnitPrice.IsNull) Then 
    StrWhere:=StrWhere+'(UnitPrice='+UnitPrice.ValueToString+')Or';
    If (Not Quantity.IsNull) Then 
    StrWhere:=StrWhere+'(Quantity='+Quantity.ValueToString+')Or';
    If (Not Discount.IsNull) Then 
    StrWhere:=StrWhere+'(Discount='+Discount.ValueToString+')Or';
    If (Not ShippedOn.IsNull) Then 
    StrWhere:=StrWhere+'(ShippedOn='+ShippedOn.ValueToString+')Or';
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
Function TBLLOrder_Details.DeleteByWhere(StrWhere:string):Boolean;
Var Sqlstr:string;
Begin
  If Trim(StrWhere)='' then raise exception.Create('条件不能为空');
  Sqlstr:='Delete  From Order_Details Where '+StrWhere;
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
