unit Unitquery_2019Sales;
interface
uses
  Windows, Messages, SysUtils, Variants, Classes, Graphics, Controls, Forms,
  Dialogs,StdCtrls, ComCtrls, ExtCtrls,DB,ADODB,Grids,dbgrids,Buttons,DMunit,DZModel_2019Sales,BLL_2019Sales,unitadd_2019Sales,unitmodify_2019Sales;
type
  TFormquery_2019Sales = class(TForm)
    TopPanel:Tpanel;
    ClientPanel:Tpanel;
    BottomPanel:Tpanel;
    AdoQuery1:TadoQuery;
    dbgrd1:TDBGrid;
    DataSource1:TDataSource;
    BtnQuery:Tbutton;
    BtnAdd:TBitBtn;
    Btnmodify:TBitBtn;
    Btndelete:TBitBtn;
    lbledtYear_Month:TlabeledEdit;
    lbledt_Count:TlabeledEdit;
    lbledtRowCount:TlabeledEdit;
    lbledtSchema:TlabeledEdit;

    Procedure btnQueryClick(sender:TObject);
    Procedure btnaddClick(sender:TObject);
    Procedure btndeleteClick(sender:TObject);
    Procedure btnmodifyClick(sender:TObject);
  private
  {PrivateFunction}
  public
  {PublicFunction}
  end;
var
  Formquery_2019Sales: TFormquery_2019Sales;
implementation
{uses}
{$R *.dfm}
Procedure TFormQuery_2019Sales.btnAddClick(Sender:Tobject);
Begin
  if FormAdd_2019Sales.ShowModal=mrok then Showmessage('Add succ');
End;
Procedure TFormQuery_2019Sales.btnModifyClick(Sender:Tobject);
Var Bll:Tbll_2019Sales;
Begin
  If AdoQuery1.RecordCount<1 then exit;
  Bll:=Tbll_2019Sales.Create(DataModule1.Con1);
  try
  FreeAndNil(FormModify_2019Sales.Model);
  FormModify_2019Sales.Model:=Bll.GetModel(Adoquery1.fieldbyname('Year-Month').asstring);
  FormModify_2019Sales.Year_Month:=Adoquery1.fieldbyname('Year-Month').asstring;
  finally
  Bll.Free;
  end;
  if FormModify_2019Sales.Model=nil then exit;
  if FormModify_2019Sales.ShowModal=mrok then Showmessage('Modify succ');
End;
Procedure TFormQuery_2019Sales.btndeleteClick(Sender:Tobject);
Var Bll:Tbll_2019Sales;
Begin
  If AdoQuery1.RecordCount<1 then exit;
  if Messagebox(Self.Handle,'Do you want to Delete?','Ask',Mb_OKCancel or Mb_IconQuestion)=ID_OK then 
  AdoQuery1.Delete;
  //以下代码为通过调用逻辑方法进行删除
  //Bll:=Tbll_2019Sales.Create(DataModule1.Con1);
  //Bll.DeleteModel(Adoquery1.fieldbyname('Year-Month').asstring);
End;
Procedure TFormQuery_2019Sales.btnQueryClick(Sender:Tobject);
Var Bll:Tbll_2019Sales;
    Model:Tmodel_2019Sales;
    strwhere:string;
Begin
  Bll:=Tbll_2019Sales.Create(DataModule1.Con1);
  Model:=Tmodel_2019Sales.Create;
  try
  StrWhere:= '(1=1)';
  If trim(lbledtYear_Month.Text)<>'' then begin
  Model.Year_Month.Value:=LbledtYear_Month.Text;
  StrWhere:=StrWhere+'and ([Year-Month]='+Model.Year_Month.ValueToString+')';
  end;
  If trim(lbledt_Count.Text)<>'' then begin
  Model._Count.Value:=Lbledt_Count.Text;
  StrWhere:=StrWhere+'and ([#Count]='+Model._Count.ValueToString+')';
  end;
  If trim(lbledtRowCount.Text)<>'' then begin
  Model.RowCount.Value:=LbledtRowCount.Text;
  StrWhere:=StrWhere+'and ([RowCount]='+Model.RowCount.ValueToString+')';
  end;
  If trim(lbledtSchema.Text)<>'' then begin
  Model.Schema.Value:=LbledtSchema.Text;
  StrWhere:=StrWhere+'and ([Schema]='+Model.Schema.ValueToString+')';
  end;
  Bll.GetDataSet(strwhere,Adoquery1);
  finally
  Model.Free;
  Bll.free;
  end;
End;

end.
