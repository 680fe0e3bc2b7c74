unit Mainunit;
interface
uses  Windows, Messages, SysUtils, Variants, Classes,StdCtrls, Graphics, Controls, Forms,Dialogs;
type
  TForm1 = class(TForm)
    btnOrder_Details:Tbutton;
    btnPerson_EmailAddress:Tbutton;
    btnShipment:Tbutton;
    btnLineItem:Tbutton;
    btnProduct:Tbutton;
    btnTicket:Tbutton;
    Procedure OnbtnOrder_DetailsClick(sender:TObject);
    Procedure OnbtnPerson_EmailAddressClick(sender:TObject);
    Procedure OnbtnShipmentClick(sender:TObject);
    Procedure OnbtnLineItemClick(sender:TObject);
    Procedure OnbtnProductClick(sender:TObject);
    Procedure OnbtnTicketClick(sender:TObject);
  private
  public
  end;
var
  Form1: TForm1;
implementation
Uses UnitQueryOrder_Details,UnitQueryPerson_EmailAddress,UnitQueryShipment,UnitQueryLineItem,UnitQueryProduct,UnitQueryTicket;
{$R *.dfm}
//请首先设置数据模块DMUnit单元Adoconnection控件con1的ConnectionString数据库连接串
Procedure TForm1.OnbtnOrder_DetailsClick(sender:TObject);
Begin
  FormQueryOrder_Details.Show;
End;
Procedure TForm1.OnbtnPerson_EmailAddressClick(sender:TObject);
Begin
  FormQueryPerson_EmailAddress.Show;
End;
Procedure TForm1.OnbtnShipmentClick(sender:TObject);
Begin
  FormQueryShipment.Show;
End;
Procedure TForm1.OnbtnLineItemClick(sender:TObject);
Begin
  FormQueryLineItem.Show;
End;
Procedure TForm1.OnbtnProductClick(sender:TObject);
Begin
  FormQueryProduct.Show;
End;
Procedure TForm1.OnbtnTicketClick(sender:TObject);
Begin
  FormQueryTicket.Show;
End;

end.
