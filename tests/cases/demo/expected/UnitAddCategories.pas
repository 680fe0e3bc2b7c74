unit UnitAddCategories;
interface
uses
  Windows, Messages, SysUtils, Variants, Classes, Graphics, Controls, Forms,
  Dialogs,StdCtrls, ComCtrls,DMunit,Buttons, ExtCtrls,DZModelCategories,BLLCategories;
type
  TFormAddCategories = class(TForm)
    lbledtTitle:TLabeledEdit;
    lbledtParentID:TLabeledEdit;
    lbledtSortOrder:TLabeledEdit;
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
  FormAddCategories: TFormAddCategories;
implementation
  {uses}
{$R *.dfm}
Procedure TFormAddCategories.OnAddClick(Sender:Tobject);
var Model:TmodelCategories;
BLL:TBllCategories;
Begin
//请自行编写检验过程
  Model:=TmodelCategories.Create;
  Bll:=TbllCategories.Create(DataModule1.Con1);
  try
  Model.Title.value:=lbledtTitle.Text;
  Model.ParentID.value:=lbledtParentID.Text;
  Model.SortOrder.value:=lbledtSortOrder.Text;
  if Bll.add(Model) then 
  Self.ModalResult:=Mrok;
  finally
  Bll.Free;
  Model.Free;
  end;
End;
Procedure TFormAddCategories.OnCancelClick(Sender:Tobject);
Begin
  Self.Close;
End;

end.
