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
  {PrivateFunction}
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
  Model.Name.value:=lbledtName.Text;
  Model.Phone.value:=lbledtPhone.Text;
  Model.Email.value:=lbledtEmail.Text;
  Model.IsVip.value:=lbledtIsVip.Text;
  Model.Birthday.Value:=pickBirthday.DateTime;
  Model.CreatedAt.Value:=pickCreatedAt.DateTime;
  if CustomerID>0 then begin 
  if Bll.Update(CustomerID,Model) then 
  Self.ModalResult:=Mrok; end;
End;
Procedure TFormModiFyCustomers.OnCancelClick(Sender:Tobject);
Begin
  Self.Close;
End;
Procedure TFormModiFyCustomers.FormShow(Sender:Tobject);
Begin
  if Model=nil then exit;
  lbledtName.Text:=VarToStr(Model.Name.Value);
  lbledtPhone.Text:=VarToStr(Model.Phone.Value);
  lbledtEmail.Text:=VarToStr(Model.Email.Value);
  lbledtIsVip.Text:=VarToStr(Model.IsVip.Value);
  if not Model.Birthday.IsNull then pickBirthday.DateTime:=Model.Birthday.Value;
  if not Model.CreatedAt.IsNull then pickCreatedAt.DateTime:=Model.CreatedAt.Value;
End;

end.
