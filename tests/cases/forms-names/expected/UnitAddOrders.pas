unit UnitAddOrders;
interface
uses
  Windows, Messages, SysUtils, Variants, Classes, Graphics, Controls, Forms,
  Dialogs,StdCtrls, ComCtrls,DMunit,Buttons, ExtCtrls,DZModelOrders,BLLOrders;
type
  TFormAddOrders = class(TForm)
    lbledtTotal:TLabeledEdit;
    BtnAdd:TButton;
    BtnCancel:TButton;
    Procedure OnAddClick(Sender:Tobject);
    Procedure OnCancelClick(Sender:Tobject);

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
  Model.Total.value:=lbledtTotal.Text;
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

end.
