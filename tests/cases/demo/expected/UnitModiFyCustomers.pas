unit UnitModiFyCustomers;
interface
uses
  Windows, Messages, SysUtils, Variants, Classes, Graphics, Controls, Forms,
  Dialogs,StdCtrls, ComCtrls,DMunit,Buttons, ExtCtrls,DZModelCustomers,BLLCustomers;
type
  TFormModiFyCustomers = class(TForm)
    lbledtName:TLabeledEdit;
    lbledtPhone:TLabeledEdit;
    lbledtEmail:TLabeledEdit;
    pickBirthday:TDateTimePicker;
    lblBirthday:TLabel;
    pickCreatedAt:TDateTimePicker;
    lblCreatedAt:TLabel;
    lbledtIsVip:TLabeledEdit;
    BtnSave:TButton;
    BtnCancel:TButton;
    Procedure OnSaveClick(Sender:Tobject);
    Procedure OnCancelClick(Sender:Tobject);
    Procedure FormShow(Sender:Tobject);

  private
    ShownBirthday:TDateTime;
    ShownCreatedAt:TDateTime;
  public
    Model:TmodelCustomers;
    CustomerID:Integer;
  end;
var
  FormModiFyCustomers: TFormModiFyCustomers;
implementation
  {uses}
{$R *.dfm}
Procedure TFormModiFyCustomers.OnSaveClick(Sender:Tobject);
var BLL:TBllCustomers;
Begin
//请自行编写检验过程
  Bll:=TbllCustomers.Create(DataModule1.Con1);
  try
  if lbledtName.Modified then Model.Name.value:=lbledtName.Text;
  if lbledtPhone.Modified then Model.Phone.value:=lbledtPhone.Text;
  if lbledtEmail.Modified then Model.Email.value:=lbledtEmail.Text;
  if lbledtIsVip.Modified then Model.IsVip.value:=lbledtIsVip.Text;
  if not pickBirthday.Checked then Model.Birthday.Value:=Null
  else if Model.Birthday.IsNull or (pickBirthday.DateTime<>ShownBirthday) then Model.Birthday.Value:=pickBirthday.DateTime;
  if not pickCreatedAt.Checked then Model.CreatedAt.Value:=Null
  else if Model.CreatedAt.IsNull or (pickCreatedAt.DateTime<>ShownCreatedAt) then Model.CreatedAt.Value:=pickCreatedAt.DateTime;
  if CustomerID>0 then begin 
  if Bll.Update(CustomerID,Model) then 
  Self.ModalResult:=Mrok; end;
  finally
  Bll.Free;
  end;
End;
Procedure TFormModiFyCustomers.OnCancelClick(Sender:Tobject);
Begin
  Self.Close;
End;
Procedure TFormModiFyCustomers.FormShow(Sender:Tobject);
Begin
  if Model=nil then exit;
  lbledtName.Text:=VarToStr(Model.Name.Value);
  lbledtName.Modified:=False;
  lbledtPhone.Text:=VarToStr(Model.Phone.Value);
  lbledtPhone.Modified:=False;
  lbledtEmail.Text:=VarToStr(Model.Email.Value);
  lbledtEmail.Modified:=False;
  lbledtIsVip.Text:=VarToStr(Model.IsVip.Value);
  lbledtIsVip.Modified:=False;
  if Model.Birthday.IsNull then pickBirthday.DateTime:=Now else pickBirthday.DateTime:=Model.Birthday.Value;
  pickBirthday.Checked:=not Model.Birthday.IsNull;
  ShownBirthday:=pickBirthday.DateTime;
  if Model.CreatedAt.IsNull then pickCreatedAt.DateTime:=Now else pickCreatedAt.DateTime:=Model.CreatedAt.Value;
  pickCreatedAt.Checked:=not Model.CreatedAt.IsNull;
  ShownCreatedAt:=pickCreatedAt.DateTime;
End;

end.
