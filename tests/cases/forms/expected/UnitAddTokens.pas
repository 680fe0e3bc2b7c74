unit UnitAddTokens;
interface
uses
  Windows, Messages, SysUtils, Variants, Classes, Graphics, Controls, Forms,
  Dialogs,StdCtrls, ComCtrls,DMunit,Buttons, ExtCtrls,DZModelTokens,BLLTokens;
type
  TFormAddTokens = class(TForm)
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
  FormAddTokens: TFormAddTokens;
implementation
  {uses}
{$R *.dfm}
Procedure TFormAddTokens.OnAddClick(Sender:Tobject);
var Model:TmodelTokens;
BLL:TBllTokens;
Begin
//请自行编写检验过程
  Model:=TmodelTokens.Create;
  Bll:=TbllTokens.Create(DataModule1.Con1);
  try
  if Bll.add(Model) then 
  Self.ModalResult:=Mrok;
  finally
  Bll.Free;
  Model.Free;
  end;
End;
Procedure TFormAddTokens.OnCancelClick(Sender:Tobject);
Begin
  Self.Close;
End;

end.
