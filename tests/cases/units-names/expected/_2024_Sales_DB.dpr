program _2024_Sales_DB;
Uses 
  forms,
  MainUnit in 'MainUnit.pas',
  DMUnit in 'DMUnit.pas',
  BaseModel in 'Model\BaseModel.pas',
  DZModel_2019Sales in 'Model\DZModel_2019Sales.pas',
  BLL_2019Sales in 'Bll\BLL_2019Sales.pas',
  UnitAdd_2019Sales in 'UnitAdd_2019Sales.pas',
  UnitModify_2019Sales in 'UnitModify_2019Sales.pas',
  UnitQuery_2019Sales in 'UnitQuery_2019Sales.pas',
  DZModelBob_s__Notes_ in 'Model\DZModelBob_s__Notes_.pas',
  BLLBob_s__Notes_ in 'Bll\BLLBob_s__Notes_.pas',
  UnitAddBob_s__Notes_ in 'UnitAddBob_s__Notes_.pas',
  UnitModifyBob_s__Notes_ in 'UnitModifyBob_s__Notes_.pas',
  UnitQueryBob_s__Notes_ in 'UnitQueryBob_s__Notes_.pas',
  DZModelCustomer in 'Model\DZModelCustomer.pas',
  BLLCustomer in 'Bll\BLLCustomer.pas',
  UnitAddCustomer in 'UnitAddCustomer.pas',
  UnitModifyCustomer in 'UnitModifyCustomer.pas',
  UnitQueryCustomer in 'UnitQueryCustomer.pas',
  DZModelSales_Customer in 'Model\DZModelSales_Customer.pas',
  BLLSales_Customer in 'Bll\BLLSales_Customer.pas',
  UnitAddSales_Customer in 'UnitAddSales_Customer.pas',
  UnitModifySales_Customer in 'UnitModifySales_Customer.pas',
  UnitQuerySales_Customer in 'UnitQuerySales_Customer.pas',
  DZModelOrder_Details in 'Model\DZModelOrder_Details.pas',
  BLLOrder_Details in 'Bll\BLLOrder_Details.pas',
  UnitAddOrder_Details in 'UnitAddOrder_Details.pas',
  UnitModifyOrder_Details in 'UnitModifyOrder_Details.pas',
  UnitQueryOrder_Details in 'UnitQueryOrder_Details.pas',
  DZModelOrder_Details_2 in 'Model\DZModelOrder_Details_2.pas',
  BLLOrder_Details_2 in 'Bll\BLLOrder_Details_2.pas',
  UnitAddOrder_Details_2 in 'UnitAddOrder_Details_2.pas',
  UnitModifyOrder_Details_2 in 'UnitModifyOrder_Details_2.pas',
  UnitQueryOrder_Details_2 in 'UnitQueryOrder_Details_2.pas',
  DZModelSelect in 'Model\DZModelSelect.pas',
  BLLSelect in 'Bll\BLLSelect.pas',
  UnitAddSelect in 'UnitAddSelect.pas',
  UnitModifySelect in 'UnitModifySelect.pas',
  UnitQuerySelect in 'UnitQuerySelect.pas',
  DZModelTwoIdentity in 'Model\DZModelTwoIdentity.pas',
  BLLTwoIdentity in 'Bll\BLLTwoIdentity.pas',
  UnitAddTwoIdentity in 'UnitAddTwoIdentity.pas',
  UnitModifyTwoIdentity in 'UnitModifyTwoIdentity.pas',
  UnitQueryTwoIdentity in 'UnitQueryTwoIdentity.pas';
{$R *.res}
begin
  Application.Initialize;
  Application.CreateForm(TForm1, Form1);
  Application.CreateForm(TDataModule1, DataModule1);
  Application.CreateForm(TFormAdd_2019Sales, FormAdd_2019Sales);
  Application.CreateForm(TFormModify_2019Sales, FormModify_2019Sales);
  Application.CreateForm(TFormQuery_2019Sales, FormQuery_2019Sales);
  Application.CreateForm(TFormAddBob_s__Notes_, FormAddBob_s__Notes_);
  Application.CreateForm(TFormModifyBob_s__Notes_, FormModifyBob_s__Notes_);
  Application.CreateForm(TFormQueryBob_s__Notes_, FormQueryBob_s__Notes_);
  Application.CreateForm(TFormAddCustomer, FormAddCustomer);
  Application.CreateForm(TFormModifyCustomer, FormModifyCustomer);
  Application.CreateForm(TFormQueryCustomer, FormQueryCustomer);
  Application.CreateForm(TFormAddSales_Customer, FormAddSales_Customer);
  Application.CreateForm(TFormModifySales_Customer, FormModifySales_Customer);
  Application.CreateForm(TFormQuerySales_Customer, FormQuerySales_Customer);
  Application.CreateForm(TFormAddOrder_Details, FormAddOrder_Details);
  Application.CreateForm(TFormModifyOrder_Details, FormModifyOrder_Details);
  Application.CreateForm(TFormQueryOrder_Details, FormQueryOrder_Details);
  Application.CreateForm(TFormAddOrder_Details_2, FormAddOrder_Details_2);
  Application.CreateForm(TFormModifyOrder_Details_2, FormModifyOrder_Details_2);
  Application.CreateForm(TFormQueryOrder_Details_2, FormQueryOrder_Details_2);
  Application.CreateForm(TFormAddSelect, FormAddSelect);
  Application.CreateForm(TFormModifySelect, FormModifySelect);
  Application.CreateForm(TFormQuerySelect, FormQuerySelect);
  Application.CreateForm(TFormAddTwoIdentity, FormAddTwoIdentity);
  Application.CreateForm(TFormModifyTwoIdentity, FormModifyTwoIdentity);
  Application.CreateForm(TFormQueryTwoIdentity, FormQueryTwoIdentity);
  Application.Run;
end.
