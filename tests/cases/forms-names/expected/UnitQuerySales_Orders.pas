unit UnitquerySales_Orders;
interface
uses
  Windows, Messages, SysUtils, Variants, Classes, Graphics, Controls, Forms,
  Dialogs,StdCtrls, ComCtrls, ExtCtrls,DB,ADODB,Grids,dbgrids,Buttons,DMunit,DZModelSales_Orders,BLLSales_Orders,unitaddSales_Orders,unitmodifySales_Orders;
type
  TFormquerySales_Orders = class(TForm)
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
    lbledtOrder_No:TlabeledEdit;
    lbledtItem:TlabeledEdit;
    lbledtitem_2:TlabeledEdit;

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
  FormquerySales_Orders: TFormquerySales_Orders;
implementation
{uses}
{$R *.dfm}
Procedure TFormQuerySales_Orders.btnAddClick(Sender:Tobject);
Begin
  if FormAddSales_Orders.ShowModal=mrok then Showmessage('Add succ');
End;
Procedure TFormQuerySales_Orders.btnModifyClick(Sender:Tobject);
Var Bll:TbllSales_Orders;
Begin
  If AdoQuery1.RecordCount<1 then exit;
  Bll:=TbllSales_Orders.Create(DataModule1.Con1);
  try
  FreeAndNil(FormModifySales_Orders.Model);
  FormModifySales_Orders.Model:=Bll.GetModel(Adoquery1.fieldbyname('Order No').asinteger);
  FormModifySales_Orders.Order_No:=Adoquery1.fieldbyname('Order No').asinteger;
  finally
  Bll.Free;
  end;
  if FormModifySales_Orders.Model=nil then exit;
  if FormModifySales_Orders.ShowModal=mrok then Showmessage('Modify succ');
End;
Procedure TFormQuerySales_Orders.btndeleteClick(Sender:Tobject);
Var Bll:TbllSales_Orders;
Begin
  If AdoQuery1.RecordCount<1 then exit;
  if Messagebox(Self.Handle,'Do you want to Delete?','Ask',Mb_OKCancel or Mb_IconQuestion)=ID_OK then 
  AdoQuery1.Delete;
  //以下代码为通过调用逻辑方法进行删除
  //Bll:=TbllSales_Orders.Create(DataModule1.Con1);
  //Bll.DeleteModel(Adoquery1.fieldbyname('Order No').asinteger);
End;
Procedure TFormQuerySales_Orders.btnQueryClick(Sender:Tobject);
Var Bll:TbllSales_Orders;
    Model:TmodelSales_Orders;
    strwhere:string;
Begin
  Bll:=TbllSales_Orders.Create(DataModule1.Con1);
  Model:=TmodelSales_Orders.Create;
  try
  StrWhere:= '(1=1)';
  If trim(lbledtOrder_No.Text)<>'' then begin
  Model.Order_No.Value:=LbledtOrder_No.Text;
  StrWhere:=StrWhere+'and ([Order No]='+Model.Order_No.ValueToString+')';
  end;
  If trim(lbledtItem.Text)<>'' then begin
  Model.Item.Value:=LbledtItem.Text;
  StrWhere:=StrWhere+'and (Item='+Model.Item.ValueToString+')';
  end;
  If trim(lbledtitem_2.Text)<>'' then begin
  Model.item_2.Value:=Lbledtitem_2.Text;
  StrWhere:=StrWhere+'and (item='+Model.item_2.ValueToString+')';
  end;
  Bll.GetDataSet(strwhere,Adoquery1);
  finally
  Model.Free;
  Bll.free;
  end;
End;

end.
