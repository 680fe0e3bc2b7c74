unit UnitqueryBob_s__Notes_;
interface
uses
  Windows, Messages, SysUtils, Variants, Classes, Graphics, Controls, Forms,
  Dialogs,StdCtrls, ComCtrls, ExtCtrls,DB,ADODB,Grids,dbgrids,Buttons,DMunit,DZModelBob_s__Notes_,BLLBob_s__Notes_,unitaddBob_s__Notes_,unitmodifyBob_s__Notes_;
type
  TFormqueryBob_s__Notes_ = class(TForm)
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
    lbledtit_s:TlabeledEdit;
    lbledta_b:TlabeledEdit;
    lbledtTab_here:TlabeledEdit;
    lbledt_Event_:TlabeledEdit;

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
  FormqueryBob_s__Notes_: TFormqueryBob_s__Notes_;
implementation
{uses}
{$R *.dfm}
Procedure TFormQueryBob_s__Notes_.btnAddClick(Sender:Tobject);
Begin
  if FormAddBob_s__Notes_.ShowModal=mrok then Showmessage('Add succ');
End;
Procedure TFormQueryBob_s__Notes_.btnModifyClick(Sender:Tobject);
Var Bll:TbllBob_s__Notes_;
Begin
  If AdoQuery1.RecordCount<1 then exit;
  Bll:=TbllBob_s__Notes_.Create(DataModule1.Con1);
  try
  FreeAndNil(FormModifyBob_s__Notes_.Model);
  FormModifyBob_s__Notes_.Model:=Bll.GetModel(Adoquery1.fieldbyname('Row Guid').asstring);
  FormModifyBob_s__Notes_.Row_Guid:=Adoquery1.fieldbyname('Row Guid').asstring;
  finally
  Bll.Free;
  end;
  if FormModifyBob_s__Notes_.Model=nil then exit;
  if FormModifyBob_s__Notes_.ShowModal=mrok then Showmessage('Modify succ');
End;
Procedure TFormQueryBob_s__Notes_.btndeleteClick(Sender:Tobject);
Var Bll:TbllBob_s__Notes_;
Begin
  If AdoQuery1.RecordCount<1 then exit;
  if Messagebox(Self.Handle,'Do you want to Delete?','Ask',Mb_OKCancel or Mb_IconQuestion)=ID_OK then 
  AdoQuery1.Delete;
  //以下代码为通过调用逻辑方法进行删除
  //Bll:=TbllBob_s__Notes_.Create(DataModule1.Con1);
  //Bll.DeleteModel(Adoquery1.fieldbyname('Row Guid').asstring);
End;
Procedure TFormQueryBob_s__Notes_.btnQueryClick(Sender:Tobject);
Var Bll:TbllBob_s__Notes_;
    Model:TmodelBob_s__Notes_;
    strwhere:string;
Begin
  Bll:=TbllBob_s__Notes_.Create(DataModule1.Con1);
  Model:=TmodelBob_s__Notes_.Create;
  try
  StrWhere:= '(1=1)';
  If trim(lbledtit_s.Text)<>'' then begin
  Model.it_s.Value:=Lbledtit_s.Text;
  StrWhere:=StrWhere+'and ([it''s]='+Model.it_s.ValueToString+')';
  end;
  If trim(lbledta_b.Text)<>'' then begin
  Model.a_b.Value:=Lbledta_b.Text;
  StrWhere:=StrWhere+'and ([a]]b]='+Model.a_b.ValueToString+')';
  end;
  If trim(lbledtTab_here.Text)<>'' then begin
  Model.Tab_here.Value:=LbledtTab_here.Text;
  StrWhere:=StrWhere+'and ([Tab'#9'here]='+Model.Tab_here.ValueToString+')';
  end;
  If trim(lbledt_Event_.Text)<>'' then begin
  Model._Event_.Value:=Lbledt_Event_.Text;
  StrWhere:=StrWhere+'and ([{Event}]='+Model._Event_.ValueToString+')';
  end;
  Bll.GetDataSet(strwhere,Adoquery1);
  finally
  Model.Free;
  Bll.free;
  end;
End;

end.
