unit UnitModiFyProduct;
interface
uses
  Windows, Messages, SysUtils, Variants, Classes, Graphics, Controls, Forms,
  Dialogs,StdCtrls, ComCtrls,DMunit,Buttons, ExtCtrls,DZModelProduct,BLLProduct;
type
  TFormModiFyProduct = class(TForm)
    lbledtProductID:TLabeledEdit;
    lbledtName:TLabeledEdit;
    BtnSave:TButton;
    BtnCancel:TButton;
    Procedure OnSaveClick(Sender:Tobject);
    Procedure OnCancelClick(Sender:Tobject);
    Procedure FormShow(Sender:Tobject);

  private
  {PrivateFunction}
  public
    Model:TmodelProduct;
    ProductID:Integer;
  end;
var
  FormModiFyProduct: TFormModiFyProduct;
implementation
  {uses}
{$R *.dfm}
Procedure TFormModiFyProduct.OnSaveClick(Sender:Tobject);
var BLL:TBllProduct;
Begin
//请自行编写检验过程
  Bll:=TbllProduct.Create(DataModule1.Con1);
  try
  if lbledtProductID.Modified then Model.ProductID.value:=lbledtProductID.Text;
  if lbledtName.Modified then Model.Name.value:=lbledtName.Text;
  if ProductID<>0 then begin 
  if Bll.Update(ProductID,Model) then 
  Self.ModalResult:=Mrok; end;
  finally
  Bll.Free;
  end;
End;
Procedure TFormModiFyProduct.OnCancelClick(Sender:Tobject);
Begin
  Self.Close;
End;
Procedure TFormModiFyProduct.FormShow(Sender:Tobject);
Begin
  if Model=nil then exit;
  lbledtProductID.Text:=VarToStr(Model.ProductID.Value);
  lbledtProductID.Modified:=False;
  lbledtName.Text:=VarToStr(Model.Name.Value);
  lbledtName.Modified:=False;
End;

end.
