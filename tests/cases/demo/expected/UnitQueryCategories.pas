unit UnitqueryCategories;
interface
uses
  Windows, Messages, SysUtils, Variants, Classes, Graphics, Controls, Forms,
  Dialogs,StdCtrls, ComCtrls, ExtCtrls,DB,ADODB,Grids,dbgrids,Buttons,DMunit,DZModelCategories,BLLCategories,unitaddCategories,unitmodifyCategories;
type
  TFormqueryCategories = class(TForm)
    TopPanel:Tpanel;
    ClientPanel:Tpanel;
    BottomPanel:Tpanel;
    AdoQuery1:TadoQuery;
    dbgrd1:TDBGrid;
    DataSource1:TDataSource;
    BtnQuery:Tbutton;
    BtnAdd:TBitBtn;
    Btnmodify:TBitBtn;
    Btndelete:TBitBtn;
    lbledtTitle:TlabeledEdit;
    lbledtParentID:TlabeledEdit;
    lbledtSortOrder:TlabeledEdit;

    Procedure btnQueryClick(sender:TObject);
    Procedure btnaddClick(sender:TObject);
    Procedure btndeleteClick(sender:TObject);
    Procedure btnmodifyClick(sender:TObject);
  private
  {PrivateFunction}
  public
  {PublicFunction}
  end;
var
  FormqueryCategories: TFormqueryCategories;
implementation
{uses}
{$R *.dfm}
Procedure TFormQueryCategories.btnAddClick(Sender:Tobject);
Begin
  if FormAddCategories.ShowModal=mrok then Showmessage('Add succ');
End;
Procedure TFormQueryCategories.btnModifyClick(Sender:Tobject);
Var Bll:TbllCategories;
Begin
  If AdoQuery1.RecordCount<1 then exit;
  Bll:=TbllCategories.Create(DataModule1.Con1);
  try
  FreeAndNil(FormModifyCategories.Model);
  FormModifyCategories.Model:=Bll.GetModel(Adoquery1.fieldbyname('CategoryID').asinteger);
  FormModifyCategories.CategoryID:=Adoquery1.fieldbyname('CategoryID').asinteger;
  finally
  Bll.Free;
  end;
  if FormModifyCategories.Model=nil then exit;
  if FormModifyCategories.ShowModal=mrok then Showmessage('Modify succ');
End;
Procedure TFormQueryCategories.btndeleteClick(Sender:Tobject);
Var Bll:TbllCategories;
Begin
  If AdoQuery1.RecordCount<1 then exit;
  if Messagebox(Self.Handle,'Do you want to Delete?','Ask',Mb_OKCancel or Mb_IconQuestion)=ID_OK then 
  AdoQuery1.Delete;
  //以下代码为通过调用逻辑方法进行删除
  //Bll:=TbllCategories.Create(DataModule1.Con1);
  //Bll.DeleteModel(Adoquery1.fieldbyname('CategoryID').asinteger);
End;
Procedure TFormQueryCategories.btnQueryClick(Sender:Tobject);
Var Bll:TbllCategories;
    Model:TmodelCategories;
    strwhere:string;
Begin
  Bll:=TbllCategories.Create(DataModule1.Con1);
  Model:=TmodelCategories.Create;
  try
  StrWhere:= '(1=1)';
  If trim(lbledtTitle.Text)<>'' then begin
  Model.Title.Value:=LbledtTitle.Text;
  StrWhere:=StrWhere+'and (Title='+Model.Title.ValueToString+')';
  end;
  If trim(lbledtParentID.Text)<>'' then begin
  Model.ParentID.Value:=LbledtParentID.Text;
  StrWhere:=StrWhere+'and (ParentID='+Model.ParentID.ValueToString+')';
  end;
  If trim(lbledtSortOrder.Text)<>'' then begin
  Model.SortOrder.Value:=LbledtSortOrder.Text;
  StrWhere:=StrWhere+'and (SortOrder='+Model.SortOrder.ValueToString+')';
  end;
  Bll.GetDataSet(strwhere,Adoquery1);
  finally
  Model.Free;
  Bll.free;
  end;
End;

end.
