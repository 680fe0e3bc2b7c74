unit Mainunit;
interface
uses  Windows, Messages, SysUtils, Variants, Classes,StdCtrls, Graphics, Controls, Forms,Dialogs;
type
  TForm1 = class(TForm)
    btnAuditLog:Tbutton;
    btnCategories:Tbutton;
    btnCustomers:Tbutton;
    btnEmployees:Tbutton;
    btnOrderItems:Tbutton;
    btnOrders:Tbutton;
    btnProducts:Tbutton;
    Procedure OnbtnAuditLogClick(sender:TObject);
    Procedure OnbtnCategoriesClick(sender:TObject);
    Procedure OnbtnCustomersClick(sender:TObject);
    Procedure OnbtnEmployeesClick(sender:TObject);
    Procedure OnbtnOrderItemsClick(sender:TObject);
    Procedure OnbtnOrdersClick(sender:TObject);
    Procedure OnbtnProductsClick(sender:TObject);
  private
  public
  end;
var
  Form1: TForm1;
implementation
Uses UnitQueryAuditLog,UnitQueryCategories,UnitQueryCustomers,UnitQueryEmployees,UnitQueryOrderItems,UnitQueryOrders,UnitQueryProducts;
{$R *.dfm}
//请首先设置数据模块DMUnit单元Adoconnection控件con1的ConnectionString数据库连接串
Procedure TForm1.OnbtnAuditLogClick(sender:TObject);
Begin
  FormQueryAuditLog.Show;
End;
Procedure TForm1.OnbtnCategoriesClick(sender:TObject);
Begin
  FormQueryCategories.Show;
End;
Procedure TForm1.OnbtnCustomersClick(sender:TObject);
Begin
  FormQueryCustomers.Show;
End;
Procedure TForm1.OnbtnEmployeesClick(sender:TObject);
Begin
  FormQueryEmployees.Show;
End;
Procedure TForm1.OnbtnOrderItemsClick(sender:TObject);
Begin
  FormQueryOrderItems.Show;
End;
Procedure TForm1.OnbtnOrdersClick(sender:TObject);
Begin
  FormQueryOrders.Show;
End;
Procedure TForm1.OnbtnProductsClick(sender:TObject);
Begin
  FormQueryProducts.Show;
End;

end.
