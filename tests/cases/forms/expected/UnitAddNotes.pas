unit UnitAddNotes;
interface
uses
  Windows, Messages, SysUtils, Variants, Classes, Graphics, Controls, Forms,
  Dialogs,StdCtrls, ComCtrls,DMunit,Buttons, ExtCtrls,DZModelNotes,BLLNotes;
type
  TFormAddNotes = class(TForm)
    lbledtTitle:TLabeledEdit;
    lbledtBody:TLabeledEdit;
    lbledtIt_s:TLabeledEdit;
    lbledt备注:TLabeledEdit;
    lbledtMemo:TLabeledEdit;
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
  FormAddNotes: TFormAddNotes;
implementation
  {uses}
{$R *.dfm}
Procedure TFormAddNotes.OnAddClick(Sender:Tobject);
var Model:TmodelNotes;
BLL:TBllNotes;
Begin
//请自行编写检验过程
  Model:=TmodelNotes.Create;
  Bll:=TbllNotes.Create(DataModule1.Con1);
  try
  Model.Title.value:=lbledtTitle.Text;
  Model.Body.value:=lbledtBody.Text;
  Model.It_s.value:=lbledtIt_s.Text;
  Model.备注.value:=lbledt备注.Text;
  Model.Memo.value:=lbledtMemo.Text;
  if Bll.add(Model) then 
  Self.ModalResult:=Mrok;
  finally
  Bll.Free;
  Model.Free;
  end;
End;
Procedure TFormAddNotes.OnCancelClick(Sender:Tobject);
Begin
  Self.Close;
End;

end.
