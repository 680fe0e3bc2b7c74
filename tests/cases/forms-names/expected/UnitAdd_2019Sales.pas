unit UnitAdd_2019Sales;
interface
uses
  Windows, Messages, SysUtils, Variants, Classes, Graphics, Controls, Forms,
  Dialogs,StdCtrls, ComCtrls,DMunit,Buttons, ExtCtrls,DZModel_2019Sales,BLL_2019Sales;
type
  TFormAdd_2019Sales = class(TForm)
    lbledtYear_Month:TLabeledEdit;
    lbledt_Count:TLabeledEdit;
    lbledtRowCount:TLabeledEdit;
    lbledtSchema:TLabeledEdit;
    lbledtAmount_:TLabeledEdit;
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
  FormAdd_2019Sales: TFormAdd_2019Sales;
implementation
  {uses}
{$R *.dfm}
Procedure TFormAdd_2019Sales.OnAddClick(Sender:Tobject);
var Model:Tmodel_2019Sales;
BLL:TBll_2019Sales;
Begin
//请自行编写检验过程
  Model:=Tmodel_2019Sales.Create;
  Bll:=Tbll_2019Sales.Create(DataModule1.Con1);
  try
  Model.Year_Month.value:=lbledtYear_Month.Text;
  Model._Count.value:=lbledt_Count.Text;
  Model.RowCount.value:=lbledtRowCount.Text;
  Model.Schema.value:=lbledtSchema.Text;
  Model.Amount_.value:=lbledtAmount_.Text;
  if Bll.add(Model) then 
  Self.ModalResult:=Mrok;
  finally
  Bll.Free;
  Model.Free;
  end;
End;
Procedure TFormAdd_2019Sales.OnCancelClick(Sender:Tobject);
Begin
  Self.Close;
End;

end.
