unit UnitqueryStaff;
interface
uses
  Windows, Messages, SysUtils, Variants, Classes, Graphics, Controls, Forms,
  Dialogs,StdCtrls, ComCtrls, ExtCtrls,DB,ADODB,Grids,dbgrids,Buttons,DMunit,DZModelStaff,BLLStaff,unitaddStaff,unitmodifyStaff;
type
  TFormqueryStaff = class(TForm)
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
    lbledtCode:TlabeledEdit;
    lbledtName:TlabeledEdit;
    lbledtShiftStart:TlabeledEdit;
    lbledtDept:TlabeledEdit;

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
  FormqueryStaff: TFormqueryStaff;
implementation
{uses}
{$R *.dfm}
Procedure TFormQueryStaff.btnAddClick(Sender:Tobject);
Begin
  if FormAddStaff.ShowModal=mrok then Showmessage('Add succ');
End;
Procedure TFormQueryStaff.btnModifyClick(Sender:Tobject);
Var Bll:TbllStaff;
Begin
  If AdoQuery1.RecordCount<1 then exit;
  Bll:=TbllStaff.Create(DataModule1.Con1);
  try
  FreeAndNil(FormModifyStaff.Model);
  FormModifyStaff.Model:=Bll.GetModel(Adoquery1.fieldbyname('UID').asstring);
  FormModifyStaff.UID:=Adoquery1.fieldbyname('UID').asstring;
  finally
  Bll.Free;
  end;
  if FormModifyStaff.Model=nil then exit;
  if FormModifyStaff.ShowModal=mrok then Showmessage('Modify succ');
End;
Procedure TFormQueryStaff.btndeleteClick(Sender:Tobject);
Var Bll:TbllStaff;
Begin
  If AdoQuery1.RecordCount<1 then exit;
  if Messagebox(Self.Handle,'Do you want to Delete?','Ask',Mb_OKCancel or Mb_IconQuestion)=ID_OK then 
  AdoQuery1.Delete;
  //以下代码为通过调用逻辑方法进行删除
  //Bll:=TbllStaff.Create(DataModule1.Con1);
  //Bll.DeleteModel(Adoquery1.fieldbyname('UID').asstring);
End;
Procedure TFormQueryStaff.btnQueryClick(Sender:Tobject);
Var Bll:TbllStaff;
    Model:TmodelStaff;
    strwhere:string;
Begin
  Bll:=TbllStaff.Create(DataModule1.Con1);
  Model:=TmodelStaff.Create;
  try
  StrWhere:= '(1=1)';
  If trim(lbledtCode.Text)<>'' then begin
  Model.Code.Value:=LbledtCode.Text;
  StrWhere:=StrWhere+'and (Code='+Model.Code.ValueToString+')';
  end;
  If trim(lbledtName.Text)<>'' then begin
  Model.Name.Value:=LbledtName.Text;
  StrWhere:=StrWhere+'and (Name='+Model.Name.ValueToString+')';
  end;
  If trim(lbledtShiftStart.Text)<>'' then begin
  Model.ShiftStart.Value:=LbledtShiftStart.Text;
  StrWhere:=StrWhere+'and (ShiftStart='+Model.ShiftStart.ValueToString+')';
  end;
  If trim(lbledtDept.Text)<>'' then begin
  Model.Dept.Value:=LbledtDept.Text;
  StrWhere:=StrWhere+'and (Dept='+Model.Dept.ValueToString+')';
  end;
  Bll.GetDataSet(strwhere,Adoquery1);
  finally
  Model.Free;
  Bll.free;
  end;
End;

end.
