unit UnitAddLineItem;
interface
uses
  Windows, Messages, SysUtils, Variants, Classes, Graphics, Controls, Forms,
  Dialogs,StdCtrls, ComCtrls,DMunit,Buttons, ExtCtrls,DZModelLineItem,BLLLineItem;
type
  TFormAddLineItem = class(TForm)
    lbledtPrice:TLabeledEdit;
    lbledtQty:TLabeledEdit;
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
  FormAddLineItem: TFormAddLineItem;
implementation
  {uses}
{$R *.dfm}
Procedure TFormAddLineItem.OnAddClick(Sender:Tobject);
var Model:TmodelLineItem;
BLL:TBllLineItem;
Begin
//请自行编写检验过程
  Model:=TmodelLineItem.Create;
  Bll:=TbllLineItem.Create(DataModule1.Con1);
  try
  Model.Price.value:=lbledtPrice.Text;
  Model.Qty.value:=lbledtQty.Text;
  if Bll.add(Model) then 
  Self.ModalResult:=Mrok;
  finally
  Bll.Free;
  Model.Free;
  end;
End;
Procedure TFormAddLineItem.OnCancelClick(Sender:Tobject);
Begin
  Self.Close;
End;

end.
