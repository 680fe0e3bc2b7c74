unit UnitqueryAuditLog;
interface
uses
  Windows, Messages, SysUtils, Variants, Classes, Graphics, Controls, Forms,
  Dialogs,StdCtrls, ComCtrls, ExtCtrls,DB,ADODB,Grids,dbgrids,Buttons,DMunit,DZModelAuditLog,BLLAuditLog,unitaddAuditLog,unitmodifyAuditLog;
type
  TFormqueryAuditLog = class(TForm)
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
    lbledtLogID:TlabeledEdit;
    lbledtAction:TlabeledEdit;
    lbledtUserName:TlabeledEdit;
    lbledtDetail:TlabeledEdit;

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
  FormqueryAuditLog: TFormqueryAuditLog;
implementation
{uses}
{$R *.dfm}
Procedure TFormQueryAuditLog.btnAddClick(Sender:Tobject);
Begin
  if FormAddAuditLog.ShowModal=mrok then Showmessage('Add succ');
End;
Procedure TFormQueryAuditLog.btnModifyClick(Sender:Tobject);
Var Bll:TbllAuditLog;
Begin
  If AdoQuery1.RecordCount<1 then exit;
  Bll:=TbllAuditLog.Create(DataModule1.Con1);
  FormModifyAuditLog.Model:=Bll.GetModel(Adoquery1.fieldbyname('LogID').aslargeint);
  FormModifyAuditLog.LogID:=Adoquery1.fieldbyname('LogID').aslargeint;
  if FormModifyAuditLog.ShowModal=mrok then Showmessage('Modify succ');
End;
Procedure TFormQueryAuditLog.btndeleteClick(Sender:Tobject);
Var Bll:TbllAuditLog;
Begin
  If AdoQuery1.RecordCount<1 then exit;
  if Messagebox(Self.Handle,'Do you want to Delete?','Ask',Mb_OKCancel or Mb_IconQuestion)=ID_OK then 
  AdoQuery1.Delete;
  //以下代码为通过调用逻辑方法进行删除
  //Bll:=TbllAuditLog.Create(DataModule1.Con1);
  //Bll.DeleteModel(Adoquery1.fieldbyname('LogID').aslargeint);
End;
Procedure TFormQueryAuditLog.btnQueryClick(Sender:Tobject);
Var Bll:TbllAuditLog;
    strwhere:string;
Begin
  Bll:=TbllAuditLog.Create(DataModule1.Con1);
  StrWhere:= '(1=1)';
  If trim(lbledtLogID.Text)<>'' then 
  StrWhere:=StrWhere+'and (LogID='+QuotedStr(LbledtLogID.Text)+')';
  If trim(lbledtAction.Text)<>'' then 
  StrWhere:=StrWhere+'and (Action='+QuotedStr(LbledtAction.Text)+')';
  If trim(lbledtUserName.Text)<>'' then 
  StrWhere:=StrWhere+'and (UserName='+QuotedStr(LbledtUserName.Text)+')';
  If trim(lbledtDetail.Text)<>'' then 
  StrWhere:=StrWhere+'and (Detail='+QuotedStr(LbledtDetail.Text)+')';
  Bll.GetDataSet(strwhere,Adoquery1);
  Bll.free;
End;

end.
