unit UnitAddBob_s__Notes_;
interface
uses
  Windows, Messages, SysUtils, Variants, Classes, Graphics, Controls, Forms,
  Dialogs,StdCtrls, ComCtrls,DMunit,Buttons, ExtCtrls,DZModelBob_s__Notes_,BLLBob_s__Notes_;
type
  TFormAddBob_s__Notes_ = class(TForm)
    lbledtit_s:TLabeledEdit;
    lbledta_b:TLabeledEdit;
    lbledtTab_here:TLabeledEdit;
    lbledt_Event_:TLabeledEdit;
    lbledtLine_No:TLabeledEdit;
    BtnAdd:TButton;
    BtnCancel:TButton;
    Procedure OnAddClick(Sender:Tobject);
    Procedure OnCancelClick(Sender:Tobject);

  private
  {PrivateFunction}
  public
  {PublicFunction}
  end;
var
  FormAddBob_s__Notes_: TFormAddBob_s__Notes_;
implementation
  {uses}
{$R *.dfm}
Procedure TFormAddBob_s__Notes_.OnAddClick(Sender:Tobject);
var Model:TmodelBob_s__Notes_;
BLL:TBllBob_s__Notes_;
Guid:Tguid;
Begin
//请自行编写检验过程
  Model:=TmodelBob_s__Notes_.Create;
  Bll:=TbllBob_s__Notes_.Create(DataModule1.Con1);
  try
  CreateGuid(Guid);
  Model.Row_Guid.value:=GuidTostring(Guid);
  Model.it_s.value:=lbledtit_s.Text;
  Model.a_b.value:=lbledta_b.Text;
  Model.Tab_here.value:=lbledtTab_here.Text;
  Model._Event_.value:=lbledt_Event_.Text;
  Model.Line_No.value:=lbledtLine_No.Text;
  if Bll.add(Model) then 
  Self.ModalResult:=Mrok;
  finally
  Bll.Free;
  Model.Free;
  end;
End;
Procedure TFormAddBob_s__Notes_.OnCancelClick(Sender:Tobject);
Begin
  Self.Close;
End;

end.
