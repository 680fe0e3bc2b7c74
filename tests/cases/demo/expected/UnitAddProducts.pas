unit UnitAddProducts;
interface
uses
  Windows, Messages, SysUtils, Variants, Classes, Graphics, Controls, Forms,
  Dialogs,StdCtrls, ComCtrls,DMunit,Buttons, ExtCtrls,DZModelProducts,BLLProducts;
type
  TFormAddProducts = class(TForm)
    lbledtProductCode:TLabeledEdit;
    lbledtName:TLabeledEdit;
    lbledtCategoryID:TLabeledEdit;
    lbledtPrice:TLabeledEdit;
    lbledtWeight:TLabeledEdit;
    lbledtStock:TLabeledEdit;
    lbledtDiscontinued:TLabeledEdit;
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
  FormAddProducts: TFormAddProducts;
implementation
  {uses}
{$R *.dfm}
Procedure TFormAddProducts.OnAddClick(Sender:Tobject);
var Model:TmodelProducts;
BLL:TBllProducts;
Begin
//请自行编写检验过程
  Model:=TmodelProducts.Create;
  Bll:=TbllProducts.Create(DataModule1.Con1);
  try
  Model.ProductCode.value:=lbledtProductCode.Text;
  Model.Name.value:=lbledtName.Text;
  Model.CategoryID.value:=lbledtCategoryID.Text;
  Model.Price.value:=lbledtPrice.Text;
  Model.Weight.value:=lbledtWeight.Text;
  Model.Stock.value:=lbledtStock.Text;
  Model.Discontinued.value:=lbledtDiscontinued.Text;
  if Bll.add(Model) then 
  Self.ModalResult:=Mrok;
  finally
  Bll.Free;
  Model.Free;
  end;
End;
Procedure TFormAddProducts.OnCancelClick(Sender:Tobject);
Begin
  Self.Close;
End;

end.
