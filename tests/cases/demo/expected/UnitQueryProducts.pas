unit UnitqueryProducts;
interface
uses
  Windows, Messages, SysUtils, Variants, Classes, Graphics, Controls, Forms,
  Dialogs,StdCtrls, ComCtrls, ExtCtrls,DB,ADODB,Grids,dbgrids,Buttons,DMunit,DZModelProducts,BLLProducts,unitaddProducts,unitmodifyProducts;
type
  TFormqueryProducts = class(TForm)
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
    lbledtProductCode:TlabeledEdit;
    lbledtName:TlabeledEdit;
    lbledtCategoryID:TlabeledEdit;
    lbledtPrice:TlabeledEdit;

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
  FormqueryProducts: TFormqueryProducts;
implementation
{uses}
{$R *.dfm}
Procedure TFormQueryProducts.btnAddClick(Sender:Tobject);
Begin
  if FormAddProducts.ShowModal=mrok then Showmessage('Add succ');
End;
Procedure TFormQueryProducts.btnModifyClick(Sender:Tobject);
Var Bll:TbllProducts;
Begin
  If AdoQuery1.RecordCount<1 then exit;
  Bll:=TbllProducts.Create(DataModule1.Con1);
  FormModifyProducts.Model:=Bll.GetModel(Adoquery1.fieldbyname('ProductCode').asstring);
  FormModifyProducts.ProductCode:=Adoquery1.fieldbyname('ProductCode').asstring;
  if FormModifyProducts.ShowModal=mrok then Showmessage('Modify succ');
End;
Procedure TFormQueryProducts.btndeleteClick(Sender:Tobject);
Var Bll:TbllProducts;
Begin
  If AdoQuery1.RecordCount<1 then exit;
  if Messagebox(Self.Handle,'Do you want to Delete?','Ask',Mb_OKCancel or Mb_IconQuestion)=ID_OK then 
  AdoQuery1.Delete;
  //以下代码为通过调用逻辑方法进行删除
  //Bll:=TbllProducts.Create(DataModule1.Con1);
  //Bll.DeleteModel(Adoquery1.fieldbyname('ProductCode').asstring);
End;
Procedure TFormQueryProducts.btnQueryClick(Sender:Tobject);
Var Bll:TbllProducts;
    strwhere:string;
Begin
  Bll:=TbllProducts.Create(DataModule1.Con1);
  StrWhere:= '(1=1)';
  If trim(lbledtProductCode.Text)<>'' then 
  StrWhere:=StrWhere+'and (ProductCode='+QuotedStr(LbledtProductCode.Text)+')';
  If trim(lbledtName.Text)<>'' then 
  StrWhere:=StrWhere+'and (Name='+QuotedStr(LbledtName.Text)+')';
  If trim(lbledtCategoryID.Text)<>'' then 
  StrWhere:=StrWhere+'and (CategoryID='+QuotedStr(LbledtCategoryID.Text)+')';
  If trim(lbledtPrice.Text)<>'' then 
  StrWhere:=StrWhere+'and (Price='+QuotedStr(LbledtPrice.Text)+')';
  Bll.GetDataSet(strwhere,Adoquery1);
  Bll.free;
End;

end.
