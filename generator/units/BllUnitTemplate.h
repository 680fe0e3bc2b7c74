#pragma once

// Texts of a table's logic unit Bll/BLL<T>.pas. In the lines: {TableId} the table's identifier
// inside longer ones (TBLL{TableId}); {ColumnRef}, {KeyRef} the current column's and a key column's
// identifiers standing alone (property, parameter); {TableSql}, {ColumnSql}, {KeySql} their names
// in SQL and {TableText}, {ColumnText} the names shown, each as it stands between the quotes of a
// Pascal string ({KeySql}: the key's first column); {KeyBy} what the key's functions are named
// after (Exists{KeyBy}); {KeyParameters} one parameter per key column, named and typed
// ("OrderID:Integer;ProductID:Integer"); {KeyWhere} the test of every key column against its
// parameter, the first one's name opening it and the last one's value expression closing it
// ("OrderID='+InttoStr(OrderID)+' and ProductID='+InttoStr(ProductID)").
//
// A line that is one of the block marks below stands for the block it names. A line holding
// "{Columns}" is the column list: the text before the mark starts it, the text after it ends it.
namespace vorlan {

namespace BllUnitTemplate {

constexpr const char* ConnectionPrologueMark = "{ConnectionPrologue}";
constexpr const char* ExceptionEpilogueMark = "{ExceptionEpilogue}";
// Groups repeated for every column, in column order (AddColumns: every column but those the server
// fills beside identity, which Add's own test leaves out).
constexpr const char* AddColumnsMark = "{AddColumns}";
constexpr const char* GetModelValuesMark = "{GetModelValues}";
constexpr const char* DeleteListColumnsMark = "{DeleteListColumns}";
constexpr const char* DeleteListOrColumnsMark = "{DeleteListOrColumns}";
// Update: UpdateMethod, or UpdateNothing for a table without a column to write.
constexpr const char* UpdateMethodMark = "{UpdateMethod}";
// The end of Add's lists: AddListsEnd, or AddListsEndOrDefaultValues.
constexpr const char* AddListsEndMark = "{AddListsEnd}";
// One assignment per column the server does not fill.
constexpr const char* UpdateAssignmentsMark = "{UpdateAssignments}";
constexpr const char* ColumnsMark = "{Columns}";
// The end of both GetDataSet methods: the caller's query opened on the object's connection.
constexpr const char* OpenQueryMark = "{OpenQuery}";

constexpr const char* ConnectionPrologue[] = {
    "  try",
    "  If FadoConnection.Connected=False then ",
    "  FadoConnection.Connected:=True;",
    "  Fadoqry.Close;",
};

constexpr const char* OpenQuery[] = {
    "  Qry.Close;",
    "  if not assigned(Qry.Connection) then",
    "  begin",
    "    qry.Connection:=self.FadoConnection ;",
    "    If FadoConnection.Connected=False then",
    "    FadoConnection.Connected:=True;",
    "  end;",
    "  Qry.Sql.text:=Sqlstr;",
    "  try",
    "  Qry.Open;",
};

constexpr const char* ExceptionEpilogue[] = {
    "  except",
    "  On e:exception do raise exception.Create(e.message);",
    "  end;",
    "End;",
};

// The column list: after every fifth column that is not the last, the line is closed with
// ColumnsLineEnd and the next one opened with ColumnsLineStart.
constexpr const char* ColumnsLineEnd = "'+";
constexpr const char* ColumnsLineStart = "  '";

// Update assignments: the first one follows UpdateLead on its line; the last one loses its final
// ",'+" and gets UpdateWhere.
constexpr const char* UpdateLead = "  Sqlstr:=Sqlstr+";
constexpr const char* UpdateAssignment = "  '{ColumnSql}='+Value.{ColumnRef}.ValueToString+','+";
constexpr const char* UpdateWhere = " Where {KeyWhere};";

// The parts of {KeyParameters}, {KeyWhere} and {KeyArguments}, one per key column, with {KeyType} its
// parameter type and {KeyValue} its SQL value expression.
constexpr const char* KeyParameter = "{KeyRef}:{KeyType}";
constexpr const char* KeyParameterSeparator = ";";
constexpr const char* KeyTest = "{KeySql}='+{KeyValue}";
constexpr const char* KeyTestSeparator = "+' and ";
constexpr const char* KeyArgument = "{KeyRef}";
constexpr const char* KeyArgumentSeparator = ",";

constexpr const char* InterfaceHead[] = {
    "Unit BLL{TableId};",
    "",
    "interface",
    "Uses SysUtils,Classes,ADODB,DB,BaseModel,DZModel{TableId};",
    "Const Tablename='{TableText}';",
    "Type",
    "TBLL{TableId}=Class ",
    "Private",
    " FadoConnection:TadoConnection;",
    " Fadoqry:TadoQuery;",
    " FautoClose:Boolean;",
    "Public",
    "  Constructor Create(constr:string);Overload;",
    "  Constructor Create(con:TadoConnection);Overload;",
    "  Destructor Destroy; override;",
    "  Function Add(Value:TModel{TableId}):boolean;",
};

// Once per key, in key order.
constexpr const char* KeyDeclarations[] = {
    "  Function Exists{KeyBy}({KeyParameters}):boolean;Overload;",
    "  Function GetModel{KeyBy}({KeyParameters}):TModel{TableId};Overload;",
    "  Function DeleteModel{KeyBy}({KeyParameters}):boolean;Overload;",
    "  Function Update{KeyBy}({KeyParameters};Value:TModel{TableId}):boolean;Overload;",
};

constexpr const char* InterfaceTail[] = {
    "  Procedure GetDataSet(StrWhere:string;Qry:Tadoquery);Overload;",
    "  Procedure GetDataSet(Top:integer;StrWhere,orderby:string;Qry:Tadoquery);Overload;",
    "  Function DeleteList(Model:Tmodel{TableId}):Boolean;//删除记录条件为and方式",
    "  Function DeleteListOr(Model:Tmodel{TableId}):Boolean;//删除记录条件为or方式",
    "  Function DeleteByWhere(StrWhere:string):Boolean;//删除记录条件为or方式",
    "End;",
    "",
    "implementation",
    "",
};

constexpr const char* ConstructorsAndDestructor[] = {
    "Constructor TBLL{TableId}.Create(constr:string);",
    "Begin",
    " self.FadoConnection:=TadoConnection.Create(nil);",
    " self.FadoConnection.LoginPrompt:=False;",
    " self.FadoConnection.KeepConnection:=True;",
    " self.FadoConnection.ConnectionString:=Constr;",
    " self.Fadoqry:=TadoQuery.Create(nil);",
    " self.Fadoqry.Connection:=FadoConnection;",
    " FautoClose:=true;",
    "end;",
    "Constructor TBLL{TableId}.Create(con:TadoConnection);",
    "Begin",
    " self.FadoConnection:=con;",
    " self.Fadoqry:=TadoQuery.Create(nil);",
    " self.Fadoqry.Connection:=FadoConnection;",
    "end;",
    "Destructor TBLL{TableId}.Destroy;",
    "Begin",
    "  self.Fadoqry.free;",
    "  if Self.FautoClose then FadoConnection.free;",
    "  Inherited;",
    "End;",
};

constexpr const char* Add[] = {
    "Function TBLL{TableId}.Add(Value:TModel{TableId}):boolean;",
    "Var Sqlstr,values:string;Valued:Boolean;",
    "Begin",
    "  Sqlstr:='Insert into {TableSql}(';",
    "  values:='values(';",
    "  Valued:=False;",
    "  Result:=False;",
    "  with value do begin",
    AddColumnsMark,
    AddListsEndMark,
    "  End;",
    "  If FadoConnection.Connected=False then ",
    "  FadoConnection.Connected:=True;",
    "  Fadoqry.Close;",
    "  Fadoqry.Sql.text:=Sqlstr+values;",
    "  try",
    "  Result:=Fadoqry.ExecSQL>0;",
    ExceptionEpilogueMark,
};

// The end of Add's column and value lists: with no field assigned, Add inserts nothing.
constexpr const char* AddListsEnd[] = {
    "    If Not Valued then Exit;", "    Delete(Sqlstr,Length(Sqlstr),1);",
    "    Sqlstr:=Sqlstr+')';",      "    Delete(values,Length(values),1);",
    "    values:=values+')';",
};
// The same for a table whose forms enter no column (identity, GUID, bytes, computed): with no
// field assigned, every column takes what the server gives it.
constexpr const char* AddListsEndOrDefaultValues[] = {
    "    If Not Valued then begin",
    "    Sqlstr:='Insert into {TableSql} default values';",
    "    values:='';",
    "    end else begin",
    "    Delete(Sqlstr,Length(Sqlstr),1);",
    "    Sqlstr:=Sqlstr+')';",
    "    Delete(values,Length(values),1);",
    "    values:=values+')';",
    "    end;",
};

constexpr const char* AddColumn[] = {
    "    If (Not {ColumnRef}.IsNull) and ({ColumnRef}.DType<>ftAutoInc) Then Begin",
    "    Sqlstr:=Sqlstr+'{ColumnSql},';",
    "    Valued:=True;",
    "    values:=values+{ColumnRef}.ValueToString+',';  end;",
};

// Once per key, in key order: Exists, GetModel, DeleteModel and Update.
constexpr const char* KeyMethods[] = {
    "Function TBLL{TableId}.Exists{KeyBy}({KeyParameters}):Boolean;",
    "Var Sqlstr:string;",
    "Begin",
    "Sqlstr:='Select {KeySql} From {TableSql} Where {KeyWhere};",
    ConnectionPrologueMark,
    "  Fadoqry.Sql.text:=Sqlstr;",
    "  Fadoqry.Open;",
    "  Result:=Fadoqry.recordCount>0;",
    "  Fadoqry.Close;",
    ExceptionEpilogueMark,

    "Function TBLL{TableId}.GetModel{KeyBy}({KeyParameters}):TModel{TableId};",
    "Var Sqlstr:string;",
    "Begin",
    "  Result:=nil;",
    "  Sqlstr:='Select {Columns} From {TableSql} Where {KeyWhere};",
    ConnectionPrologueMark,
    "  Fadoqry.Sql.text:=Sqlstr;",
    "  Fadoqry.Open;",
    "  if Fadoqry.recordCount>0 then begin",
    "     Result:=TModel{TableId}.Create;",
    GetModelValuesMark,
    "  end;",
    "  Fadoqry.Close;",
    ExceptionEpilogueMark,

    "Function TBLL{TableId}.DeleteModel{KeyBy}({KeyParameters}):Boolean;",
    "Var Sqlstr:string;",
    "Begin",
    "Sqlstr:='Delete  From {TableSql} Where {KeyWhere};",
    ConnectionPrologueMark,
    "  Fadoqry.Sql.text:=Sqlstr;",
    "  Result:=Fadoqry.ExecSql>0;",
    "  Fadoqry.Close;",
    ExceptionEpilogueMark,

    UpdateMethodMark,
};

constexpr const char* UpdateMethod[] = {
    "Function TBLL{TableId}.Update{KeyBy}({KeyParameters};Value:TModel{TableId}):Boolean;",
    "Var Sqlstr:string;",
    "Begin",
    "  Sqlstr:='Update {TableSql} Set ';",
    UpdateAssignmentsMark,
    ConnectionPrologueMark,
    "  Fadoqry.Sql.text:=Sqlstr;",
    "  Result:=Fadoqry.ExecSql>0;",
    "  Fadoqry.Close;",
    ExceptionEpilogueMark,
};
// A table whose every column the server fills: nothing to write, the record is as saved when it is
// there. {KeyArguments}: the key's parameters, passed on in key order.
constexpr const char* UpdateNothing[] = {
    "Function TBLL{TableId}.Update{KeyBy}({KeyParameters};Value:TModel{TableId}):Boolean;",
    "Begin",
    "  Result:=Exists{KeyBy}({KeyArguments});",
    "End;",
};

constexpr const char* GetModelValue =
    "     Result.{ColumnRef}.Value:=Fadoqry.Fieldbyname('{ColumnText}').Value;";
// A column whose name another column has in other letters: FieldByName ignores letter case and
// would find the first of them, so the value is read by its place in the select list.
constexpr const char* GetModelValueByPlace =
    "     Result.{ColumnRef}.Value:=Fadoqry.Fields[{ColumnPlace}].Value;";

// The two GetDataSet methods, the delete methods and the unit's end.
constexpr const char* Tail[] = {
    "Procedure TBLL{TableId}.GetDataSet(strWhere:string;Qry:Tadoquery);",
    "Var Sqlstr:string;",
    "Begin",
    "  Sqlstr:='Select {Columns} From {TableSql}';",
    "  If Trim(strWhere)<>'' then ",
    "  Sqlstr:=Sqlstr+' where '+sTrWhere;",
    OpenQueryMark,
    ExceptionEpilogueMark,

    "Procedure TBLL{TableId}.GetDataSet(Top:integer;StrWhere,orderby:string;Qry:Tadoquery);",
    "Var Sqlstr:string;",
    "Begin",
    "  Sqlstr:='Select ';",
    "  If Top>0 then Sqlstr:=Sqlstr+'Top '+inttostr(Top);",
    "  Sqlstr:=Sqlstr+' {Columns} From {TableSql}';",
    "  If Trim(strWhere)<>'' then ",
    "  Sqlstr:=Sqlstr+' where '+sTrWhere;",
    "  If Trim(orderby)<>'' then ",
    "  Sqlstr:=Sqlstr+' Order by '+orderby;",
    OpenQueryMark,
    ExceptionEpilogueMark,

    "Function TBLL{TableId}.DeleteList(Model:Tmodel{TableId}):Boolean;",
    "Var Sqlstr,strwhere:string;",
    "Begin",
    "Sqlstr:='Delete From {TableSql}';",
    "StrWhere:='';",
    "  with Model do begin",
    DeleteListColumnsMark,
    "  End;",
    "  if trim(StrWhere)<>'' then begin delete(StrWhere,length(Strwhere)-2,3);",
    "  StrWhere:=' where'+StrWhere;",
    "  End;",
    ConnectionPrologueMark,
    "  Fadoqry.Sql.text:=Sqlstr+StrWhere;",
    "  Result:=Fadoqry.ExecSql>0;",
    "  Fadoqry.Close;",
    ExceptionEpilogueMark,

    "Function TBLL{TableId}.DeleteListOr(Model:Tmodel{TableId}):Boolean;",
    "Var Sqlstr,strwhere:string;",
    "Begin",
    "Sqlstr:='Delete From {TableSql}';",
    "StrWhere:='';",
    "  with Model do begin",
    DeleteListOrColumnsMark,
    "  End;",
    "  if trim(StrWhere)<>'' then begin delete(StrWhere,length(Strwhere)-1,2);",
    "  StrWhere:=' where'+StrWhere;",
    "  End;",
    ConnectionPrologueMark,
    "  Fadoqry.Sql.text:=Sqlstr+StrWhere;",
    "  Result:=Fadoqry.ExecSql>0;",
    "  Fadoqry.Close;",
    ExceptionEpilogueMark,

    "Function TBLL{TableId}.DeleteByWhere(StrWhere:string):Boolean;",
    "Var Sqlstr:string;",
    "Begin",
    "  If Trim(StrWhere)='' then raise exception.Create('条件不能为空');",
    "  Sqlstr:='Delete  From {TableSql} Where '+StrWhere;",
    ConnectionPrologueMark,
    "  Fadoqry.Sql.text:=Sqlstr;",
    "  Result:=Fadoqry.ExecSql>0;",
    "  Fadoqry.Close;",
    ExceptionEpilogueMark,

    "End.",
};

constexpr const char* DeleteListColumn[] = {
    "    If (Not {ColumnRef}.IsNull) Then ",
    "    StrWhere:=StrWhere+'({ColumnSql}='+{ColumnRef}.ValueToString+')and';",
};

constexpr const char* DeleteListOrColumn[] = {
    "    If (Not {ColumnRef}.IsNull) Then ",
    "    StrWhere:=StrWhere+'({ColumnSql}='+{ColumnRef}.ValueToString+')Or';",
};

} // namespace BllUnitTemplate

} // namespace vorlan
