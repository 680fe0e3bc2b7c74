unit UnitqueryCustomers;
interface
uses
  Windows, Messages, SysUtils, Variants, Classes, Graphics, Controls, Forms,
  Dialogs,StdCtrls, ComCtrls, ExtCtrls,DB,ADODB,Grids,dbgrids,Buttons,DMunit,DZModelCustomers,BLLCustomers,unitaddCustomers,unitmodifyCustomers;
type
  TFormqueryCustomers = class(TForm)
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
    lbledtName:TlabeledEdit;
    lbledtPhone:TlabeledEdit;
    lbledtEmail:TlabeledEdit;
    lbledtIsVip:TlabeledEdit;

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
  FormqueryCustomers: TFormqueryCustomers;
implementation
{uses}
{$R *.dfm}
Procedure TFormQueryCustomers.btnAddClick(Sender:Tobject);
Begin
  if FormAddCustomers.ShowModal=mrok then Showmessage('Add succ');
End;
Procedure TFormQueryCustomers.btnModifyClick(Sender:Tobject);
Var Bll:TbllCustomers;
Begin
  If AdoQuery1.RecordCount<1 then exit;
  Bll:=TbllCustomers.Create(DataModule1.Con1);
  try
  FreeAndNil(FormModifyCustomers.Model);
  FormModifyCustomers.Model:=Bll.GetModel(Adoquery1.fieldbyname('CustomerID').asinteger);
  FormModifyCustomers.CustomerID:=Adoquery1.fieldbyname('CustomerID').asinteger;
  finally
  Bll.Free;
  end;
  if FormModifyCustomers.Model=nil then exit;
  if FormModifyCustomers.ShowModal=mrok then Showmessage('Modify succ');
End;
Procedure TFormQueryCustomers.btndeleteClick(Sender:Tobject);
Var Bll:TbllCustomers;
Begin
  If AdoQuery1.RecordCount<1 then exit;
  if Messagebox(Self.Handle,'Do you want to Delete?','Ask',Mb_OKCancel or Mb_IconQuestion)=ID_OK then 
  AdoQuery1.Delete;
  //以下代码为通过调用逻辑方法进行删除
  //Bll:=TbllCustomers.Create(DataModule1.Con1);
  //Bll.DeleteModel(Adoquery1.fieldbyname('CustomerID').asinteger);
End;
Procedure TFormQueryCustomers.btnQueryClick(Sender:Tobject);
Var Bll:TbllCustomers;
    Model:TmodelCustomers;
    strwhere:string;
Begin
  Bll:=TbllCustomers.Create(DataModule1.Con1);
  Model:=TmodelCustomers.Create;
  try
  StrWhere:= '(1=1)';
  If trim(lbledtName.Text)<>'' then begin
  Model.Name.Value:=LbledtName.Text;
  StrWhere:=StrWhere+'and (Name='+Model.Name.ValueToString+')';
  end;
  If trim(lbledtPhone.Text)<>'' then begin
  Model.Phone.Value:=LbledtPhone.Text;
  StrWhere:=StrWhere+'and (Phone='+Model.Phone.ValueToString+')';
  end;
  If trim(lbledtEmail.Text)<>'' then begin
  Model.Email.Value:=LbledtEmail.Text;
  StrWhere:=StrWhere+'and (Email='+Model.Email.ValueToString+')';
  end;
  If trim(lbledtIsVip.Text)<>'' then begin
  Model.IsVip.Value:=LbledtIsVip.Text;
  StrWhere:=StrWhere+'and (IsVip='+Model.IsVip.ValueToString+')';
  end;
  Bll.GetDataSet(strwhere,Adoquery1);
  finally
  Model.Free;
  Bll.free;
  end;
End;

end.
