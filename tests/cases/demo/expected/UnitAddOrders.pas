unit UnitAddOrders;
interface
uses
  Windows, Messages, SysUtils, Variants, Classes, Graphics, Controls, Forms,
  Dialogs,StdCtrls, ComCtrls,DMunit,Buttons, ExtCtrls,DZModelOrders,BLLOrders;
type
  TFormAddOrders = class(TForm)
    lbledtCustomerID:TLabeledEdit;
    pickOrderDate:TDateTimePicker;
    lblOrderDate:TLabel;
    lbledtTotal:TLabeledEdit;
    lbledtStatus:TLabeledEdit;
    lbledtRemark:TLabeledEdit;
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
  FormAddOrders: TFormAddOrders;
implementation
  {uses}
{$R *.dfm}
Procedure TFormAddOrders.OnAddClick(Sender:Tobject);
var Model:TmodelOrders;
BLL:TBllOrders;
Begin
//请自行编写检验过程
  Model:=TmodelOrders.Create;
  Bll:=TbllOrders.Create(DataModule1.Con1);
  try
  Model.CustomerID.value:=lbledtCustomerID.Text;
  Model.Total.value:=lbledtTotal.Text;
  Model.Status.value:=lbledtStatus.Text;
  Model.Remark.value:=lbledtRemark.Text;
  if pickOrderDate.Checked then Model.OrderDate.Value:=pickOrderDate.DateTime;
  if Bll.add(Model) then 
  Self.ModalResult:=Mrok;
  finally
  Bll.Free;
  Model.Free;
  end;
End;
Procedure TFormAddOrders.OnCancelClick(Sender:Tobject);
Begin
  Self.Close;
End;
Procedure TFormAddOrders.FormShow(Sender:Tobject);
Begin
  pickOrderDate.DateTime:=Now;
  pickOrderDate.Checked:=False;
End;

end.
