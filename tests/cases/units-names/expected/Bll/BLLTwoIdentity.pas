Unit BLLTwoIdentity;

interface
Uses SysUtils,Classes,ADODB,DB,BaseModel,DZModelTwoIdentity;
Const Tablename='TwoIdentity';
Type
TBLLTwoIdentity=Class 
Private
 FadoConnection:TadoConnection;
 Fadoqry:TadoQuery;
 FautoClose:Boolean;
Public
  Constructor Create(constr:string);Overload;
  Constructor Create(con:TadoConnection);Overload;
  Destructor Destroy; override;
  Function Add(Value:TModelTwoIdentity):boolean;
  Function Exists(ID:Integer):boolean;Overload;
  Function GetModel(ID:Integer):TModelTwoIdentity;Overload;
  Function DeleteModel(ID:Integer):boolean;Overload;
  Function Update(ID:Integer;Value:TModelTwoIdentity):boolean;Overload;
  Function ExistsByRowID(RowID:Integer):boolean;Overload;
  Function GetModelByRowID(RowID:Integer):TModelTwoIdentity;Overload;
  Function DeleteModelByRowID(RowID:Integer):boolean;Overload;
  Function UpdateByRowID(RowID:Integer;Value:TModelTwoIdentity):boolean;Overload;
  Procedure GetDataSet(StrWhere:string;Qry:Tadoquery);Overload;
  Procedure GetDataSet(Top:integer;StrWhere,orderby:string;Qry:Tadoquery);Overload;
  Function DeleteList(Model:TmodelTwoIdentity):Boolean;//删除记录条件为and方式
  Function DeleteListOr(Model:TmodelTwoIdentity):Boolean;//删除记录条件为or方式
  Function DeleteByWhere(StrWhere:string):Boolean;//删除记录条件为or方式
End;

implementation

Constructor TBLLTwoIdentity.Create(constr:string);
Begin
 self.FadoConnection:=TadoConnection.Create(nil);
 self.FadoConnection.LoginPrompt:=False;
 self.FadoConnection.KeepConnection:=True;
 self.FadoConnection.ConnectionString:=Constr;
 self.Fadoqry:=TadoQuery.Create(nil);
 self.Fadoqry.Connection:=FadoConnection;
 FautoClose:=true;
end;
Constructor TBLLTwoIdentity.Create(con:TadoConnection);
Begin
 self.FadoConnection:=con;
 self.Fadoqry:=TadoQuery.Create(nil);
 self.Fadoqry.Connection:=FadoConnection;
end;
Destructor TBLLTwoIdentity.Destroy;
Begin
  self.Fadoqry.free;
  if Self.FautoClose then FadoConnection.free;
  Inherited;
End;
Function TBLLTwoIdentity.Add(Value:TModelTwoIdentity):boolean;
Var Sqlstr,values:string;Valued:Boolean;
Begin
  Sqlstr:='Insert into TwoIdentity(';
  values:='values(';
  Valued:=False;
  Result:=False;
  with value do begin
    If (Not ID.IsNull) and (ID.DType<>ftAutoInc) Then Begin
    Sqlstr:=Sqlstr+'ID,';
    Valued:=True;
    values:=values+ID.ValueToString+',';  end;
    If (Not RowID.IsNull) and (RowID.DType<>ftAutoInc) Then Begin
    Sqlstr:=Sqlstr+'RowID,';
    Valued:=True;
    values:=values+RowID.ValueToString+',';  end;
    If (Not Note.IsNull) and (Note.DType<>ftAutoInc) Then Begin
    Sqlstr:=Sqlstr+'Note,';
    Valued:=True;
    values:=values+Note.ValueToString+',';  end;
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
Function TBLLTwoIdentity.Exists(ID:Integer):Boolean;
Var Sqlstr:string;
Begin
Sqlstr:='Select ID From TwoIdentity Where ID='+InttoStr(ID);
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
Function TBLLTwoIdentity.GetModel(ID:Integer):TModelTwoIdentity;
Var Sqlstr:string;
Begin
  Result:=nil;
  Sqlstr:='Select ID,RowID,Note From TwoIdentity Where ID='+InttoStr(ID);
  try
  If FadoConnection.Connected=False then 
  FadoConnection.Connected:=True;
  Fadoqry.Close;
  Fadoqry.Sql.text:=Sqlstr;
  Fadoqry.Open;
  if Fadoqry.recordCount>0 then begin
     Result:=TModelTwoIdentity.Create;
     Result.ID.Value:=Fadoqry.Fieldbyname('ID').Value;
     Result.RowID.Value:=Fadoqry.Fieldbyname('RowID').Value;
     Result.Note.Value:=Fadoqry.Fieldbyname('Note').Value;
  end;
  Fadoqry.Close;
  except
  On e:exception do raise exception.Create(e.message);
  end;
End;
Function TBLLTwoIdentity.DeleteModel(ID:Integer):Boolean;
Var Sqlstr:string;
Begin
Sqlstr:='Delete  From TwoIdentity Where ID='+InttoStr(ID);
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
Function TBLLTwoIdentity.Update(ID:Integer;Value:TModelTwoIdentity):Boolean;
Var Sqlstr:string;
Begin
  Sqlstr:='Update TwoIdentity Set ';
  Sqlstr:=Sqlstr+  'ID='+Value.ID.ValueToString+','+
  'Note='+Value.Note.ValueToString+' Where ID='+InttoStr(ID);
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
Function TBLLTwoIdentity.ExistsByRowID(RowID:Integer):Boolean;
Var Sqlstr:string;
Begin
Sqlstr:='Select RowID From TwoIdentity Where RowID='+InttoStr(RowID);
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
Function TBLLTwoIdentity.GetModelByRowID(RowID:Integer):TModelTwoIdentity;
Var Sqlstr:string;
Begin
  Result:=nil;
  Sqlstr:='Select ID,RowID,Note From TwoIdentity Where RowID='+InttoStr(RowID);
  try
  If FadoConnection.Connected=False then 
  FadoConnection.Connected:=True;
  Fadoqry.Close;
  Fadoqry.Sql.text:=Sqlstr;
  Fadoqry.Open;
  if Fadoqry.recordCount>0 then begin
     Result:=TModelTwoIdentity.Create;
     Result.ID.Value:=Fadoqry.Fieldbyname('ID').Value;
     Result.RowID.Value:=Fadoqry.Fieldbyname('RowID').Value;
     Result.Note.Value:=Fadoqry.Fieldbyname('Note').Value;
  end;
  Fadoqry.Close;
  except
  On e:exception do raise exception.Create(e.message);
  end;
End;
Function TBLLTwoIdentity.DeleteModelByRowID(RowID:Integer):Boolean;
Var Sqlstr:string;
Begin
Sqlstr:='Delete  From TwoIdentity Where RowID='+InttoStr(RowID);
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
Function TBLLTwoIdentity.UpdateByRowID(RowID:Integer;Value:TModelTwoIdentity):Boolean;
Var Sqlstr:string;
Begin
  Sqlstr:='Update TwoIdentity Set ';
  Sqlstr:=Sqlstr+  'ID='+Value.ID.ValueToString+','+
  'Note='+Value.Note.ValueToString+' Where RowID='+InttoStr(RowID);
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
Procedure TBLLTwoIdentity.GetDataSet(strWhere:string;Qry:Tadoquery);
Var Sqlstr:string;
Begin
  Sqlstr:='Select ID,RowID,Note From TwoIdentity';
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
Procedure TBLLTwoIdentity.GetDataSet(Top:integer;StrWhere,orderby:string;Qry:Tadoquery);
Var Sqlstr:string;
Begin
  Sqlstr:='Select ';
  If Top>0 then Sqlstr:=Sqlstr+'Top '+inttostr(Top);
  Sqlstr:=Sqlstr+' ID,RowID,Note From TwoIdentity';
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
Function TBLLTwoIdentity.DeleteList(Model:TmodelTwoIdentity):Boolean;
Var Sqlstr,strwhere:string;
Begin
Sqlstr:='Delete From TwoIdentity';
StrWhere:='';
  with Model do begin
    If (Not ID.IsNull) Then 
    StrWhere:=StrWhere+'(ID='+ID.ValueToString+')and';
    If (Not RowID.IsNull) Then 
    StrWhere:=StrWhere+'(RowID='+RowID.ValueToString+')and';
    If (Not Note.IsNull) Then 
    StrWhere:=StrWhere+'(Note='+Note.ValueToString+')and';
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
Function TBLLTwoIdentity.DeleteListOr(Model:TmodelTwoIdentity):Boolean;
Var Sqlstr,strwhere:string;
Begin
Sqlstr:='Delete From TwoIdentity';
StrWhere:='';
  with Model do begin
    If (Not ID.IsNull) Then 
    StrWhere:=StrWhere+'(ID='+ID.ValueToString+')Or';
    If (Not RowID.IsNull) Then 
    StrWhere:=StrWhere+'(RowID='+RowID.ValueToString+')Or';
    If (Not Note.IsNull) Then 
    StrWhere:=StrWhere+'(Note='+Note.ValueToString+')Or';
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
Function TBLLTwoIdentity.DeleteByWhere(StrWhere:string):Boolean;
Var Sqlstr:string;
Begin
  If Trim(StrWhere)='' then raise exception.Create('条件不能为空');
  Sqlstr:='Delete  From TwoIdentity Where '+StrWhere;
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
