unit UnitqueryShipment;
interface
uses
  Windows, Messages, SysUtils, Variants, Classes, Graphics, Controls, Forms,
  Dialogs,StdCtrls, ComCtrls, ExtCtrls,DB,ADODB,Grids,dbgrids,Buttons,DMunit,DZModelShipment,BLLShipment,unitaddShipment,unitmodifyShipment;
type
  TFormqueryShipment = class(TForm)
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
    lbledtSeq:TlabeledEdit;
    lbledtNote:TlabeledEdit;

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
  FormqueryShipment: TFormqueryShipment;
implementation
{uses}
{$R *.dfm}
Procedure TFormQueryShipment.btnAddClick(Sender:Tobject);
Begin
  if FormAddShipment.ShowModal=mrok then Showmessage('Add succ');
End;
Procedure TFormQueryShipment.btnModifyClick(Sender:Tobject);
Var Bll:TbllShipment;
Begin
  If AdoQuery1.RecordCount<1 then exit;
  Bll:=TbllShipment.Create(DataModule1.Con1);
  try
  FreeAndNil(FormModifyShipment.Model);
  FormModifyShipment.Model:=Bll.GetModel(Adoquery1.fieldbyname('Code').asstring,Adoquery1.fieldbyname('ShipDate').asdatetime,Adoquery1.fieldbyname('Seq').asinteger);
  FormModifyShipment.Code:=Adoquery1.fieldbyname('Code').asstring;
  FormModifyShipment.ShipDate:=Adoquery1.fieldbyname('ShipDate').asdatetime;
  FormModifyShipment.Seq:=Adoquery1.fieldbyname('Seq').asinteger;
  finally
  Bll.Free;
  end;
  if FormModifyShipment.Model=nil then exit;
  if FormModifyShipment.ShowModal=mrok then Showmessage('Modify succ');
End;
Procedure TFormQueryShipment.btndeleteClick(Sender:Tobject);
Var Bll:TbllShipment;
Begin
  If AdoQuery1.RecordCount<1 then exit;
  if Messagebox(Self.Handle,'Do you want to Delete?','Ask',Mb_OKCancel or Mb_IconQuestion)=ID_OK then 
  AdoQuery1.Delete;
  //以下代码为通过调用逻辑方法进行删除
  //Bll:=TbllShipment.Create(DataModule1.Con1);
  //Bll.DeleteModel(Adoquery1.fieldbyname('Code').asstring,Adoquery1.fieldbyname('ShipDate').asdatetime,Adoquery1.fieldbyname('Seq').asinteger);
End;
Procedure TFormQueryShipment.btnQueryClick(Sender:Tobject);
Var Bll:TbllShipment;
    Model:TmodelShipment;
    strwhere:string;
Begin
  Bll:=TbllShipment.Create(DataModule1.Con1);
  Model:=TmodelShipment.Create;
  try
  StrWhere:= '(1=1)';
  If trim(lbledtCode.Text)<>'' then begin
  Model.Code.Value:=LbledtCode.Text;
  StrWhere:=StrWhere+'and (Code='+Model.Code.ValueToString+')';
  end;
  If trim(lbledtSeq.Text)<>'' then begin
  Model.Seq.Value:=LbledtSeq.Text;
  StrWhere:=StrWhere+'and (Seq='+Model.Seq.ValueToString+')';
  end;
  If trim(lbledtNote.Text)<>'' then begin
  Model.Note.Value:=LbledtNote.Text;
  StrWhere:=StrWhere+'and (Note='+Model.Note.ValueToString+')';
  end;
  Bll.GetDataSet(strwhere,Adoquery1);
  finally
  Model.Free;
  Bll.free;
  end;
End;

end.
