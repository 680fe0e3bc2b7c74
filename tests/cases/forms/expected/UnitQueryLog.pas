unit UnitqueryLog;
interface
uses
  Windows, Messages, SysUtils, Variants, Classes, Graphics, Controls, Forms,
  Dialogs,StdCtrls, ComCtrls, ExtCtrls,DB,ADODB,Grids,dbgrids,Buttons,DMunit,DZModelLog,BLLLog,unitaddLog,unitmodifyLog;
type
  TFormqueryLog = class(TForm)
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
    lbledtMsg:TlabeledEdit;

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
  FormqueryLog: TFormqueryLog;
implementation
{uses}
{$R *.dfm}
Procedure TFormQueryLog.btnAddClick(Sender:Tobject);
Begin
  if FormAddLog.ShowModal=mrok then Showmessage('Add succ');
End;
Procedure TFormQueryLog.btnModifyClick(Sender:Tobject);
Var Bll:TbllLog;
Begin
  If AdoQuery1.RecordCount<1 then exit;
  Bll:=TbllLog.Create(DataModule1.Con1);
  if FormModifyLog.ShowModal=mrok then Showmessage('Modify succ');
End;
Procedure TFormQueryLog.btndeleteClick(Sender:Tobject);
Var Bll:TbllLog;
Begin
  If AdoQuery1.RecordCount<1 then exit;
  if Messagebox(Self.Handle,'Do you want to Delete?','Ask',Mb_OKCancel or Mb_IconQuestion)=ID_OK then 
  AdoQuery1.Delete;
  //以下代码为通过调用逻辑方法进行删除
  //Bll:=TbllLog.Create(DataModule1.Con1);
End;
Procedure TFormQueryLog.btnQueryClick(Sender:Tobject);
Var Bll:TbllLog;
    strwhere:string;
Begin
  Bll:=TbllLog.Create(DataModule1.Con1);
  StrWhere:= '(1=1)';
  If trim(lbledtMsg.Text)<>'' then 
  StrWhere:=StrWhere+'and (Msg='+QuotedStr(LbledtMsg.Text)+')';
  Bll.GetDataSet(strwhere,Adoquery1);
  Bll.free;
End;

end.
