unit UnitqueryOrder_Details;
interface
uses
  Windows, Messages, SysUtils, Variants, Classes, Graphics, Controls, Forms,
  Dialogs,StdCtrls, ComCtrls, ExtCtrls,DB,ADODB,Grids,dbgrids,Buttons,DMunit,DZModelOrder_Details,BLLOrder_Details,unitaddOrder_Details,unitmodifyOrder_Details;
type
  TFormqueryOrder_Details = class(TForm)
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
    lbledttype:TlabeledEdit;
    lbledtDatabase_Version:TlabeledEdit;
    lbledtValue_2:TlabeledEdit;
    lbledtModel_2:TlabeledEdit;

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
  FormqueryOrder_Details: TFormqueryOrder_Details;
implementation
{uses}
{$R *.dfm}
Procedure TFormQueryOrder_Details.btnAddClick(Sender:Tobject);
Begin
  if FormAddOrder_Details.ShowModal=mrok then Showmessage('Add succ');
End;
Procedure TFormQueryOrder_Details.btnModifyClick(Sender:Tobject);
Var Bll:TbllOrder_Details;
Begin
  If AdoQuery1.RecordCount<1 then exit;
  Bll:=TbllOrder_Details.Create(DataModule1.Con1);
  FormModifyOrder_Details.Model:=Bll.GetModel(Adoquery1.fieldbyname('ID').asinteger);
  FormModifyOrder_Details.ID:=Adoquery1.fieldbyname('ID').asinteger;
  if FormModifyOrder_Details.ShowModal=mrok then Showmessage('Modify succ');
End;
Procedure TFormQueryOrder_Details.btndeleteClick(Sender:Tobject);
Var Bll:TbllOrder_Details;
Begin
  If AdoQuery1.RecordCount<1 then exit;
  if Messagebox(Self.Handle,'Do you want to Delete?','Ask',Mb_OKCancel or Mb_IconQuestion)=ID_OK then 
  AdoQuery1.Delete;
  //以下代码为通过调用逻辑方法进行删除
  //Bll:=TbllOrder_Details.Create(DataModule1.Con1);
  //Bll.DeleteModel(Adoquery1.fieldbyname('ID').asinteger);
End;
Procedure TFormQueryOrder_Details.btnQueryClick(Sender:Tobject);
Var Bll:TbllOrder_Details;
    strwhere:string;
Begin
  Bll:=TbllOrder_Details.Create(DataModule1.Con1);
  StrWhere:= '(1=1)';
  If trim(lbledttype.Text)<>'' then 
  StrWhere:=StrWhere+'and (type='+QuotedStr(Lbledttype.Text)+')';
  If trim(lbledtDatabase_Version.Text)<>'' then 
  StrWhere:=StrWhere+'and ([Database Version]='+QuotedStr(LbledtDatabase_Version.Text)+')';
  If trim(lbledtValue_2.Text)<>'' then 
  StrWhere:=StrWhere+'and (Value='+QuotedStr(LbledtValue_2.Text)+')';
  If trim(lbledtModel_2.Text)<>'' then 
  StrWhere:=StrWhere+'and (Model='+QuotedStr(LbledtModel_2.Text)+')';
  Bll.GetDataSet(strwhere,Adoquery1);
  Bll.free;
End;

end.
