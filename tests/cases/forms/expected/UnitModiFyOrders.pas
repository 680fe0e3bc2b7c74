unit UnitModiFyOrders;
interface
uses
  Windows, Messages, SysUtils, Variants, Classes, Graphics, Controls, Forms,
  Dialogs,StdCtrls, ComCtrls,DMunit,Buttons, ExtCtrls,DZModelOrders,BLLOrders;
type
  TFormModiFyOrders = class(TForm)
    lbledtTotal:TLabeledEdit;
    pickCreatedAt:TDateTimePicker;
    lblCreatedAt:TLabel;
    BtnSave:TButton;
    BtnCancel:TButton;
    Procedure OnSaveClick(Sender:Tobject);
    Procedure OnCancelClick(Sender:Tobject);
    Procedure FormShow(Sender:Tobject);

  private
    ShownCreatedAt:TDateTime;
  public
    Model:TmodelOrders;
    ID:Integer;
    UID:String;
  end;
var
  FormModiFyOrders: TFormModiFyOrders;
implementation
  {uses}
{$R *.dfm}
Procedure TFormModiFyOrders.OnSaveClick(Sender:Tobject);
var BLL:TBllOrders;
Begin
//请自行编写检验过程
  Bll:=TbllOrders.Create(DataModule1.Con1);
  try
  if lbledtTotal.Modified then Model.Total.value:=lbledtTotal.Text;
  if not pickCreatedAt.Checked then Model.CreatedAt.Value:=Null
  else if Model.CreatedAt.IsNull or (pickCreatedAt.DateTime<>ShownCreatedAt) then Model.CreatedAt.Value:=pickCreatedAt.DateTime;
  if ID>0 then begin 
  if Bll.Update(ID,Model) then 
  Self.ModalResult:=Mrok; end 
  else  if UID<>'' then begin 
  if Bll.Update(UID,Model) then 
  Self.ModalResult:=Mrok; end;
  finally
  Bll.Free;
  end;
End;
Procedure TFormModiFyOrders.OnCancelClick(Sender:Tobject);
Begin
  Self.Close;
End;
Procedure TFormModiFyOrders.FormShow(Sender:Tobject);
Begin
  if Model=nil then exit;
  lbledtTotal.Text:=VarToStr(Model.Total.Value);
  lbledtTotal.Modified:=False;
  if Model.CreatedAt.IsNull then pickCreatedAt.DateTime:=Now else pickCreatedAt.DateTime:=Model.CreatedAt.Value;
  pickCreatedAt.Checked:=not Model.CreatedAt.IsNull;
  ShownCreatedAt:=pickCreatedAt.DateTime;
End;

end.
