Unit DZModel_2019Sales;

interface
Uses SysUtils,Classes,DB,BaseModel;
Type
TModel_2019Sales=Class 
Private
  FMonth:TDZModel;
  FAmount:TDZModel;
Public
Constructor Create;
Destructor Destroy; override;
  Property Month:TDZModel Read FMonth Write FMonth;
  Property Amount:TDZModel Read FAmount Write FAmount;
End;

implementation

Constructor TModel_2019Sales.Create;
Begin
  FMonth:=TDZModel.Create;
  FMonth.DType:=ftString;
  FMonth.Size:=0;
  FMonth.FieldName:='Month';
  FAmount:=TDZModel.Create;
  FAmount.DType:=ftCurrency;
  FAmount.Size:=0;
  FAmount.FieldName:='Amount';
End;
Destructor TModel_2019Sales.Destroy;
Begin
  FMonth.Free;
  FAmount.Free;
  Inherited;
End;

End.
