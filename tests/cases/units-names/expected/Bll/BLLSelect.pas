Unit BLLSelect;

interface
Uses SysUtils,Classes,ADODB,DB,BaseModel,DZModelSelect;
Const Tablename='Select';
Type
TBLLSelect=Class 
Private
 FadoConnection:TadoConnection;
 Fadoqry:TadoQuery;
 FautoClose:Boolean;
Public
  Constructor Create(constr:string);Overload;
  Constructor Create(con:TadoConnection);Overload;
  Destructor Destroy; override;
  Function Add(Value:TModelSelect):boolean;
  Function Exists(&End:Integer):boolean;Overload;
  Function GetModel(&End:Integer):TModelSelect;Overload;
  Function DeleteModel(&End:Integer):boolean;Overload;
  Function Update(&End:Integer;Value:TModelSelect):boolean;Overload;
  Procedure GetDataSet(StrWhere:string;Qry:Tadoquery);Overload;
  Procedure GetDataSet(Top:integer;StrWhere,orderby:string;Qry:Tadoquery);Overload;
  Function DeleteList(Model:TmodelSelect):Boolean;//删除记录条件为and方式
  Function DeleteListOr(Model:TmodelSelect):Boolean;//删除记录条件为or方式
  Function DeleteByWhere(StrWhere:string):Boolean;//删除记录条件为or方式
End;

implementation

Constructor TBLLSelect.Create(constr:string);
Begin
 self.FadoConnection:=TadoConnection.Create(nil);
 self.FadoConnection.LoginPrompt:=False;
 self.FadoConnection.KeepConnection:=True;
 self.FadoConnection.ConnectionString:=Constr;
 self.Fadoqry:=TadoQuery.Create(nil);
 self.Fadoqry.Connection:=FadoConnection;
 FautoClose:=true;
end;
Constructor TBLLSelect.Create(con:TadoConnection);
Begin
 self.FadoConnection:=con;
 self.Fadoqry:=TadoQuery.Create(nil);
 self.Fadoqry.Connection:=FadoConnection;
end;
Destructor TBLLSelect.Destroy;
Begin
  self.Fadoqry.free;
  if Self.FautoClose then FadoConnection.free;
  Inherited;
End;
Function TBLLSelect.Add(Value:TModelSelect):boolean;
Var Sqlstr,values:string;Valued:Boolean;
Begin
  Sqlstr:='Insert into [Select](';
  values:='values(';
  Valued:=False;
  Result:=False;
  with value do begin
    If (Not &End.IsNull) and (&End.DType<>ftAutoInc) Then Begin
    Sqlstr:=Sqlstr+'[End],';
    Valued:=True;
    values:=values+&End.ValueToString+',';  end;
    If (Not &type.IsNull) and (&type.DType<>ftAutoInc) Then Begin
    Sqlstr:=Sqlstr+'type,';
    Valued:=True;
    values:=values+&type.ValueToString+',';  end;
    If (Not &Object.IsNull) and (&Object.DType<>ftAutoInc) Then Begin
    Sqlstr:=Sqlstr+'Object,';
    Valued:=True;
    values:=values+&Object.ValueToString+',';  end;
    If (Not &Class.IsNull) and (&Class.DType<>ftAutoInc) Then Begin
    Sqlstr:=Sqlstr+'Class,';
    Valued:=True;
    values:=values+&Class.ValueToString+',';  end;
    If (Not Database_Version.IsNull) and (Database_Version.DType<>ftAutoInc) Then Begin
    Sqlstr:=Sqlstr+'[Database Version],';
    Valued:=True;
    values:=values+Database_Version.ValueToString+',';  end;
    If (Not Value_2.IsNull) and (Value_2.DType<>ftAutoInc) Then Begin
    Sqlstr:=Sqlstr+'Value,';
    Valued:=True;
    values:=values+Value_2.ValueToString+',';  end;
    If (Not Create_2.IsNull) and (Create_2.DType<>ftAutoInc) Then Begin
    Sqlstr:=Sqlstr+'[Create],';
    Valued:=True;
    values:=values+Create_2.ValueToString+',';  end;
    If (Not Sqlstr_2.IsNull) and (Sqlstr_2.DType<>ftAutoInc) Then Begin
    Sqlstr:=Sqlstr+'Sqlstr,';
    Valued:=True;
    values:=values+Sqlstr_2.ValueToString+',';  end;
    If (Not Name.IsNull) and (Name.DType<>ftAutoInc) Then Begin
    Sqlstr:=Sqlstr+'Name,';
    Valued:=True;
    values:=values+Name.ValueToString+',';  end;
    If (Not NAME_2.IsNull) and (NAME_2.DType<>ftAutoInc) Then Begin
    Sqlstr:=Sqlstr+'NAME,';
    Valued:=True;
    values:=values+NAME_2.ValueToString+',';  end;
    If (Not Schema.IsNull) and (Schema.DType<>ftAutoInc) Then Begin
    Sqlstr:=Sqlstr+'[Schema],';
    Valued:=True;
    values:=values+Schema.ValueToString+',';  end;
    If (Not RowCount.IsNull) and (RowCount.DType<>ftAutoInc) Then Begin
    Sqlstr:=Sqlstr+'[RowCount],';
    Valued:=True;
    values:=values+RowCount.ValueToString+',';  end;
    If (Not O_Brien.IsNull) and (O_Brien.DType<>ftAutoInc) Then Begin
    Sqlstr:=Sqlstr+'[O''Brien],';
    Valued:=True;
    values:=values+O_Brien.ValueToString+',';  end;
    If (Not a_b.IsNull) and (a_b.DType<>ftAutoInc) Then Begin
    Sqlstr:=Sqlstr+'[a]]b],';
    Valued:=True;
    values:=values+a_b.ValueToString+',';  end;
    If (Not Delete_2.IsNull) and (Delete_2.DType<>ftAutoInc) Then Begin
    Sqlstr:=Sqlstr+'[Delete],';
    Valued:=True;
    values:=values+Delete_2.ValueToString+',';  end;
    If (Not ftAutoInc_2.IsNull) and (ftAutoInc_2.DType<>ftAutoInc) Then Begin
    Sqlstr:=Sqlstr+'ftAutoInc,';
    Valued:=True;
    values:=values+ftAutoInc_2.ValueToString+',';  end;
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
Function TBLLSelect.Exists(&End:Integer):Boolean;
Var Sqlstr:string;
Begin
Sqlstr:='Select [End] From [Select] Where [End]='+InttoStr(&End);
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
Function TBLLSelect.GetModel(&End:Integer):TModelSelect;
Var Sqlstr:string;
Begin
  Result:=nil;
  Sqlstr:='Select [End],type,Object,Class,[Database Version],'+
  'Value,[Create],Sqlstr,Name,NAME,'+
  '[Schema],[RowCount],[O''Brien],[a]]b],[Delete],'+
  'ftAutoInc From [Select] Where [End]='+InttoStr(&End);
  try
  If FadoConnection.Connected=False then 
  FadoConnection.Connected:=True;
  Fadoqry.Close;
  Fadoqry.Sql.text:=Sqlstr;
  Fadoqry.Open;
  if Fadoqry.recordCount>0 then begin
     Result:=TModelSelect.Create;
     Result.&End.Value:=Fadoqry.Fieldbyname('End').Value;
     Result.&type.Value:=Fadoqry.Fieldbyname('type').Value;
     Result.&Object.Value:=Fadoqry.Fieldbyname('Object').Value;
     Result.&Class.Value:=Fadoqry.Fieldbyname('Class').Value;
     Result.Database_Version.Value:=Fadoqry.Fieldbyname('Database Version').Value;
     Result.Value_2.Value:=Fadoqry.Fieldbyname('Value').Value;
     Result.Create_2.Value:=Fadoqry.Fieldbyname('Create').Value;
     Result.Sqlstr_2.Value:=Fadoqry.Fieldbyname('Sqlstr').Value;
     Result.Name.Value:=Fadoqry.Fields[8].Value;
     Result.NAME_2.Value:=Fadoqry.Fields[9].Value;
     Result.Schema.Value:=Fadoqry.Fieldbyname('Schema').Value;
     Result.RowCount.Value:=Fadoqry.Fieldbyname('RowCount').Value;
     Result.O_Brien.Value:=Fadoqry.Fieldbyname('O''Brien').Value;
     Result.a_b.Value:=Fadoqry.Fieldbyname('a]b').Value;
     Result.Delete_2.Value:=Fadoqry.Fieldbyname('Delete').Value;
     Result.ftAutoInc_2.Value:=Fadoqry.Fieldbyname('ftAutoInc').Value;
  end;
  Fadoqry.Close;
  except
  On e:exception do raise exception.Create(e.message);
  end;
End;
Function TBLLSelect.DeleteModel(&End:Integer):Boolean;
Var Sqlstr:string;
Begin
Sqlstr:='Delete  From [Select] Where [End]='+InttoStr(&End);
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
Function TBLLSelect.Update(&End:Integer;Value:TModelSelect):Boolean;
Var Sqlstr:string;
Begin
  Sqlstr:='Update [Select] Set ';
  Sqlstr:=Sqlstr+  '[End]='+Value.&End.ValueToString+','+
  'type='+Value.&type.ValueToString+','+
  'Object='+Value.&Object.ValueToString+','+
  'Class='+Value.&Class.ValueToString+','+
  '[Database Version]='+Value.Database_Version.ValueToString+','+
  'Value='+Value.Value_2.ValueToString+','+
  '[Create]='+Value.Create_2.ValueToString+','+
  'Sqlstr='+Value.Sqlstr_2.ValueToString+','+
  'Name='+Value.Name.ValueToString+','+
  'NAME='+Value.NAME_2.ValueToString+','+
  '[Schema]='+Value.Schema.ValueToString+','+
  '[RowCount]='+Value.RowCount.ValueToString+','+
  '[O''Brien]='+Value.O_Brien.ValueToString+','+
  '[a]]b]='+Value.a_b.ValueToString+','+
  '[Delete]='+Value.Delete_2.ValueToString+','+
  'ftAutoInc='+Value.ftAutoInc_2.ValueToString+' Where [End]='+InttoStr(&End);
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
Procedure TBLLSelect.GetDataSet(strWhere:string;Qry:Tadoquery);
Var Sqlstr:string;
Begin
  Sqlstr:='Select [End],type,Object,Class,[Database Version],'+
  'Value,[Create],Sqlstr,Name,NAME,'+
  '[Schema],[RowCount],[O''Brien],[a]]b],[Delete],'+
  'ftAutoInc From [Select]';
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
Procedure TBLLSelect.GetDataSet(Top:integer;StrWhere,orderby:string;Qry:Tadoquery);
Var Sqlstr:string;
Begin
  Sqlstr:='Select ';
  If Top>0 then Sqlstr:=Sqlstr+'Top '+inttostr(Top);
  Sqlstr:=Sqlstr+' [End],type,Object,Class,[Database Version],'+
  'Value,[Create],Sqlstr,Name,NAME,'+
  '[Schema],[RowCount],[O''Brien],[a]]b],[Delete],'+
  'ftAutoInc From [Select]';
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
Function TBLLSelect.DeleteList(Model:TmodelSelect):Boolean;
Var Sqlstr,strwhere:string;
Begin
Sqlstr:='Delete From [Select]';
StrWhere:='';
  with Model do begin
    If (Not &End.IsNull) Then 
    StrWhere:=StrWhere+'([End]='+&End.ValueToString+')and';
    If (Not &type.IsNull) Then 
    StrWhere:=StrWhere+'(type='+&type.ValueToString+')and';
    If (Not &Object.IsNull) Then 
    StrWhere:=StrWhere+'(Object='+&Object.ValueToString+')and';
    If (Not &Class.IsNull) Then 
    StrWhere:=StrWhere+'(Class='+&Class.ValueToString+')and';
    If (Not Database_Version.IsNull) Then 
    StrWhere:=StrWhere+'([Database Version]='+Database_Version.ValueToString+')and';
    If (Not Value_2.IsNull) Then 
    StrWhere:=StrWhere+'(Value='+Value_2.ValueToString+')and';
    If (Not Create_2.IsNull) Then 
    StrWhere:=StrWhere+'([Create]='+Create_2.ValueToString+')and';
    If (Not Sqlstr_2.IsNull) Then 
    StrWhere:=StrWhere+'(Sqlstr='+Sqlstr_2.ValueToString+')and';
    If (Not Name.IsNull) Then 
    StrWhere:=StrWhere+'(Name='+Name.ValueToString+')and';
    If (Not NAME_2.IsNull) Then 
    StrWhere:=StrWhere+'(NAME='+NAME_2.ValueToString+')and';
    If (Not Schema.IsNull) Then 
    StrWhere:=StrWhere+'([Schema]='+Schema.ValueToString+')and';
    If (Not RowCount.IsNull) Then 
    StrWhere:=StrWhere+'([RowCount]='+RowCount.ValueToString+')and';
    If (Not O_Brien.IsNull) Then 
    StrWhere:=StrWhere+'([O''Brien]='+O_Brien.ValueToString+')and';
    If (Not a_b.IsNull) Then 
    StrWhere:=StrWhere+'([a]]b]='+a_b.ValueToString+')and';
    If (Not Delete_2.IsNull) Then 
    StrWhere:=StrWhere+'([Delete]='+Delete_2.ValueToString+')and';
    If (Not ftAutoInc_2.IsNull) Then 
    StrWhere:=StrWhere+'(ftAutoInc='+ftAutoInc_2.ValueToString+')and';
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
Function TBLLSelect.DeleteListOr(Model:TmodelSelect):Boolean;
Var Sqlstr,strwhere:string;
Begin
Sqlstr:='Delete From [Select]';
StrWhere:='';
  with Model do begin
    If (Not &End.IsNull) Then 
    StrWhere:=StrWhere+'([End]='+&End.ValueToString+')Or';
    If (Not &type.IsNull) Then 
    StrWhere:=StrWhere+'(type='+&type.ValueToString+')Or';
    If (Not &Object.IsNull) Then 
    StrWhere:=StrWhere+'(Object='+&Object.ValueToString+')Or';
    If (Not &Class.IsNull) Then 
    StrWhere:=StrWhere+'(Class='+&Class.ValueToString+')Or';
    If (Not Database_Version.IsNull) Then 
    StrWhere:=StrWhere+'([Database Version]='+Database_Version.ValueToString+')Or';
    If (Not Value_2.IsNull) Then 
    StrWhere:=StrWhere+'(Value='+Value_2.ValueToString+')Or';
    If (Not Create_2.IsNull) Then 
    StrWhere:=StrWhere+'([Create]='+Create_2.ValueToString+')Or';
    If (Not Sqlstr_2.IsNull) Then 
    StrWhere:=StrWhere+'(Sqlstr='+Sqlstr_2.ValueToString+')Or';
    If (Not Name.IsNull) Then 
    StrWhere:=StrWhere+'(Name='+Name.ValueToString+')Or';
    If (Not NAME_2.IsNull) Then 
    StrWhere:=StrWhere+'(NAME='+NAME_2.ValueToString+')Or';
    If (Not Schema.IsNull) Then 
    StrWhere:=StrWhere+'([Schema]='+Schema.ValueToString+')Or';
    If (Not RowCount.IsNull) Then 
    StrWhere:=StrWhere+'([RowCount]='+RowCount.ValueToString+')Or';
    If (Not O_Brien.IsNull) Then 
    StrWhere:=StrWhere+'([O''Brien]='+O_Brien.ValueToString+')Or';
    If (Not a_b.IsNull) Then 
    StrWhere:=StrWhere+'([a]]b]='+a_b.ValueToString+')Or';
    If (Not Delete_2.IsNull) Then 
    StrWhere:=StrWhere+'([Delete]='+Delete_2.ValueToString+')Or';
    If (Not ftAutoInc_2.IsNull) Then 
    StrWhere:=StrWhere+'(ftAutoInc='+ftAutoInc_2.ValueToString+')Or';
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
Function TBLLSelect.DeleteByWhere(StrWhere:string):Boolean;
Var Sqlstr:string;
Begin
  If Trim(StrWhere)='' then raise exception.Create('条件不能为空');
  Sqlstr:='Delete  From [Select] Where '+StrWhere;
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
