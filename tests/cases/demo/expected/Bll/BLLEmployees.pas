Unit BLLEmployees;

interface
Uses SysUtils,Classes,ADODB,DB,BaseModel,DZModelEmployees;
Const Tablename='Employees';
Type
TBLLEmployees=Class 
Private
 FadoConnection:TadoConnection;
 Fadoqry:TadoQuery;
 FautoClose:Boolean;
Public
  Constructor Create(constr:string);Overload;
  Constructor Create(con:TadoConnection);Overload;
  Destructor Destroy; override;
  Function Add(Value:TModelEmployees):boolean;
  Function Exists(EmployeeNo:String):boolean;Overload;
  Function GetModel(EmployeeNo:String):TModelEmployees;Overload;
  Function DeleteModel(EmployeeNo:String):boolean;Overload;
  Function Update(EmployeeNo:String;Value:TModelEmployees):boolean;Overload;
  Procedure GetDataSet(StrWhere:string;Qry:Tadoquery);Overload;
  Procedure GetDataSet(Top:integer;StrWhere,orderby:string;Qry:Tadoquery);Overload;
  Function DeleteList(Model:TmodelEmployees):Boolean;//删除记录条件为and方式
  Function DeleteListOr(Model:TmodelEmployees):Boolean;//删除记录条件为or方式
  Function DeleteByWhere(StrWhere:string):Boolean;//删除记录条件为or方式
End;

implementation

Constructor TBLLEmployees.Create(constr:string);
Begin
 self.FadoConnection:=TadoConnection.Create(nil);
 self.FadoConnection.LoginPrompt:=False;
 self.FadoConnection.KeepConnection:=True;
 self.FadoConnection.ConnectionString:=Constr;
 self.Fadoqry:=TadoQuery.Create(nil);
 self.Fadoqry.Connection:=FadoConnection;
 FautoClose:=true;
end;
Constructor TBLLEmployees.Create(con:TadoConnection);
Begin
 self.FadoConnection:=con;
 self.Fadoqry:=TadoQuery.Create(nil);
 self.Fadoqry.Connection:=FadoConnection;
end;
Destructor TBLLEmployees.Destroy;
Begin
  self.Fadoqry.free;
  if Self.FautoClose then FadoConnection.free;
  Inherited;
End;
Function TBLLEmployees.Add(Value:TModelEmployees):boolean;
Var Sqlstr,values:string;Valued:Boolean;
Begin
  Sqlstr:='Insert into Employees(';
  values:='values(';
  Valued:=False;
  Result:=False;
  with value do begin
    If (Not EmployeeNo.IsNull) and (EmployeeNo.DType<>ftAutoInc) Then Begin
    Sqlstr:=Sqlstr+'EmployeeNo,';
    Valued:=True;
    values:=values+EmployeeNo.ValueToString+',';  end;
    If (Not Name.IsNull) and (Name.DType<>ftAutoInc) Then Begin
    Sqlstr:=Sqlstr+'Name,';
    Valued:=True;
    values:=values+Name.ValueToString+',';  end;
    If (Not HireDate.IsNull) and (HireDate.DType<>ftAutoInc) Then Begin
    Sqlstr:=Sqlstr+'HireDate,';
    Valued:=True;
    values:=values+HireDate.ValueToString+',';  end;
    If (Not Salary.IsNull) and (Salary.DType<>ftAutoInc) Then Begin
    Sqlstr:=Sqlstr+'Salary,';
    Valued:=True;
    values:=values+Salary.ValueToString+',';  end;
    If (Not ShiftStart.IsNull) and (ShiftStart.DType<>ftAutoInc) Then Begin
    Sqlstr:=Sqlstr+'ShiftStart,';
    Valued:=True;
    values:=values+ShiftStart.ValueToString+',';  end;
    If (Not Notes.IsNull) and (Notes.DType<>ftAutoInc) Then Begin
    Sqlstr:=Sqlstr+'Notes,';
    Valued:=True;
    values:=values+Notes.ValueToString+',';  end;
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
Function TBLLEmployees.Exists(EmployeeNo:String):Boolean;
Var Sqlstr:string;
Begin
Sqlstr:='Select EmployeeNo From Employees Where EmployeeNo='+QuotedStr(EmployeeNo);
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
Function TBLLEmployees.GetModel(EmployeeNo:String):TModelEmployees;
Var Sqlstr:string;
Begin
  Result:=nil;
  Sqlstr:='Select EmployeeNo,Name,HireDate,Salary,ShiftStart,'+
  'Notes From Employees Where EmployeeNo='+QuotedStr(EmployeeNo);
  try
  If FadoConnection.Connected=False then 
  FadoConnection.Connected:=True;
  Fadoqry.Close;
  Fadoqry.Sql.text:=Sqlstr;
  Fadoqry.Open;
  if Fadoqry.recordCount>0 then begin
     Result:=TModelEmployees.Create;
     Result.EmployeeNo.Value:=Fadoqry.Fieldbyname('EmployeeNo').Value;
     Result.Name.Value:=Fadoqry.Fieldbyname('Name').Value;
     Result.HireDate.Value:=Fadoqry.Fieldbyname('HireDate').Value;
     Result.Salary.Value:=Fadoqry.Fieldbyname('Salary').Value;
     Result.ShiftStart.Value:=Fadoqry.Fieldbyname('ShiftStart').Value;
     Result.Notes.Value:=Fadoqry.Fieldbyname('Notes').Value;
  end;
  Fadoqry.Close;
  except
  On e:exception do raise exception.Create(e.message);
  end;
End;
Function TBLLEmployees.DeleteModel(EmployeeNo:String):Boolean;
Var Sqlstr:string;
Begin
Sqlstr:='Delete  From Employees Where EmployeeNo='+QuotedStr(EmployeeNo);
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
Function TBLLEmployees.Update(EmployeeNo:String;Value:TModelEmployees):Boolean;
Var Sqlstr:string;
Begin
  Sqlstr:='Update Employees Set ';
  Sqlstr:=Sqlstr+  'EmployeeNo='+Value.EmployeeNo.ValueToString+','+
  'Name='+Value.Name.ValueToString+','+
  'HireDate='+Value.HireDate.ValueToString+','+
  'Salary='+Value.Salary.ValueToString+','+
  'ShiftStart='+Value.ShiftStart.ValueToString+','+
  'Notes='+Value.Notes.ValueToString+' Where EmployeeNo='+QuotedStr(EmployeeNo);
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
Procedure TBLLEmployees.GetDataSet(strWhere:string;Qry:Tadoquery);
Var Sqlstr:string;
Begin
  Sqlstr:='Select EmployeeNo,Name,HireDate,Salary,ShiftStart,'+
  'Notes From Employees';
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
Procedure TBLLEmployees.GetDataSet(Top:integer;StrWhere,orderby:string;Qry:Tadoquery);
Var Sqlstr:string;
Begin
  Sqlstr:='Select ';
  If Top>0 then Sqlstr:=Sqlstr+'Top '+inttostr(Top);
  Sqlstr:=Sqlstr+' EmployeeNo,Name,HireDate,Salary,ShiftStart,'+
  'Notes From Employees';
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
Function TBLLEmployees.DeleteList(Model:TmodelEmployees):Boolean;
Var Sqlstr,strwhere:string;
Begin
Sqlstr:='Delete From Employees';
StrWhere:='';
  with Model do begin
    If (Not EmployeeNo.IsNull) Then 
    StrWhere:=StrWhere+'(EmployeeNo='+EmployeeNo.ValueToString+')and';
    If (Not Name.IsNull) Then 
    StrWhere:=StrWhere+'(Name='+Name.ValueToString+')and';
    If (Not HireDate.IsNull) Then 
    StrWhere:=StrWhere+'(HireDate='+HireDate.ValueToString+')and';
    If (Not Salary.IsNull) Then 
    StrWhere:=StrWhere+'(Salary='+Salary.ValueToString+')and';
    If (Not ShiftStart.IsNull) Then 
    StrWhere:=StrWhere+'(ShiftStart='+ShiftStart.ValueToString+')and';
    If (Not Notes.IsNull) Then 
    StrWhere:=StrWhere+'(Notes='+Notes.ValueToString+')and';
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
Function TBLLEmployees.DeleteListOr(Model:TmodelEmployees):Boolean;
Var Sqlstr,strwhere:string;
Begin
Sqlstr:='Delete From Employees';
StrWhere:='';
  with Model do begin
    If (Not EmployeeNo.IsNull) Then 
    StrWhere:=StrWhere+'(EmployeeNo='+EmployeeNo.ValueToString+')Or';
    If (Not Name.IsNull) Then 
    StrWhere:=StrWhere+'(Name='+Name.ValueToString+')Or';
    If (Not HireDate.IsNull) Then 
    StrWhere:=StrWhere+'(HireDate='+HireDate.ValueToString+')Or';
    If (Not Salary.IsNull) Then 
    StrWhere:=StrWhere+'(Salary='+Salary.ValueToString+')Or';
    If (Not ShiftStart.IsNull) Then 
    StrWhere:=StrWhere+'(ShiftStart='+ShiftStart.ValueToString+')Or';
    If (Not Notes.IsNull) Then 
    StrWhere:=StrWhere+'(Notes='+Notes.ValueToString+')Or';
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
Function TBLLEmployees.DeleteByWhere(StrWhere:string):Boolean;
Var Sqlstr:string;
Begin
  If Trim(StrWhere)='' then raise exception.Create('条件不能为空');
  Sqlstr:='Delete  From Employees Where '+StrWhere;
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
