unit UnitModiFyPerson_EmailAddress;
interface
uses
  Windows, Messages, SysUtils, Variants, Classes, Graphics, Controls, Forms,
  Dialogs,StdCtrls, ComCtrls,DMunit,Buttons, ExtCtrls,DZModelPerson_EmailAddress,BLLPerson_EmailAddress;
type
  TFormModiFyPerson_EmailAddress = class(TForm)
    lbledtBusinessEntityID:TLabeledEdit;
    lbledtEmailAddress:TLabeledEdit;
    pickModifiedDate:TDateTimePicker;
    lblModifiedDate:TLabel;
    BtnSave:TButton;
    BtnCancel:TButton;
    Procedure OnSaveClick(Sender:Tobject);
    Procedure OnCancelClick(Sender:Tobject);
    Procedure FormShow(Sender:Tobject);

  private
    ShownModifiedDate:TDateTime;
  public
    Model:TmodelPerson_EmailAddress;
    BusinessEntityID:Integer;
    EmailAddressID:Integer;
  end;
var
  FormModiFyPerson_EmailAddress: TFormModiFyPerson_EmailAddress;
implementation
  {uses}
{$R *.dfm}
Procedure TFormModiFyPerson_EmailAddress.OnSaveClick(Sender:Tobject);
var BLL:TBllPerson_EmailAddress;
Begin
//请自行编写检验过程
  Bll:=TbllPerson_EmailAddress.Create(DataModule1.Con1);
  try
  if lbledtBusinessEntityID.Modified then Model.BusinessEntityID.value:=lbledtBusinessEntityID.Text;
  if lbledtEmailAddress.Modified then Model.EmailAddress.value:=lbledtEmailAddress.Text;
  if pickModifiedDate.DateTime<>ShownModifiedDate then Model.ModifiedDate.Value:=pickModifiedDate.DateTime;
  if (BusinessEntityID<>0) or (EmailAddressID<>0) then begin 
  if Bll.Update(BusinessEntityID,EmailAddressID,Model) then 
  Self.ModalResult:=Mrok; end;
  finally
  Bll.Free;
  end;
End;
Procedure TFormModiFyPerson_EmailAddress.OnCancelClick(Sender:Tobject);
Begin
  Self.Close;
End;
Procedure TFormModiFyPerson_EmailAddress.FormShow(Sender:Tobject);
Begin
  if Model=nil then exit;
  lbledtBusinessEntityID.Text:=VarToStr(Model.BusinessEntityID.Value);
  lbledtBusinessEntityID.Modified:=False;
  lbledtEmailAddress.Text:=VarToStr(Model.EmailAddress.Value);
  lbledtEmailAddress.Modified:=False;
  if not Model.ModifiedDate.IsNull then pickModifiedDate.DateTime:=Model.ModifiedDate.Value;
  ShownModifiedDate:=pickModifiedDate.DateTime;
End;

end.
