program Keys;
Uses 
  forms,
  MainUnit in 'MainUnit.pas',
  DMUnit in 'DMUnit.pas',
  BaseModel in 'Model\BaseModel.pas',
  DZModelOrder_Details in 'Model\DZModelOrder_Details.pas',
  BLLOrder_Details in 'Bll\BLLOrder_Details.pas',
  UnitAddOrder_Details in 'UnitAddOrder_Details.pas',
  UnitModifyOrder_Details in 'UnitModifyOrder_Details.pas',
  UnitQueryOrder_Details in 'UnitQueryOrder_Details.pas',
  DZModelPerson_EmailAddress in 'Model\DZModelPerson_EmailAddress.pas',
  BLLPerson_EmailAddress in 'Bll\BLLPerson_EmailAddress.pas',
  UnitAddPerson_EmailAddress in 'UnitAddPerson_EmailAddress.pas',
  UnitModifyPerson_EmailAddress in 'UnitModifyPerson_EmailAddress.pas',
  UnitQueryPerson_EmailAddress in 'UnitQueryPerson_EmailAddress.pas',
  DZModelShipment in 'Model\DZModelShipment.pas',
  BLLShipment in 'Bll\BLLShipment.pas',
  UnitAddShipment in 'UnitAddShipment.pas',
  UnitModifyShipment in 'UnitModifyShipment.pas',
  UnitQueryShipment in 'UnitQueryShipment.pas',
  DZModelLineItem in 'Model\DZModelLineItem.pas',
  BLLLineItem in 'Bll\BLLLineItem.pas',
  UnitAddLineItem in 'UnitAddLineItem.pas',
  UnitModifyLineItem in 'UnitModifyLineItem.pas',
  UnitQueryLineItem in 'UnitQueryLineItem.pas',
  DZModelProduct in 'Model\DZModelProduct.pas',
  BLLProduct in 'Bll\BLLProduct.pas',
  UnitAddProduct in 'UnitAddProduct.pas',
  UnitModifyProduct in 'UnitModifyProduct.pas',
  UnitQueryProduct in 'UnitQueryProduct.pas',
  DZModelTicket in 'Model\DZModelTicket.pas',
  BLLTicket in 'Bll\BLLTicket.pas',
  UnitAddTicket in 'UnitAddTicket.pas',
  UnitModifyTicket in 'UnitModifyTicket.pas',
  UnitQueryTicket in 'UnitQueryTicket.pas';
{$R *.res}
begin
  Application.Initialize;
  Application.CreateForm(TForm1, Form1);
  Application.CreateForm(TDataModule1, DataModule1);
  Application.CreateForm(TFormAddOrder_Details, FormAddOrder_Details);
  Application.CreateForm(TFormModifyOrder_Details, FormModifyOrder_Details);
  Application.CreateForm(TFormQueryOrder_Details, FormQueryOrder_Details);
  Application.CreateForm(TFormAddPerson_EmailAddress, FormAddPerson_EmailAddress);
  Application.CreateForm(TFormModifyPerson_EmailAddress, FormModifyPerson_EmailAddress);
  Application.CreateForm(TFormQueryPerson_EmailAddress, FormQueryPerson_EmailAddress);
  Application.CreateForm(TFormAddShipment, FormAddShipment);
  Application.CreateForm(TFormModifyShipment, FormModifyShipment);
  Application.CreateForm(TFormQueryShipment, FormQueryShipment);
  Application.CreateForm(TFormAddLineItem, FormAddLineItem);
  Application.CreateForm(TFormModifyLineItem, FormModifyLineItem);
  Application.CreateForm(TFormQueryLineItem, FormQueryLineItem);
  Application.CreateForm(TFormAddProduct, FormAddProduct);
  Application.CreateForm(TFormModifyProduct, FormModifyProduct);
  Application.CreateForm(TFormQueryProduct, FormQueryProduct);
  Application.CreateForm(TFormAddTicket, FormAddTicket);
  Application.CreateForm(TFormModifyTicket, FormModifyTicket);
  Application.CreateForm(TFormQueryTicket, FormQueryTicket);
  Application.Run;
end.
