unit UnitModiFyLineItem;
interface
uses
  Windows, Messages, SysUtils, Variants, Classes, Graphics, Controls, Forms,
  Dialogs,StdCtrls, ComCtrls,DMunit,Buttons, ExtCtrls,DZModelLineItem,BLLLineItem;
type
  TFormModiFyLineItem = class(TForm)
    lbledtPrice:TLabeledEdit;
    lbledtQty:TLabeledEdit;
    BtnSave:TButton;
    BtnCancel:TButton;
    Procedure OnSaveClick(Sender:Tobject);
    Procedure OnCancelClick(Sender:Tobject);
    Procedure FormShow(Sender:Tobject);

  private
  {PrivateFunction}
  public
    Model:TmodelLineItem;
    ID:Integer;
  end;
var
  FormModiFyLineItem: TFormModiFyLineItem;
implementation
  {uses}
{$R *.dfm}
Procedure TFormModiFyLineItem.OnSaveClick(Sender:Tobject);
var BLL:TBllLineItem;
Begin
//请自行编写检验过程
  Bll:=TbllLineItem.Create(DataModule1.Con1);
  try
  if lbledtPrice.Modified then Model.Price.value:=lbledtPrice.Text;
  if lbledtQty.Modified then Model.Qty.value:=lbledtQty.Text;
  if ID>0 then begin 
  if Bll.Update(ID,Model) then 
  Self.ModalResult:=Mrok; end;
  finally
  Bll.Free;
  end;
End;
Procedure TFormModiFyLineItem.OnCancelClick(Sender:Tobject);
Begin
  Self.Close;
End;
Procedure TFormModiFyLineItem.FormShow(Sender:Tobject);
Begin
  if Model=nil then exit;
  lbledtPrice.Text:=VarToStr(Model.Price.Value);
  lbledtPrice.Modified:=False;
  lbledtQty.Text:=VarToStr(Model.Qty.Value);
  lbledtQty.Modified:=False;
End;

end.
