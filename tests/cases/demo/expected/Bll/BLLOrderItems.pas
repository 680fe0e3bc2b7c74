Unit BLLOrderItems;

interface
Uses SysUtils,Classes,ADODB,DB,BaseModel,DZModelOrderItems;
Const Tablename='OrderItems';
Type
TBLLOrderItems=Class 
Private
 FadoConnection:TadoConnection;
 Fadoqry:TadoQuery;
 FautoClose:Boolean;
Public
  Constructor Create(constr:string);Overload;
  Constructor Create(con:TadoConnection);Overload;
  Destructor Destroy; override;
  Function Add(Value:TModelOrderItems):boolean;
  Function Exists(ItemID:Integer):boolean;Overload;
  Function GetModel(ItemID:Integer):TModelOrderItems;Overload;
  Function DeleteModel(ItemID:Integer):boolean;Overload;
  Function Update(ItemID:Integer;Value:TModelOrderItems):boolean;Overload;
  Procedure GetDataSet(StrWhere:string;Qry:Tadoquery);Overload;
  Procedure GetDataSet(Top:integer;StrWhere,orderby:string;Qry:Tadoquery);Overload;
  Function DeleteList(Model:TmodelOrderItems):Boolean;//删除记录条件为and方式
  Function DeleteListOr(Model:TmodelOrderItems):Boolean;//删除记录条件为or方式
  Function DeleteByWhere(StrWhere:string):Boolean;//删除记录条件为or方式
End;

implementation

Constructor TBLLOrderItems.Create(constr:string);
Begin
 self.FadoConnection:=TadoConnection.Create(nil);
 self.FadoConnection.LoginPrompt:=False;
 self.FadoConnection.KeepConnection:=True;
 self.FadoConnection.ConnectionString:=Constr;
 self.Fadoqry:=TadoQuery.Create(nil);
 self.Fadoqry.Connection:=FadoConnection;
 FautoClose:=true;
end;
Constructor TBLLOrderItems.Create(con:TadoConnection);
Begin
 self.FadoConnection:=con;
 self.Fadoqry:=TadoQuery.Create(nil);
 self.Fadoqry.Connection:=FadoConnection;
end;
Destructor TBLLOrderItems.Destroy;
Begin
  self.Fadoqry.free;
  if Self.FautoClose then FadoConnection.free;
  Inherited;
End;
Function TBLLOrderItems.Add(Value:TModelOrderItems):boolean;
Var Sqlstr,values:string;Valued:Boolean;
Begin
  Sqlstr:='Insert into OrderItems(';
  values:='values(';
  Valued:=False;
  Result:=False;
  with value do begin
    If (Not ItemID.IsNull) and (ItemID.DType<>ftAutoInc) Then Begin
    Sqlstr:=Sqlstr+'ItemID,';
    Valued:=True;
    values:=values+ItemID.ValueToString+',';  end;
    If (Not OrderID.IsNull) and (OrderID.DType<>ftAutoInc) Then Begin
    Sqlstr:=Sqlstr+'OrderID,';
    Valued:=True;
    values:=values+OrderID.ValueToString+',';  end;
    If (Not ProductCode.IsNull) and (ProductCode.DType<>ftAutoInc) Then Begin
    Sqlstr:=Sqlstr+'ProductCode,';
    Valued:=True;
    values:=values+ProductCode.ValueToString+',';  end;
    If (Not Quantity.IsNull) and (Quantity.DType<>ftAutoInc) Then Begin
    Sqlstr:=Sqlstr+'Quantity,';
    Valued:=True;
    values:=values+Quantity.ValueToString+',';  end;
    If (Not UnitPrice.IsNull) and (UnitPrice.DType<>ftAutoInc) Then Begin
    Sqlstr:=Sqlstr+'UnitPrice,';
    Valued:=True;
    values:=values+UnitPrice.ValueToString+',';  end;
    If (Not Discount.IsNull) and (Discount.DType<>ftAutoInc) Then Begin
    Sqlstr:=Sqlstr+'Discount,';
    Valued:=True;
    values:=values+Discount.ValueToString+',';  end;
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
Function TBLLOrderItems.Exists(ItemID:Integer):Boolean;
Var Sqlstr:string;
Begin
Sqlstr:='Select ItemID From OrderItems Where ItemID='+InttoStr(ItemID);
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
Function TBLLOrderItems.GetModel(ItemID:Integer):TModelOrderItems;
Var Sqlstr:string;
Begin
  Result:=nil;
  Sqlstr:='Select ItemID,OrderID,ProductCode,Quantity,UnitPrice,'+
  'Discount From OrderItems Where ItemID='+InttoStr(ItemID);
  try
  If FadoConnection.Connected=False then 
  FadoConnection.Connected:=True;
  Fadoqry.Close;
  Fadoqry.Sql.text:=Sqlstr;
  Fadoqry.Open;
  if Fadoqry.recordCount>0 then begin
     Result:=TModelOrderItems.Create;
     Result.ItemID.Value:=Fadoqry.Fieldbyname('ItemID').Value;
     Result.OrderID.Value:=Fadoqry.Fieldbyname('OrderID').Value;
     Result.ProductCode.Value:=Fadoqry.Fieldbyname('ProductCode').Value;
     Result.Quantity.Value:=Fadoqry.Fieldbyname('Quantity').Value;
     Result.UnitPrice.Value:=Fadoqry.Fieldbyname('UnitPrice').Value;
     Result.Discount.Value:=Fadoqry.Fieldbyname('Discount').Value;
  end;
  Fadoqry.Close;
  except
  On e:exception do raise exception.Create(e.message);
  end;
End;
Function TBLLOrderItems.DeleteModel(ItemID:Integer):Boolean;
Var Sqlstr:string;
Begin
Sqlstr:='Delete  From OrderItems Where ItemID='+InttoStr(ItemID);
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
Function TBLLOrderItems.Update(ItemID:Integer;Value:TModelOrderItems):Boolean;
Var Sqlstr:string;
Begin
  Sqlstr:='Update OrderItems Set ';
  Sqlstr:=Sqlstr+  'OrderID='+Value.OrderID.ValueToString+','+
  'ProductCode='+Value.ProductCode.ValueToString+','+
  'Quantity='+Value.Quantity.ValueToString+','+
  'UnitPrice='+Value.UnitPrice.ValueToString+','+
  'Discount='+Value.Discount.ValueToString+' Where ItemID='+InttoStr(ItemID);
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
Procedure TBLLOrderItems.GetDataSet(strWhere:string;Qry:Tadoquery);
Var Sqlstr:string;
Begin
  Sqlstr:='Select ItemID,OrderID,ProductCode,Quantity,UnitPrice,'+
  'Discount From OrderItems';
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
Procedure TBLLOrderItems.GetDataSet(Top:integer;StrWhere,orderby:string;Qry:Tadoquery);
Var Sqlstr:string;
Begin
  Sqlstr:='Select ';
  If Top>0 then Sqlstr:=Sqlstr+'Top '+inttostr(Top);
  Sqlstr:=Sqlstr+' ItemID,OrderID,ProductCode,Quantity,UnitPrice,'+
  'Discount From OrderItems';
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
Function TBLLOrderItems.DeleteList(Model:TmodelOrderItems):Boolean;
Var Sqlstr,strwhere:string;
Begin
Sqlstr:='Delete From OrderItems';
StrWhere:='';
  with Model do begin
    If (Not ItemID.IsNull) Then 
    StrWhere:=StrWhere+'(ItemID='+ItemID.ValueToString+')and';
    If (Not OrderID.IsNull) Then 
    StrWhere:=StrWhere+'(OrderID='+OrderID.ValueToString+')and';
    If (Not ProductCode.IsNull) Then 
    StrWhere:=StrWhere+'(ProductCode='+ProductCode.ValueToString+')and';
    If (Not Quantity.IsNull) Then 
    StrWhere:=StrWhere+'(Quantity='+Quantity.ValueToString+')and';
    If (Not UnitPrice.IsNull) Then 
    StrWhere:=StrWhere+'(UnitPrice='+UnitPrice.ValueToString+')and';
    If (Not Discount.IsNull) Then 
    StrWhere:=StrWhere+'(Discount='+Discount.ValueToString+')and';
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
Function TBLLOrderItems.DeleteListOr(Model:TmodelOrderItems):Boolean;
Var Sqlstr,strwhere:string;
Begin
Sqlstr:='Delete From OrderItems';
StrWhere:='';
  with Model do begin
    If (Not ItemID.IsNull) Then 
    StrWhere:=StrWhere+'(ItemID='+ItemID.ValueToString+')Or';
    If (Not OrderID.IsNull) Then 
    StrWhere:=StrWhere+'(OrderID='+OrderID.ValueToString+')Or';
    If (Not ProductCode.IsNull) Then 
    StrWhere:=StrWhere+'(ProductCode='+ProductCode.ValueToString+')Or';
    If (Not Quantity.IsNull) Then 
    StrWhere:=StrWhere+'(Quantity='+Quantity.ValueToString+')Or';
    If (Not UnitPrice.IsNull) Then 
    StrWhere:=StrWhere+'(UnitPrice='+UnitPrice.ValueToString+')Or';
    If (Not Discount.IsNull) Then 
    StrWhere:=StrWhere+'(Discount='+Discount.ValueToString+')Or';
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
Function TBLLOrderItems.DeleteByWhere(StrWhere:string):Boolean;
Var Sqlstr:string;
Begin
  If Trim(StrWhere)='' then raise exception.Create('条件不能为空');
  Sqlstr:='Delete  From OrderItems Where '+StrWhere;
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
