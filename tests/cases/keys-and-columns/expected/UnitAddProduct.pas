unit UnitAddProduct;
interface
uses
  Windows, Messages, SysUtils, Variants, Classes, Graphics, Controls, Forms,
  Dialogs,StdCtrls, ComCtrls,DMunit,Buttons, ExtCtrls,DZModelProduct,BLLProduct;
type
  TFormAddProduct = class(TForm)
    lbledtProductID:TLabeledEdit;
    lbledtName:TLabeledEdit;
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
  FormAddProduct: TFormAddProduct;
implementation
  {uses}
{$R *.dfm}
Procedure TFormAddProduct.OnAddClick(Sender:Tobject);
var Model:TmodelProduct;
BLL:TBllProduct;
Begin
//请自行编写检验过程
  Model:=TmodelProduct.Create;
  Bll:=TbllProduct.Create(DataModule1.Con1);
  try
  Model.ProductID.value:=lbledtProductID.Text;
  Model.Name.value:=lbledtName.Text;
  if Bll.add(Model) then 
  Self.ModalResult:=Mrok;
  finally
  Bll.Free;
  Model.Free;
  end;
End;
Procedure TFormAddProduct.OnCancelClick(Sender:Tobject);
Begin
  Self.Close;
End;

end.
