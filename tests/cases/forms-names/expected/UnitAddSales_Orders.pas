unit UnitAddSales_Orders;
interface
uses
  Windows, Messages, SysUtils, Variants, Classes, Graphics, Controls, Forms,
  Dialogs,StdCtrls, ComCtrls,DMunit,Buttons, ExtCtrls,DZModelSales_Orders,BLLSales_Orders;
type
  TFormAddSales_Orders = class(TForm)
    lbledtOrder_No:TLabeledEdit;
    lbledtItem:TLabeledEdit;
    lbledtitem_2:TLabeledEdit;
    pickDue_Date:TDateTimePicker;
    lblDue_Date:TLabel;
    BtnAdd:TButton;
    BtnCancel:TButton;
    Procedure OnAddClick(Sender:Tobject);
    Procedure OnCancelClick(Sender:Tobject);
    Procedure FormShow(Sender:Tobject);

  private
  {PrivateFunction}
  public
  {PublicFunction}
  end;
var
  FormAddSales_Orders: TFormAddSales_Orders;
implementation
  {uses}
{$R *.dfm}
Procedure TFormAddSales_Orders.OnAddClick(Sender:Tobject);
var Model:TmodelSales_Orders;
BLL:TBllSales_Orders;
Begin
//请自行编写检验过程
  Model:=TmodelSales_Orders.Create;
  Bll:=TbllSales_Orders.Create(DataModule1.Con1);
  try
  Model.Order_No.value:=lbledtOrder_No.Text;
  Model.Item.value:=lbledtItem.Text;
  Model.item_2.value:=lbledtitem_2.Text;
  if pickDue_Date.Checked then Model.Due_Date.Value:=pickDue_Date.DateTime;
  if Bll.add(Model) then 
  Self.ModalResult:=Mrok;
  finally
  Bll.Free;
  Model.Free;
  end;
End;
Procedure TFormAddSales_Orders.OnCancelClick(Sender:Tobject);
Begin
  Self.Close;
End;
Procedure TFormAddSales_Orders.FormShow(Sender:Tobject);
Begin
  pickDue_Date.DateTime:=Now;
  pickDue_Date.Checked:=False;
End;

end.
