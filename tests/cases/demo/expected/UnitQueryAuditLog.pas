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
  try
  FreeAndNil(FormModifyAuditLog.Model);
  FormModifyAuditLog.Model:=Bll.GetModel(Adoquery1.fieldbyname('LogID').aslargeint);
  FormModifyAuditLog.LogID:=Adoquery1.fieldbyname('LogID').aslargeint;
  finally
  Bll.Free;
  end;
  if FormModifyAuditLog.Model=nil then exit;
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
    Model:TmodelAuditLog;
    strwhere:string;
Begin
  Bll:=TbllAuditLog.Create(DataModule1.Con1);
  Model:=TmodelAuditLog.Create;
  try
  StrWhere:= '(1=1)';
  If trim(lbledtLogID.Text)<>'' then begin
  Model.LogID.Value:=LbledtLogID.Text;
  StrWhere:=StrWhere+'and (LogID='+Model.LogID.ValueToString+')';
  end;
  If trim(lbledtAction.Text)<>'' then begin
  Model.Action.Value:=LbledtAction.Text;
  StrWhere:=StrWhere+'and (Action='+Model.Action.ValueToString+')';
  end;
  If trim(lbledtUserName.Text)<>'' then begin
  Model.UserName.Value:=LbledtUserName.Text;
  StrWhere:=StrWhere+'and (UserName='+Model.UserName.ValueToString+')';
  end;
  If trim(lbledtDetail.Text)<>'' then begin
  Model.Detail.Value:=LbledtDetail.Text;
  StrWhere:=StrWhere+'and (Detail='+Model.Detail.ValueToString+')';
  end;
  Bll.GetDataSet(strwhere,Adoquery1);
  finally
  Model.Free;
  Bll.free;
  end;
End;

end.
