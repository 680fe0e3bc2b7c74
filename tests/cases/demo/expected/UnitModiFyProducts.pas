unit UnitModiFyProducts;
interface
uses
  Windows, Messages, SysUtils, Variants, Classes, Graphics, Controls, Forms,
  Dialogs,StdCtrls, ComCtrls,DMunit,Buttons, ExtCtrls,DZModelProducts,BLLProducts;
type
  TFormModiFyProducts = class(TForm)
    lbledtProductCode:TLabeledEdit;
    lbledtName:TLabeledEdit;
    lbledtCategoryID:TLabeledEdit;
    lbledtPrice:TLabeledEdit;
    lbledtWeight:TLabeledEdit;
    lbledtStock:TLabeledEdit;
    lbledtDiscontinued:TLabeledEdit;
    BtnSave:TButton;
    BtnCancel:TButton;
    Procedure OnSaveClick(Sender:Tobject);
    Procedure OnCancelClick(Sender:Tobject);
    Procedure FormShow(Sender:Tobject);

  private
  {PrivateFunction}
  public
    Model:TmodelProducts;
    ProductCode:String;
  end;
var
  FormModiFyProducts: TFormModiFyProducts;
implementation
  {uses}
{$R *.dfm}
Procedure TFormModiFyProducts.OnSaveClick(Sender:Tobject);
var BLL:TBllProducts;
Begin
//请自行编写检验过程
  Bll:=TbllProducts.Create(DataModule1.Con1);
  Model.ProductCode.value:=lbledtProductCode.Text;
  Model.Name.value:=lbledtName.Text;
  Model.CategoryID.value:=lbledtCategoryID.Text;
  Model.Price.value:=lbledtPrice.Text;
  Model.Weight.value:=lbledtWeight.Text;
  Model.Stock.value:=lbledtStock.Text;
  Model.Discontinued.value:=lbledtDiscontinued.Text;
  if ProductCode<>'' then begin 
  if Bll.Update(ProductCode,Model) then 
  Self.ModalResult:=Mrok; end;
End;
Procedure TFormModiFyProducts.OnCancelClick(Sender:Tobject);
Begin
  Self.Close;
End;
Procedure TFormModiFyProducts.FormShow(Sender:Tobject);
Begin
  if Model=nil then exit;
  lbledtProductCode.Text:=VarToStr(Model.ProductCode.Value);
  lbledtName.Text:=VarToStr(Model.Name.Value);
  lbledtCategoryID.Text:=VarToStr(Model.CategoryID.Value);
  lbledtPrice.Text:=VarToStr(Model.Price.Value);
  lbledtWeight.Text:=VarToStr(Model.Weight.Value);
  lbledtStock.Text:=VarToStr(Model.Stock.Value);
  lbledtDiscontinued.Text:=VarToStr(Model.Discontinued.Value);
End;

end.
