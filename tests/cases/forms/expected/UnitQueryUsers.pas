unit UnitqueryUsers;
interface
uses
  Windows, Messages, SysUtils, Variants, Classes, Graphics, Controls, Forms,
  Dialogs,StdCtrls, ComCtrls, ExtCtrls,DB,ADODB,Grids,dbgrids,Buttons,DMunit,DZModelUsers,BLLUsers,unitaddUsers,unitmodifyUsers;
type
  TFormqueryUsers = class(TForm)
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
    lbledtAge:TlabeledEdit;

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
  FormqueryUsers: TFormqueryUsers;
implementation
{uses}
{$R *.dfm}
Procedure TFormQueryUsers.btnAddClick(Sender:Tobject);
Begin
  if FormAddUsers.ShowModal=mrok then Showmessage('Add succ');
End;
Procedure TFormQueryUsers.btnModifyClick(Sender:Tobject);
Var Bll:TbllUsers;
Begin
  If AdoQuery1.RecordCount<1 then exit;
  Bll:=TbllUsers.Create(DataModule1.Con1);
  try
  FreeAndNil(FormModifyUsers.Model);
  FormModifyUsers.Model:=Bll.GetModel(Adoquery1.fieldbyname('ID').asinteger);
  FormModifyUsers.ID:=Adoquery1.fieldbyname('ID').asinteger;
  finally
  Bll.Free;
  end;
  if FormModifyUsers.Model=nil then exit;
  if FormModifyUsers.ShowModal=mrok then Showmessage('Modify succ');
End;
Procedure TFormQueryUsers.btndeleteClick(Sender:Tobject);
Var Bll:TbllUsers;
Begin
  If AdoQuery1.RecordCount<1 then exit;
  if Messagebox(Self.Handle,'Do you want to Delete?','Ask',Mb_OKCancel or Mb_IconQuestion)=ID_OK then 
  AdoQuery1.Delete;
  //以下代码为通过调用逻辑方法进行删除
  //Bll:=TbllUsers.Create(DataModule1.Con1);
  //Bll.DeleteModel(Adoquery1.fieldbyname('ID').asinteger);
End;
Procedure TFormQueryUsers.btnQueryClick(Sender:Tobject);
Var Bll:TbllUsers;
    Model:TmodelUsers;
    strwhere:string;
Begin
  Bll:=TbllUsers.Create(DataModule1.Con1);
  Model:=TmodelUsers.Create;
  try
  StrWhere:= '(1=1)';
  If trim(lbledtName.Text)<>'' then begin
  Model.Name.Value:=LbledtName.Text;
  StrWhere:=StrWhere+'and (Name='+Model.Name.ValueToString+')';
  end;
  If trim(lbledtAge.Text)<>'' then begin
  Model.Age.Value:=LbledtAge.Text;
  StrWhere:=StrWhere+'and (Age='+Model.Age.ValueToString+')';
  end;
  Bll.GetDataSet(strwhere,Adoquery1);
  finally
  Model.Free;
  Bll.free;
  end;
End;

end.
