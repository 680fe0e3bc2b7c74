unit UnitAddOrders;
interface
uses
  Windows, Messages, SysUtils, Variants, Classes, Graphics, Controls, Forms,
  Dialogs,StdCtrls, ComCtrls,DMunit,Buttons, ExtCtrls,DZModelOrders,BLLOrders;
type
  TFormAddOrders = class(TForm)
    lbledtTotal:TLabeledEdit;
    pickCreatedAt:TDateTimePicker;
    lblCreatedAt:TLabel;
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
  FormAddOrders: TFormAddOrders;
implementation
  {uses}
{$R *.dfm}
Procedure TFormAddOrders.OnAddClick(Sender:Tobject);
var Model:TmodelOrders;
BLL:TBllOrders;
Guid:Tguid;
Begin
//请自行编写检验过程
  Model:=TmodelOrders.Create;
  Bll:=TbllOrders.Create(DataModule1.Con1);
  try
  CreateGuid(Guid);
  Model.UID.value:=GuidTostring(Guid);
  Model.Total.value:=lbledtTotal.Text;
  if pickCreatedAt.Checked then Model.CreatedAt.Value:=pickCreatedAt.DateTime;
  if Bll.add(Model) then 
  Self.ModalResult:=Mrok;
  finally
  Bll.Free;
  Model.Free;
  end;
End;
Procedure TFormAddOrders.OnCancelClick(Sender:Tobject);
Begin
  Self.Close;
End;
Procedure TFormAddOrders.FormShow(Sender:Tobject);
Begin
  pickCreatedAt.DateTime:=Now;
  pickCreatedAt.Checked:=False;
End;

end.
