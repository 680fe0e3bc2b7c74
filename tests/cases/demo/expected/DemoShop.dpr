program DemoShop;
Uses 
  forms,
  MainUnit in 'MainUnit.pas',
  DMUnit in 'DMUnit.pas',
  BaseModel in 'Model\BaseModel.pas',
  DZModelAuditLog in 'Model\DZModelAuditLog.pas',
  BLLAuditLog in 'Bll\BLLAuditLog.pas',
  UnitAddAuditLog in 'UnitAddAuditLog.pas',
  UnitModifyAuditLog in 'UnitModifyAuditLog.pas',
  UnitQueryAuditLog in 'UnitQueryAuditLog.pas',
  DZModelCategories in 'Model\DZModelCategories.pas',
  BLLCategories in 'Bll\BLLCategories.pas',
  UnitAddCategories in 'UnitAddCategories.pas',
  UnitModifyCategories in 'UnitModifyCategories.pas',
  UnitQueryCategories in 'UnitQueryCategories.pas',
  DZModelCustomers in 'Model\DZModelCustomers.pas',
  BLLCustomers in 'Bll\BLLCustomers.pas',
  UnitAddCustomers in 'UnitAddCustomers.pas',
  UnitModifyCustomers in 'UnitModifyCustomers.pas',
  UnitQueryCustomers in 'UnitQueryCustomers.pas',
  DZModelEmployees in 'Model\DZModelEmployees.pas',
  BLLEmployees in 'Bll\BLLEmployees.pas',
  UnitAddEmployees in 'UnitAddEmployees.pas',
  UnitModifyEmployees in 'UnitModifyEmployees.pas',
  UnitQueryEmployees in 'UnitQueryEmployees.pas',
  DZModelOrderItems in 'Model\DZModelOrderItems.pas',
  BLLOrderItems in 'Bll\BLLOrderItems.pas',
  UnitAddOrderItems in 'UnitAddOrderItems.pas',
  UnitModifyOrderItems in 'UnitModifyOrderItems.pas',
  UnitQueryOrderItems in 'UnitQueryOrderItems.pas',
  DZModelOrders in 'Model\DZModelOrders.pas',
  BLLOrders in 'Bll\BLLOrders.pas',
  UnitAddOrders in 'UnitAddOrders.pas',
  UnitModifyOrders in 'UnitModifyOrders.pas',
  UnitQueryOrders in 'UnitQueryOrders.pas',
  DZModelProducts in 'Model\DZModelProducts.pas',
  BLLProducts in 'Bll\BLLProducts.pas',
  UnitAddProducts in 'UnitAddProducts.pas',
  UnitModifyProducts in 'UnitModifyProducts.pas',
  UnitQueryProducts in 'UnitQueryProducts.pas';
{$R *.res}
begin
  Application.Initialize;
  Application.CreateForm(TForm1, Form1);
  Application.CreateForm(TDataModule1, DataModule1);
  Application.CreateForm(TFormAddAuditLog, FormAddAuditLog);
  Application.CreateForm(TFormModifyAuditLog, FormModifyAuditLog);
  Application.CreateForm(TFormQueryAuditLog, FormQueryAuditLog);
  Application.CreateForm(TFormAddCategories, FormAddCategories);
  Application.CreateForm(TFormModifyCategories, FormModifyCategories);
  Application.CreateForm(TFormQueryCategories, FormQueryCategories);
  Application.CreateForm(TFormAddCustomers, FormAddCustomers);
  Application.CreateForm(TFormModifyCustomers, FormModifyCustomers);
  Application.CreateForm(TFormQueryCustomers, FormQueryCustomers);
  Application.CreateForm(TFormAddEmployees, FormAddEmployees);
  Application.CreateForm(TFormModifyEmployees, FormModifyEmployees);
  Application.CreateForm(TFormQueryEmployees, FormQueryEmployees);
  Application.CreateForm(TFormAddOrderItems, FormAddOrderItems);
  Application.CreateForm(TFormModifyOrderItems, FormModifyOrderItems);
  Application.CreateForm(TFormQueryOrderItems, FormQueryOrderItems);
  Application.CreateForm(TFormAddOrders, FormAddOrders);
  Application.CreateForm(TFormModifyOrders, FormModifyOrders);
  Application.CreateForm(TFormQueryOrders, FormQueryOrders);
  Application.CreateForm(TFormAddProducts, FormAddProducts);
  Application.CreateForm(TFormModifyProducts, FormModifyProducts);
  Application.CreateForm(TFormQueryProducts, FormQueryProducts);
  Application.Run;
end.
