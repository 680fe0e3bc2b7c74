program Demo;
Uses 
  forms,
  MainUnit in 'MainUnit.pas',
  DMUnit in 'DMUnit.pas',
  BaseModel in 'Model\BaseModel.pas',
  DZModel客户 in 'Model\DZModel客户.pas',
  BLL客户 in 'Bll\BLL客户.pas',
  UnitAdd客户 in 'UnitAdd客户.pas',
  UnitModify客户 in 'UnitModify客户.pas',
  UnitQuery客户 in 'UnitQuery客户.pas';
{$R *.res}
begin
  Application.Initialize;
  Application.CreateForm(TForm1, Form1);
  Application.CreateForm(TDataModule1, DataModule1);
  Application.CreateForm(TFormAdd客户, FormAdd客户);
  Application.CreateForm(TFormModify客户, FormModify客户);
  Application.CreateForm(TFormQuery客户, FormQuery客户);
  Application.Run;
end.
