unit UnitModiFy_2019Sales;
interface
uses
  Windows, Messages, SysUtils, Variants, Classes, Graphics, Controls, Forms,
  Dialogs,StdCtrls, ComCtrls,DMunit,Buttons, ExtCtrls,DZModel_2019Sales,BLL_2019Sales;
type
  TFormModiFy_2019Sales = class(TForm)
    lbledtYear_Month:TLabeledEdit;
    lbledt_Count:TLabeledEdit;
    lbledtRowCount:TLabeledEdit;
    lbledtSchema:TLabeledEdit;
    lbledtAmount_:TLabeledEdit;
    BtnSave:TButton;
    BtnCancel:TButton;
    Procedure OnSaveClick(Sender:Tobject);
    Procedure OnCancelClick(Sender:Tobject);
    Procedure FormShow(Sender:Tobject);

  private
  {PrivateFunction}
  public
    Model:Tmodel_2019Sales;
    Year_Month:String;
  end;
var
  FormModiFy_2019Sales: TFormModiFy_2019Sales;
implementation
  {uses}
{$R *.dfm}
Procedure TFormModiFy_2019Sales.OnSaveClick(Sender:Tobject);
var BLL:TBll_2019Sales;
Begin
//请自行编写检验过程
  Bll:=Tbll_2019Sales.Create(DataModule1.Con1);
  Model.Year_Month.value:=lbledtYear_Month.Text;
  Model._Count.value:=lbledt_Count.Text;
  Model.RowCount.value:=lbledtRowCount.Text;
  Model.Schema.value:=lbledtSchema.Text;
  Model.Amount_.value:=lbledtAmount_.Text;
  if Year_Month<>'' then begin 
  if Bll.Update(Year_Month,Model) then 
  Self.ModalResult:=Mrok; end;
End;
Procedure TFormModiFy_2019Sales.OnCancelClick(Sender:Tobject);
Begin
  Self.Close;
End;
Procedure TFormModiFy_2019Sales.FormShow(Sender:Tobject);
Begin
  if Model=nil then exit;
  lbledtYear_Month.Text:=VarToStr(Model.Year_Month.Value);
  lbledt_Count.Text:=VarToStr(Model._Count.Value);
  lbledtRowCount.Text:=VarToStr(Model.RowCount.Value);
  lbledtSchema.Text:=VarToStr(Model.Schema.Value);
  lbledtAmount_.Text:=VarToStr(Model.Amount_.Value);
End;

end.
