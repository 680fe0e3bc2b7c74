unit UnitqueryEmpty;
interface
uses
  Windows, Messages, SysUtils, Variants, Classes, Graphics, Controls, Forms,
  Dialogs,StdCtrls, ComCtrls, ExtCtrls,DB,ADODB,Grids,dbgrids,Buttons,DMunit,DZModelEmpty,BLLEmpty,unitaddEmpty,unitmodifyEmpty;
type
  TFormqueryEmpty = class(TForm)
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
  FormqueryEmpty: TFormqueryEmpty;
implementation
{uses}
{$R *.dfm}
Procedure TFormQueryEmpty.btnAddClick(Sender:Tobject);
Begin
  if FormAddEmpty.ShowModal=mrok then Showmessage('Add succ');
End;
Procedure TFormQueryEmpty.btnModifyClick(Sender:Tobject);
Begin
  Showmessage('该表没有主键，不能修改');
End;
Procedure TFormQueryEmpty.btndeleteClick(Sender:Tobject);
Var Bll:TbllEmpty;
Begin
  If AdoQuery1.RecordCount<1 then exit;
  if Messagebox(Self.Handle,'Do you want to Delete?','Ask',Mb_OKCancel or Mb_IconQuestion)=ID_OK then 
  AdoQuery1.Delete;
  //以下代码为通过调用逻辑方法进行删除
  //Bll:=TbllEmpty.Create(DataModule1.Con1);
End;
Procedure TFormQueryEmpty.btnQueryClick(Sender:Tobject);
Var Bll:TbllEmpty;
    Model:TmodelEmpty;
    strwhere:string;
Begin
  Bll:=TbllEmpty.Create(DataModule1.Con1);
  Model:=TmodelEmpty.Create;
  try
  StrWhere:= '(1=1)';
  Bll.GetDataSet(strwhere,Adoquery1);
  finally
  Model.Free;
  Bll.free;
  end;
End;

end.
