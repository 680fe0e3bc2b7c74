unit UnitqueryNotes;
interface
uses
  Windows, Messages, SysUtils, Variants, Classes, Graphics, Controls, Forms,
  Dialogs,StdCtrls, ComCtrls, ExtCtrls,DB,ADODB,Grids,dbgrids,Buttons,DMunit,DZModelNotes,BLLNotes,unitaddNotes,unitmodifyNotes;
type
  TFormqueryNotes = class(TForm)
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
    lbledtTitle:TlabeledEdit;
    lbledtBody:TlabeledEdit;
    lbledtIt_s:TlabeledEdit;
    lbledt备注:TlabeledEdit;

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
  FormqueryNotes: TFormqueryNotes;
implementation
{uses}
{$R *.dfm}
Procedure TFormQueryNotes.btnAddClick(Sender:Tobject);
Begin
  if FormAddNotes.ShowModal=mrok then Showmessage('Add succ');
End;
Procedure TFormQueryNotes.btnModifyClick(Sender:Tobject);
Var Bll:TbllNotes;
Begin
  If AdoQuery1.RecordCount<1 then exit;
  Bll:=TbllNotes.Create(DataModule1.Con1);
  FormModifyNotes.Model:=Bll.GetModel(Adoquery1.fieldbyname('Title').asstring);
  FormModifyNotes.Title:=Adoquery1.fieldbyname('Title').asstring;
  if FormModifyNotes.ShowModal=mrok then Showmessage('Modify succ');
End;
Procedure TFormQueryNotes.btndeleteClick(Sender:Tobject);
Var Bll:TbllNotes;
Begin
  If AdoQuery1.RecordCount<1 then exit;
  if Messagebox(Self.Handle,'Do you want to Delete?','Ask',Mb_OKCancel or Mb_IconQuestion)=ID_OK then 
  AdoQuery1.Delete;
  //以下代码为通过调用逻辑方法进行删除
  //Bll:=TbllNotes.Create(DataModule1.Con1);
  //Bll.DeleteModel(Adoquery1.fieldbyname('Title').asstring);
End;
Procedure TFormQueryNotes.btnQueryClick(Sender:Tobject);
Var Bll:TbllNotes;
    strwhere:string;
Begin
  Bll:=TbllNotes.Create(DataModule1.Con1);
  StrWhere:= '(1=1)';
  If trim(lbledtTitle.Text)<>'' then 
  StrWhere:=StrWhere+'and (Title='+QuotedStr(LbledtTitle.Text)+')';
  If trim(lbledtBody.Text)<>'' then 
  StrWhere:=StrWhere+'and (Body='+QuotedStr(LbledtBody.Text)+')';
  If trim(lbledtIt_s.Text)<>'' then 
  StrWhere:=StrWhere+'and ([It''s]='+QuotedStr(LbledtIt_s.Text)+')';
  If trim(lbledt备注.Text)<>'' then 
  StrWhere:=StrWhere+'and (备注='+QuotedStr(Lbledt备注.Text)+')';
  Bll.GetDataSet(strwhere,Adoquery1);
  Bll.free;
End;

end.
