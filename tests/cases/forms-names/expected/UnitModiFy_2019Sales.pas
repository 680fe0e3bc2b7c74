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
  try
  if lbledtYear_Month.Modified then Model.Year_Month.value:=lbledtYear_Month.Text;
  if lbledt_Count.Modified then Model._Count.value:=lbledt_Count.Text;
  if lbledtRowCount.Modified then Model.RowCount.value:=lbledtRowCount.Text;
  if lbledtSchema.Modified then Model.Schema.value:=lbledtSchema.Text;
  if lbledtAmount_.Modified then Model.Amount_.value:=lbledtAmount_.Text;
  if Year_Month<>'' then begin 
  if Bll.Update(Year_Month,Model) then 
  Self.ModalResult:=Mrok; end;
  finally
  Bll.Free;
  end;
End;
Procedure TFormModiFy_2019Sales.OnCancelClick(Sender:Tobject);
Begin
  Self.Close;
End;
Procedure TFormModiFy_2019Sales.FormShow(Sender:Tobject);
Begin
  if Model=nil then exit;
  lbledtYear_Month.Text:=VarToStr(Model.Year_Month.Value);
  lbledtYear_Month.Modified:=False;
  lbledt_Count.Text:=VarToStr(Model._Count.Value);
  lbledt_Count.Modified:=False;
  lbledtRowCount.Text:=VarToStr(Model.RowCount.Value);
  lbledtRowCount.Modified:=False;
  lbledtSchema.Text:=VarToStr(Model.Schema.Value);
  lbledtSchema.Modified:=False;
  lbledtAmount_.Text:=VarToStr(Model.Amount_.Value);
  lbledtAmount_.Modified:=False;
End;

end.
