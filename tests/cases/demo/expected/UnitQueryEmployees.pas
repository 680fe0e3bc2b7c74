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
  try
  FreeAndNil(FormModifyEmployees.Model);
  FormModifyEmployees.Model:=Bll.GetModel(Adoquery1.fieldbyname('EmployeeNo').asstring);
  FormModifyEmployees.EmployeeNo:=Adoquery1.fieldbyname('EmployeeNo').asstring;
  finally
  Bll.Free;
  end;
  if FormModifyEmployees.Model=nil then exit;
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
    Model:TmodelEmployees;
    strwhere:string;
Begin
  Bll:=TbllEmployees.Create(DataModule1.Con1);
  Model:=TmodelEmployees.Create;
  try
  StrWhere:= '(1=1)';
  If trim(lbledtName.Text)<>'' then begin
  Model.Name.Value:=LbledtName.Text;
  StrWhere:=StrWhere+'and (Name='+Model.Name.ValueToString+')';
  end;
  If trim(lbledtSalary.Text)<>'' then begin
  Model.Salary.Value:=LbledtSalary.Text;
  StrWhere:=StrWhere+'and (Salary='+Model.Salary.ValueToString+')';
  end;
  If trim(lbledtShiftStart.Text)<>'' then begin
  Model.ShiftStart.Value:=LbledtShiftStart.Text;
  StrWhere:=StrWhere+'and (ShiftStart='+Model.ShiftStart.ValueToString+')';
  end;
  If trim(lbledtNotes.Text)<>'' then begin
  Model.Notes.Value:=LbledtNotes.Text;
  StrWhere:=StrWhere+'and (Notes='+Model.Notes.ValueToString+')';
  end;
  Bll.GetDataSet(strwhere,Adoquery1);
  finally
  Model.Free;
  Bll.free;
  end;
End;

end.
