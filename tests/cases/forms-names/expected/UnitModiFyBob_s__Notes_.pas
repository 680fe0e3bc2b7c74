unit UnitModiFyBob_s__Notes_;
interface
uses
  Windows, Messages, SysUtils, Variants, Classes, Graphics, Controls, Forms,
  Dialogs,StdCtrls, ComCtrls,DMunit,Buttons, ExtCtrls,DZModelBob_s__Notes_,BLLBob_s__Notes_;
type
  TFormModiFyBob_s__Notes_ = class(TForm)
    lbledtit_s:TLabeledEdit;
    lbledta_b:TLabeledEdit;
    lbledtTab_here:TLabeledEdit;
    lbledt_Event_:TLabeledEdit;
    lbledtLine_No:TLabeledEdit;
    BtnSave:TButton;
    BtnCancel:TButton;
    Procedure OnSaveClick(Sender:Tobject);
    Procedure OnCancelClick(Sender:Tobject);
    Procedure FormShow(Sender:Tobject);

  private
  {PrivateFunction}
  public
    Model:TmodelBob_s__Notes_;
    Row_Guid:String;
  end;
var
  FormModiFyBob_s__Notes_: TFormModiFyBob_s__Notes_;
implementation
  {uses}
{$R *.dfm}
Procedure TFormModiFyBob_s__Notes_.OnSaveClick(Sender:Tobject);
var BLL:TBllBob_s__Notes_;
Begin
//请自行编写检验过程
  Bll:=TbllBob_s__Notes_.Create(DataModule1.Con1);
  try
  if lbledtit_s.Modified then Model.it_s.value:=lbledtit_s.Text;
  if lbledta_b.Modified then Model.a_b.value:=lbledta_b.Text;
  if lbledtTab_here.Modified then Model.Tab_here.value:=lbledtTab_here.Text;
  if lbledt_Event_.Modified then Model._Event_.value:=lbledt_Event_.Text;
  if lbledtLine_No.Modified then Model.Line_No.value:=lbledtLine_No.Text;
  if Row_Guid<>'' then begin 
  if Bll.Update(Row_Guid,Model) then 
  Self.ModalResult:=Mrok; end;
  finally
  Bll.Free;
  end;
End;
Procedure TFormModiFyBob_s__Notes_.OnCancelClick(Sender:Tobject);
Begin
  Self.Close;
End;
Procedure TFormModiFyBob_s__Notes_.FormShow(Sender:Tobject);
Begin
  if Model=nil then exit;
  lbledtit_s.Text:=VarToStr(Model.it_s.Value);
  lbledtit_s.Modified:=False;
  lbledta_b.Text:=VarToStr(Model.a_b.Value);
  lbledta_b.Modified:=False;
  lbledtTab_here.Text:=VarToStr(Model.Tab_here.Value);
  lbledtTab_here.Modified:=False;
  lbledt_Event_.Text:=VarToStr(Model._Event_.Value);
  lbledt_Event_.Modified:=False;
  lbledtLine_No.Text:=VarToStr(Model.Line_No.Value);
  lbledtLine_No.Modified:=False;
End;

end.
