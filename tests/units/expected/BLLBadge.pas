Unit BLLBadge;

interface
Uses SysUtils,Classes,ADODB,DB,BaseModel,DZModelBadge;
Const Tablename='Badge';
Type
TBLLBadge=Class 
Private
 FadoConnection:TadoConnection;
 Fadoqry:TadoQuery;
 FautoClose:Boolean;
Public
  Constructor Create(constr:string);Overload;
  Constructor Create(con:TadoConnection);Overload;
  Destructor Destroy; override;
  Function Add(Value:TModelBadge):boolean;
  Function Exists(Seq:Integer):boolean;Overload;
  Function GetModel(Seq:Integer):TModelBadge;Overload;
  Function DeleteModel(Seq:Integer):boolean;Overload;
  Function Update(Seq:Integer;Value:TModelBadge):boolean;Overload;
  Function Exists(Code:Variant):boolean;Overload;
  Function GetModel(Code:Variant):TModelBadge;Overload;
  Function DeleteModel(Code:Variant):boolean;Overload;
  Function Update(Code:Variant;Value:TModelBadge):boolean;Overload;
  Procedure GetDataSet(StrWhere:string;Qry:Tadoquery);Overload;
  Procedure GetDataSet(Top:integer;StrWhere,orderby:string;Qry:Tadoquery);Overload;
  Function DeleteList(Model:TmodelBadge):Boolean;//删除记录条件为and方式
  Function DeleteListOr(Model:TmodelBadge):Boolean;//删除记录条件为or方式
  Function DeleteByWhere(StrWhere:string):Boolean;//删除记录条件为or方式
End;

implementation

Constructor TBLLBadge.Create(constr:string);
Begin
 self.FadoConnection:=TadoConnection.Create(nil);
 self.FadoConnection.LoginPrompt:=False;
 self.FadoConnection.KeepConnection:=True;
 self.FadoConnection.ConnectionString:=Constr;
 self.Fadoqry:=TadoQuery.Create(nil);
 self.Fadoqry.Connection:=FadoConnection;
 FautoClose:=true;
end;
Constructor TBLLBadge.Create(con:TadoConnection);
Begin
 self.FadoConnection:=con;
 self.Fadoqry:=TadoQuery.Create(nil);
 self.Fadoqry.Connection:=FadoConnection;
end;
Destructor TBLLBadge.Destroy;
Begin
  self.Fadoqry.free;
  if Self.FautoClose then FadoConnection.free;
  Inherited;
End;
Function TBLLBadge.Add(Value:TModelBadge):boolean;
Var Sqlstr,values:string;Valued:Boolean;
Begin
  Sqlstr:='Insert into Badge(';
  values:='values(';
  Valued:=False;
  Result:=False;
  with value do begin
    If (Not Code.IsNull) and (Code.DType<>ftAutoInc) Then Begin
    Sqlstr:=Sqlstr+'Code,';
    Valued:=True;
    values:=values+Code.ValueToString+',';  end;
    If (Not Seq.IsNull) and (Seq.DType<>ftAutoInc) Then Begin
    Sqlstr:=Sqlstr+'Seq,';
    Valued:=True;
    values:=values+Seq.ValueToString+',';  end;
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
Function TBLLBadge.Exists(Seq:Integer):Boolean;
Var Sqlstr:string;
Begin
Sqlstr:='Select Seq From Badge Where Seq='+InttoStr(Seq);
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
Function TBLLBadge.GetModel(Seq:Integer):TModelBadge;
Var Sqlstr:string;
Begin
  Result:=nil;
  Sqlstr:='Select Code,Seq From Badge Where Seq='+InttoStr(Seq);
  try
  If FadoConnection.Connected=False then 
  FadoConnection.Connected:=True;
  Fadoqry.Close;
  Fadoqry.Sql.text:=Sqlstr;
  Fadoqry.Open;
  if Fadoqry.recordCount>0 then begin
     Result:=TModelBadge.Create;
     Result.Code.Value:=Fadoqry.Fieldbyname('Code').Value;
     Result.Seq.Value:=Fadoqry.Fieldbyname('Seq').Value;
  end;
  Fadoqry.Close;
  except
  On e:exception do raise exception.Create(e.message);
  end;
End;
Function TBLLBadge.DeleteModel(Seq:Integer):Boolean;
Var Sqlstr:string;
Begin
Sqlstr:='Delete  From Badge Where Seq='+InttoStr(Seq);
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
Function TBLLBadge.Update(Seq:Integer;Value:TModelBadge):Boolean;
Var Sqlstr:string;
Begin
  Sqlstr:='Update Badge Set ';
  Sqlstr:=Sqlstr+  'Code='+Value.Code.ValueToString+' Where Seq='+InttoStr(Seq);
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
Function TBLLBadge.Exists(Code:Variant):Boolean;
Var Sqlstr:string;
Begin
Sqlstr:='Select Code From Badge Where Code='+QuotedStr(Code);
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
Function TBLLBadge.GetModel(Code:Variant):TModelBadge;
Var Sqlstr:string;
Begin
  Result:=nil;
  Sqlstr:='Select Code,Seq From Badge Where Code='+QuotedStr(Code);
  try
  If FadoConnection.Connected=False then 
  FadoConnection.Connected:=True;
  Fadoqry.Close;
  Fadoqry.Sql.text:=Sqlstr;
  Fadoqry.Open;
  if Fadoqry.recordCount>0 then begin
     Result:=TModelBadge.Create;
     Result.Code.Value:=Fadoqry.Fieldbyname('Code').Value;
     Result.Seq.Value:=Fadoqry.Fieldbyname('Seq').Value;
  end;
  Fadoqry.Close;
  except
  On e:exception do raise exception.Create(e.message);
  end;
End;
Function TBLLBadge.DeleteModel(Code:Variant):Boolean;
Var Sqlstr:string;
Begin
Sqlstr:='Delete  From Badge Where Code='+QuotedStr(Code);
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
Function TBLLBadge.Update(Code:Variant;Value:TModelBadge):Boolean;
Var Sqlstr:string;
Begin
  Sqlstr:='Update Badge Set ';
  Sqlstr:=Sqlstr+  'Code='+Value.Code.ValueToString+' Where Code='+QuotedStr(Code);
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
Procedure TBLLBadge.GetDataSet(strWhere:string;Qry:Tadoquery);
Var Sqlstr:string;
Begin
  Sqlstr:='Select Code,Seq From Badge';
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
Procedure TBLLBadge.GetDataSet(Top:integer;StrWhere,orderby:string;Qry:Tadoquery);
Var Sqlstr:string;
Begin
  Sqlstr:='Select ';
  If Top>0 then Sqlstr:=Sqlstr+'Top '+inttostr(Top);
  Sqlstr:=Sqlstr+' Code,Seq From Badge';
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
Function TBLLBadge.DeleteList(Model:TmodelBadge):Boolean;
Var Sqlstr,strwhere:string;
Begin
Sqlstr:='Delete From Badge';
StrWhere:='';
  with Model do begin
    If (Not Code.IsNull) Then 
    StrWhere:=StrWhere+'(Code='+Code.ValueToString+')and';
    If (Not Seq.IsNull) Then 
    StrWhere:=StrWhere+'(Seq='+Seq.ValueToString+')and';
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
Function TBLLBadge.DeleteListOr(Model:TmodelBadge):Boolean;
Var Sqlstr,strwhere:string;
Begin
Sqlstr:='Delete From Badge';
StrWhere:='';
  with Model do begin
    If (Not Code.IsNull) Then 
    StrWhere:=StrWhere+'(Code='+Code.ValueToString+')Or';
    If (Not Seq.IsNull) Then 
    StrWhere:=StrWhere+'(Seq='+Seq.ValueToString+')Or';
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
Function TBLLBadge.DeleteByWhere(StrWhere:string):Boolean;
Var Sqlstr:string;
Begin
  If Trim(StrWhere)='' then raise exception.Create('条件不能为空');
  Sqlstr:='Delete  From Badge Where '+StrWhere;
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
