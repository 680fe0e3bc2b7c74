Unit DZModelAuditLog;

interface
Uses SysUtils,Classes,DB,BaseModel;
Type
TModelAuditLog=Class 
Private
  FLogID:TDZModel;
  FAction:TDZModel;
  FAt:TDZModel;
  FUserName:TDZModel;
  FDetail:TDZModel;
Public
Constructor Create;
Destructor Destroy; override;
  Property LogID:TDZModel Read FLogID Write FLogID;
  Property Action:TDZModel Read FAction Write FAction;
  Property At:TDZModel Read FAt Write FAt;
  Property UserName:TDZModel Read FUserName Write FUserName;
  Property Detail:TDZModel Read FDetail Write FDetail;
End;

implementation

Constructor TModelAuditLog.Create;
Begin
  FLogID:=TDZModel.Create;
  FLogID.DType:=ftLargeint;
  FLogID.Size:=8;
  FLogID.FieldName:='LogID';
  FLogID.Remark:='日志编号';
  FAction:=TDZModel.Create;
  FAction.DType:=ftWideString;
  FAction.Size:=50;
  FAction.FieldName:='Action';
  FAction.Remark:='操作';
  FAt:=TDZModel.Create;
  FAt.DType:=ftDateTime;
  FAt.Size:=8;
  FAt.FieldName:='At';
  FAt.Remark:='时间';
  FUserName:=TDZModel.Create;
  FUserName.DType:=ftWideString;
  FUserName.Size:=50;
  FUserName.FieldName:='UserName';
  FUserName.Remark:='操作员';
  FDetail:=TDZModel.Create;
  FDetail.DType:=ftMemo;
  FDetail.Size:=0;
  FDetail.FieldName:='Detail';
End;
Destructor TModelAuditLog.Destroy;
Begin
  FLogID.Free;
  FAction.Free;
  FAt.Free;
  FUserName.Free;
  FDetail.Free;
  Inherited;
End;

End.
