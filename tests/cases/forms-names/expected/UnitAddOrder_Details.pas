unit UnitAddOrder_Details;
interface
uses
  Windows, Messages, SysUtils, Variants, Classes, Graphics, Controls, Forms,
  Dialogs,StdCtrls, ComCtrls,DMunit,Buttons, ExtCtrls,DZModelOrder_Details,BLLOrder_Details;
type
  TFormAddOrder_Details = class(TForm)
    lbledttype:TLabeledEdit;
    pickEnd:TDateTimePicker;
    lblEnd:TLabel;
    lbledtDatabase_Version:TLabeledEdit;
    lbledtValue_2:TLabeledEdit;
    lbledtModel_2:TLabeledEdit;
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
  FormAddOrder_Details: TFormAddOrder_Details;
implementation
  {uses}
{$R *.dfm}
Procedure TFormAddOrder_Details.OnAddClick(Sender:Tobject);
var Model:TmodelOrder_Details;
BLL:TBllOrder_Details;
Begin
//请自行编写检验过程
  Model:=TmodelOrder_Details.Create;
  Bll:=TbllOrder_Details.Create(DataModule1.Con1);
  try
  Model.&type.value:=lbledttype.Text;
  Model.Database_Version.value:=lbledtDatabase_Version.Text;
  Model.Value_2.value:=lbledtValue_2.Text;
  Model.Model_2.value:=lbledtModel_2.Text;
  if pickEnd.Checked then Model.&End.Value:=pickEnd.DateTime;
  if Bll.add(Model) then 
  Self.ModalResult:=Mrok;
  finally
  Bll.Free;
  Model.Free;
  end;
End;
Procedure TFormAddOrder_Details.OnCancelClick(Sender:Tobject);
Begin
  Self.Close;
End;
Procedure TFormAddOrder_Details.FormShow(Sender:Tobject);
Begin
  pickEnd.DateTime:=Now;
  pickEnd.Checked:=False;
End;

end.
