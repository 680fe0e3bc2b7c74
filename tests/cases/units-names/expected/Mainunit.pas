unit Mainunit;
interface
uses  Windows, Messages, SysUtils, Variants, Classes,StdCtrls, Graphics, Controls, Forms,Dialogs;
type
  TForm1 = class(TForm)
    btn_2019Sales:Tbutton;
    btnBob_s__Notes_:Tbutton;
    btnCustomer:Tbutton;
    btnSales_Customer:Tbutton;
    btnOrder_Details:Tbutton;
    btnOrder_Details_2:Tbutton;
    btnSelect:Tbutton;
    btnTwoIdentity:Tbutton;
    Procedure Onbtn_2019SalesClick(sender:TObject);
    Procedure OnbtnBob_s__Notes_Click(sender:TObject);
    Procedure OnbtnCustomerClick(sender:TObject);
    Procedure OnbtnSales_CustomerClick(sender:TObject);
    Procedure OnbtnOrder_DetailsClick(sender:TObject);
    Procedure OnbtnOrder_Details_2Click(sender:TObject);
    Procedure OnbtnSelectClick(sender:TObject);
    Procedure OnbtnTwoIdentityClick(sender:TObject);
  private
  public
  end;
var
  Form1: TForm1;
implementation
Uses UnitQuery_2019Sales,UnitQueryBob_s__Notes_,UnitQueryCustomer,UnitQuerySales_Customer,UnitQueryOrder_Details,UnitQueryOrder_Details_2,UnitQuerySelect,UnitQueryTwoIdentity;
{$R *.dfm}
//请首先设置数据模块DMUnit单元Adoconnection控件con1的ConnectionString数据库连接串
Procedure TForm1.Onbtn_2019SalesClick(sender:TObject);
Begin
  FormQuery_2019Sales.Show;
End;
Procedure TForm1.OnbtnBob_s__Notes_Click(sender:TObject);
Begin
  FormQueryBob_s__Notes_.Show;
End;
Procedure TForm1.OnbtnCustomerClick(sender:TObject);
Begin
  FormQueryCustomer.Show;
End;
Procedure TForm1.OnbtnSales_CustomerClick(sender:TObject);
Begin
  FormQuerySales_Customer.Show;
End;
Procedure TForm1.OnbtnOrder_DetailsClick(sender:TObject);
Begin
  FormQueryOrder_Details.Show;
End;
Procedure TForm1.OnbtnOrder_Details_2Click(sender:TObject);
Begin
  FormQueryOrder_Details_2.Show;
End;
Procedure TForm1.OnbtnSelectClick(sender:TObject);
Begin
  FormQuerySelect.Show;
End;
Procedure TForm1.OnbtnTwoIdentityClick(sender:TObject);
Begin
  FormQueryTwoIdentity.Show;
End;

end.
