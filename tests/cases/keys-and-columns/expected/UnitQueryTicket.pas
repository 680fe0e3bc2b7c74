unit UnitqueryTicket;
interface
uses
  Windows, Messages, SysUtils, Variants, Classes, Graphics, Controls, Forms,
  Dialogs,StdCtrls, ComCtrls, ExtCtrls,DB,ADODB,Grids,dbgrids,Buttons,DMunit,DZModelTicket,BLLTicket,unitaddTicket,unitmodifyTicket;
type
  TFormqueryTicket = class(TForm)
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
    lbledtStatus:TlabeledEdit;
    lbledtPriority:TlabeledEdit;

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
  FormqueryTicket: TFormqueryTicket;
implementation
{uses}
{$R *.dfm}
Procedure TFormQueryTicket.btnAddClick(Sender:Tobject);
Begin
  if FormAddTicket.ShowModal=mrok then Showmessage('Add succ');
End;
Procedure TFormQueryTicket.btnModifyClick(Sender:Tobject);
Var Bll:TbllTicket;
Begin
  If AdoQuery1.RecordCount<1 then exit;
  Bll:=TbllTicket.Create(DataModule1.Con1);
  try
  FreeAndNil(FormModifyTicket.Model);
  FormModifyTicket.Model:=Bll.GetModel(Adoquery1.fieldbyname('TicketID').asinteger);
  FormModifyTicket.TicketID:=Adoquery1.fieldbyname('TicketID').asinteger;
  finally
  Bll.Free;
  end;
  if FormModifyTicket.Model=nil then exit;
  if FormModifyTicket.ShowModal=mrok then Showmessage('Modify succ');
End;
Procedure TFormQueryTicket.btndeleteClick(Sender:Tobject);
Var Bll:TbllTicket;
Begin
  If AdoQuery1.RecordCount<1 then exit;
  if Messagebox(Self.Handle,'Do you want to Delete?','Ask',Mb_OKCancel or Mb_IconQuestion)=ID_OK then 
  AdoQuery1.Delete;
  //以下代码为通过调用逻辑方法进行删除
  //Bll:=TbllTicket.Create(DataModule1.Con1);
  //Bll.DeleteModel(Adoquery1.fieldbyname('TicketID').asinteger);
End;
Procedure TFormQueryTicket.btnQueryClick(Sender:Tobject);
Var Bll:TbllTicket;
    Model:TmodelTicket;
    strwhere:string;
Begin
  Bll:=TbllTicket.Create(DataModule1.Con1);
  Model:=TmodelTicket.Create;
  try
  StrWhere:= '(1=1)';
  If trim(lbledtStatus.Text)<>'' then begin
  Model.Status.Value:=LbledtStatus.Text;
  StrWhere:=StrWhere+'and (Status='+Model.Status.ValueToString+')';
  end;
  If trim(lbledtPriority.Text)<>'' then begin
  Model.Priority.Value:=LbledtPriority.Text;
  StrWhere:=StrWhere+'and (Priority='+Model.Priority.ValueToString+')';
  end;
  Bll.GetDataSet(strwhere,Adoquery1);
  finally
  Model.Free;
  Bll.free;
  end;
End;

end.
