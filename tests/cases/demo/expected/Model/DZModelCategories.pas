Unit DZModelCategories;

interface
Uses SysUtils,Classes,DB,BaseModel;
Type
TModelCategories=Class 
Private
  FCategoryID:TDZModel;
  FTitle:TDZModel;
  FParentID:TDZModel;
  FSortOrder:TDZModel;
Public
Constructor Create;
Destructor Destroy; override;
  Property CategoryID:TDZModel Read FCategoryID Write FCategoryID;
  Property Title:TDZModel Read FTitle Write FTitle;
  Property ParentID:TDZModel Read FParentID Write FParentID;
  Property SortOrder:TDZModel Read FSortOrder Write FSortOrder;
End;

implementation

Constructor TModelCategories.Create;
Begin
  FCategoryID:=TDZModel.Create;
  FCategoryID.DType:=ftAutoInc;
  FCategoryID.Size:=4;
  FCategoryID.FieldName:='CategoryID';
  FTitle:=TDZModel.Create;
  FTitle.DType:=ftWideString;
  FTitle.Size:=40;
  FTitle.FieldName:='Title';
  FTitle.Remark:='类别名称';
  FParentID:=TDZModel.Create;
  FParentID.DType:=ftInteger;
  FParentID.Size:=4;
  FParentID.FieldName:='ParentID';
  FParentID.Remark:='上级类别';
  FSortOrder:=TDZModel.Create;
  FSortOrder.DType:=ftSmallint;
  FSortOrder.Size:=2;
  FSortOrder.FieldName:='SortOrder';
  FSortOrder.Remark:='排序';
End;
Destructor TModelCategories.Destroy;
Begin
  FCategoryID.Free;
  FTitle.Free;
  FParentID.Free;
  FSortOrder.Free;
  Inherited;
End;

End.
