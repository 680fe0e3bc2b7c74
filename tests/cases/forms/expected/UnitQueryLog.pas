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
Begin
  Showmessage('该表没有主键，不能修改');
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
    Model:TmodelLog;
    strwhere:string;
Begin
  Bll:=TbllLog.Create(DataModule1.Con1);
  Model:=TmodelLog.Create;
  try
  StrWhere:= '(1=1)';
  If trim(lbledtMsg.Text)<>'' then begin
  Model.Msg.Value:=LbledtMsg.Text;
  StrWhere:=StrWhere+'and (Msg='+Model.Msg.ValueToString+')';
  end;
  Bll.GetDataSet(strwhere,Adoquery1);
  finally
  Model.Free;
  Bll.free;
  end;
End;

end.
