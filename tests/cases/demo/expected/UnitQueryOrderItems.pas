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
  FormModifyOrderItems.Model:=Bll.GetModel(Adoquery1.fieldbyname('ItemID').asinteger);
  FormModifyOrderItems.ItemID:=Adoquery1.fieldbyname('ItemID').asinteger;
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
    strwhere:string;
Begin
  Bll:=TbllOrderItems.Create(DataModule1.Con1);
  StrWhere:= '(1=1)';
  If trim(lbledtOrderID.Text)<>'' then 
  StrWhere:=StrWhere+'and (OrderID='+QuotedStr(LbledtOrderID.Text)+')';
  If trim(lbledtProductCode.Text)<>'' then 
  StrWhere:=StrWhere+'and (ProductCode='+QuotedStr(LbledtProductCode.Text)+')';
  If trim(lbledtQuantity.Text)<>'' then 
  StrWhere:=StrWhere+'and (Quantity='+QuotedStr(LbledtQuantity.Text)+')';
  If trim(lbledtUnitPrice.Text)<>'' then 
  StrWhere:=StrWhere+'and (UnitPrice='+QuotedStr(LbledtUnitPrice.Text)+')';
  Bll.GetDataSet(strwhere,Adoquery1);
  Bll.free;
End;

end.
