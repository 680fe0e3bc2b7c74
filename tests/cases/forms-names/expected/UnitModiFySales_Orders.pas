unit UnitModiFySales_Orders;
interface
uses
  Windows, Messages, SysUtils, Variants, Classes, Graphics, Controls, Forms,
  Dialogs,StdCtrls, ComCtrls,DMunit,Buttons, ExtCtrls,DZModelSales_Orders,BLLSales_Orders;
type
  TFormModiFySales_Orders = class(TForm)
    lbledtOrder_No:TLabeledEdit;
    lbledtItem:TLabeledEdit;
    lbledtitem_2:TLabeledEdit;
    pickDue_Date:TDateTimePicker;
    lblDue_Date:TLabel;
    BtnSave:TButton;
    BtnCancel:TButton;
    Procedure OnSaveClick(Sender:Tobject);
    Procedure OnCancelClick(Sender:Tobject);
    Procedure FormShow(Sender:Tobject);

  private
    ShownDue_Date:TDateTime;
  public
    Model:TmodelSales_Orders;
    Order_No:Integer;
  end;
var
  FormModiFySales_Orders: TFormModiFySales_Orders;
implementation
  {uses}
{$R *.dfm}
Procedure TFormModiFySales_Orders.OnSaveClick(Sender:Tobject);
var BLL:TBllSales_Orders;
Begin
//请自行编写检验过程
  Bll:=TbllSales_Orders.Create(DataModule1.Con1);
  try
  if lbledtOrder_No.Modified then Model.Order_No.value:=lbledtOrder_No.Text;
  if lbledtItem.Modified then Model.Item.value:=lbledtItem.Text;
  if lbledtitem_2.Modified then Model.item_2.value:=lbledtitem_2.Text;
  if not pickDue_Date.Checked then Model.Due_Date.Value:=Null
  else if Model.Due_Date.IsNull or (pickDue_Date.DateTime<>ShownDue_Date) then Model.Due_Date.Value:=pickDue_Date.DateTime;
  if Order_No<>0 then begin 
  if Bll.Update(Order_No,Model) then 
  Self.ModalResult:=Mrok; end;
  finally
  Bll.Free;
  end;
End;
Procedure TFormModiFySales_Orders.OnCancelClick(Sender:Tobject);
Begin
  Self.Close;
End;
Procedure TFormModiFySales_Orders.FormShow(Sender:Tobject);
Begin
  if Model=nil then exit;
  lbledtOrder_No.Text:=VarToStr(Model.Order_No.Value);
  lbledtOrder_No.Modified:=False;
  lbledtItem.Text:=VarToStr(Model.Item.Value);
  lbledtItem.Modified:=False;
  lbledtitem_2.Text:=VarToStr(Model.item_2.Value);
  lbledtitem_2.Modified:=False;
  if Model.Due_Date.IsNull then pickDue_Date.DateTime:=Now else pickDue_Date.DateTime:=Model.Due_Date.Value;
  pickDue_Date.Checked:=not Model.Due_Date.IsNull;
  ShownDue_Date:=pickDue_Date.DateTime;
End;

end.
