unit UnitqueryProduct;
interface
uses
  Windows, Messages, SysUtils, Variants, Classes, Graphics, Controls, Forms,
  Dialogs,StdCtrls, ComCtrls, ExtCtrls,DB,ADODB,Grids,dbgrids,Buttons,DMunit,DZModelProduct,BLLProduct,unitaddProduct,unitmodifyProduct;
type
  TFormqueryProduct = class(TForm)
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
    lbledtProductID:TlabeledEdit;
    lbledtName:TlabeledEdit;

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
  FormqueryProduct: TFormqueryProduct;
implementation
{uses}
{$R *.dfm}
Procedure TFormQueryProduct.btnAddClick(Sender:Tobject);
Begin
  if FormAddProduct.ShowModal=mrok then Showmessage('Add succ');
End;
Procedure TFormQueryProduct.btnModifyClick(Sender:Tobject);
Var Bll:TbllProduct;
Begin
  If AdoQuery1.RecordCount<1 then exit;
  Bll:=TbllProduct.Create(DataModule1.Con1);
  try
  FreeAndNil(FormModifyProduct.Model);
  FormModifyProduct.Model:=Bll.GetModel(Adoquery1.fieldbyname('ProductID').asinteger);
  FormModifyProduct.ProductID:=Adoquery1.fieldbyname('ProductID').asinteger;
  finally
  Bll.Free;
  end;
  if FormModifyProduct.Model=nil then exit;
  if FormModifyProduct.ShowModal=mrok then Showmessage('Modify succ');
End;
Procedure TFormQueryProduct.btndeleteClick(Sender:Tobject);
Var Bll:TbllProduct;
Begin
  If AdoQuery1.RecordCount<1 then exit;
  if Messagebox(Self.Handle,'Do you want to Delete?','Ask',Mb_OKCancel or Mb_IconQuestion)=ID_OK then 
  AdoQuery1.Delete;
  //以下代码为通过调用逻辑方法进行删除
  //Bll:=TbllProduct.Create(DataModule1.Con1);
  //Bll.DeleteModel(Adoquery1.fieldbyname('ProductID').asinteger);
End;
Procedure TFormQueryProduct.btnQueryClick(Sender:Tobject);
Var Bll:TbllProduct;
    Model:TmodelProduct;
    strwhere:string;
Begin
  Bll:=TbllProduct.Create(DataModule1.Con1);
  Model:=TmodelProduct.Create;
  try
  StrWhere:= '(1=1)';
  If trim(lbledtProductID.Text)<>'' then begin
  Model.ProductID.Value:=LbledtProductID.Text;
  StrWhere:=StrWhere+'and (ProductID='+Model.ProductID.ValueToString+')';
  end;
  If trim(lbledtName.Text)<>'' then begin
  Model.Name.Value:=LbledtName.Text;
  StrWhere:=StrWhere+'and (Name='+Model.Name.ValueToString+')';
  end;
  Bll.GetDataSet(strwhere,Adoquery1);
  finally
  Model.Free;
  Bll.free;
  end;
End;

end.
