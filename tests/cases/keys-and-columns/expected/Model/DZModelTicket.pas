Unit DZModelTicket;

interface
Uses SysUtils,Classes,DB,BaseModel;
Type
TModelTicket=Class 
Private
  FTicketID:TDZModel;
  FStatus:TDZModel;
  FOpened:TDZModel;
  FClosed:TDZModel;
  FPriority:TDZModel;
Public
Constructor Create;
Destructor Destroy; override;
  Property TicketID:TDZModel Read FTicketID Write FTicketID;
  Property Status:TDZModel Read FStatus Write FStatus;
  Property Opened:TDZModel Read FOpened Write FOpened;
  Property Closed:TDZModel Read FClosed Write FClosed;
  Property Priority:TDZModel Read FPriority Write FPriority;
End;

implementation

Constructor TModelTicket.Create;
Begin
  FTicketID:=TDZModel.Create;
  FTicketID.DType:=ftAutoInc;
  FTicketID.Size:=4;
  FTicketID.FieldName:='TicketID';
  FStatus:=TDZModel.Create;
  FStatus.DType:=ftString;
  FStatus.Size:=10;
  FStatus.FieldName:='Status';
  FOpened:=TDZModel.Create;
  FOpened.DType:=ftDateTime;
  FOpened.Size:=8;
  FOpened.FieldName:='Opened';
  FClosed:=TDZModel.Create;
  FClosed.DType:=ftDateTime;
  FClosed.Size:=8;
  FClosed.FieldName:='Closed';
  FPriority:=TDZModel.Create;
  FPriority.DType:=ftInteger;
  FPriority.Size:=4;
  FPriority.FieldName:='Priority';
End;
Destructor TModelTicket.Destroy;
Begin
  FTicketID.Free;
  FStatus.Free;
  FOpened.Free;
  FClosed.Free;
  FPriority.Free;
  Inherited;
End;

End.
