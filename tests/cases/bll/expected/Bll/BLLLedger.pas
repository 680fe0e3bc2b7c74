Unit BLLLedger;

interface
Uses SysUtils,Classes,ADODB,DB,BaseModel,DZModelLedger;
Const Tablename='Ledger';
Type
TBLLLedger=Class 
Private
 FadoConnection:TadoConnection;
 Fadoqry:TadoQuery;
 FautoClose:Boolean;
Public
  Constructor Create(constr:string);Overload;
  Constructor Create(con:TadoConnection);Overload;
  Destructor Destroy; override;
  Function Add(Value:TModelLedger):boolean;
  Function Exists(EntryNo:Int64):boolean;Overload;
  Function GetModel(EntryNo:Int64):TModelLedger;Overload;
  Function DeleteModel(EntryNo:Int64):boolean;Overload;
  Function Update(EntryNo:Int64;Value:TModelLedger):boolean;Overload;
  Procedure GetDataSet(StrWhere:string;Qry:Tadoquery);Overload;
  Procedure GetDataSet(Top:integer;StrWhere,orderby:string;Qry:Tadoquery);Overload;
  Function DeleteList(Model:TmodelLedger):Boolean;//删除记录条件为and方式
  Function DeleteListOr(Model:TmodelLedger):Boolean;//删除记录条件为or方式
  Function DeleteByWhere(StrWhere:string):Boolean;//删除记录条件为or方式
End;

implementation

Constructor TBLLLedger.Create(constr:string);
Begin
 self.FadoConnection:=TadoConnection.Create(nil);
 self.FadoConnection.LoginPrompt:=False;
 self.FadoConnection.KeepConnection:=True;
 self.FadoConnection.ConnectionString:=Constr;
 self.Fadoqry:=TadoQuery.Create(nil);
 self.Fadoqry.Connection:=FadoConnection;
 FautoClose:=true;
end;
Constructor TBLLLedger.Create(con:TadoConnection);
Begin
 self.FadoConnection:=con;
 self.Fadoqry:=TadoQuery.Create(nil);
 self.Fadoqry.Connection:=FadoConnection;
end;
Destructor TBLLLedger.Destroy;
Begin
  self.Fadoqry.free;
  if Self.FautoClose then FadoConnection.free;
  Inherited;
End;
Function TBLLLedger.Add(Value:TModelLedger):boolean;
Var Sqlstr,values:string;Valued:Boolean;
Begin
  Sqlstr:='Insert into Ledger(';
  values:='values(';
  Valued:=False;
  Result:=False;
  with value do begin
    If (Not EntryNo.IsNull) and (EntryNo.DType<>ftAutoInc) Then Begin
    Sqlstr:=Sqlstr+'EntryNo,';
    Valued:=True;
    values:=values+EntryNo.ValueToString+',';  end;
    If (Not Account.IsNull) and (Account.DType<>ftAutoInc) Then Begin
    Sqlstr:=Sqlstr+'Account,';
    Valued:=True;
    values:=values+Account.ValueToString+',';  end;
    If (Not Debit.IsNull) and (Debit.DType<>ftAutoInc) Then Begin
    Sqlstr:=Sqlstr+'Debit,';
    Valued:=True;
    values:=values+Debit.ValueToString+',';  end;
    If (Not Credit.IsNull) and (Credit.DType<>ftAutoInc) Then Begin
    Sqlstr:=Sqlstr+'Credit,';
    Valued:=True;
    values:=values+Credit.ValueToString+',';  end;
    If (Not Booked.IsNull) and (Booked.DType<>ftAutoInc) Then Begin
    Sqlstr:=Sqlstr+'Booked,';
    Valued:=True;
    values:=values+Booked.ValueToString+',';  end;
    If (Not Memo.IsNull) and (Memo.DType<>ftAutoInc) Then Begin
    Sqlstr:=Sqlstr+'Memo,';
    Valued:=True;
    values:=values+Memo.ValueToString+',';  end;
    If (Not Ref.IsNull) and (Ref.DType<>ftAutoInc) Then Begin
    Sqlstr:=Sqlstr+'Ref,';
    Valued:=True;
    values:=values+Ref.ValueToString+',';  end;
    If (Not Rate.IsNull) and (Rate.DType<>ftAutoInc) Then Begin
    Sqlstr:=Sqlstr+'Rate,';
    Valued:=True;
    values:=values+Rate.ValueToString+',';  end;
    If (Not Qty.IsNull) and (Qty.DType<>ftAutoInc) Then Begin
    Sqlstr:=Sqlstr+'Qty,';
    Valued:=True;
    values:=values+Qty.ValueToString+',';  end;
    If (Not Posted.IsNull) and (Posted.DType<>ftAutoInc) Then Begin
    Sqlstr:=Sqlstr+'Posted,';
    Valued:=True;
    values:=values+Posted.ValueToString+',';  end;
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
Function TBLLLedger.Exists(EntryNo:Int64):Boolean;
Var Sqlstr:string;
Begin
Sqlstr:='Select EntryNo From Ledger Where EntryNo='+IntToStr(EntryNo);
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
Function TBLLLedger.GetModel(EntryNo:Int64):TModelLedger;
Var Sqlstr:string;
Begin
  Result:=nil;
  Sqlstr:='Select EntryNo,Account,Debit,Credit,Booked,'+
  'Memo,Ref,Rate,Qty,Posted From Ledger Where EntryNo='+IntToStr(EntryNo);
  try
  If FadoConnection.Connected=False then 
  FadoConnection.Connected:=True;
  Fadoqry.Close;
  Fadoqry.Sql.text:=Sqlstr;
  Fadoqry.Open;
  if Fadoqry.recordCount>0 then begin
     Result:=TModelLedger.Create;
     Result.EntryNo.Value:=Fadoqry.Fieldbyname('EntryNo').Value;
     Result.Account.Value:=Fadoqry.Fieldbyname('Account').Value;
     Result.Debit.Value:=Fadoqry.Fieldbyname('Debit').Value;
     Result.Credit.Value:=Fadoqry.Fieldbyname('Credit').Value;
     Result.Booked.Value:=Fadoqry.Fieldbyname('Booked').Value;
     Result.Memo.Value:=Fadoqry.Fieldbyname('Memo').Value;
     Result.Ref.Value:=Fadoqry.Fieldbyname('Ref').Value;
     Result.Rate.Value:=Fadoqry.Fieldbyname('Rate').Value;
     Result.Qty.Value:=Fadoqry.Fieldbyname('Qty').Value;
     Result.Posted.Value:=Fadoqry.Fieldbyname('Posted').Value;
  end;
  Fadoqry.Close;
  except
  On e:exception do raise exception.Create(e.message);
  end;
End;
Function TBLLLedger.DeleteModel(EntryNo:Int64):Boolean;
Var Sqlstr:string;
Begin
Sqlstr:='Delete  From Ledger Where EntryNo='+IntToStr(EntryNo);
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
Function TBLLLedger.Update(EntryNo:Int64;Value:TModelLedger):Boolean;
Var Sqlstr:string;
Begin
  Sqlstr:='Update Ledger Set ';
  Sqlstr:=Sqlstr+  'EntryNo='+Value.EntryNo.ValueToString+','+
  'Account='+Value.Account.ValueToString+','+
  'Debit='+Value.Debit.ValueToString+','+
  'Credit='+Value.Credit.ValueToString+','+
  'Booked='+Value.Booked.ValueToString+','+
  'Memo='+Value.Memo.ValueToString+','+
  'Ref='+Value.Ref.ValueToString+','+
  'Rate='+Value.Rate.ValueToString+','+
  'Qty='+Value.Qty.ValueToString+','+
  'Posted='+Value.Posted.ValueToString+' Where EntryNo='+IntToStr(EntryNo);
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
Procedure TBLLLedger.GetDataSet(strWhere:string;Qry:Tadoquery);
Var Sqlstr:string;
Begin
  Sqlstr:='Select EntryNo,Account,Debit,Credit,Booked,'+
  'Memo,Ref,Rate,Qty,Posted From Ledger';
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
Procedure TBLLLedger.GetDataSet(Top:integer;StrWhere,orderby:string;Qry:Tadoquery);
Var Sqlstr:string;
Begin
  Sqlstr:='Select ';
  If Top>0 then Sqlstr:=Sqlstr+'Top '+inttostr(Top);
  Sqlstr:=Sqlstr+' EntryNo,Account,Debit,Credit,Booked,'+
  'Memo,Ref,Rate,Qty,Posted From Ledger';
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
Function TBLLLedger.DeleteList(Model:TmodelLedger):Boolean;
Var Sqlstr,strwhere:string;
Begin
Sqlstr:='Delete From Ledger';
StrWhere:='';
  with Model do begin
    If (Not EntryNo.IsNull) Then 
    StrWhere:=StrWhere+'(EntryNo='+EntryNo.ValueToString+')and';
    If (Not Account.IsNull) Then 
    StrWhere:=StrWhere+'(Account='+Account.ValueToString+')and';
    If (Not Debit.IsNull) Then 
    StrWhere:=StrWhere+'(Debit='+Debit.ValueToString+')and';
    If (Not Credit.IsNull) Then 
    StrWhere:=StrWhere+'(Credit='+Credit.ValueToString+')and';
    If (Not Booked.IsNull) Then 
    StrWhere:=StrWhere+'(Booked='+Booked.ValueToString+')and';
    If (Not Memo.IsNull) Then 
    StrWhere:=StrWhere+'(Memo='+Memo.ValueToString+')and';
    If (Not Ref.IsNull) Then 
    StrWhere:=StrWhere+'(Ref='+Ref.ValueToString+')and';
    If (Not Rate.IsNull) Then 
    StrWhere:=StrWhere+'(Rate='+Rate.ValueToString+')and';
    If (Not Qty.IsNull) Then 
    StrWhere:=StrWhere+'(Qty='+Qty.ValueToString+')and';
    If (Not Posted.IsNull) Then 
    StrWhere:=StrWhere+'(Posted='+Posted.ValueToString+')and';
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
Function TBLLLedger.DeleteListOr(Model:TmodelLedger):Boolean;
Var Sqlstr,strwhere:string;
Begin
Sqlstr:='Delete From Ledger';
StrWhere:='';
  with Model do begin
    If (Not EntryNo.IsNull) Then 
    StrWhere:=StrWhere+'(EntryNo='+EntryNo.ValueToString+')Or';
    If (Not Account.IsNull) Then 
    StrWhere:=StrWhere+'(Account='+Account.ValueToString+')Or';
    If (Not Debit.IsNull) Then 
    StrWhere:=StrWhere+'(Debit='+Debit.ValueToString+')Or';
    If (Not Credit.IsNull) Then 
    StrWhere:=StrWhere+'(Credit='+Credit.ValueToString+')Or';
    If (Not Booked.IsNull) Then 
    StrWhere:=StrWhere+'(Booked='+Booked.ValueToString+')Or';
    If (Not Memo.IsNull) Then 
    StrWhere:=StrWhere+'(Memo='+Memo.ValueToString+')Or';
    If (Not Ref.IsNull) Then 
    StrWhere:=StrWhere+'(Ref='+Ref.ValueToString+')Or';
    If (Not Rate.IsNull) Then 
    StrWhere:=StrWhere+'(Rate='+Rate.ValueToString+')Or';
    If (Not Qty.IsNull) Then 
    StrWhere:=StrWhere+'(Qty='+Qty.ValueToString+')Or';
    If (Not Posted.IsNull) Then 
    StrWhere:=StrWhere+'(Posted='+Posted.ValueToString+')Or';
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
Function TBLLLedger.DeleteByWhere(StrWhere:string):Boolean;
Var Sqlstr:string;
Begin
  If Trim(StrWhere)='' then raise exception.Create('条件不能为空');
  Sqlstr:='Delete  From Ledger Where '+StrWhere;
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
