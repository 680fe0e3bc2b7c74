unit UnitAddCustomers;
interface
uses
  Windows, Messages, SysUtils, Variants, Classes, Graphics, Controls, Forms,
  Dialogs,StdCtrls, ComCtrls,DMunit,Buttons, ExtCtrls,DZModelCustomers,BLLCustomers;
type
  TFormAddCustomers = class(TForm)
    lbledtName:TLabeledEdit;
    lbledtPhone:TLabeledEdit;
    lbledtEmail:TLabeledEdit;
    pickBirthday:TDateTimePicker;
    lblBirthday:TLabel;
    pickCreatedAt:TDateTimePicker;
    lblCreatedAt:TLabel;
    lbledtIsVip:TLabeledEdit;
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
  FormAddCustomers: TFormAddCustomers;
implementation
  {uses}
{$R *.dfm}
Procedure TFormAddCustomers.OnAddClick(Sender:Tobject);
var Model:TmodelCustomers;
BLL:TBllCustomers;
Begin
//请自行编写检验过程
  Model:=TmodelCustomers.Create;
  Bll:=TbllCustomers.Create(DataModule1.Con1);
  try
  Model.Name.value:=lbledtName.Text;
  Model.Phone.value:=lbledtPhone.Text;
  Model.Email.value:=lbledtEmail.Text;
  Model.IsVip.value:=lbledtIsVip.Text;
  if pickBirthday.Checked then Model.Birthday.Value:=pickBirthday.DateTime;
  if pickCreatedAt.Checked then Model.CreatedAt.Value:=pickCreatedAt.DateTime;
  if Bll.add(Model) then 
  Self.ModalResult:=Mrok;
  finally
  Bll.Free;
  Model.Free;
  end;
End;
Procedure TFormAddCustomers.OnCancelClick(Sender:Tobject);
Begin
  Self.Close;
End;
Procedure TFormAddCustomers.FormShow(Sender:Tobject);
Begin
  pickBirthday.DateTime:=Now;
  pickBirthday.Checked:=False;
  pickCreatedAt.DateTime:=Now;
  pickCreatedAt.Checked:=False;
End;

end.
