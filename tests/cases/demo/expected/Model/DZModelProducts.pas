Unit DZModelProducts;

interface
Uses SysUtils,Classes,DB,BaseModel;
Type
TModelProducts=Class 
Private
  FProductCode:TDZModel;
  FName:TDZModel;
  FCategoryID:TDZModel;
  FPrice:TDZModel;
  FWeight:TDZModel;
  FStock:TDZModel;
  FDiscontinued:TDZModel;
Public
Constructor Create;
Destructor Destroy; override;
  Property ProductCode:TDZModel Read FProductCode Write FProductCode;
  Property Name:TDZModel Read FName Write FName;
  Property CategoryID:TDZModel Read FCategoryID Write FCategoryID;
  Property Price:TDZModel Read FPrice Write FPrice;
  Property Weight:TDZModel Read FWeight Write FWeight;
  Property Stock:TDZModel Read FStock Write FStock;
  Property Discontinued:TDZModel Read FDiscontinued Write FDiscontinued;
End;

implementation

Constructor TModelProducts.Create;
Begin
  FProductCode:=TDZModel.Create;
  FProductCode.DType:=ftString;
  FProductCode.Size:=20;
  FProductCode.FieldName:='ProductCode';
  FProductCode.Remark:='商品编码';
  FName:=TDZModel.Create;
  FName.DType:=ftWideString;
  FName.Size:=60;
  FName.FieldName:='Name';
  FName.Remark:='商品名称';
  FCategoryID:=TDZModel.Create;
  FCategoryID.DType:=ftInteger;
  FCategoryID.Size:=4;
  FCategoryID.FieldName:='CategoryID';
  FCategoryID.Remark:='类别';
  FPrice:=TDZModel.Create;
  FPrice.DType:=ftCurrency;
  FPrice.Size:=8;
  FPrice.FieldName:='Price';
  FPrice.Remark:='单价';
  FWeight:=TDZModel.Create;
  FWeight.DType:=ftFloat;
  FWeight.Size:=8;
  FWeight.FieldName:='Weight';
  FWeight.Remark:='重量 (kg)';
  FStock:=TDZModel.Create;
  FStock.DType:=ftInteger;
  FStock.Size:=4;
  FStock.FieldName:='Stock';
  FStock.Remark:='库存';
  FDiscontinued:=TDZModel.Create;
  FDiscontinued.DType:=ftBoolean;
  FDiscontinued.Size:=1;
  FDiscontinued.FieldName:='Discontinued';
  FDiscontinued.Remark:='停售';
End;
Destructor TModelProducts.Destroy;
Begin
  FProductCode.Free;
  FName.Free;
  FCategoryID.Free;
  FPrice.Free;
  FWeight.Free;
  FStock.Free;
  FDiscontinued.Free;
  Inherited;
End;

End.
