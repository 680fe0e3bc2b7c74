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
  try
  if lbledtProductCode.Modified then Model.ProductCode.value:=lbledtProductCode.Text;
  if lbledtName.Modified then Model.Name.value:=lbledtName.Text;
  if lbledtCategoryID.Modified then Model.CategoryID.value:=lbledtCategoryID.Text;
  if lbledtPrice.Modified then Model.Price.value:=lbledtPrice.Text;
  if lbledtWeight.Modified then Model.Weight.value:=lbledtWeight.Text;
  if lbledtStock.Modified then Model.Stock.value:=lbledtStock.Text;
  if lbledtDiscontinued.Modified then Model.Discontinued.value:=lbledtDiscontinued.Text;
  if ProductCode<>'' then begin 
  if Bll.Update(ProductCode,Model) then 
  Self.ModalResult:=Mrok; end;
  finally
  Bll.Free;
  end;
End;
Procedure TFormModiFyProducts.OnCancelClick(Sender:Tobject);
Begin
  Self.Close;
End;
Procedure TFormModiFyProducts.FormShow(Sender:Tobject);
Begin
  if Model=nil then exit;
  lbledtProductCode.Text:=VarToStr(Model.ProductCode.Value);
  lbledtProductCode.Modified:=False;
  lbledtName.Text:=VarToStr(Model.Name.Value);
  lbledtName.Modified:=False;
  lbledtCategoryID.Text:=VarToStr(Model.CategoryID.Value);
  lbledtCategoryID.Modified:=False;
  lbledtPrice.Text:=VarToStr(Model.Price.Value);
  lbledtPrice.Modified:=False;
  lbledtWeight.Text:=VarToStr(Model.Weight.Value);
  lbledtWeight.Modified:=False;
  lbledtStock.Text:=VarToStr(Model.Stock.Value);
  lbledtStock.Modified:=False;
  lbledtDiscontinued.Text:=VarToStr(Model.Discontinued.Value);
  lbledtDiscontinued.Modified:=False;
End;

end.
