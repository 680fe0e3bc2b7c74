unit UnitAddUsers;
interface
uses
  Windows, Messages, SysUtils, Variants, Classes, Graphics, Controls, Forms,
  Dialogs,StdCtrls, ComCtrls,DMunit,Buttons, ExtCtrls,DZModelUsers,BLLUsers;
type
  TFormAddUsers = class(TForm)
    lbledtName:TLabeledEdit;
    lbledtAge:TLabeledEdit;
    pickBirthday:TDateTimePicker;
    lblBirthday:TLabel;
    BtnAdd:TButton;
    BtnCancel:TButton;
    Procedure OnAddClick(Sender:Tobject);
    Procedure OnCancelClick(Sender:Tobject);
    Procedure FormShow(Sender:Tobject);

  private
  {PrivateFunction}
  public
  {PublicFunction}
  end;
var
  FormAddUsers: TFormAddUsers;
implementation
  {uses}
{$R *.dfm}
Procedure TFormAddUsers.OnAddClick(Sender:Tobject);
var Model:TmodelUsers;
BLL:TBllUsers;
Begin
//请自行编写检验过程
  Model:=TmodelUsers.Create;
  Bll:=TbllUsers.Create(DataModule1.Con1);
  try
  Model.Name.value:=lbledtName.Text;
  Model.Age.value:=lbledtAge.Text;
  if pickBirthday.Checked then Model.Birthday.Value:=pickBirthday.DateTime;
  if Bll.add(Model) then 
  Self.ModalResult:=Mrok;
  finally
  Bll.Free;
  Model.Free;
  end;
End;
Procedure TFormAddUsers.OnCancelClick(Sender:Tobject);
Begin
  Self.Close;
End;
Procedure TFormAddUsers.FormShow(Sender:Tobject);
Begin
  pickBirthday.DateTime:=Now;
  pickBirthday.Checked:=False;
End;

end.
