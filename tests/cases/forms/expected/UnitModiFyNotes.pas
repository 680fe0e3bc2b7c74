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
  try
  if lbledtTitle.Modified then Model.Title.value:=lbledtTitle.Text;
  if lbledtBody.Modified then Model.Body.value:=lbledtBody.Text;
  if lbledtIt_s.Modified then Model.It_s.value:=lbledtIt_s.Text;
  if lbledt备注.Modified then Model.备注.value:=lbledt备注.Text;
  if lbledtMemo.Modified then Model.Memo.value:=lbledtMemo.Text;
  if Title<>'' then begin 
  if Bll.Update(Title,Model) then 
  Self.ModalResult:=Mrok; end;
  finally
  Bll.Free;
  end;
End;
Procedure TFormModiFyNotes.OnCancelClick(Sender:Tobject);
Begin
  Self.Close;
End;
Procedure TFormModiFyNotes.FormShow(Sender:Tobject);
Begin
  if Model=nil then exit;
  lbledtTitle.Text:=VarToStr(Model.Title.Value);
  lbledtTitle.Modified:=False;
  lbledtBody.Text:=VarToStr(Model.Body.Value);
  lbledtBody.Modified:=False;
  lbledtIt_s.Text:=VarToStr(Model.It_s.Value);
  lbledtIt_s.Modified:=False;
  lbledt备注.Text:=VarToStr(Model.备注.Value);
  lbledt备注.Modified:=False;
  lbledtMemo.Text:=VarToStr(Model.Memo.Value);
  lbledtMemo.Modified:=False;
End;

end.
