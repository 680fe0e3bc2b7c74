unit UnitModiFyUsers;
interface
uses
  Windows, Messages, SysUtils, Variants, Classes, Graphics, Controls, Forms,
  Dialogs,StdCtrls, ComCtrls,DMunit,Buttons, ExtCtrls,DZModelUsers,BLLUsers;
type
  TFormModiFyUsers = class(TForm)
    lbledtName:TLabeledEdit;
    lbledtAge:TLabeledEdit;
    pickBirthday:TDateTimePicker;
    lblBirthday:TLabel;
    BtnSave:TButton;
    BtnCancel:TButton;
    Procedure OnSaveClick(Sender:Tobject);
    Procedure OnCancelClick(Sender:Tobject);
    Procedure FormShow(Sender:Tobject);

  private
    ShownBirthday:TDateTime;
  public
    Model:TmodelUsers;
    ID:Integer;
  end;
var
  FormModiFyUsers: TFormModiFyUsers;
implementation
  {uses}
{$R *.dfm}
Procedure TFormModiFyUsers.OnSaveClick(Sender:Tobject);
var BLL:TBllUsers;
Begin
//请自行编写检验过程
  Bll:=TbllUsers.Create(DataModule1.Con1);
  try
  if lbledtName.Modified then Model.Name.value:=lbledtName.Text;
  if lbledtAge.Modified then Model.Age.value:=lbledtAge.Text;
  if not pickBirthday.Checked then Model.Birthday.Value:=Null
  else if Model.Birthday.IsNull or (pickBirthday.DateTime<>ShownBirthday) then Model.Birthday.Value:=pickBirthday.DateTime;
  if ID>0 then begin 
  if Bll.Update(ID,Model) then 
  Self.ModalResult:=Mrok; end;
  finally
  Bll.Free;
  end;
End;
Procedure TFormModiFyUsers.OnCancelClick(Sender:Tobject);
Begin
  Self.Close;
End;
Procedure TFormModiFyUsers.FormShow(Sender:Tobject);
Begin
  if Model=nil then exit;
  lbledtName.Text:=VarToStr(Model.Name.Value);
  lbledtName.Modified:=False;
  lbledtAge.Text:=VarToStr(Model.Age.Value);
  lbledtAge.Modified:=False;
  if Model.Birthday.IsNull then pickBirthday.DateTime:=Now else pickBirthday.DateTime:=Model.Birthday.Value;
  pickBirthday.Checked:=not Model.Birthday.IsNull;
  ShownBirthday:=pickBirthday.DateTime;
End;

end.
