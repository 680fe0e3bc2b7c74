Unit DZModelEmployees;

interface
Uses SysUtils,Classes,DB,BaseModel;
Type
TModelEmployees=Class 
Private
  FEmployeeNo:TDZModel;
  FName:TDZModel;
  FHireDate:TDZModel;
  FSalary:TDZModel;
  FShiftStart:TDZModel;
  FNotes:TDZModel;
Public
Constructor Create;
Destructor Destroy; override;
  Property EmployeeNo:TDZModel Read FEmployeeNo Write FEmployeeNo;
  Property Name:TDZModel Read FName Write FName;
  Property HireDate:TDZModel Read FHireDate Write FHireDate;
  Property Salary:TDZModel Read FSalary Write FSalary;
  Property ShiftStart:TDZModel Read FShiftStart Write FShiftStart;
  Property Notes:TDZModel Read FNotes Write FNotes;
End;

implementation

Constructor TModelEmployees.Create;
Begin
  FEmployeeNo:=TDZModel.Create;
  FEmployeeNo.DType:=ftGuid;
  FEmployeeNo.Size:=16;
  FEmployeeNo.FieldName:='EmployeeNo';
  FEmployeeNo.Remark:='员工编号';
  FName:=TDZModel.Create;
  FName.DType:=ftWideString;
  FName.Size:=20;
  FName.FieldName:='Name';
  FName.Remark:='姓名';
  FHireDate:=TDZModel.Create;
  FHireDate.DType:=ftDate;
  FHireDate.Size:=3;
  FHireDate.FieldName:='HireDate';
  FHireDate.Remark:='入职日期';
  FSalary:=TDZModel.Create;
  FSalary.DType:=ftCurrency;
  FSalary.Size:=8;
  FSalary.FieldName:='Salary';
  FSalary.Remark:='月薪';
  FShiftStart:=TDZModel.Create;
  FShiftStart.DType:=ftTime;
  FShiftStart.Size:=5;
  FShiftStart.FieldName:='ShiftStart';
  FShiftStart.Remark:='上班时间';
  FNotes:=TDZModel.Create;
  FNotes.DType:=ftMemo;
  FNotes.Size:=0;
  FNotes.FieldName:='Notes';
  FNotes.Remark:='备注';
End;
Destructor TModelEmployees.Destroy;
Begin
  FEmployeeNo.Free;
  FName.Free;
  FHireDate.Free;
  FSalary.Free;
  FShiftStart.Free;
  FNotes.Free;
  Inherited;
End;

End.
