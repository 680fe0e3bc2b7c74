unit UnitAddEmpty;
interface
uses
  Windows, Messages, SysUtils, Variants, Classes, Graphics, Controls, Forms,
  Dialogs,StdCtrls, ComCtrls,DMunit,Buttons, ExtCtrls,DZModelEmpty,BLLEmpty;
type
  TFormAddEmpty = class(TForm)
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
  FormAddEmpty: TFormAddEmpty;
implementation
  {uses}
{$R *.dfm}
Procedure TFormAddEmpty.OnAddClick(Sender:Tobject);
var Model:TmodelEmpty;
BLL:TBllEmpty;
Begin
//请自行编写检验过程
  Model:=TmodelEmpty.Create;
  Bll:=TbllEmpty.Create(DataModule1.Con1);
  try
  if Bll.add(Model) then 
  Self.ModalResult:=Mrok;
  finally
  Bll.Free;
  Model.Free;
  end;
End;
Procedure TFormAddEmpty.OnCancelClick(Sender:Tobject);
Begin
  Self.Close;
End;

end.
