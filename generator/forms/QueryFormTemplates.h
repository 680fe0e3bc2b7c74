#pragma once

// The query form of a table: a top panel with the query button and up to four search boxes, the
// grid, and a bottom panel with the add, modify and delete buttons. Form and unit templates are
// separated by CR LF, the last line without a line end of its own; other lines are each followed
// by CR LF. All are filled in one pass. In the lines: {Prefix} ("query"); {TableId} and
// {TableText}, the table's identifier and its name as shown; a column's {ColumnId} (inside a
// longer identifier), {ColumnRef} (standing alone), {ColumnText} (its name in quotes) and
// {ColumnSql} (in SQL text); a key
// column's {KeyRef} (standing alone), {KeyText} and {KeyAccessor} (how a field of its type is
// read); {KeyBy}, what the logic unit's functions of the key are named after; {Caption} and
// {Width}.
namespace vorlan {

namespace QueryFormTemplates {

// Unit, form class and form variable are "...query" + table; file names "UnitQuery" + table.
constexpr const char* Prefix = "query";
constexpr const char* FilePrefix = "UnitQuery";

constexpr const char* Form[] = {
    "object Form{Prefix}{TableId}: TForm{Prefix}{TableId}",
    "  Left = 0",
    "  Top = 0",
    "  Caption = '{Prefix}{TableText}'",
    "  ClientHeight = 600",
    "  ClientWidth = 900",
    "  Color = clBtnFace",
    "  Font.Charset = DEFAULT_CHARSET",
    "  Font.Color = clWindowText",
    "  Font.Height = -11",
    "  Font.Name = 'Tahoma'",
    "  Font.Style = []",
    "  OldCreateOrder = False",
    "  Position = poScreenCenter",
    "  PixelsPerInch = 96",
    "  TextHeight = 13",
    "  {Event}",
    "  object TopPanel: TPanel",
    "    Left = 0",
    "    Top = 0",
    "    Width = 982",
    "    Height = 46",
    "    Align = alTop",
    "    BevelOuter = bvNone",
    "    TabOrder = 0",
    "    object btnquery: TButton",
    "      Left = 800",
    "      Top = 10",
    "      Width = 75",
    "      Height = 25",
    "      Caption = #26597#35810",
    "      TabOrder = 0",
    "      OnClick = btnqueryClick",
    "    end",
    "  {findcontrol}",
    "  end",
    "  object ClientPanel: TPanel",
    "    Left = 0",
    "    Top = 46",
    "    Width = 982",
    "    Height = 439",
    "    Align = alClient",
    "    BevelOuter = bvNone",
    "    TabOrder = 1",
    "    object dbgrd1: TDBGrid",
    "      Left = 0",
    "      Top = 0",
    "      Width = 982",
    "      Height = 439",
    "      Align = alClient",
    "      DataSource = DataSource1",
    "      TabOrder = 0",
    "      TitleFont.Charset = DEFAULT_CHARSET",
    "      TitleFont.Color = clWindowText",
    "      TitleFont.Height = -12",
    "      TitleFont.Name = 'Tahoma'",
    "      TitleFont.Style = []",
    "      Columns = <{item}>",
    "    end",
    "  end",
    "  object BottomPanel: TPanel",
    "    Left = 0",
    "    Top = 485",
    "    Width = 982",
    "    Height = 36",
    "    Align = alBottom",
    "    BevelOuter = bvNone",
    "    TabOrder = 2",
    "    object btnadd: TBitBtn",
    "      Left = 32",
    "      Top = 6",
    "      Width = 76",
    "      Height = 26",
    "      Caption = #26032#22686",
    "      TabOrder = 0",
    "      OnClick = btnaddClick",
    "      Kind = bkIgnore",
    "    end",
    "    object btnmodify: TBitBtn",
    "      Left = 119",
    "      Top = 6",
    "      Width = 76",
    "      Height = 26",
    "      Caption = #20462#25913",
    "      TabOrder = 1",
    "      OnClick = btnmodifyClick",
    "      Kind = bkRetry",
    "    end",
    "    object btndelete: TBitBtn",
    "      Left = 206",
    "      Top = 6",
    "      Width = 76",
    "      Height = 26",
    "      Caption = #21024#38500",
    "      TabOrder = 2",
    "      OnClick = btndeleteClick",
    "      Kind = bkAbort",
    "    end",
    "  end ", // ends in a blank
    "  object ADOQuery1: TADOQuery",
    "    Connection = DataModule1.con1",
    "    CursorType = ctStatic",
    "    Parameters = <>",
    "    Left = 96",
    "    Top = 176",
    "  end",
    "  object DataSource1: TDataSource",
    "    DataSet = ADOQuery1",
    "    Left = 168",
    "    Top = 120",
    "  end",
    "end",
};

constexpr const char* Unit[] = {
    "unit Unit{Prefix}{TableId};",
    "interface",
    "uses",
    "  Windows, Messages, SysUtils, Variants, Classes, Graphics, Controls, Forms,",
    "  Dialogs,StdCtrls, ComCtrls, ExtCtrls,DB,ADODB,Grids,dbgrids,Buttons,DMunit{TopUse};",
    "type",
    "  TForm{Prefix}{TableId} = class(TForm)",
    "    TopPanel:Tpanel;",
    "    ClientPanel:Tpanel;",
    "    BottomPanel:Tpanel;",
    "    AdoQuery1:TadoQuery;",
    "    dbgrd1:TDBGrid;",
    "    DataSource1:TDataSource;",
    "    BtnQuery:Tbutton;",
    "    BtnAdd:TBitBtn;",
    "    Btnmodify:TBitBtn;",
    "    Btndelete:TBitBtn;",
    "{pasDeclare}",
    "    Procedure btnQueryClick(sender:TObject);",
    "    Procedure btnaddClick(sender:TObject);",
    "    Procedure btndeleteClick(sender:TObject);",
    "    Procedure btnmodifyClick(sender:TObject);",
    "  private",
    "  {PrivateFunction}",
    "  public",
    "  {PublicFunction}",
    "  end;",
    "var",
    "  Form{Prefix}{TableId}: TForm{Prefix}{TableId};",
    "implementation",
    "{uses}",
    "{$R *.dfm}",
    "{DoFunction}",
    "end.",
};

// Value of {TopUse}: the table's entity, logic, add form and modify form units.
constexpr const char* TopUse = ",DZModel{TableId},BLL{TableId},unitadd{TableId},unitmodify{TableId}";

// Search boxes: the first four labelled-edit columns that hold no bytes, side by side in the top panel (index
// i).
constexpr int SearchBoxes = 4;
constexpr int SearchBoxLeft(int i) {
    return 100 + 200 * i;
}
constexpr int SearchBoxTop = 12;
constexpr int SearchBoxWidth = 106;
constexpr const char* SearchBoxDeclaration = "    lbledt{ColumnId}:TlabeledEdit;";

// One grid column per column; the width is 5 per code unit of the caption.
constexpr int GridWidthPerUnit = 5;
constexpr const char* GridColumn[] = {
    "        item",
    "          Expanded=False",
    "          FieldName='{ColumnText}'",
    "          Title.Alignment=taCenter",
    "          Title.Caption={Caption}",
    "          Width={Width}",
    "          Visible=True",
    "        end",
};

constexpr const char* AddHandler[] = {
    "Procedure TFormQuery{TableId}.btnAddClick(Sender:Tobject);",
    "Begin",
    "  if FormAdd{TableId}.ShowModal=mrok then Showmessage('Add succ');",
    "End;",
};

// Loads the current row's entity by its key into the modify form and tells the form that key. The
// entity given before is freed first; a row that is gone opens nothing.
constexpr const char* ModifyHandlerHead[] = {
    "Procedure TFormQuery{TableId}.btnModifyClick(Sender:Tobject);",
    "Var Bll:Tbll{TableId};",
    "Begin",
    "  If AdoQuery1.RecordCount<1 then exit;",
    "  Bll:=Tbll{TableId}.Create(DataModule1.Con1);",
    "  try",
    "  FreeAndNil(FormModify{TableId}.Model);",
};
// {KeyValues}: the current row's value of each key column, in key order, joined by commas.
constexpr const char* KeyValue = "Adoquery1.fieldbyname('{KeyText}').{KeyAccessor}";
constexpr const char* KeyValueSeparator = ",";
constexpr const char* GetModelByKey = "  FormModify{TableId}.Model:=Bll.GetModel{KeyBy}({KeyValues});";
// Once per key column.
constexpr const char* SetKey =
    "  FormModify{TableId}.{KeyRef}:=Adoquery1.fieldbyname('{KeyText}').{KeyAccessor};";
constexpr const char* ModifyHandlerTail[] = {
    "  finally",
    "  Bll.Free;",
    "  end;",
    "  if FormModify{TableId}.Model=nil then exit;",
    "  if FormModify{TableId}.ShowModal=mrok then Showmessage('Modify succ');",
    "End;",
};
// A table without a key: no row can be found again to be modified.
constexpr const char* ModifyHandlerWithoutKey[] = {
    "Procedure TFormQuery{TableId}.btnModifyClick(Sender:Tobject);",
    "Begin",
    "  Showmessage('该表没有主键，不能修改');",
    "End;",
};

// Deletes through the query; the deletion through the logic object is left as a comment.
constexpr const char* DeleteHandlerHead[] = {
    "Procedure TFormQuery{TableId}.btndeleteClick(Sender:Tobject);",
    "Var Bll:Tbll{TableId};",
    "Begin",
    "  If AdoQuery1.RecordCount<1 then exit;",
    "  if Messagebox(Self.Handle,'Do you want to Delete?','Ask',Mb_OKCancel or Mb_IconQuestion)=ID_OK then ",
    "  AdoQuery1.Delete;",
    "  //以下代码为通过调用逻辑方法进行删除",
    "  //Bll:=Tbll{TableId}.Create(DataModule1.Con1);",
};
constexpr const char* DeleteByKey = "  //Bll.DeleteModel{KeyBy}({KeyValues});";
constexpr const char* DeleteHandlerTail[] = {
    "End;",
};

// Builds the condition from the search boxes that are not blank: each box's text goes into the
// entity's field of its column, which writes it as that column's literal (or refuses it).
constexpr const char* QueryHandlerHead[] = {
    "Procedure TFormQuery{TableId}.btnQueryClick(Sender:Tobject);",
    "Var Bll:Tbll{TableId};",
    "    Model:Tmodel{TableId};",
    "    strwhere:string;",
    "Begin",
    "  Bll:=Tbll{TableId}.Create(DataModule1.Con1);",
    "  Model:=Tmodel{TableId}.Create;",
    "  try",
    "  StrWhere:= '(1=1)';",
};
constexpr const char* SearchCondition[] = {
    "  If trim(lbledt{ColumnId}.Text)<>'' then begin",
    "  Model.{ColumnRef}.Value:=Lbledt{ColumnId}.Text;",
    "  StrWhere:=StrWhere+'and ({ColumnSql}='+Model.{ColumnRef}.ValueToString+')';",
    "  end;",
};
constexpr const char* QueryHandlerTail[] = {
    "  Bll.GetDataSet(strwhere,Adoquery1);", "  finally", "  Model.Free;", "  Bll.free;", "  end;", "End;",
};

} // namespace QueryFormTemplates

} // namespace vorlan
