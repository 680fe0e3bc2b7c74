unit Mainunit;
interface
uses  Windows, Messages, SysUtils, Variants, Classes,StdCtrls, Graphics, Controls, Forms,Dialogs;
type
  TForm1 = class(TForm)
    btnA:Tbutton;
    btnB:Tbutton;
    btnC:Tbutton;
    Procedure OnbtnAClick(sender:TObject);
    Procedure OnbtnBClick(sender:TObject);
    Procedure OnbtnCClick(sender:TObject);
  private
  public
  end;
var
  Form1: TForm1;
implementation
Uses UnitQueryA,UnitQueryB,UnitQueryC;
{$R *.dfm}
//请首先设置数据模块DMUnit单元Adoconnection控件con1的ConnectionString数据库连接串
Procedure TForm1.OnbtnAClick(sender:TObject);
Begin
  FormQueryA.Show;
End;
Procedure TForm1.OnbtnBClick(sender:TObject);
Begin
  FormQueryB.Show;
End;
Procedure TForm1.OnbtnCClick(sender:TObject);
Begin
  FormQueryC.Show;
End;

end.
