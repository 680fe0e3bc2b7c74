unit UnitModiFyTokens;
interface
uses
  Windows, Messages, SysUtils, Variants, Classes, Graphics, Controls, Forms,
  Dialogs,StdCtrls, ComCtrls,DMunit,Buttons, ExtCtrls,DZModelTokens,BLLTokens;
type
  TFormModiFyTokens = class(TForm)
    BtnSave:TButton;
    BtnCancel:TButton;
    Procedure OnSaveClick(Sender:Tobject);
    Procedure OnCancelClick(Sender:Tobject);
    Procedure FormShow(Sender:Tobject);

  private
  {PrivateFunction}
  public
    Model:TmodelTokens;
    ID:Integer;
  end;
var
  FormModiFyTokens: TFormModiFyTokens;
implementation
  {uses}
{$R *.dfm}
Procedure TFormModiFyTokens.OnSaveClick(Sender:Tobject);
var BLL:TBllTokens;
Begin
//请自行编写检验过程
  Bll:=TbllTokens.Create(DataModule1.Con1);
  try
  if ID>0 then begin 
  if Bll.Update(ID,Model) then 
  Self.ModalResult:=Mrok; end;
  finally
  Bll.Free;
  end;
End;
Procedure TFormModiFyTokens.OnCancelClick(Sender:Tobject);
Begin
  Self.Close;
End;
Procedure TFormModiFyTokens.FormShow(Sender:Tobject);
Begin
  if Model=nil then exit;
End;

end.
