Unit BLLLineItem;

interface
Uses SysUtils,Classes,ADODB,DB,BaseModel,DZModelLineItem;
Const Tablename='LineItem';
Type
TBLLLineItem=Class 
Private
 FadoConnection:TadoConnection;
 Fadoqry:TadoQuery;
 FautoClose:Boolean;
Public
  Constructor Create(constr:string);Overload;
  Constructor Create(con:TadoConnection);Overload;
  Destructor Destroy; override;
  Function Add(Value:TModelLineItem):boolean;
  Function Exists(ID:Integer):boolean;Overload;
  Function GetModel(ID:Integer):TModelLineItem;Overload;
  Function DeleteModel(ID:Integer):boolean;Overload;
  Function Update(ID:Integer;Value:TModelLineItem):boolean;Overload;
  Procedure GetDataSet(StrWhere:string;Qry:Tadoquery);Overload;
  Procedure GetDataSet(Top:integer;StrWhere,orderby:string;Qry:Tadoquery);Overload;
  Function DeleteList(Model:TmodelLineItem):Boolean;//删除记录条件为and方式
  Function DeleteListOr(Model:TmodelLineItem):Boolean;//删除记录条件为or方式
  Function DeleteByWhere(StrWhere:string):Boolean;//删除记录条件为or方式
End;

implementation

Constructor TBLLLineItem.Create(constr:string);
Begin
 self.FadoConnection:=TadoConnection.Create(nil);
 self.FadoConnection.LoginPrompt:=False;
 self.FadoConnection.KeepConnection:=True;
 self.FadoConnection.ConnectionString:=Constr;
 self.Fadoqry:=TadoQuery.Create(nil);
 self.Fadoqry.Connection:=FadoConnection;
 FautoClose:=true;
end;
Constructor TBLLLineItem.Create(con:TadoConnection);
Begin
 self.FadoConnection:=con;
 self.Fadoqry:=TadoQuery.Create(nil);
 self.Fadoqry.Connection:=FadoConnection;
end;
Destructor TBLLLineItem.Destroy;
Begin
  self.Fadoqry.free;
  if Self.FautoClose then FadoConnection.free;
  Inherited;
End;
Function TBLLLineItem.Add(Value:TModelLineItem):boolean;
Var Sqlstr,values:string;Valued:Boolean;
Begin
  Sqlstr:='Insert into LineItem(';
  values:='values(';
  Valued:=False;
  Result:=False;
  with value do begin
    If (Not ID.IsNull) and (ID.DType<>ftAutoInc) Then Begin
    Sqlstr:=Sqlstr+'ID,';
    Valued:=True;
    values:=values+ID.ValueToString+',';  end;
    If (Not Price.IsNull) and (Price.DType<>ftAutoInc) Then Begin
    Sqlstr:=Sqlstr+'Price,';
    Valued:=True;
    values:=values+Price.ValueToString+',';  end;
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
Function TBLLLineItem.Exists(ID:Integer):Boolean;
Var Sqlstr:string;
Begin
Sqlstr:='Select ID From LineItem Where ID='+InttoStr(ID);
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
Function TBLLLineItem.GetModel(ID:Integer):TModelLineItem;
Var Sqlstr:string;
Begin
  Result:=nil;
  Sqlstr:='Select ID,Price,Qty,LineTotal,RowVer From LineItem Where ID='+InttoStr(ID);
  try
  If FadoConnection.Connected=False then 
  FadoConnection.Connected:=True;
  Fadoqry.Close;
  Fadoqry.Sql.text:=Sqlstr;
  Fadoqry.Open;
  if Fadoqry.recordCount>0 then begin
     Result:=TModelLineItem.Create;
     Result.ID.Value:=Fadoqry.Fieldbyname('ID').Value;
     Result.Price.Value:=Fadoqry.Fieldbyname('Price').Value;
     Result.Qty.Value:=Fadoqry.Fieldbyname('Qty').Value;
     Result.LineTotal.Value:=Fadoqry.Fieldbyname('LineTotal').Value;
     Result.RowVer.Value:=Fadoqry.Fieldbyname('RowVer').Value;
  end;
  Fadoqry.Close;
  except
  On e:exception do raise exception.Create(e.message);
  end;
End;
Function TBLLLineItem.DeleteModel(ID:Integer):Boolean;
Var Sqlstr:string;
Begin
Sqlstr:='Delete  From LineItem Where ID='+InttoStr(ID);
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
Function TBLLLineItem.Update(ID:Integer;Value:TModelLineItem):Boolean;
Var Sqlstr:string;
Begin
  Sqlstr:='Update LineItem Set ';
  Sqlstr:=Sqlstr+  'Price='+Value.Price.ValueToString+','+
  'Qty='+Value.Qty.ValueToString+' Where ID='+InttoStr(ID);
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
Procedure TBLLLineItem.GetDataSet(strWhere:string;Qry:Tadoquery);
Var Sqlstr:string;
Begin
  Sqlstr:='Select ID,Price,Qty,LineTotal,RowVer From LineItem';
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
Procedure TBLLLineItem.GetDataSet(Top:integer;StrWhere,orderby:string;Qry:Tadoquery);
Var Sqlstr:string;
Begin
  Sqlstr:='Select ';
  If Top>0 then Sqlstr:=Sqlstr+'Top '+inttostr(Top);
  Sqlstr:=Sqlstr+' ID,Price,Qty,LineTotal,RowVer From LineItem';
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
Function TBLLLineItem.DeleteList(Model:TmodelLineItem):Boolean;
Var Sqlstr,strwhere:string;
Begin
Sqlstr:='Delete From LineItem';
StrWhere:='';
  with Model do begin
    If (Not ID.IsNull) Then 
    StrWhere:=StrWhere+'(ID='+ID.ValueToString+')and';
    If (Not Price.IsNull) Then 
    StrWhere:=StrWhere+'(Price='+Price.ValueToString+')and';
    If (Not Qty.IsNull) Then 
    StrWhere:=StrWhere+'(Qty='+Qty.ValueToString+')and';
    If (Not LineTotal.IsNull) Then 
    StrWhere:=StrWhere+'(LineTotal='+LineTotal.ValueToString+')and';
    If (Not RowVer.IsNull) Then 
    StrWhere:=StrWhere+'(RowVer='+RowVer.ValueToString+')and';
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
Function TBLLLineItem.DeleteListOr(Model:TmodelLineItem):Boolean;
Var Sqlstr,strwhere:string;
Begin
Sqlstr:='Delete From LineItem';
StrWhere:='';
  with Model do begin
    If (Not ID.IsNull) Then 
    StrWhere:=StrWhere+'(ID='+ID.ValueToString+')Or';
    If (Not Price.IsNull) Then 
    StrWhere:=StrWhere+'(Price='+Price.ValueToString+')Or';
    If (Not Qty.IsNull) Then 
    StrWhere:=StrWhere+'(Qty='+Qty.ValueToString+')Or';
    If (Not LineTotal.IsNull) Then 
    StrWhere:=StrWhere+'(LineTotal='+LineTotal.ValueToString+')Or';
    If (Not RowVer.IsNull) Then 
    StrWhere:=StrWhere+'(RowVer='+RowVer.ValueToString+')Or';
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
Function TBLLLineItem.DeleteByWhere(StrWhere:string):Boolean;
Var Sqlstr:string;
Begin
  If Trim(StrWhere)='' then raise exception.Create('条件不能为空');
  Sqlstr:='Delete  From LineItem Where '+StrWhere;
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
