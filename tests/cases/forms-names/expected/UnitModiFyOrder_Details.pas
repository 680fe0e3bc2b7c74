unit UnitModiFyOrder_Details;
interface
uses
  Windows, Messages, SysUtils, Variants, Classes, Graphics, Controls, Forms,
  Dialogs,StdCtrls, ComCtrls,DMunit,Buttons, ExtCtrls,DZModelOrder_Details,BLLOrder_Details;
type
  TFormModiFyOrder_Details = class(TForm)
    lbledttype:TLabeledEdit;
    pickEnd:TDateTimePicker;
    lblEnd:TLabel;
    lbledtDatabase_Version:TLabeledEdit;
    lbledtValue_2:TLabeledEdit;
    lbledtModel_2:TLabeledEdit;
    BtnSave:TButton;
    BtnCancel:TButton;
    Procedure OnSaveClick(Sender:Tobject);
    Procedure OnCancelClick(Sender:Tobject);
    Procedure FormShow(Sender:Tobject);

  private
    ShownEnd:TDateTime;
  public
    Model:TmodelOrder_Details;
    ID:Integer;
  end;
var
  FormModiFyOrder_Details: TFormModiFyOrder_Details;
implementation
  {uses}
{$R *.dfm}
Procedure TFormModiFyOrder_Details.OnSaveClick(Sender:Tobject);
var BLL:TBllOrder_Details;
Begin
//请自行编写检验过程
  Bll:=TbllOrder_Details.Create(DataModule1.Con1);
  try
  if lbledttype.Modified then Model.&type.value:=lbledttype.Text;
  if lbledtDatabase_Version.Modified then Model.Database_Version.value:=lbledtDatabase_Version.Text;
  if lbledtValue_2.Modified then Model.Value_2.value:=lbledtValue_2.Text;
  if lbledtModel_2.Modified then Model.Model_2.value:=lbledtModel_2.Text;
  if not pickEnd.Checked then Model.&End.Value:=Null
  else if Model.&End.IsNull or (pickEnd.DateTime<>ShownEnd) then Model.&End.Value:=pickEnd.DateTime;
  if ID>0 then begin 
  if Bll.Update(ID,Model) then 
  Self.ModalResult:=Mrok; end;
  finally
  Bll.Free;
  end;
End;
Procedure TFormModiFyOrder_Details.OnCancelClick(Sender:Tobject);
Begin
  Self.Close;
End;
Procedure TFormModiFyOrder_Details.FormShow(Sender:Tobject);
Begin
  if Model=nil then exit;
  lbledttype.Text:=VarToStr(Model.&type.Value);
  lbledttype.Modified:=False;
  lbledtDatabase_Version.Text:=VarToStr(Model.Database_Version.Value);
  lbledtDatabase_Version.Modified:=False;
  lbledtValue_2.Text:=VarToStr(Model.Value_2.Value);
  lbledtValue_2.Modified:=False;
  lbledtModel_2.Text:=VarToStr(Model.Model_2.Value);
  lbledtModel_2.Modified:=False;
  if Model.&End.IsNull then pickEnd.DateTime:=Now else pickEnd.DateTime:=Model.&End.Value;
  pickEnd.Checked:=not Model.&End.IsNull;
  ShownEnd:=pickEnd.DateTime;
End;

end.
