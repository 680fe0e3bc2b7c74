Unit BLLBob_s__Notes_;

interface
Uses SysUtils,Classes,ADODB,DB,BaseModel,DZModelBob_s__Notes_;
Const Tablename='Bob''s [Notes]';
Type
TBLLBob_s__Notes_=Class 
Private
 FadoConnection:TadoConnection;
 Fadoqry:TadoQuery;
 FautoClose:Boolean;
Public
  Constructor Create(constr:string);Overload;
  Constructor Create(con:TadoConnection);Overload;
  Destructor Destroy; override;
  Function Add(Value:TModelBob_s__Notes_):boolean;
  Function Exists(ID:Integer):boolean;Overload;
  Function GetModel(ID:Integer):TModelBob_s__Notes_;Overload;
  Function DeleteModel(ID:Integer):boolean;Overload;
  Function Update(ID:Integer;Value:TModelBob_s__Notes_):boolean;Overload;
  Procedure GetDataSet(StrWhere:string;Qry:Tadoquery);Overload;
  Procedure GetDataSet(Top:integer;StrWhere,orderby:string;Qry:Tadoquery);Overload;
  Function DeleteList(Model:TmodelBob_s__Notes_):Boolean;//删除记录条件为and方式
  Function DeleteListOr(Model:TmodelBob_s__Notes_):Boolean;//删除记录条件为or方式
  Function DeleteByWhere(StrWhere:string):Boolean;//删除记录条件为or方式
End;

implementation

Constructor TBLLBob_s__Notes_.Create(constr:string);
Begin
 self.FadoConnection:=TadoConnection.Create(nil);
 self.FadoConnection.LoginPrompt:=False;
 self.FadoConnection.KeepConnection:=True;
 self.FadoConnection.ConnectionString:=Constr;
 self.Fadoqry:=TadoQuery.Create(nil);
 self.Fadoqry.Connection:=FadoConnection;
 FautoClose:=true;
end;
Constructor TBLLBob_s__Notes_.Create(con:TadoConnection);
Begin
 self.FadoConnection:=con;
 self.Fadoqry:=TadoQuery.Create(nil);
 self.Fadoqry.Connection:=FadoConnection;
end;
Destructor TBLLBob_s__Notes_.Destroy;
Begin
  self.Fadoqry.free;
  if Self.FautoClose then FadoConnection.free;
  Inherited;
End;
Function TBLLBob_s__Notes_.Add(Value:TModelBob_s__Notes_):boolean;
Var Sqlstr,values:string;Valued:Boolean;
Begin
  Sqlstr:='Insert into [Bob''s [Notes]]](';
  values:='values(';
  Valued:=False;
  Result:=False;
  with value do begin
    If (Not ID.IsNull) and (ID.DType<>ftAutoInc) Then Begin
    Sqlstr:=Sqlstr+'ID,';
    Valued:=True;
    values:=values+ID.ValueToString+',';  end;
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
Function TBLLBob_s__Notes_.Exists(ID:Integer):Boolean;
Var Sqlstr:string;
Begin
Sqlstr:='Select ID From [Bob''s [Notes]]] Where ID='+InttoStr(ID);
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
Function TBLLBob_s__Notes_.GetModel(ID:Integer):TModelBob_s__Notes_;
Var Sqlstr:string;
Begin
  Result:=nil;
  Sqlstr:='Select ID,Note From [Bob''s [Notes]]] Where ID='+InttoStr(ID);
  try
  If FadoConnection.Connected=False then 
  FadoConnection.Connected:=True;
  Fadoqry.Close;
  Fadoqry.Sql.text:=Sqlstr;
  Fadoqry.Open;
  if Fadoqry.recordCount>0 then begin
     Result:=TModelBob_s__Notes_.Create;
     Result.ID.Value:=Fadoqry.Fieldbyname('ID').Value;
     Result.Note.Value:=Fadoqry.Fieldbyname('Note').Value;
  end;
  Fadoqry.Close;
  except
  On e:exception do raise exception.Create(e.message);
  end;
End;
Function TBLLBob_s__Notes_.DeleteModel(ID:Integer):Boolean;
Var Sqlstr:string;
Begin
Sqlstr:='Delete  From [Bob''s [Notes]]] Where ID='+InttoStr(ID);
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
Function TBLLBob_s__Notes_.Update(ID:Integer;Value:TModelBob_s__Notes_):Boolean;
Var Sqlstr:string;
Begin
  Sqlstr:='Update [Bob''s [Notes]]] Set ';
  Sqlstr:=Sqlstr+  'Note='+Value.Note.ValueToString+' Where ID='+InttoStr(ID);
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
Procedure TBLLBob_s__Notes_.GetDataSet(strWhere:string;Qry:Tadoquery);
Var Sqlstr:string;
Begin
  Sqlstr:='Select ID,Note From [Bob''s [Notes]]]';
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
Procedure TBLLBob_s__Notes_.GetDataSet(Top:integer;StrWhere,orderby:string;Qry:Tadoquery);
Var Sqlstr:string;
Begin
  Sqlstr:='Select ';
  If Top>0 then Sqlstr:=Sqlstr+'Top '+inttostr(Top);
  Sqlstr:=Sqlstr+' ID,Note From [Bob''s [Notes]]]';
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
Function TBLLBob_s__Notes_.DeleteList(Model:TmodelBob_s__Notes_):Boolean;
Var Sqlstr,strwhere:string;
Begin
Sqlstr:='Delete From [Bob''s [Notes]]]';
StrWhere:='';
  with Model do begin
    If (Not ID.IsNull) Then 
    StrWhere:=StrWhere+'(ID='+ID.ValueToString+')and';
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
Function TBLLBob_s__Notes_.DeleteListOr(Model:TmodelBob_s__Notes_):Boolean;
Var Sqlstr,strwhere:string;
Begin
Sqlstr:='Delete From [Bob''s [Notes]]]';
StrWhere:='';
  with Model do begin
    If (Not ID.IsNull) Then 
    StrWhere:=StrWhere+'(ID='+ID.ValueToString+')Or';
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
Function TBLLBob_s__Notes_.DeleteByWhere(StrWhere:string):Boolean;
Var Sqlstr:string;
Begin
  If Trim(StrWhere)='' then raise exception.Create('条件不能为空');
  Sqlstr:='Delete  From [Bob''s [Notes]]] Where '+StrWhere;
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
