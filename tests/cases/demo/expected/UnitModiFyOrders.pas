unit UnitModiFyOrders;
interface
uses
  Windows, Messages, SysUtils, Variants, Classes, Graphics, Controls, Forms,
  Dialogs,StdCtrls, ComCtrls,DMunit,Buttons, ExtCtrls,DZModelOrders,BLLOrders;
type
  TFormModiFyOrders = class(TForm)
    lbledtCustomerID:TLabeledEdit;
    pickOrderDate:TDateTimePicker;
    lblOrderDate:TLabel;
    lbledtTotal:TLabeledEdit;
    lbledtStatus:TLabeledEdit;
    lbledtRemark:TLabeledEdit;
    BtnSave:TButton;
    BtnCancel:TButton;
    Procedure OnSaveClick(Sender:Tobject);
    Procedure OnCancelClick(Sender:Tobject);
    Procedure FormShow(Sender:Tobject);

  private
    ShownOrderDate:TDateTime;
  public
    Model:TmodelOrders;
    OrderID:Integer;
  end;
var
  FormModiFyOrders: TFormModiFyOrders;
implementation
  {uses}
{$R *.dfm}
Procedure TFormModiFyOrders.OnSaveClick(Sender:Tobject);
var BLL:TBllOrders;
Begin
//请自行编写检验过程
  Bll:=TbllOrders.Create(DataModule1.Con1);
  try
  if lbledtCustomerID.Modified then Model.CustomerID.value:=lbledtCustomerID.Text;
  if lbledtTotal.Modified then Model.Total.value:=lbledtTotal.Text;
  if lbledtStatus.Modified then Model.Status.value:=lbledtStatus.Text;
  if lbledtRemark.Modified then Model.Remark.value:=lbledtRemark.Text;
  if not pickOrderDate.Checked then Model.OrderDate.Value:=Null
  else if Model.OrderDate.IsNull or (pickOrderDate.DateTime<>ShownOrderDate) then Model.OrderDate.Value:=pickOrderDate.DateTime;
  if OrderID>0 then begin 
  if Bll.Update(OrderID,Model) then 
  Self.ModalResult:=Mrok; end;
  finally
  Bll.Free;
  end;
End;
Procedure TFormModiFyOrders.OnCancelClick(Sender:Tobject);
Begin
  Self.Close;
End;
Procedure TFormModiFyOrders.FormShow(Sender:Tobject);
Begin
  if Model=nil then exit;
  lbledtCustomerID.Text:=VarToStr(Model.CustomerID.Value);
  lbledtCustomerID.Modified:=False;
  lbledtTotal.Text:=VarToStr(Model.Total.Value);
  lbledtTotal.Modified:=False;
  lbledtStatus.Text:=VarToStr(Model.Status.Value);
  lbledtStatus.Modified:=False;
  lbledtRemark.Text:=VarToStr(Model.Remark.Value);
  lbledtRemark.Modified:=False;
  if Model.OrderDate.IsNull then pickOrderDate.DateTime:=Now else pickOrderDate.DateTime:=Model.OrderDate.Value;
  pickOrderDate.Checked:=not Model.OrderDate.IsNull;
  ShownOrderDate:=pickOrderDate.DateTime;
End;

end.
