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
  try
  FreeAndNil(FormModifyProducts.Model);
  FormModifyProducts.Model:=Bll.GetModel(Adoquery1.fieldbyname('ProductCode').asstring);
  FormModifyProducts.ProductCode:=Adoquery1.fieldbyname('ProductCode').asstring;
  finally
  Bll.Free;
  end;
  if FormModifyProducts.Model=nil then exit;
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
    Model:TmodelProducts;
    strwhere:string;
Begin
  Bll:=TbllProducts.Create(DataModule1.Con1);
  Model:=TmodelProducts.Create;
  try
  StrWhere:= '(1=1)';
  If trim(lbledtProductCode.Text)<>'' then begin
  Model.ProductCode.Value:=LbledtProductCode.Text;
  StrWhere:=StrWhere+'and (ProductCode='+Model.ProductCode.ValueToString+')';
  end;
  If trim(lbledtName.Text)<>'' then begin
  Model.Name.Value:=LbledtName.Text;
  StrWhere:=StrWhere+'and (Name='+Model.Name.ValueToString+')';
  end;
  If trim(lbledtCategoryID.Text)<>'' then begin
  Model.CategoryID.Value:=LbledtCategoryID.Text;
  StrWhere:=StrWhere+'and (CategoryID='+Model.CategoryID.ValueToString+')';
  end;
  If trim(lbledtPrice.Text)<>'' then begin
  Model.Price.Value:=LbledtPrice.Text;
  StrWhere:=StrWhere+'and (Price='+Model.Price.ValueToString+')';
  end;
  Bll.GetDataSet(strwhere,Adoquery1);
  finally
  Model.Free;
  Bll.free;
  end;
End;

end.
