unit UnitqueryOrderItems;
interface
uses
  Windows, Messages, SysUtils, Variants, Classes, Graphics, Controls, Forms,
  Dialogs,StdCtrls, ComCtrls, ExtCtrls,DB,ADODB,Grids,dbgrids,Buttons,DMunit,DZModelOrderItems,BLLOrderItems,unitaddOrderItems,unitmodifyOrderItems;
type
  TFormqueryOrderItems = class(TForm)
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
    lbledtProductCode:TlabeledEdit;
    lbledtQuantity:TlabeledEdit;
    lbledtUnitPrice:TlabeledEdit;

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
  FormqueryOrderItems: TFormqueryOrderItems;
implementation
{uses}
{$R *.dfm}
Procedure TFormQueryOrderItems.btnAddClick(Sender:Tobject);
Begin
  if FormAddOrderItems.ShowModal=mrok then Showmessage('Add succ');
End;
Procedure TFormQueryOrderItems.btnModifyClick(Sender:Tobject);
Var Bll:TbllOrderItems;
Begin
  If AdoQuery1.RecordCount<1 then exit;
  Bll:=TbllOrderItems.Create(DataModule1.Con1);
  try
  FreeAndNil(FormModifyOrderItems.Model);
  FormModifyOrderItems.Model:=Bll.GetModel(Adoquery1.fieldbyname('ItemID').asinteger);
  FormModifyOrderItems.ItemID:=Adoquery1.fieldbyname('ItemID').asinteger;
  finally
  Bll.Free;
  end;
  if FormModifyOrderItems.Model=nil then exit;
  if FormModifyOrderItems.ShowModal=mrok then Showmessage('Modify succ');
End;
Procedure TFormQueryOrderItems.btndeleteClick(Sender:Tobject);
Var Bll:TbllOrderItems;
Begin
  If AdoQuery1.RecordCount<1 then exit;
  if Messagebox(Self.Handle,'Do you want to Delete?','Ask',Mb_OKCancel or Mb_IconQuestion)=ID_OK then 
  AdoQuery1.Delete;
  //以下代码为通过调用逻辑方法进行删除
  //Bll:=TbllOrderItems.Create(DataModule1.Con1);
  //Bll.DeleteModel(Adoquery1.fieldbyname('ItemID').asinteger);
End;
Procedure TFormQueryOrderItems.btnQueryClick(Sender:Tobject);
Var Bll:TbllOrderItems;
    Model:TmodelOrderItems;
    strwhere:string;
Begin
  Bll:=TbllOrderItems.Create(DataModule1.Con1);
  Model:=TmodelOrderItems.Create;
  try
  StrWhere:= '(1=1)';
  If trim(lbledtOrderID.Text)<>'' then begin
  Model.OrderID.Value:=LbledtOrderID.Text;
  StrWhere:=StrWhere+'and (OrderID='+Model.OrderID.ValueToString+')';
  end;
  If trim(lbledtProductCode.Text)<>'' then begin
  Model.ProductCode.Value:=LbledtProductCode.Text;
  StrWhere:=StrWhere+'and (ProductCode='+Model.ProductCode.ValueToString+')';
  end;
  If trim(lbledtQuantity.Text)<>'' then begin
  Model.Quantity.Value:=LbledtQuantity.Text;
  StrWhere:=StrWhere+'and (Quantity='+Model.Quantity.ValueToString+')';
  end;
  If trim(lbledtUnitPrice.Text)<>'' then begin
  Model.UnitPrice.Value:=LbledtUnitPrice.Text;
  StrWhere:=StrWhere+'and (UnitPrice='+Model.UnitPrice.ValueToString+')';
  end;
  Bll.GetDataSet(strwhere,Adoquery1);
  finally
  Model.Free;
  Bll.free;
  end;
End;

end.
