Unit BLL_2019Sales;

interface
Uses SysUtils,Classes,ADODB,DB,BaseModel,DZModel_2019Sales;
Const Tablename='2019Sales';
Type
TBLL_2019Sales=Class 
Private
 FadoConnection:TadoConnection;
 Fadoqry:TadoQuery;
 FautoClose:Boolean;
Public
  Constructor Create(constr:string);Overload;
  Constructor Create(con:TadoConnection);Overload;
  Destructor Destroy; override;
  Function Add(Value:TModel_2019Sales):boolean;
  Function Exists(Month:String):boolean;Overload;
  Function GetModel(Month:String):TModel_2019Sales;Overload;
  Function DeleteModel(Month:String):boolean;Overload;
  Function Update(Month:String;Value:TModel_2019Sales):boolean;Overload;
  Procedure GetDataSet(StrWhere:string;Qry:Tadoquery);Overload;
  Procedure GetDataSet(Top:integer;StrWhere,orderby:string;Qry:Tadoquery);Overload;
  Function DeleteList(Model:Tmodel_2019Sales):Boolean;//删除记录条件为and方式
  Function DeleteListOr(Model:Tmodel_2019Sales):Boolean;//删除记录条件为or方式
  Function DeleteByWhere(StrWhere:string):Boolean;//删除记录条件为or方式
End;

implementation

Constructor TBLL_2019Sales.Create(constr:string);
Begin
 self.FadoConnection:=TadoConnection.Create(nil);
 self.FadoConnection.LoginPrompt:=False;
 self.FadoConnection.KeepConnection:=True;
 self.FadoConnection.ConnectionString:=Constr;
 self.Fadoqry:=TadoQuery.Create(nil);
 self.Fadoqry.Connection:=FadoConnection;
 FautoClose:=true;
end;
Constructor TBLL_2019Sales.Create(con:TadoConnection);
Begin
 self.FadoConnection:=con;
 self.Fadoqry:=TadoQuery.Create(nil);
 self.Fadoqry.Connection:=FadoConnection;
end;
Destructor TBLL_2019Sales.Destroy;
Begin
  self.Fadoqry.free;
  if Self.FautoClose then FadoConnection.free;
  Inherited;
End;
Function TBLL_2019Sales.Add(Value:TModel_2019Sales):boolean;
Var Sqlstr,values:string;Valued:Boolean;
Begin
  Sqlstr:='Insert into [2019Sales](';
  values:='values(';
  Valued:=False;
  Result:=False;
  with value do begin
    If (Not Month.IsNull) and (Month.DType<>ftAutoInc) Then Begin
    Sqlstr:=Sqlstr+'Month,';
    Valued:=True;
    values:=values+Month.ValueToString+',';  end;
    If (Not Amount.IsNull) and (Amount.DType<>ftAutoInc) Then Begin
    Sqlstr:=Sqlstr+'Amount,';
    Valued:=True;
    values:=values+Amount.ValueToString+',';  end;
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
Function TBLL_2019Sales.Exists(Month:String):Boolean;
Var Sqlstr:string;
Begin
Sqlstr:='Select Month From [2019Sales] Where Month='+QuotedStr(Month);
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
Function TBLL_2019Sales.GetModel(Month:String):TModel_2019Sales;
Var Sqlstr:string;
Begin
  Result:=nil;
  Sqlstr:='Select Month,Amount From [2019Sales] Where Month='+QuotedStr(Month);
  try
  If FadoConnection.Connected=False then 
  FadoConnection.Connected:=True;
  Fadoqry.Close;
  Fadoqry.Sql.text:=Sqlstr;
  Fadoqry.Open;
  if Fadoqry.recordCount>0 then begin
     Result:=TModel_2019Sales.Create;
     Result.Month.Value:=Fadoqry.Fieldbyname('Month').Value;
     Result.Amount.Value:=Fadoqry.Fieldbyname('Amount').Value;
  end;
  Fadoqry.Close;
  except
  On e:exception do raise exception.Create(e.message);
  end;
End;
Function TBLL_2019Sales.DeleteModel(Month:String):Boolean;
Var Sqlstr:string;
Begin
Sqlstr:='Delete  From [2019Sales] Where Month='+QuotedStr(Month);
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
Function TBLL_2019Sales.Update(Month:String;Value:TModel_2019Sales):Boolean;
Var Sqlstr:string;
Begin
  Sqlstr:='Update [2019Sales] Set ';
  Sqlstr:=Sqlstr+  'Month='+Value.Month.ValueToString+','+
  'Amount='+Value.Amount.ValueToString+' Where Month='+QuotedStr(Month);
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
Procedure TBLL_2019Sales.GetDataSet(strWhere:string;Qry:Tadoquery);
Var Sqlstr:string;
Begin
  Sqlstr:='Select Month,Amount From [2019Sales]';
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
Procedure TBLL_2019Sales.GetDataSet(Top:integer;StrWhere,orderby:string;Qry:Tadoquery);
Var Sqlstr:string;
Begin
  Sqlstr:='Select ';
  If Top>0 then Sqlstr:=Sqlstr+'Top '+inttostr(Top);
  Sqlstr:=Sqlstr+' Month,Amount From [2019Sales]';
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
Function TBLL_2019Sales.DeleteList(Model:Tmodel_2019Sales):Boolean;
Var Sqlstr,strwhere:string;
Begin
Sqlstr:='Delete From [2019Sales]';
StrWhere:='';
  with Model do begin
    If (Not Month.IsNull) Then 
    StrWhere:=StrWhere+'(Month='+Month.ValueToString+')and';
    If (Not Amount.IsNull) Then 
    StrWhere:=StrWhere+'(Amount='+Amount.ValueToString+')and';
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
Function TBLL_2019Sales.DeleteListOr(Model:Tmodel_2019Sales):Boolean;
Var Sqlstr,strwhere:string;
Begin
Sqlstr:='Delete From [2019Sales]';
StrWhere:='';
  with Model do begin
    If (Not Month.IsNull) Then 
    StrWhere:=StrWhere+'(Month='+Month.ValueToString+')Or';
    If (Not Amount.IsNull) Then 
    StrWhere:=StrWhere+'(Amount='+Amount.ValueToString+')Or';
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
Function TBLL_2019Sales.DeleteByWhere(StrWhere:string):Boolean;
Var Sqlstr:string;
Begin
  If Trim(StrWhere)='' then raise exception.Create('条件不能为空');
  Sqlstr:='Delete  From [2019Sales] Where '+StrWhere;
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
