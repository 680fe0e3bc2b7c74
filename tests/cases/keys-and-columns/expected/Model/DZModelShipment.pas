Unit DZModelShipment;

interface
Uses SysUtils,Classes,DB,BaseModel;
Type
TModelShipment=Class 
Private
  FCode:TDZModel;
  FShipDate:TDZModel;
  FSeq:TDZModel;
  FNote:TDZModel;
Public
Constructor Create;
Destructor Destroy; override;
  Property Code:TDZModel Read FCode Write FCode;
  Property ShipDate:TDZModel Read FShipDate Write FShipDate;
  Property Seq:TDZModel Read FSeq Write FSeq;
  Property Note:TDZModel Read FNote Write FNote;
End;

implementation

Constructor TModelShipment.Create;
Begin
  FCode:=TDZModel.Create;
  FCode.DType:=ftString;
  FCode.Size:=10;
  FCode.FieldName:='Code';
  FShipDate:=TDZModel.Create;
  FShipDate.DType:=ftDate;
  FShipDate.Size:=3;
  FShipDate.FieldName:='ShipDate';
  FSeq:=TDZModel.Create;
  FSeq.DType:=ftSmallint;
  FSeq.Size:=2;
  FSeq.FieldName:='Seq';
  FNote:=TDZModel.Create;
  FNote.DType:=ftWideString;
  FNote.Size:=100;
  FNote.FieldName:='Note';
End;
Destructor TModelShipment.Destroy;
Begin
  FCode.Free;
  FShipDate.Free;
  FSeq.Free;
  FNote.Free;
  Inherited;
End;

End.
