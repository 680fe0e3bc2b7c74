program Shop;
Uses 
  forms,
  MainUnit in 'MainUnit.pas',
  DMUnit in 'DMUnit.pas',
  BaseModel in 'Model\BaseModel.pas',
  DZModelA in 'Model\DZModelA.pas',
  BLLA in 'Bll\BLLA.pas',
  UnitAddA in 'UnitAddA.pas',
  UnitModifyA in 'UnitModifyA.pas',
  UnitQueryA in 'UnitQueryA.pas',
  DZModelB in 'Model\DZModelB.pas',
  BLLB in 'Bll\BLLB.pas',
  UnitAddB in 'UnitAddB.pas',
  UnitModifyB in 'UnitModifyB.pas',
  UnitQueryB in 'UnitQueryB.pas',
  DZModelC in 'Model\DZModelC.pas',
  BLLC in 'Bll\BLLC.pas',
  UnitAddC in 'UnitAddC.pas',
  UnitModifyC in 'UnitModifyC.pas',
  UnitQueryC in 'UnitQueryC.pas';
{$R *.res}
begin
  Application.Initialize;
  Application.CreateForm(TForm1, Form1);
  Application.CreateForm(TDataModule1, DataModule1);
  Application.CreateForm(TFormAddA, FormAddA);
  Application.CreateForm(TFormModifyA, FormModifyA);
  Application.CreateForm(TFormQueryA, FormQueryA);
  Application.CreateForm(TFormAddB, FormAddB);
  Application.CreateForm(TFormModifyB, FormModifyB);
  Application.CreateForm(TFormQueryB, FormQueryB);
  Application.CreateForm(TFormAddC, FormAddC);
  Application.CreateForm(TFormModifyC, FormModifyC);
  Application.CreateForm(TFormQueryC, FormQueryC);
  Application.Run;
end.
