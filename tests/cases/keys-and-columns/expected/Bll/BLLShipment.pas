Unit BLLShipment;

interface
Uses SysUtils,Classes,ADODB,DB,BaseModel,DZModelShipment;
Const Tablename='Shipment';
Type
TBLLShipment=Class 
Private
 FadoConnection:TadoConnection;
 Fadoqry:TadoQuery;
 FautoClose:Boolean;
Public
  Constructor Create(constr:string);Overload;
  Constructor Create(con:TadoConnection);Overload;
  Destructor Destroy; override;
  Function Add(Value:TModelShipment):boolean;
  Function Exists(Code:String;ShipDate:TDate;Seq:Smallint):boolean;Overload;
  Function GetModel(Code:String;ShipDate:TDate;Seq:Smallint):TModelShipment;Overload;
  Function DeleteModel(Code:String;ShipDate:TDate;Seq:Smallint):boolean;Overload;
  Function Update(Code:String;ShipDate:TDate;Seq:Smallint;Value:TModelShipment):boolean;Overload;
  Procedure GetDataSet(StrWhere:string;Qry:Tadoquery);Overload;
  Procedure GetDataSet(Top:integer;StrWhere,orderby:string;Qry:Tadoquery);Overload;
  Function DeleteList(Model:TmodelShipment):Boolean;//删除记录条件为and方式
  Function DeleteListOr(Model:TmodelShipment):Boolean;//删除记录条件为or方式
  Function DeleteByWhere(StrWhere:string):Boolean;//删除记录条件为or方式
End;

implementation

Constructor TBLLShipment.Create(constr:string);
Begin
 self.FadoConnection:=TadoConnection.Create(nil);
 self.FadoConnection.LoginPrompt:=False;
 self.FadoConnection.KeepConnection:=True;
 self.FadoConnection.ConnectionString:=Constr;
 self.Fadoqry:=TadoQuery.Create(nil);
 self.Fadoqry.Connection:=FadoConnection;
 FautoClose:=true;
end;
Constructor TBLLShipment.Create(con:TadoConnection);
Begin
 self.FadoConnection:=con;
 self.Fadoqry:=TadoQuery.Create(nil);
 self.Fadoqry.Connection:=FadoConnection;
end;
Destructor TBLLShipment.Destroy;
Begin
  self.Fadoqry.free;
  if Self.FautoClose then FadoConnection.free;
  Inherited;
End;
Function TBLLShipment.Add(Value:TModelShipment):boolean;
Var Sqlstr,values:string;Valued:Boolean;
Begin
  Sqlstr:='Insert into Shipment(';
  values:='values(';
  Valued:=False;
  Result:=False;
  with value do begin
    If (Not Code.IsNull) and (Code.DType<>ftAutoInc) Then Begin
    Sqlstr:=Sqlstr+'Code,';
    Valued:=True;
    values:=values+Code.ValueToString+',';  end;
    If (Not ShipDate.IsNull) and (ShipDate.DType<>ftAutoInc) Then Begin
    Sqlstr:=Sqlstr+'ShipDate,';
    Valued:=True;
    values:=values+ShipDate.ValueToString+',';  end;
    If (Not Seq.IsNull) and (Seq.DType<>ftAutoInc) Then Begin
    Sqlstr:=Sqlstr+'Seq,';
    Valued:=True;
    values:=values+Seq.ValueToString+',';  end;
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
Function TBLLShipment.Exists(Code:String;ShipDate:TDate;Seq:Smallint):Boolean;
Var Sqlstr:string;
Begin
Sqlstr:='Select Code From Shipment Where Code='+QuotedStr(Code)+' and ShipDate='+TDZModel.Literal(ShipDate,ftDate)+' and Seq='+InttoStr(Seq);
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
Function TBLLShipment.GetModel(Code:String;ShipDate:TDate;Seq:Smallint):TModelShipment;
Var Sqlstr:string;
Begin
  Result:=nil;
  Sqlstr:='Select Code,ShipDate,Seq,Note From Shipment Where Code='+QuotedStr(Code)+' and ShipDate='+TDZModel.Literal(ShipDate,ftDate)+' and Seq='+InttoStr(Seq);
  try
  If FadoConnection.Connected=False then 
  FadoConnection.Connected:=True;
  Fadoqry.Close;
  Fadoqry.Sql.text:=Sqlstr;
  Fadoqry.Open;
  if Fadoqry.recordCount>0 then begin
     Result:=TModelShipment.Create;
     Result.Code.Value:=Fadoqry.Fieldbyname('Code').Value;
     Result.ShipDate.Value:=Fadoqry.Fieldbyname('ShipDate').Value;
     Result.Seq.Value:=Fadoqry.Fieldbyname('Seq').Value;
     Result.Note.Value:=Fadoqry.Fieldbyname('Note').Value;
  end;
  Fadoqry.Close;
  except
  On e:exception do raise exception.Create(e.message);
  end;
End;
Function TBLLShipment.DeleteModel(Code:String;ShipDate:TDate;Seq:Smallint):Boolean;
Var Sqlstr:string;
Begin
Sqlstr:='Delete  From Shipment Where Code='+QuotedStr(Code)+' and ShipDate='+TDZModel.Literal(ShipDate,ftDate)+' and Seq='+InttoStr(Seq);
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
Function TBLLShipment.Update(Code:String;ShipDate:TDate;Seq:Smallint;Value:TModelShipment):Boolean;
Var Sqlstr:string;
Begin
  Sqlstr:='Update Shipment Set ';
  Sqlstr:=Sqlstr+  'Code='+Value.Code.ValueToString+','+
  'ShipDate='+Value.ShipDate.ValueToString+','+
  'Seq='+Value.Seq.ValueToString+','+
  'Note='+Value.Note.ValueToString+' Where Code='+QuotedStr(Code)+' and ShipDate='+TDZModel.Literal(ShipDate,ftDate)+' and Seq='+InttoStr(Seq);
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
Procedure TBLLShipment.GetDataSet(strWhere:string;Qry:Tadoquery);
Var Sqlstr:string;
Begin
  Sqlstr:='Select Code,ShipDate,Seq,Note From Shipment';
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
Procedure TBLLShipment.GetDataSet(Top:integer;StrWhere,orderby:string;Qry:Tadoquery);
Var Sqlstr:string;
Begin
  Sqlstr:='Select ';
  If Top>0 then Sqlstr:=Sqlstr+'Top '+inttostr(Top);
  Sqlstr:=Sqlstr+' Code,ShipDate,Seq,Note From Shipment';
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
Function TBLLShipment.DeleteList(Model:TmodelShipment):Boolean;
Var Sqlstr,strwhere:string;
Begin
Sqlstr:='Delete From Shipment';
StrWhere:='';
  with Model do begin
    If (Not Code.IsNull) Then 
    StrWhere:=StrWhere+'(Code='+Code.ValueToString+')and';
    If (Not ShipDate.IsNull) Then 
    StrWhere:=StrWhere+'(ShipDate='+ShipDate.ValueToString+')and';
    If (Not Seq.IsNull) Then 
    StrWhere:=StrWhere+'(Seq='+Seq.ValueToString+')and';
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
Function TBLLShipment.DeleteListOr(Model:TmodelShipment):Boolean;
Var Sqlstr,strwhere:string;
Begin
Sqlstr:='Delete From Shipment';
StrWhere:='';
  with Model do begin
    If (Not Code.IsNull) Then 
    StrWhere:=StrWhere+'(Code='+Code.ValueToString+')Or';
    If (Not ShipDate.IsNull) Then 
    StrWhere:=StrWhere+'(ShipDate='+ShipDate.ValueToString+')Or';
    If (Not Seq.IsNull) Then 
    StrWhere:=StrWhere+'(Seq='+Seq.ValueToString+')Or';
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
Function TBLLShipment.DeleteByWhere(StrWhere:string):Boolean;
Var Sqlstr:string;
Begin
  If Trim(StrWhere)='' then raise exception.Create('条件不能为空');
  Sqlstr:='Delete  From Shipment Where '+StrWhere;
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
