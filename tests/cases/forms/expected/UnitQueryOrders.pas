unit UnitqueryOrders;
interface
uses
  Windows, Messages, SysUtils, Variants, Classes, Graphics, Controls, Forms,
  Dialogs,StdCtrls, ComCtrls, ExtCtrls,DB,ADODB,Grids,dbgrids,Buttons,DMunit,DZModelOrders,BLLOrders,unitaddOrders,unitmodifyOrders;
type
  TFormqueryOrders = class(TForm)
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
    lbledtTotal:TlabeledEdit;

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
  FormqueryOrders: TFormqueryOrders;
implementation
{uses}
{$R *.dfm}
Procedure TFormQueryOrders.btnAddClick(Sender:Tobject);
Begin
  if FormAddOrders.ShowModal=mrok then Showmessage('Add succ');
End;
Procedure TFormQueryOrders.btnModifyClick(Sender:Tobject);
Var Bll:TbllOrders;
Begin
  If AdoQuery1.RecordCount<1 then exit;
  Bll:=TbllOrders.Create(DataModule1.Con1);
  try
  FreeAndNil(FormModifyOrders.Model);
  FormModifyOrders.Model:=Bll.GetModel(Adoquery1.fieldbyname('ID').asinteger);
  FormModifyOrders.ID:=Adoquery1.fieldbyname('ID').asinteger;
  finally
  Bll.Free;
  end;
  if FormModifyOrders.Model=nil then exit;
  if FormModifyOrders.ShowModal=mrok then Showmessage('Modify succ');
End;
Procedure TFormQueryOrders.btndeleteClick(Sender:Tobject);
Var Bll:TbllOrders;
Begin
  If AdoQuery1.RecordCount<1 then exit;
  if Messagebox(Self.Handle,'Do you want to Delete?','Ask',Mb_OKCancel or Mb_IconQuestion)=ID_OK then 
  AdoQuery1.Delete;
  //以下代码为通过调用逻辑方法进行删除
  //Bll:=TbllOrders.Create(DataModule1.Con1);
  //Bll.DeleteModel(Adoquery1.fieldbyname('ID').asinteger);
End;
Procedure TFormQueryOrders.btnQueryClick(Sender:Tobject);
Var Bll:TbllOrders;
    Model:TmodelOrders;
    strwhere:string;
Begin
  Bll:=TbllOrders.Create(DataModule1.Con1);
  Model:=TmodelOrders.Create;
  try
  StrWhere:= '(1=1)';
  If trim(lbledtTotal.Text)<>'' then begin
  Model.Total.Value:=LbledtTotal.Text;
  StrWhere:=StrWhere+'and (Total='+Model.Total.ValueToString+')';
  end;
  Bll.GetDataSet(strwhere,Adoquery1);
  finally
  Model.Free;
  Bll.free;
  end;
End;

end.
