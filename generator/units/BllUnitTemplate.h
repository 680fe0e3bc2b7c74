#pragma once

// Texts of a table's logic unit Bll/BLL<T>.pas. In the lines: {Table}, {Column}, {Key} (the key
// column's name), {KeyType} (its parameter type) and {KeyValue} (its SQL value expression).
//
// A line that is one of the block marks below stands for the block it names. A line holding
// "{Columns}" is the column list: the text before the mark starts it, the text after it ends it.
namespace vorlan {

namespace BllUnitTemplate {

constexpr const char* ConnectionPrologueMark = "{ConnectionPrologue}";
constexpr const char* ExceptionEpilogueMark = "{ExceptionEpilogue}";
// Groups repeated for every column, in column order.
constexpr const char* AddColumnsMark = "{AddColumns}";
constexpr const char* GetModelValuesMark = "{GetModelValues}";
constexpr const char* DeleteListColumnsMark = "{DeleteListColumns}";
constexpr const char* DeleteListOrColumnsMark = "{DeleteListOrColumns}";
// One assignment per column that is not auto-increment.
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
constexpr const char* UpdateAssignment = "  '{Column}='+Value.{Column}.ValueToString+','+";
constexpr const char* UpdateWhere = " Where {Key}='+{KeyValue};";

constexpr const char* InterfaceHead[] = {
    "Unit BLL{Table};",
    "",
    "interface",
    "Uses SysUtils,Classes,ADODB,DB,BaseModel,DZModel{Table};",
    "Const Tablename='{Table}';",
    "Type",
    "TBLL{Table}=Class ",
    "Private",
    " FadoConnection:TadoConnection;",
    " Fadoqry:TadoQuery;",
    " FautoClose:Boolean;",
    "Public",
    "  Constructor Create(constr:string);Overload;",
    "  Constructor Create(con:TadoConnection);Overload;",
    "  Destructor Destroy; override;",
    "  Function Add(Value:TModel{Table}):boolean;",
};

// Once per key column, in key order.
constexpr const char* KeyDeclarations[] = {
    "  Function Exists({Key}:{KeyType}):boolean;Overload;",
    "  Function GetModel({Key}:{KeyType}):TModel{Table};Overload;",
    "  Function DeleteModel({Key}:{KeyType}):boolean;Overload;",
    "  Function Update({Key}:{KeyType};Value:TModel{Table}):boolean;Overload;",
};

constexpr const char* InterfaceTail[] = {
    "  Procedure GetDataSet(StrWhere:string;Qry:Tadoquery);Overload;",
    "  Procedure GetDataSet(Top:integer;StrWhere,orderby:string;Qry:Tadoquery);Overload;",
    "  Function DeleteList(Model:Tmodel{Table}):Boolean;//删除记录条件为and方式",
    "  Function DeleteListOr(Model:Tmodel{Table}):Boolean;//删除记录条件为or方式",
    "  Function DeleteByWhere(StrWhere:string):Boolean;//删除记录条件为or方式",
    "End;",
    "",
    "implementation",
    "",
};

constexpr const char* ConstructorsAndDestructor[] = {
    "Constructor TBLL{Table}.Create(constr:string);",
    "Begin",
    " self.FadoConnection:=TadoConnection.Create(nil);",
    " self.FadoConnection.LoginPrompt:=False;",
    " self.FadoConnection.KeepConnection:=True;",
    " self.FadoConnection.ConnectionString:=Constr;",
    " self.Fadoqry:=TadoQuery.Create(nil);",
    " self.Fadoqry.Connection:=FadoConnection;",
    " FautoClose:=true;",
    "end;",
    "Constructor TBLL{Table}.Create(con:TadoConnection);",
    "Begin",
    " self.FadoConnection:=con;",
    " self.Fadoqry:=TadoQuery.Create(nil);",
    " self.Fadoqry.Connection:=FadoConnection;",
    "end;",
    "Destructor TBLL{Table}.Destroy;",
    "Begin",
    "  self.Fadoqry.free;",
    "  if Self.FautoClose then FadoConnection.free;",
    "  Inherited;",
    "End;",
};

constexpr const char* Add[] = {
    "Function TBLL{Table}.Add(Value:TModel{Table}):boolean;",
    "Var Sqlstr,values:string;Valued:Boolean;",
    "Begin",
    "  Sqlstr:='Insert into {Table}(';",
    "  values:='values(';",
    "  Valued:=False;",
    "  Result:=False;",
    "  with value do begin",
    AddColumnsMark,
    "    If Not Valued then Exit;",
    "    Delete(Sqlstr,Length(Sqlstr),1);",
    "    Sqlstr:=Sqlstr+')';",
    "    Delete(values,Length(values),1);",
    "    values:=values+')';",
    "  End;",
    "  If FadoConnection.Connected=False then ",
    "  FadoConnection.Connected:=True;",
    "  Fadoqry.Close;",
    "  Fadoqry.Sql.text:=Sqlstr+values;",
    "  try",
    "  Result:=Fadoqry.ExecSQL>0;",
    ExceptionEpilogueMark,
};

constexpr const char* AddColumn[] = {
    "    If (Not {Column}.IsNull) and ({Column}.DType<>ftAutoInc) Then Begin",
    "    Sqlstr:=Sqlstr+'{Column},';",
    "    Valued:=True;",
    "    values:=values+{Column}.ValueToString+',';  end;",
};

// Once per key column, in key order: Exists, GetModel, DeleteModel and Update.
constexpr const char* KeyMethods[] = {
    "Function TBLL{Table}.Exists({Key}:{KeyType}):Boolean;",
    "Var Sqlstr:string;",
    "Begin",
    "Sqlstr:='Select {Key} From {Table} Where {Key}='+{KeyValue};",
    ConnectionPrologueMark,
    "  Fadoqry.Sql.text:=Sqlstr;",
    "  Fadoqry.Open;",
    "  Result:=Fadoqry.recordCount>0;",
    "  Fadoqry.Close;",
    ExceptionEpilogueMark,

    "Function TBLL{Table}.GetModel({Key}:{KeyType}):TModel{Table};",
    "Var Sqlstr:string;",
    "Begin",
    "  Result:=nil;",
    "  Sqlstr:='Select {Columns} From {Table} Where {Key}='+{KeyValue};",
    ConnectionPrologueMark,
    "  Fadoqry.Sql.text:=Sqlstr;",
    "  Fadoqry.Open;",
    "  if Fadoqry.recordCount>0 then begin",
    "     Result:=TModel{Table}.Create;",
    GetModelValuesMark,
    "  end;",
    "  Fadoqry.Close;",
    ExceptionEpilogueMark,

    "Function TBLL{Table}.DeleteModel({Key}:{KeyType}):Boolean;",
    "Var Sqlstr:string;",
    "Begin",
    "Sqlstr:='Delete  From {Table} Where {Key}='+{KeyValue};",
    ConnectionPrologueMark,
    "  Fadoqry.Sql.text:=Sqlstr;",
    "  Result:=Fadoqry.ExecSql>0;",
    "  Fadoqry.Close;",
    ExceptionEpilogueMark,

    "Function TBLL{Table}.Update({Key}:{KeyType};Value:TModel{Table}):Boolean;",
    "Var Sqlstr:string;",
    "Begin",
    "  Sqlstr:='Update {Table} Set ';",
    UpdateAssignmentsMark,
    ConnectionPrologueMark,
    "  Fadoqry.Sql.text:=Sqlstr;",
    "  Result:=Fadoqry.ExecSql>0;",
    "  Fadoqry.Close;",
    ExceptionEpilogueMark,
};

constexpr const char* GetModelValue = "     Result.{Column}.Value:=Fadoqry.Fieldbyname('{Column}').Value;";

// The two GetDataSet methods, the delete methods and the unit's end.
constexpr const char* Tail[] = {
    "Procedure TBLL{Table}.GetDataSet(strWhere:string;Qry:Tadoquery);",
    "Var Sqlstr:string;",
    "Begin",
    "  Sqlstr:='Select {Columns} From {Table}';",
    "  If Trim(strWhere)<>'' then ",
    "  Sqlstr:=Sqlstr+' where '+sTrWhere;",
    OpenQueryMark,
    ExceptionEpilogueMark,

    "Procedure TBLL{Table}.GetDataSet(Top:integer;StrWhere,orderby:string;Qry:Tadoquery);",
    "Var Sqlstr:string;",
    "Begin",
    "  Sqlstr:='Select ';",
    "  If Top>0 then Sqlstr:=Sqlstr+'Top '+inttostr(Top);",
    "  Sqlstr:=Sqlstr+' {Columns} From {Table}';",
    "  If Trim(strWhere)<>'' then ",
    "  Sqlstr:=Sqlstr+' where '+sTrWhere;",
    "  If Trim(orderby)<>'' then ",
    "  Sqlstr:=Sqlstr+' Order by '+orderby;",
    OpenQueryMark,
    ExceptionEpilogueMark,

    "Function TBLL{Table}.DeleteList(Model:Tmodel{Table}):Boolean;",
    "Var Sqlstr,strwhere:string;",
    "Begin",
    "Sqlstr:='Delete From {Table}';",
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

    "Function TBLL{Table}.DeleteListOr(Model:Tmodel{Table}):Boolean;",
    "Var Sqlstr,strwhere:string;",
    "Begin",
    "Sqlstr:='Delete From {Table}';",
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

    "Function TBLL{Table}.DeleteByWhere(StrWhere:string):Boolean;",
    "Var Sqlstr:string;",
    "Begin",
    "  If Trim(StrWhere)='' then raise exception.Create('条件不能为空');",
    "  Sqlstr:='Delete  From {Table} Where '+StrWhere;",
    ConnectionPrologueMark,
    "  Fadoqry.Sql.text:=Sqlstr;",
    "  Result:=Fadoqry.ExecSql>0;",
    "  Fadoqry.Close;",
    ExceptionEpilogueMark,

    "End.",
};

constexpr const char* DeleteListColumn[] = {
    "    If (Not {Column}.IsNull) Then ",
    "    StrWhere:=StrWhere+'({Column}='+{Column}.ValueToString+')and';",
};

constexpr const char* DeleteListOrColumn[] = {
    "    If (Not {Column}.IsNull) Then ",
    "    StrWhere:=StrWhere+'({Column}='+{Column}.ValueToString+')Or';",
};

} // namespace BllUnitTemplate

} // namespace vorlan
