unit UnitModiFyEmpty;
interface
uses
  Windows, Messages, SysUtils, Variants, Classes, Graphics, Controls, Forms,
  Dialogs,StdCtrls, ComCtrls,DMunit,Buttons, ExtCtrls,DZModelEmpty,BLLEmpty;
type
  TFormModiFyEmpty = class(TForm)
    BtnSave:TButton;
    BtnCancel:TButton;
    Procedure OnSaveClick(Sender:Tobject);
    Procedure OnCancelClick(Sender:Tobject);
    Procedure FormShow(Sender:Tobject);

  private
  {PrivateFunction}
  public
    Model:TmodelEmpty;
  end;
var
  FormModiFyEmpty: TFormModiFyEmpty;
implementation
  {uses}
{$R *.dfm}
Procedure TFormModiFyEmpty.OnSaveClick(Sender:Tobject);
var BLL:TBllEmpty;
Begin
//请自行编写检验过程
  Bll:=TbllEmpty.Create(DataModule1.Con1);
  try
  finally
  Bll.Free;
  end;
End;
Procedure TFormModiFyEmpty.OnCancelClick(Sender:Tobject);
Begin
  Self.Close;
End;
Procedure TFormModiFyEmpty.FormShow(Sender:Tobject);
Begin
  if Model=nil then exit;
End;

end.
