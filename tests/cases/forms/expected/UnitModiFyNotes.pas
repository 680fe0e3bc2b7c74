unit UnitModiFyNotes;
interface
uses
  Windows, Messages, SysUtils, Variants, Classes, Graphics, Controls, Forms,
  Dialogs,StdCtrls, ComCtrls,DMunit,Buttons, ExtCtrls,DZModelNotes,BLLNotes;
type
  TFormModiFyNotes = class(TForm)
    lbledtTitle:TLabeledEdit;
    lbledtBody:TLabeledEdit;
    lbledtIt_s:TLabeledEdit;
    lbledt备注:TLabeledEdit;
    lbledtMemo:TLabeledEdit;
    BtnSave:TButton;
    BtnCancel:TButton;
    Procedure OnSaveClick(Sender:Tobject);
    Procedure OnCancelClick(Sender:Tobject);
    Procedure FormShow(Sender:Tobject);

  private
  {PrivateFunction}
  public
    Model:TmodelNotes;
    Title:String;
  end;
var
  FormModiFyNotes: TFormModiFyNotes;
implementation
  {uses}
{$R *.dfm}
Procedure TFormModiFyNotes.OnSaveClick(Sender:Tobject);
var BLL:TBllNotes;
Begin
//请自行编写检验过程
  Bll:=TbllNotes.Create(DataModule1.Con1);
  Model.Title.value:=lbledtTitle.Text;
  Model.Body.value:=lbledtBody.Text;
  Model.It_s.value:=lbledtIt_s.Text;
  Model.备注.value:=lbledt备注.Text;
  Model.Memo.value:=lbledtMemo.Text;
  if Title<>'' then begin 
  if Bll.Update(Title,Model) then 
  Self.ModalResult:=Mrok; end;
End;
Procedure TFormModiFyNotes.OnCancelClick(Sender:Tobject);
Begin
  Self.Close;
End;
Procedure TFormModiFyNotes.FormShow(Sender:Tobject);
Begin
  if Model=nil then exit;
  lbledtTitle.Text:=VarToStr(Model.Title.Value);
  lbledtBody.Text:=VarToStr(Model.Body.Value);
  lbledtIt_s.Text:=VarToStr(Model.It_s.Value);
  lbledt备注.Text:=VarToStr(Model.备注.Value);
  lbledtMemo.Text:=VarToStr(Model.Memo.Value);
End;

end.
