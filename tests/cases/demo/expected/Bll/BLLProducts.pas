Unit BLLProducts;

interface
Uses SysUtils,Classes,ADODB,DB,BaseModel,DZModelProducts;
Const Tablename='Products';
Type
TBLLProducts=Class 
Private
 FadoConnection:TadoConnection;
 Fadoqry:TadoQuery;
 FautoClose:Boolean;
Public
  Constructor Create(constr:string);Overload;
  Constructor Create(con:TadoConnection);Overload;
  Destructor Destroy; override;
  Function Add(Value:TModelProducts):boolean;
  Function Exists(ProductCode:String):boolean;Overload;
  Function GetModel(ProductCode:String):TModelProducts;Overload;
  Function DeleteModel(ProductCode:String):boolean;Overload;
  Function Update(ProductCode:String;Value:TModelProducts):boolean;Overload;
  Procedure GetDataSet(StrWhere:string;Qry:Tadoquery);Overload;
  Procedure GetDataSet(Top:integer;StrWhere,orderby:string;Qry:Tadoquery);Overload;
  Function DeleteList(Model:TmodelProducts):Boolean;//删除记录条件为and方式
  Function DeleteListOr(Model:TmodelProducts):Boolean;//删除记录条件为or方式
  Function DeleteByWhere(StrWhere:string):Boolean;//删除记录条件为or方式
End;

implementation

Constructor TBLLProducts.Create(constr:string);
Begin
 self.FadoConnection:=TadoConnection.Create(nil);
 self.FadoConnection.LoginPrompt:=False;
 self.FadoConnection.KeepConnection:=True;
 self.FadoConnection.ConnectionString:=Constr;
 self.Fadoqry:=TadoQuery.Create(nil);
 self.Fadoqry.Connection:=FadoConnection;
 FautoClose:=true;
end;
Constructor TBLLProducts.Create(con:TadoConnection);
Begin
 self.FadoConnection:=con;
 self.Fadoqry:=TadoQuery.Create(nil);
 self.Fadoqry.Connection:=FadoConnection;
end;
Destructor TBLLProducts.Destroy;
Begin
  self.Fadoqry.free;
  if Self.FautoClose then FadoConnection.free;
  Inherited;
End;
Function TBLLProducts.Add(Value:TModelProducts):boolean;
Var Sqlstr,values:string;Valued:Boolean;
Begin
  Sqlstr:='Insert into Products(';
  values:='values(';
  Valued:=False;
  Result:=False;
  with value do begin
    If (Not ProductCode.IsNull) and (ProductCode.DType<>ftAutoInc) Then Begin
    Sqlstr:=Sqlstr+'ProductCode,';
    Valued:=True;
    values:=values+ProductCode.ValueToString+',';  end;
    If (Not Name.IsNull) and (Name.DType<>ftAutoInc) Then Begin
    Sqlstr:=Sqlstr+'Name,';
    Valued:=True;
    values:=values+Name.ValueToString+',';  end;
    If (Not CategoryID.IsNull) and (CategoryID.DType<>ftAutoInc) Then Begin
    Sqlstr:=Sqlstr+'CategoryID,';
    Valued:=True;
    values:=values+CategoryID.ValueToString+',';  end;
    If (Not Price.IsNull) and (Price.DType<>ftAutoInc) Then Begin
    Sqlstr:=Sqlstr+'Price,';
    Valued:=True;
    values:=values+Price.ValueToString+',';  end;
    If (Not Weight.IsNull) and (Weight.DType<>ftAutoInc) Then Begin
    Sqlstr:=Sqlstr+'Weight,';
    Valued:=True;
    values:=values+Weight.ValueToString+',';  end;
    If (Not Stock.IsNull) and (Stock.DType<>ftAutoInc) Then Begin
    Sqlstr:=Sqlstr+'Stock,';
    Valued:=True;
    values:=values+Stock.ValueToString+',';  end;
    If (Not Discontinued.IsNull) and (Discontinued.DType<>ftAutoInc) Then Begin
    Sqlstr:=Sqlstr+'Discontinued,';
    Valued:=True;
    values:=values+Discontinued.ValueToString+',';  end;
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
Function TBLLProducts.Exists(ProductCode:String):Boolean;
Var Sqlstr:string;
Begin
Sqlstr:='Select ProductCode From Products Where ProductCode='+QuotedStr(ProductCode);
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
Function TBLLProducts.GetModel(ProductCode:String):TModelProducts;
Var Sqlstr:string;
Begin
  Result:=nil;
  Sqlstr:='Select ProductCode,Name,CategoryID,Price,Weight,'+
  'Stock,Discontinued From Products Where ProductCode='+QuotedStr(ProductCode);
  try
  If FadoConnection.Connected=False then 
  FadoConnection.Connected:=True;
  Fadoqry.Close;
  Fadoqry.Sql.text:=Sqlstr;
  Fadoqry.Open;
  if Fadoqry.recordCount>0 then begin
     Result:=TModelProducts.Create;
     Result.ProductCode.Value:=Fadoqry.Fieldbyname('ProductCode').Value;
     Result.Name.Value:=Fadoqry.Fieldbyname('Name').Value;
     Result.CategoryID.Value:=Fadoqry.Fieldbyname('CategoryID').Value;
     Result.Price.Value:=Fadoqry.Fieldbyname('Price').Value;
     Result.Weight.Value:=Fadoqry.Fieldbyname('Weight').Value;
     Result.Stock.Value:=Fadoqry.Fieldbyname('Stock').Value;
     Result.Discontinued.Value:=Fadoqry.Fieldbyname('Discontinued').Value;
  end;
  Fadoqry.Close;
  except
  On e:exception do raise exception.Create(e.message);
  end;
End;
Function TBLLProducts.DeleteModel(ProductCode:String):Boolean;
Var Sqlstr:string;
Begin
Sqlstr:='Delete  From Products Where ProductCode='+QuotedStr(ProductCode);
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
Function TBLLProducts.Update(ProductCode:String;Value:TModelProducts):Boolean;
Var Sqlstr:string;
Begin
  Sqlstr:='Update Products Set ';
  Sqlstr:=Sqlstr+  'ProductCode='+Value.ProductCode.ValueToString+','+
  'Name='+Value.Name.ValueToString+','+
  'CategoryID='+Value.CategoryID.ValueToString+','+
  'Price='+Value.Price.ValueToString+','+
  'Weight='+Value.Weight.ValueToString+','+
  'Stock='+Value.Stock.ValueToString+','+
  'Discontinued='+Value.Discontinued.ValueToString+' Where ProductCode='+QuotedStr(ProductCode);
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
Procedure TBLLProducts.GetDataSet(strWhere:string;Qry:Tadoquery);
Var Sqlstr:string;
Begin
  Sqlstr:='Select ProductCode,Name,CategoryID,Price,Weight,'+
  'Stock,Discontinued From Products';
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
Procedure TBLLProducts.GetDataSet(Top:integer;StrWhere,orderby:string;Qry:Tadoquery);
Var Sqlstr:string;
Begin
  Sqlstr:='Select ';
  If Top>0 then Sqlstr:=Sqlstr+'Top '+inttostr(Top);
  Sqlstr:=Sqlstr+' ProductCode,Name,CategoryID,Price,Weight,'+
  'Stock,Discontinued From Products';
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
Function TBLLProducts.DeleteList(Model:TmodelProducts):Boolean;
Var Sqlstr,strwhere:string;
Begin
Sqlstr:='Delete From Products';
StrWhere:='';
  with Model do begin
    If (Not ProductCode.IsNull) Then 
    StrWhere:=StrWhere+'(ProductCode='+ProductCode.ValueToString+')and';
    If (Not Name.IsNull) Then 
    StrWhere:=StrWhere+'(Name='+Name.ValueToString+')and';
    If (Not CategoryID.IsNull) Then 
    StrWhere:=StrWhere+'(CategoryID='+CategoryID.ValueToString+')and';
    If (Not Price.IsNull) Then 
    StrWhere:=StrWhere+'(Price='+Price.ValueToString+')and';
    If (Not Weight.IsNull) Then 
    StrWhere:=StrWhere+'(Weight='+Weight.ValueToString+')and';
    If (Not Stock.IsNull) Then 
    StrWhere:=StrWhere+'(Stock='+Stock.ValueToString+')and';
    If (Not Discontinued.IsNull) Then 
    StrWhere:=StrWhere+'(Discontinued='+Discontinued.ValueToString+')and';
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
Function TBLLProducts.DeleteListOr(Model:TmodelProducts):Boolean;
Var Sqlstr,strwhere:string;
Begin
Sqlstr:='Delete From Products';
StrWhere:='';
  with Model do begin
    If (Not ProductCode.IsNull) Then 
    StrWhere:=StrWhere+'(ProductCode='+ProductCode.ValueToString+')Or';
    If (Not Name.IsNull) Then 
    StrWhere:=StrWhere+'(Name='+Name.ValueToString+')Or';
    If (Not CategoryID.IsNull) Then 
    StrWhere:=StrWhere+'(CategoryID='+CategoryID.ValueToString+')Or';
    If (Not Price.IsNull) Then 
    StrWhere:=StrWhere+'(Price='+Price.ValueToString+')Or';
    If (Not Weight.IsNull) Then 
    StrWhere:=StrWhere+'(Weight='+Weight.ValueToString+')Or';
    If (Not Stock.IsNull) Then 
    StrWhere:=StrWhere+'(Stock='+Stock.ValueToString+')Or';
    If (Not Discontinued.IsNull) Then 
    StrWhere:=StrWhere+'(Discontinued='+Discontinued.ValueToString+')Or';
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
Function TBLLProducts.DeleteByWhere(StrWhere:string):Boolean;
Var Sqlstr:string;
Begin
  If Trim(StrWhere)='' then raise exception.Create('条件不能为空');
  Sqlstr:='Delete  From Products Where '+StrWhere;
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
