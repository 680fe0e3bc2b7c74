unit UnitqueryTokens;
interface
uses
  Windows, Messages, SysUtils, Variants, Classes, Graphics, Controls, Forms,
  Dialogs,StdCtrls, ComCtrls, ExtCtrls,DB,ADODB,Grids,dbgrids,Buttons,DMunit,DZModelTokens,BLLTokens,unitaddTokens,unitmodifyTokens;
type
  TFormqueryTokens = class(TForm)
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
  FormqueryTokens: TFormqueryTokens;
implementation
{uses}
{$R *.dfm}
Procedure TFormQueryTokens.btnAddClick(Sender:Tobject);
Begin
  if FormAddTokens.ShowModal=mrok then Showmessage('Add succ');
End;
Procedure TFormQueryTokens.btnModifyClick(Sender:Tobject);
Var Bll:TbllTokens;
Begin
  If AdoQuery1.RecordCount<1 then exit;
  Bll:=TbllTokens.Create(DataModule1.Con1);
  try
  FreeAndNil(FormModifyTokens.Model);
  FormModifyTokens.Model:=Bll.GetModel(Adoquery1.fieldbyname('ID').asinteger);
  FormModifyTokens.ID:=Adoquery1.fieldbyname('ID').asinteger;
  finally
  Bll.Free;
  end;
  if FormModifyTokens.Model=nil then exit;
  if FormModifyTokens.ShowModal=mrok then Showmessage('Modify succ');
End;
Procedure TFormQueryTokens.btndeleteClick(Sender:Tobject);
Var Bll:TbllTokens;
Begin
  If AdoQuery1.RecordCount<1 then exit;
  if Messagebox(Self.Handle,'Do you want to Delete?','Ask',Mb_OKCancel or Mb_IconQuestion)=ID_OK then 
  AdoQuery1.Delete;
  //以下代码为通过调用逻辑方法进行删除
  //Bll:=TbllTokens.Create(DataModule1.Con1);
  //Bll.DeleteModel(Adoquery1.fieldbyname('ID').asinteger);
End;
Procedure TFormQueryTokens.btnQueryClick(Sender:Tobject);
Var Bll:TbllTokens;
    Model:TmodelTokens;
    strwhere:string;
Begin
  Bll:=TbllTokens.Create(DataModule1.Con1);
  Model:=TmodelTokens.Create;
  try
  StrWhere:= '(1=1)';
  Bll.GetDataSet(strwhere,Adoquery1);
  finally
  Model.Free;
  Bll.free;
  end;
End;

end.
