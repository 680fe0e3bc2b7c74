unit UnitqueryLineItem;
interface
uses
  Windows, Messages, SysUtils, Variants, Classes, Graphics, Controls, Forms,
  Dialogs,StdCtrls, ComCtrls, ExtCtrls,DB,ADODB,Grids,dbgrids,Buttons,DMunit,DZModelLineItem,BLLLineItem,unitaddLineItem,unitmodifyLineItem;
type
  TFormqueryLineItem = class(TForm)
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
    lbledtPrice:TlabeledEdit;
    lbledtQty:TlabeledEdit;
    lbledtLineTotal:TlabeledEdit;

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
  FormqueryLineItem: TFormqueryLineItem;
implementation
{uses}
{$R *.dfm}
Procedure TFormQueryLineItem.btnAddClick(Sender:Tobject);
Begin
  if FormAddLineItem.ShowModal=mrok then Showmessage('Add succ');
End;
Procedure TFormQueryLineItem.btnModifyClick(Sender:Tobject);
Var Bll:TbllLineItem;
Begin
  If AdoQuery1.RecordCount<1 then exit;
  Bll:=TbllLineItem.Create(DataModule1.Con1);
  try
  FreeAndNil(FormModifyLineItem.Model);
  FormModifyLineItem.Model:=Bll.GetModel(Adoquery1.fieldbyname('ID').asinteger);
  FormModifyLineItem.ID:=Adoquery1.fieldbyname('ID').asinteger;
  finally
  Bll.Free;
  end;
  if FormModifyLineItem.Model=nil then exit;
  if FormModifyLineItem.ShowModal=mrok then Showmessage('Modify succ');
End;
Procedure TFormQueryLineItem.btndeleteClick(Sender:Tobject);
Var Bll:TbllLineItem;
Begin
  If AdoQuery1.RecordCount<1 then exit;
  if Messagebox(Self.Handle,'Do you want to Delete?','Ask',Mb_OKCancel or Mb_IconQuestion)=ID_OK then 
  AdoQuery1.Delete;
  //以下代码为通过调用逻辑方法进行删除
  //Bll:=TbllLineItem.Create(DataModule1.Con1);
  //Bll.DeleteModel(Adoquery1.fieldbyname('ID').asinteger);
End;
Procedure TFormQueryLineItem.btnQueryClick(Sender:Tobject);
Var Bll:TbllLineItem;
    Model:TmodelLineItem;
    strwhere:string;
Begin
  Bll:=TbllLineItem.Create(DataModule1.Con1);
  Model:=TmodelLineItem.Create;
  try
  StrWhere:= '(1=1)';
  If trim(lbledtPrice.Text)<>'' then begin
  Model.Price.Value:=LbledtPrice.Text;
  StrWhere:=StrWhere+'and (Price='+Model.Price.ValueToString+')';
  end;
  If trim(lbledtQty.Text)<>'' then begin
  Model.Qty.Value:=LbledtQty.Text;
  StrWhere:=StrWhere+'and (Qty='+Model.Qty.ValueToString+')';
  end;
  If trim(lbledtLineTotal.Text)<>'' then begin
  Model.LineTotal.Value:=LbledtLineTotal.Text;
  StrWhere:=StrWhere+'and (LineTotal='+Model.LineTotal.ValueToString+')';
  end;
  Bll.GetDataSet(strwhere,Adoquery1);
  finally
  Model.Free;
  Bll.free;
  end;
End;

end.
