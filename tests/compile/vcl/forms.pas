{ Stand-in for the Delphi unit Forms: forms and the application object with the members generated
  forms and projects call. Nothing is shown and Run returns at once. A form reads its .dfm when it
  is created (see DfmReader); a modal form plays the user through ModalScript, which a test sets. A
  reference in a .dfm to a component of another form or data module ("DataModule1.con1") finds it
  among the application's forms and data modules. }
unit Forms;

interface

uses Classes, SysUtils, Controls, Graphics;

type
  TPosition = (poDesigned, poDefault, poDefaultPosOnly, poDefaultSizeOnly, poScreenCenter,
    poDesktopCenter, poMainFormCenter, poOwnerFormCenter);

  TScrollingWinControl = class(TWinControl);

  TCustomForm = class(TScrollingWinControl)
  private
    FModalResult: TModalResult;
    FModal: Boolean;
    FOldCreateOrder: Boolean;
    FPixelsPerInch: Integer;
    FPosition: TPosition;
    FTextHeight: Integer;
    FOnCreate: TNotifyEvent;
    FOnDestroy: TNotifyEvent;
    FOnShow: TNotifyEvent;
    procedure ReadTextHeight(Reader: TReader);
    procedure WriteTextHeight(Writer: TWriter);
  protected
    procedure DefineProperties(Filer: TFiler); override;
    procedure DoShow; dynamic;
    property OldCreateOrder: Boolean read FOldCreateOrder write FOldCreateOrder;
    property PixelsPerInch: Integer read FPixelsPerInch write FPixelsPerInch;
    property Position: TPosition read FPosition write FPosition default poDesigned;
    property OnCreate: TNotifyEvent read FOnCreate write FOnCreate;
    property OnDestroy: TNotifyEvent read FOnDestroy write FOnDestroy;
    property OnShow: TNotifyEvent read FOnShow write FOnShow;
  public
    constructor Create(AOwner: TComponent); override;
    constructor CreateNew(AOwner: TComponent; Dummy: Integer = 0); virtual;
    procedure AfterConstruction; override;
    procedure BeforeDestruction; override;
    procedure Close;
    procedure Show;
    function ShowModal: Integer; virtual;
    property ModalResult: TModalResult read FModalResult write FModalResult;
  end;

  TForm = class(TCustomForm)
  published
    property Caption;
    property ClientHeight;
    property ClientWidth;
    property Color;
    property Font;
    property OldCreateOrder;
    property PixelsPerInch;
    property Position;
    property OnCreate;
    property OnDestroy;
    property OnShow;
  end;

  TFormClass = class of TForm;

  { What a test does while a form is shown modally: it plays the user, e.g. types and clicks. }
  TModalScript = procedure(Form: TCustomForm) of object;

  TApplication = class(TComponent)
  private
    FMainForm: TForm;
  public
    procedure Initialize;
    procedure CreateForm(InstanceClass: TComponentClass; var Reference);
    procedure HandleException(Sender: TObject);
    function MessageBox(const Text, Caption: PChar; Flags: Longint = 0): Integer;
    procedure Run;
    procedure ShowException(E: Exception);
    property MainForm: TForm read FMainForm;
  end;

function GetParentForm(Control: TControl): TCustomForm;

var
  Application: TApplication;
  ModalScript: TModalScript = nil;

implementation

uses Windows, DfmReader, ShownMessages;

constructor TCustomForm.Create(AOwner: TComponent);
begin
  CreateNew(AOwner);
  if (ClassType <> TForm) and not (csDesigning in ComponentState) then
  begin
    if not InitInheritedComponent(Self, TForm) then
      raise EResNotFound.CreateFmt('Resource %s not found', [ClassName]);
    if FOldCreateOrder and Assigned(FOnCreate) then
      FOnCreate(Self);
  end;
end;

constructor TCustomForm.CreateNew(AOwner: TComponent; Dummy: Integer);
begin
  inherited Create(AOwner);
  Visible := False;
  FPixelsPerInch := 96;
end;

procedure TCustomForm.AfterConstruction;
begin
  inherited AfterConstruction;
  if not FOldCreateOrder and Assigned(FOnCreate) then
    FOnCreate(Self);
end;

procedure TCustomForm.BeforeDestruction;
begin
  if Assigned(FOnDestroy) then
    FOnDestroy(Self);
  inherited BeforeDestruction;
end;

{ TextHeight is no property of the form: Delphi keeps it in the .dfm to scale the form. }
procedure TCustomForm.DefineProperties(Filer: TFiler);
begin
  inherited DefineProperties(Filer);
  Filer.DefineProperty('TextHeight', ReadTextHeight, WriteTextHeight, FTextHeight <> 0);
end;

procedure TCustomForm.ReadTextHeight(Reader: TReader);
begin
  FTextHeight := Reader.ReadInteger;
end;

procedure TCustomForm.WriteTextHeight(Writer: TWriter);
begin
  Writer.WriteInteger(FTextHeight);
end;

procedure TCustomForm.DoShow;
begin
  if Assigned(FOnShow) then
    FOnShow(Self);
end;

procedure TCustomForm.Close;
begin
  if FModal then
    FModalResult := mrCancel
  else
    Visible := False;
end;

procedure TCustomForm.Show;
begin
  Visible := True;
  DoShow;
end;

function TCustomForm.ShowModal: Integer;
begin
  FModalResult := mrNone;
  FModal := True;
  Visible := True;
  try
    DoShow;
    if Assigned(ModalScript) then
      ModalScript(Self);
  finally
    FModal := False;
    Visible := False;
  end;
  if FModalResult = mrNone then
    Result := mrCancel
  else
    Result := FModalResult;
end;

function GetParentForm(Control: TControl): TCustomForm;
begin
  while Control.Parent <> nil do
    Control := Control.Parent;
  if Control is TCustomForm then
    Result := TCustomForm(Control)
  else
    Result := nil;
end;

procedure TApplication.Initialize;
begin
end;

{ As Delphi's: the reference is set before the constructor runs, so that the form's own code can
  use it while it is created. }
procedure TApplication.CreateForm(InstanceClass: TComponentClass; var Reference);
var
  Instance: TComponent;
begin
  Instance := TComponent(InstanceClass.NewInstance);
  TComponent(Reference) := Instance;
  try
    Instance.Create(Self);
  except
    TComponent(Reference) := nil;
    raise;
  end;
  if (FMainForm = nil) and (Instance is TForm) then
    FMainForm := TForm(Instance);
end;

{ As the VCL's: an exception that reaches the application is shown to the user, an EAbort
  silently dropped. }
procedure TApplication.HandleException(Sender: TObject);
begin
  if ExceptObject is Exception then
  begin
    if not (ExceptObject is EAbort) then
      ShowException(Exception(ExceptObject));
  end
  else
    SysUtils.ShowException(ExceptObject, ExceptAddr);
end;

procedure TApplication.ShowException(E: Exception);
begin
  ShownMessages.ShownMessages.Add(E.Message);
end;

function TApplication.MessageBox(const Text, Caption: PChar; Flags: Longint): Integer;
begin
  Result := Windows.MessageBox(0, Text, Caption, Flags);
end;

procedure TApplication.Run;
begin
end;

function FindApplicationComponent(const Name: string): TComponent;
begin
  Result := Application.FindComponent(Name);
end;

initialization
  Application := TApplication.Create(nil);
  RegisterInitComponentHandler(TComponent, @ReadDfm);
  RegisterFindGlobalComponentProc(@FindApplicationComponent);

finalization
  UnregisterFindGlobalComponentProc(@FindApplicationComponent);
  FreeAndNil(Application);

end.
