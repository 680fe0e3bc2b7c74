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
  try
  FreeAndNil(FormModifyNotes.Model);
  FormModifyNotes.Model:=Bll.GetModel(Adoquery1.fieldbyname('Title').asstring);
  FormModifyNotes.Title:=Adoquery1.fieldbyname('Title').asstring;
  finally
  Bll.Free;
  end;
  if FormModifyNotes.Model=nil then exit;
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
    Model:TmodelNotes;
    strwhere:string;
Begin
  Bll:=TbllNotes.Create(DataModule1.Con1);
  Model:=TmodelNotes.Create;
  try
  StrWhere:= '(1=1)';
  If trim(lbledtTitle.Text)<>'' then begin
  Model.Title.Value:=LbledtTitle.Text;
  StrWhere:=StrWhere+'and (Title='+Model.Title.ValueToString+')';
  end;
  If trim(lbledtBody.Text)<>'' then begin
  Model.Body.Value:=LbledtBody.Text;
  StrWhere:=StrWhere+'and (Body='+Model.Body.ValueToString+')';
  end;
  If trim(lbledtIt_s.Text)<>'' then begin
  Model.It_s.Value:=LbledtIt_s.Text;
  StrWhere:=StrWhere+'and ([It''s]='+Model.It_s.ValueToString+')';
  end;
  If trim(lbledt备注.Text)<>'' then begin
  Model.备注.Value:=Lbledt备注.Text;
  StrWhere:=StrWhere+'and (备注='+Model.备注.ValueToString+')';
  end;
  Bll.GetDataSet(strwhere,Adoquery1);
  finally
  Model.Free;
  Bll.free;
  end;
End;

end.
