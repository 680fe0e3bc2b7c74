unit UnitqueryEmployees;
interface
uses
  Windows, Messages, SysUtils, Variants, Classes, Graphics, Controls, Forms,
  Dialogs,StdCtrls, ComCtrls, ExtCtrls,DB,ADODB,Grids,dbgrids,Buttons,DMunit,DZModelEmployees,BLLEmployees,unitaddEmployees,unitmodifyEmployees;
type
  TFormqueryEmployees = class(TForm)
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
    lbledtSalary:TlabeledEdit;
    lbledtShiftStart:TlabeledEdit;
    lbledtNotes:TlabeledEdit;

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
  FormqueryEmployees: TFormqueryEmployees;
implementation
{uses}
{$R *.dfm}
Procedure TFormQueryEmployees.btnAddClick(Sender:Tobject);
Begin
  if FormAddEmployees.ShowModal=mrok then Showmessage('Add succ');
End;
Procedure TFormQueryEmployees.btnModifyClick(Sender:Tobject);
Var Bll:TbllEmployees;
Begin
  If AdoQuery1.RecordCount<1 then exit;
  Bll:=TbllEmployees.Create(DataModule1.Con1);
  FormModifyEmployees.Model:=Bll.GetModel(Adoquery1.fieldbyname('EmployeeNo').asstring);
  FormModifyEmployees.EmployeeNo:=Adoquery1.fieldbyname('EmployeeNo').asstring;
  if FormModifyEmployees.ShowModal=mrok then Showmessage('Modify succ');
End;
Procedure TFormQueryEmployees.btndeleteClick(Sender:Tobject);
Var Bll:TbllEmployees;
Begin
  If AdoQuery1.RecordCount<1 then exit;
  if Messagebox(Self.Handle,'Do you want to Delete?','Ask',Mb_OKCancel or Mb_IconQuestion)=ID_OK then 
  AdoQuery1.Delete;
  //以下代码为通过调用逻辑方法进行删除
  //Bll:=TbllEmployees.Create(DataModule1.Con1);
  //Bll.DeleteModel(Adoquery1.fieldbyname('EmployeeNo').asstring);
End;
Procedure TFormQueryEmployees.btnQueryClick(Sender:Tobject);
Var Bll:TbllEmployees;
    strwhere:string;
Begin
  Bll:=TbllEmployees.Create(DataModule1.Con1);
  StrWhere:= '(1=1)';
  If trim(lbledtName.Text)<>'' then 
  StrWhere:=StrWhere+'and (Name='+QuotedStr(LbledtName.Text)+')';
  If trim(lbledtSalary.Text)<>'' then 
  StrWhere:=StrWhere+'and (Salary='+QuotedStr(LbledtSalary.Text)+')';
  If trim(lbledtShiftStart.Text)<>'' then 
  StrWhere:=StrWhere+'and (ShiftStart='+QuotedStr(LbledtShiftStart.Text)+')';
  If trim(lbledtNotes.Text)<>'' then 
  StrWhere:=StrWhere+'and (Notes='+QuotedStr(LbledtNotes.Text)+')';
  Bll.GetDataSet(strwhere,Adoquery1);
  Bll.free;
End;

end.
