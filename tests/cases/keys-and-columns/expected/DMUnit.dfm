object DataModule1: TDataModule1
  OldCreateOrder = False
  Height = 150
  Width = 215
  object con1: TADOConnection
    ConnectionString = 'Provider=SQLOLEDB.1;Integrated Security=SSPI;Persist Security Info=False;Data Source=127.0.0.1;Initial Catalog=demo;'
    LoginPrompt = False
    Provider = 'SQLOLEDB.1'
    Left = 24
    Top = 24
  end
end
