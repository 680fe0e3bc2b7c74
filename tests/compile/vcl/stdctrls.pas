{ Stand-in for the Delphi unit StdCtrls: labels, edits and buttons, which publish the caption or
  text their ancestor TControl keeps. An edit's Modified is set by typing and cleared when code
  sets its text, as a Windows edit control does. A button with a modal result gives it to its
  form when clicked. }
unit StdCtrls;

interface

uses Classes, Controls;

type
  TCustomLabel = class(TGraphicControl)
  private
    FAlignment: TAlignment;
  protected
    property Alignment: TAlignment read FAlignment write FAlignment default taLeftJustify;
  end;

  TLabel = class(TCustomLabel)
  published
    property Alignment;
    property Caption;
    property Enabled;
    property Visible;
    property OnClick;
  end;

  TCustomEdit = class(TWinControl)
  private
    FModified: Boolean;
    FOnChange: TNotifyEvent;
  protected
    procedure Change; dynamic;
    procedure TextChanged; override;
    property OnChange: TNotifyEvent read FOnChange write FOnChange;
  public
    property Modified: Boolean read FModified write FModified;
    property Text;
  end;

  TEdit = class(TCustomEdit)
  published
    property Enabled;
    property TabOrder;
    property Text;
    property Visible;
    property OnChange;
    property OnClick;
  end;

  TButtonControl = class(TWinControl);

  TButton = class(TButtonControl)
  private
    FCancel: Boolean;
    FDefault: Boolean;
    FModalResult: TModalResult;
  public
    procedure Click; override;
  published
    property Cancel: Boolean read FCancel write FCancel default False;
    property Caption;
    property Default: Boolean read FDefault write FDefault default False;
    property Enabled;
    property ModalResult: TModalResult read FModalResult write FModalResult default 0;
    property TabOrder;
    property Visible;
    property OnClick;
  end;

implementation

uses Forms;

procedure TCustomEdit.Change;
begin
  if Assigned(FOnChange) then
    FOnChange(Self);
end;

procedure TCustomEdit.TextChanged;
begin
  FModified := False;
  Change;
end;

procedure TButton.Click;
var
  Form: TCustomForm;
begin
  Form := GetParentForm(Self);
  if Form <> nil then
    Form.ModalResult := ModalResult;
  inherited Click;
end;

end.
