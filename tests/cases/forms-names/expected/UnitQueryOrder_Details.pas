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
  try
  FreeAndNil(FormModifyOrder_Details.Model);
  FormModifyOrder_Details.Model:=Bll.GetModel(Adoquery1.fieldbyname('ID').asinteger);
  FormModifyOrder_Details.ID:=Adoquery1.fieldbyname('ID').asinteger;
  finally
  Bll.Free;
  end;
  if FormModifyOrder_Details.Model=nil then exit;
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
    Model:TmodelOrder_Details;
    strwhere:string;
Begin
  Bll:=TbllOrder_Details.Create(DataModule1.Con1);
  Model:=TmodelOrder_Details.Create;
  try
  StrWhere:= '(1=1)';
  If trim(lbledttype.Text)<>'' then begin
  Model.&type.Value:=Lbledttype.Text;
  StrWhere:=StrWhere+'and (type='+Model.&type.ValueToString+')';
  end;
  If trim(lbledtDatabase_Version.Text)<>'' then begin
  Model.Database_Version.Value:=LbledtDatabase_Version.Text;
  StrWhere:=StrWhere+'and ([Database Version]='+Model.Database_Version.ValueToString+')';
  end;
  If trim(lbledtValue_2.Text)<>'' then begin
  Model.Value_2.Value:=LbledtValue_2.Text;
  StrWhere:=StrWhere+'and (Value='+Model.Value_2.ValueToString+')';
  end;
  If trim(lbledtModel_2.Text)<>'' then begin
  Model.Model_2.Value:=LbledtModel_2.Text;
  StrWhere:=StrWhere+'and (Model='+Model.Model_2.ValueToString+')';
  end;
  Bll.GetDataSet(strwhere,Adoquery1);
  finally
  Model.Free;
  Bll.free;
  end;
End;

end.
