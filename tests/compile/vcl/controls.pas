{ Stand-in for the Delphi unit Controls: the control hierarchy and the modal result values as
  Delphi declares them, no windows behind them. A control keeps its caption and text in one
  string, as the VCL's GetText and SetText do; the form reader sets a control's parent to the
  control its .dfm object is nested in. }
unit Controls;

interface

uses Windows, Classes, Graphics;

type
  { A plain alias, as Delphi declared it until 10.4: Free Pascal converts no Variant to a distinct
    string type, while Delphi converts one to either. }
  TCaption = string;
  TModalResult = Integer;
  TTabOrder = -1..32767;
  TAlign = (alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom);

const
  mrNone = 0;
  mrOk = IDOK;
  mrCancel = IDCANCEL;
  mrAbort = IDABORT;
  mrRetry = IDRETRY;
  mrIgnore = IDIGNORE;
  mrYes = IDYES;
  mrNo = IDNO;
  mrAll = mrNo + 1;
  mrNoToAll = mrAll + 1;
  mrYesToAll = mrNoToAll + 1;
  mrClose = mrYesToAll + 1;

type
  TWinControl = class;

  TControl = class(TComponent)
  private
    FParent: TWinControl;
    FLeft: Integer;
    FTop: Integer;
    FWidth: Integer;
    FHeight: Integer;
    FAlign: TAlign;
    FText: TCaption;
    FColor: TColor;
    FFont: TFont;
    FEnabled: Boolean;
    FVisible: Boolean;
    FOnClick: TNotifyEvent;
    procedure SetText(const Value: TCaption);
    procedure SetFont(Value: TFont);
  protected
    procedure Click; dynamic;
    { What a window does when its text is set from code. }
    procedure TextChanged; virtual;
    procedure SetParentComponent(Value: TComponent); override;
    property Align: TAlign read FAlign write FAlign default alNone;
    property Caption: TCaption read FText write SetText;
    property Text: TCaption read FText write SetText;
    property Color: TColor read FColor write FColor;
    property Font: TFont read FFont write SetFont;
    property OnClick: TNotifyEvent read FOnClick write FOnClick;
  public
    constructor Create(AOwner: TComponent); override;
    destructor Destroy; override;
    function GetParentComponent: TComponent; override;
    function HasParent: Boolean; override;
    property ClientHeight: Integer read FHeight write FHeight;
    property ClientWidth: Integer read FWidth write FWidth;
    property Enabled: Boolean read FEnabled write FEnabled default True;
    property Parent: TWinControl read FParent write FParent;
    property Visible: Boolean read FVisible write FVisible default True;
  published
    property Left: Integer read FLeft write FLeft;
    property Top: Integer read FTop write FTop;
    property Width: Integer read FWidth write FWidth;
    property Height: Integer read FHeight write FHeight;
  end;

  TWinControl = class(TControl)
  private
    FHandle: HWND;
    FTabOrder: TTabOrder;
  public
    property Handle: HWND read FHandle;
    property TabOrder: TTabOrder read FTabOrder write FTabOrder default -1;
  end;

  TGraphicControl = class(TControl);

  TCustomControl = class(TWinControl);

implementation

constructor TControl.Create(AOwner: TComponent);
begin
  inherited Create(AOwner);
  FFont := TFont.Create;
  FEnabled := True;
  FVisible := True;
end;

destructor TControl.Destroy;
begin
  FFont.Free;
  inherited Destroy;
end;

procedure TControl.Click;
begin
  if Assigned(FOnClick) then
    FOnClick(Self);
end;

procedure TControl.TextChanged;
begin
end;

procedure TControl.SetText(const Value: TCaption);
begin
  FText := Value;
  TextChanged;
end;

procedure TControl.SetFont(Value: TFont);
begin
  FFont.Assign(Value);
end;

procedure TControl.SetParentComponent(Value: TComponent);
begin
  if Value is TWinControl then
    FParent := TWinControl(Value);
end;

function TControl.GetParentComponent: TComponent;
begin
  Result := FParent;
end;

function TControl.HasParent: Boolean;
begin
  Result := True;
end;

end.
