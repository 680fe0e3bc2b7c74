unit UnitqueryPerson_EmailAddress;
interface
uses
  Windows, Messages, SysUtils, Variants, Classes, Graphics, Controls, Forms,
  Dialogs,StdCtrls, ComCtrls, ExtCtrls,DB,ADODB,Grids,dbgrids,Buttons,DMunit,DZModelPerson_EmailAddress,BLLPerson_EmailAddress,unitaddPerson_EmailAddress,unitmodifyPerson_EmailAddress;
type
  TFormqueryPerson_EmailAddress = class(TForm)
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
    lbledtBusinessEntityID:TlabeledEdit;
    lbledtEmailAddress:TlabeledEdit;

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
  FormqueryPerson_EmailAddress: TFormqueryPerson_EmailAddress;
implementation
{uses}
{$R *.dfm}
Procedure TFormQueryPerson_EmailAddress.btnAddClick(Sender:Tobject);
Begin
  if FormAddPerson_EmailAddress.ShowModal=mrok then Showmessage('Add succ');
End;
Procedure TFormQueryPerson_EmailAddress.btnModifyClick(Sender:Tobject);
Var Bll:TbllPerson_EmailAddress;
Begin
  If AdoQuery1.RecordCount<1 then exit;
  Bll:=TbllPerson_EmailAddress.Create(DataModule1.Con1);
  try
  FreeAndNil(FormModifyPerson_EmailAddress.Model);
  FormModifyPerson_EmailAddress.Model:=Bll.GetModel(Adoquery1.fieldbyname('BusinessEntityID').asinteger,Adoquery1.fieldbyname('EmailAddressID').asinteger);
  FormModifyPerson_EmailAddress.BusinessEntityID:=Adoquery1.fieldbyname('BusinessEntityID').asinteger;
  FormModifyPerson_EmailAddress.EmailAddressID:=Adoquery1.fieldbyname('EmailAddressID').asinteger;
  finally
  Bll.Free;
  end;
  if FormModifyPerson_EmailAddress.Model=nil then exit;
  if FormModifyPerson_EmailAddress.ShowModal=mrok then Showmessage('Modify succ');
End;
Procedure TFormQueryPerson_EmailAddress.btndeleteClick(Sender:Tobject);
Var Bll:TbllPerson_EmailAddress;
Begin
  If AdoQuery1.RecordCount<1 then exit;
  if Messagebox(Self.Handle,'Do you want to Delete?','Ask',Mb_OKCancel or Mb_IconQuestion)=ID_OK then 
  AdoQuery1.Delete;
  //以下代码为通过调用逻辑方法进行删除
  //Bll:=TbllPerson_EmailAddress.Create(DataModule1.Con1);
  //Bll.DeleteModel(Adoquery1.fieldbyname('BusinessEntityID').asinteger,Adoquery1.fieldbyname('EmailAddressID').asinteger);
End;
Procedure TFormQueryPerson_EmailAddress.btnQueryClick(Sender:Tobject);
Var Bll:TbllPerson_EmailAddress;
    Model:TmodelPerson_EmailAddress;
    strwhere:string;
Begin
  Bll:=TbllPerson_EmailAddress.Create(DataModule1.Con1);
  Model:=TmodelPerson_EmailAddress.Create;
  try
  StrWhere:= '(1=1)';
  If trim(lbledtBusinessEntityID.Text)<>'' then begin
  Model.BusinessEntityID.Value:=LbledtBusinessEntityID.Text;
  StrWhere:=StrWhere+'and (BusinessEntityID='+Model.BusinessEntityID.ValueToString+')';
  end;
  If trim(lbledtEmailAddress.Text)<>'' then begin
  Model.EmailAddress.Value:=LbledtEmailAddress.Text;
  StrWhere:=StrWhere+'and (EmailAddress='+Model.EmailAddress.ValueToString+')';
  end;
  Bll.GetDataSet(strwhere,Adoquery1);
  finally
  Model.Free;
  Bll.free;
  end;
End;

end.
