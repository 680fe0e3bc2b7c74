unit UnitqueryOrder_Details;
interface
uses
  Windows, Messages, SysUtils, Variants, Classes, Graphics, Controls, Forms,
  Dialogs,StdCtrls, ComCtrls, ExtCtrls,DB,ADODB,Grids,dbgrids,Buttons,DMunit,DZModelOrder_Details,BLLOrder_Details,unitaddOrder_Details,unitmodifyOrder_Details;
type
  TFormqueryOrder_Details = class(TForm)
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
    lbledtOrderID:TlabeledEdit;
    lbledtProductID:TlabeledEdit;
    lbledtUnitPrice:TlabeledEdit;
    lbledtQuantity:TlabeledEdit;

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
  FormqueryOrder_Details: TFormqueryOrder_Details;
implementation
{uses}
{$R *.dfm}
Procedure TFormQueryOrder_Details.btnAddClick(Sender:Tobject);
Begin
  if FormAddOrder_Details.ShowModal=mrok then Showmessage('Add succ');
End;
Procedure TFormQueryOrder_Details.btnModifyClick(Sender:Tobject);
Var Bll:TbllOrder_Details;
Begin
  If AdoQuery1.RecordCount<1 then exit;
  Bll:=TbllOrder_Details.Create(DataModule1.Con1);
  try
  FreeAndNil(FormModifyOrder_Details.Model);
  FormModifyOrder_Details.Model:=Bll.GetModel(Adoquery1.fieldbyname('OrderID').asinteger,Adoquery1.fieldbyname('ProductID').asinteger);
  FormModifyOrder_Details.OrderID:=Adoquery1.fieldbyname('OrderID').asinteger;
  FormModifyOrder_Details.ProductID:=Adoquery1.fieldbyname('ProductID').asinteger;
  finally
  Bll.Free;
  end;
  if FormModifyOrder_Details.Model=nil then exit;
  if FormModifyOrder_Details.ShowModal=mrok then Showmessage('Modify succ');
End;
Procedure TFormQueryOrder_Details.btndeleteClick(Sender:Tobject);
Var Bll:TbllOrder_Details;
Begin
  If AdoQuery1.RecordCount<1 then exit;
  if Messagebox(Self.Handle,'Do you want to Delete?','Ask',Mb_OKCancel or Mb_IconQuestion)=ID_OK then 
  AdoQuery1.Delete;
  //以下代码为通过调用逻辑方法进行删除
  //Bll:=TbllOrder_Details.Create(DataModule1.Con1);
  //Bll.DeleteModel(Adoquery1.fieldbyname('OrderID').asinteger,Adoquery1.fieldbyname('ProductID').asinteger);
End;
Procedure TFormQueryOrder_Details.btnQueryClick(Sender:Tobject);
Var Bll:TbllOrder_Details;
    Model:TmodelOrder_Details;
    strwhere:string;
Begin
  Bll:=TbllOrder_Details.Create(DataModule1.Con1);
  Model:=TmodelOrder_Details.Create;
  try
  StrWhere:= '(1=1)';
  If trim(lbledtOrderID.Text)<>'' then begin
  Model.OrderID.Value:=LbledtOrderID.Text;
  StrWhere:=StrWhere+'and (OrderID='+Model.OrderID.ValueToString+')';
  end;
  If trim(lbledtProductID.Text)<>'' then begin
  Model.ProductID.Value:=LbledtProductID.Text;
  StrWhere:=StrWhere+'and (ProductID='+Model.ProductID.ValueToString+')';
  end;
  If trim(lbledtUnitPrice.Text)<>'' then begin
  Model.UnitPrice.Value:=LbledtUnitPrice.Text;
  StrWhere:=StrWhere+'and (UnitPrice='+Model.UnitPrice.ValueToString+')';
  end;
  If trim(lbledtQuantity.Text)<>'' then begin
  Model.Quantity.Value:=LbledtQuantity.Text;
  StrWhere:=StrWhere+'and (Quantity='+Model.Quantity.ValueToString+')';
  end;
  Bll.GetDataSet(strwhere,Adoquery1);
  finally
  Model.Free;
  Bll.free;
  end;
End;

end.
