unit UnitAddPerson_EmailAddress;
interface
uses
  Windows, Messages, SysUtils, Variants, Classes, Graphics, Controls, Forms,
  Dialogs,StdCtrls, ComCtrls,DMunit,Buttons, ExtCtrls,DZModelPerson_EmailAddress,BLLPerson_EmailAddress;
type
  TFormAddPerson_EmailAddress = class(TForm)
    lbledtBusinessEntityID:TLabeledEdit;
    lbledtEmailAddress:TLabeledEdit;
    pickModifiedDate:TDateTimePicker;
    lblModifiedDate:TLabel;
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
  FormAddPerson_EmailAddress: TFormAddPerson_EmailAddress;
implementation
  {uses}
{$R *.dfm}
Procedure TFormAddPerson_EmailAddress.OnAddClick(Sender:Tobject);
var Model:TmodelPerson_EmailAddress;
BLL:TBllPerson_EmailAddress;
Begin
//请自行编写检验过程
  Model:=TmodelPerson_EmailAddress.Create;
  Bll:=TbllPerson_EmailAddress.Create(DataModule1.Con1);
  try
  Model.BusinessEntityID.value:=lbledtBusinessEntityID.Text;
  Model.EmailAddress.value:=lbledtEmailAddress.Text;
  Model.ModifiedDate.Value:=pickModifiedDate.DateTime;
  if Bll.add(Model) then 
  Self.ModalResult:=Mrok;
  finally
  Bll.Free;
  Model.Free;
  end;
End;
Procedure TFormAddPerson_EmailAddress.OnCancelClick(Sender:Tobject);
Begin
  Self.Close;
End;
Procedure TFormAddPerson_EmailAddress.FormShow(Sender:Tobject);
Begin
  pickModifiedDate.DateTime:=Now;
End;

end.
