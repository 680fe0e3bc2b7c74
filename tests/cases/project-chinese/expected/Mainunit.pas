unit Mainunit;
interface
uses  Windows, Messages, SysUtils, Variants, Classes,StdCtrls, Graphics, Controls, Forms,Dialogs;
type
  TForm1 = class(TForm)
    btn客户:Tbutton;
    Procedure Onbtn客户Click(sender:TObject);
  private
  public
  end;
var
  Form1: TForm1;
implementation
Uses UnitQuery客户;
{$R *.dfm}
//请首先设置数据模块DMUnit单元Adoconnection控件con1的ConnectionString数据库连接串
Procedure TForm1.Onbtn客户Click(sender:TObject);
Begin
  FormQuery客户.Show;
End;

end.
