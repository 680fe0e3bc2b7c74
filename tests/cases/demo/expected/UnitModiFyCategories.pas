unit UnitModiFyCategories;
interface
uses
  Windows, Messages, SysUtils, Variants, Classes, Graphics, Controls, Forms,
  Dialogs,StdCtrls, ComCtrls,DMunit,Buttons, ExtCtrls,DZModelCategories,BLLCategories;
type
  TFormModiFyCategories = class(TForm)
    lbledtTitle:TLabeledEdit;
    lbledtParentID:TLabeledEdit;
    lbledtSortOrder:TLabeledEdit;
    BtnSave:TButton;
    BtnCancel:TButton;
    Procedure OnSaveClick(Sender:Tobject);
    Procedure OnCancelClick(Sender:Tobject);
    Procedure FormShow(Sender:Tobject);

  private
  {PrivateFunction}
  public
    Model:TmodelCategories;
    CategoryID:Integer;
  end;
var
  FormModiFyCategories: TFormModiFyCategories;
implementation
  {uses}
{$R *.dfm}
Procedure TFormModiFyCategories.OnSaveClick(Sender:Tobject);
var BLL:TBllCategories;
Begin
//请自行编写检验过程
  Bll:=TbllCategories.Create(DataModule1.Con1);
  try
  if lbledtTitle.Modified then Model.Title.value:=lbledtTitle.Text;
  if lbledtParentID.Modified then Model.ParentID.value:=lbledtParentID.Text;
  if lbledtSortOrder.Modified then Model.SortOrder.value:=lbledtSortOrder.Text;
  if CategoryID>0 then begin 
  if Bll.Update(CategoryID,Model) then 
  Self.ModalResult:=Mrok; end;
  finally
  Bll.Free;
  end;
End;
Procedure TFormModiFyCategories.OnCancelClick(Sender:Tobject);
Begin
  Self.Close;
End;
Procedure TFormModiFyCategories.FormShow(Sender:Tobject);
Begin
  if Model=nil then exit;
  lbledtTitle.Text:=VarToStr(Model.Title.Value);
  lbledtTitle.Modified:=False;
  lbledtParentID.Text:=VarToStr(Model.ParentID.Value);
  lbledtParentID.Modified:=False;
  lbledtSortOrder.Text:=VarToStr(Model.SortOrder.Value);
  lbledtSortOrder.Modified:=False;
End;

end.
