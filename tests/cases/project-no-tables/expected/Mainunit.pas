unit Mainunit;
interface
uses  Windows, Messages, SysUtils, Variants, Classes,StdCtrls, Graphics, Controls, Forms,Dialogs;
type
  TForm1 = class(TForm)


  private
  public
  end;
var
  Form1: TForm1;
implementation
{$R *.dfm}
//请首先设置数据模块DMUnit单元Adoconnection控件con1的ConnectionString数据库连接串

end.
