Unit BLLCategories;

interface
Uses SysUtils,Classes,ADODB,DB,BaseModel,DZModelCategories;
Const Tablename='Categories';
Type
TBLLCategories=Class 
Private
 FadoConnection:TadoConnection;
 Fadoqry:TadoQuery;
 FautoClose:Boolean;
Public
  Constructor Create(constr:string);Overload;
  Constructor Create(con:TadoConnection);Overload;
  Destructor Destroy; override;
  Function Add(Value:TModelCategories):boolean;
  Function Exists(CategoryID:Integer):boolean;Overload;
  Function GetModel(CategoryID:Integer):TModelCategories;Overload;
  Function DeleteModel(CategoryID:Integer):boolean;Overload;
  Function Update(CategoryID:Integer;Value:TModelCategories):boolean;Overload;
  Procedure GetDataSet(StrWhere:string;Qry:Tadoquery);Overload;
  Procedure GetDataSet(Top:integer;StrWhere,orderby:string;Qry:Tadoquery);Overload;
  Function DeleteList(Model:TmodelCategories):Boolean;//删除记录条件为and方式
  Function DeleteListOr(Model:TmodelCategories):Boolean;//删除记录条件为or方式
  Function DeleteByWhere(StrWhere:string):Boolean;//删除记录条件为or方式
End;

implementation

Constructor TBLLCategories.Create(constr:string);
Begin
 self.FadoConnection:=TadoConnection.Create(nil);
 self.FadoConnection.LoginPrompt:=False;
 self.FadoConnection.KeepConnection:=True;
 self.FadoConnection.ConnectionString:=Constr;
 self.Fadoqry:=TadoQuery.Create(nil);
 self.Fadoqry.Connection:=FadoConnection;
 FautoClose:=true;
end;
Constructor TBLLCategories.Create(con:TadoConnection);
Begin
 self.FadoConnection:=con;
 self.Fadoqry:=TadoQuery.Create(nil);
 self.Fadoqry.Connection:=FadoConnection;
end;
Destructor TBLLCategories.Destroy;
Begin
  self.Fadoqry.free;
  if Self.FautoClose then FadoConnection.free;
  Inherited;
End;
Function TBLLCategories.Add(Value:TModelCategories):boolean;
Var Sqlstr,values:string;Valued:Boolean;
Begin
  Sqlstr:='Insert into Categories(';
  values:='values(';
  Valued:=False;
  Result:=False;
  with value do begin
    If (Not CategoryID.IsNull) and (CategoryID.DType<>ftAutoInc) Then Begin
    Sqlstr:=Sqlstr+'CategoryID,';
    Valued:=True;
    values:=values+CategoryID.ValueToString+',';  end;
    If (Not Title.IsNull) and (Title.DType<>ftAutoInc) Then Begin
    Sqlstr:=Sqlstr+'Title,';
    Valued:=True;
    values:=values+Title.ValueToString+',';  end;
    If (Not ParentID.IsNull) and (ParentID.DType<>ftAutoInc) Then Begin
    Sqlstr:=Sqlstr+'ParentID,';
    Valued:=True;
    values:=values+ParentID.ValueToString+',';  end;
    If (Not SortOrder.IsNull) and (SortOrder.DType<>ftAutoInc) Then Begin
    Sqlstr:=Sqlstr+'SortOrder,';
    Valued:=True;
    values:=values+SortOrder.ValueToString+',';  end;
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
Function TBLLCategories.Exists(CategoryID:Integer):Boolean;
Var Sqlstr:string;
Begin
Sqlstr:='Select CategoryID From Categories Where CategoryID='+InttoStr(CategoryID);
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
Function TBLLCategories.GetModel(CategoryID:Integer):TModelCategories;
Var Sqlstr:string;
Begin
  Result:=nil;
  Sqlstr:='Select CategoryID,Title,ParentID,SortOrder From Categories Where CategoryID='+InttoStr(CategoryID);
  try
  If FadoConnection.Connected=False then 
  FadoConnection.Connected:=True;
  Fadoqry.Close;
  Fadoqry.Sql.text:=Sqlstr;
  Fadoqry.Open;
  if Fadoqry.recordCount>0 then begin
     Result:=TModelCategories.Create;
     Result.CategoryID.Value:=Fadoqry.Fieldbyname('CategoryID').Value;
     Result.Title.Value:=Fadoqry.Fieldbyname('Title').Value;
     Result.ParentID.Value:=Fadoqry.Fieldbyname('ParentID').Value;
     Result.SortOrder.Value:=Fadoqry.Fieldbyname('SortOrder').Value;
  end;
  Fadoqry.Close;
  except
  On e:exception do raise exception.Create(e.message);
  end;
End;
Function TBLLCategories.DeleteModel(CategoryID:Integer):Boolean;
Var Sqlstr:string;
Begin
Sqlstr:='Delete  From Categories Where CategoryID='+InttoStr(CategoryID);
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
Function TBLLCategories.Update(CategoryID:Integer;Value:TModelCategories):Boolean;
Var Sqlstr:string;
Begin
  Sqlstr:='Update Categories Set ';
  Sqlstr:=Sqlstr+  'Title='+Value.Title.ValueToString+','+
  'ParentID='+Value.ParentID.ValueToString+','+
  'SortOrder='+Value.SortOrder.ValueToString+' Where CategoryID='+InttoStr(CategoryID);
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
Procedure TBLLCategories.GetDataSet(strWhere:string;Qry:Tadoquery);
Var Sqlstr:string;
Begin
  Sqlstr:='Select CategoryID,Title,ParentID,SortOrder From Categories';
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
Procedure TBLLCategories.GetDataSet(Top:integer;StrWhere,orderby:string;Qry:Tadoquery);
Var Sqlstr:string;
Begin
  Sqlstr:='Select ';
  If Top>0 then Sqlstr:=Sqlstr+'Top '+inttostr(Top);
  Sqlstr:=Sqlstr+' CategoryID,Title,ParentID,SortOrder From Categories';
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
Function TBLLCategories.DeleteList(Model:TmodelCategories):Boolean;
Var Sqlstr,strwhere:string;
Begin
Sqlstr:='Delete From Categories';
StrWhere:='';
  with Model do begin
    If (Not CategoryID.IsNull) Then 
    StrWhere:=StrWhere+'(CategoryID='+CategoryID.ValueToString+')and';
    If (Not Title.IsNull) Then 
    StrWhere:=StrWhere+'(Title='+Title.ValueToString+')and';
    If (Not ParentID.IsNull) Then 
    StrWhere:=StrWhere+'(ParentID='+ParentID.ValueToString+')and';
    If (Not SortOrder.IsNull) Then 
    StrWhere:=StrWhere+'(SortOrder='+SortOrder.ValueToString+')and';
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
Function TBLLCategories.DeleteListOr(Model:TmodelCategories):Boolean;
Var Sqlstr,strwhere:string;
Begin
Sqlstr:='Delete From Categories';
StrWhere:='';
  with Model do begin
    If (Not CategoryID.IsNull) Then 
    StrWhere:=StrWhere+'(CategoryID='+CategoryID.ValueToString+')Or';
    If (Not Title.IsNull) Then 
    StrWhere:=StrWhere+'(Title='+Title.ValueToString+')Or';
    If (Not ParentID.IsNull) Then 
    StrWhere:=StrWhere+'(ParentID='+ParentID.ValueToString+')Or';
    If (Not SortOrder.IsNull) Then 
    StrWhere:=StrWhere+'(SortOrder='+SortOrder.ValueToString+')Or';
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
Function TBLLCategories.DeleteByWhere(StrWhere:string):Boolean;
Var Sqlstr:string;
Begin
  If Trim(StrWhere)='' then raise exception.Create('条件不能为空');
  Sqlstr:='Delete  From Categories Where '+StrWhere;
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
