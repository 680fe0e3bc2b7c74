{ Stand-in for the Delphi unit ComCtrls: the date and time picker. Date and Time have type
  TDateTime where Delphi has TDate and TTime: Free Pascal converts no Variant to those distinct
  types, while Delphi does. Setting Date keeps the time of day and setting Time keeps the day, as
  the VCL's picker does; a .dfm sets both. Setting a value from code fires no OnChange: only the
  user's change does. }
unit ComCtrls;

interface

uses Classes, Controls;

type
  TDateTimeKind = (dtkDate, dtkTime);

  TCommonCalendar = class(TWinControl)
  private
    FDateTime: TDateTime;
    FOnChange: TNotifyEvent;
    function GetDate: TDateTime;
    procedure SetDate(Value: TDateTime);
  protected
    procedure Change; dynamic;
    property Date: TDateTime read GetDate write SetDate;
    property DateTime: TDateTime read FDateTime write FDateTime;
    property OnChange: TNotifyEvent read FOnChange write FOnChange;
  end;

  TDateTimePicker = class(TCommonCalendar)
  private
    FChecked: Boolean;
    FKind: TDateTimeKind;
    FShowCheckbox: Boolean;
    function GetTime: TDateTime;
    procedure SetTime(Value: TDateTime);
  public
    constructor Create(AOwner: TComponent); override;
    property DateTime;
  published
    property Checked: Boolean read FChecked write FChecked default True;
    property Date;
    property Enabled;
    property Kind: TDateTimeKind read FKind write FKind default dtkDate;
    property ShowCheckbox: Boolean read FShowCheckbox write FShowCheckbox default False;
    property TabOrder;
    property Time: TDateTime read GetTime write SetTime;
    property Visible;
    property OnChange;
  end;

implementation

function TCommonCalendar.GetDate: TDateTime;
begin
  Result := Int(FDateTime);
end;

procedure TCommonCalendar.SetDate(Value: TDateTime);
begin
  FDateTime := Int(Value) + Frac(FDateTime);
end;

procedure TCommonCalendar.Change;
begin
  if Assigned(FOnChange) then
    FOnChange(Self);
end;

constructor TDateTimePicker.Create(AOwner: TComponent);
begin
  inherited Create(AOwner);
  FChecked := True;
end;

function TDateTimePicker.GetTime: TDateTime;
begin
  Result := Frac(DateTime);
end;

procedure TDateTimePicker.SetTime(Value: TDateTime);
begin
  DateTime := Int(DateTime) + Frac(Value);
end;

end.
