Unit BLLOrder_Details;

interface
Uses SysUtils,Classes,ADODB,DB,BaseModel,DZModelOrder_Details;
Const Tablename='Order Details';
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
  Function Exists(Order_ID:Integer):boolean;Overload;
  Function GetModel(Order_ID:Integer):TModelOrder_Details;Overload;
  Function DeleteModel(Order_ID:Integer):boolean;Overload;
  Function Update(Order_ID:Integer;Value:TModelOrder_Details):boolean;Overload;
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
  Sqlstr:='Insert into [Order Details](';
  values:='values(';
  Valued:=False;
  Result:=False;
  with value do begin
    If (Not Order_ID.IsNull) and (Order_ID.DType<>ftAutoInc) Then Begin
    Sqlstr:=Sqlstr+'[Order ID],';
    Valued:=True;
    values:=values+Order_ID.ValueToString+',';  end;
    If (Not Line_No.IsNull) and (Line_No.DType<>ftAutoInc) Then Begin
    Sqlstr:=Sqlstr+'[Line No],';
    Valued:=True;
    values:=values+Line_No.ValueToString+',';  end;
    If (Not Line_No_2.IsNull) and (Line_No_2.DType<>ftAutoInc) Then Begin
    Sqlstr:=Sqlstr+'Line_No,';
    Valued:=True;
    values:=values+Line_No_2.ValueToString+',';  end;
    If (Not Qty.IsNull) and (Qty.DType<>ftAutoInc) Then Begin
    Sqlstr:=Sqlstr+'Qty,';
    Valued:=True;
    values:=values+Qty.ValueToString+',';  end;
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
Function TBLLOrder_Details.Exists(Order_ID:Integer):Boolean;
Var Sqlstr:string;
Begin
Sqlstr:='Select [Order ID] From [Order Details] Where [Order ID]='+InttoStr(Order_ID);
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
Function TBLLOrder_Details.GetModel(Order_ID:Integer):TModelOrder_Details;
Var Sqlstr:string;
Begin
  Result:=nil;
  Sqlstr:='Select [Order ID],[Line No],Line_No,Qty From [Order Details] Where [Order ID]='+InttoStr(Order_ID);
  try
  If FadoConnection.Connected=False then 
  FadoConnection.Connected:=True;
  Fadoqry.Close;
  Fadoqry.Sql.text:=Sqlstr;
  Fadoqry.Open;
  if Fadoqry.recordCount>0 then begin
     Result:=TModelOrder_Details.Create;
     Result.Order_ID.Value:=Fadoqry.Fieldbyname('Order ID').Value;
     Result.Line_No.Value:=Fadoqry.Fieldbyname('Line No').Value;
     Result.Line_No_2.Value:=Fadoqry.Fieldbyname('Line_No').Value;
     Result.Qty.Value:=Fadoqry.Fieldbyname('Qty').Value;
  end;
  Fadoqry.Close;
  except
  On e:exception do raise exception.Create(e.message);
  end;
End;
Function TBLLOrder_Details.DeleteModel(Order_ID:Integer):Boolean;
Var Sqlstr:string;
Begin
Sqlstr:='Delete  From [Order Details] Where [Order ID]='+InttoStr(Order_ID);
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
Function TBLLOrder_Details.Update(Order_ID:Integer;Value:TModelOrder_Details):Boolean;
Var Sqlstr:string;
Begin
  Sqlstr:='Update [Order Details] Set ';
  Sqlstr:=Sqlstr+  '[Order ID]='+Value.Order_ID.ValueToString+','+
  '[Line No]='+Value.Line_No.ValueToString+','+
  'Line_No='+Value.Line_No_2.ValueToString+','+
  'Qty='+Value.Qty.ValueToString+' Where [Order ID]='+InttoStr(Order_ID);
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
  Sqlstr:='Select [Order ID],[Line No],Line_No,Qty From [Order Details]';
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
  Sqlstr:=Sqlstr+' [Order ID],[Line No],Line_No,Qty From [Order Details]';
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
Sqlstr:='Delete From [Order Details]';
StrWhere:='';
  with Model do begin
    If (Not Order_ID.IsNull) Then 
    StrWhere:=StrWhere+'([Order ID]='+Order_ID.ValueToString+')and';
    If (Not Line_No.IsNull) Then 
    StrWhere:=StrWhere+'([Line No]='+Line_No.ValueToString+')and';
    If (Not Line_No_2.IsNull) Then 
    StrWhere:=StrWhere+'(Line_No='+Line_No_2.ValueToString+')and';
    If (Not Qty.IsNull) Then 
    StrWhere:=StrWhere+'(Qty='+Qty.ValueToString+')and';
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
Sqlstr:='Delete From [Order Details]';
StrWhere:='';
  with Model do begin
    If (Not Order_ID.IsNull) Then 
    StrWhere:=StrWhere+'([Order ID]='+Order_ID.ValueToString+')Or';
    If (Not Line_No.IsNull) Then 
    StrWhere:=StrWhere+'([Line No]='+Line_No.ValueToString+')Or';
    If (Not Line_No_2.IsNull) Then 
    StrWhere:=StrWhere+'(Line_No='+Line_No_2.ValueToString+')Or';
    If (Not Qty.IsNull) Then 
    StrWhere:=StrWhere+'(Qty='+Qty.ValueToString+')Or';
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
  Sqlstr:='Delete  From [Order Details] Where '+StrWhere;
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
