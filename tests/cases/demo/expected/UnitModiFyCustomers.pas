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
  if pickBirthday.DateTime<>ShownBirthday then Model.Birthday.Value:=pickBirthday.DateTime;
  if pickCreatedAt.DateTime<>ShownCreatedAt then Model.CreatedAt.Value:=pickCreatedAt.DateTime;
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
  if not Model.Birthday.IsNull then pickBirthday.DateTime:=Model.Birthday.Value;
  ShownBirthday:=pickBirthday.DateTime;
  if not Model.CreatedAt.IsNull then pickCreatedAt.DateTime:=Model.CreatedAt.Value;
  ShownCreatedAt:=pickCreatedAt.DateTime;
End;

end.
