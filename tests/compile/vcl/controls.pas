{ Compile-only stand-in for the Delphi unit Controls: the control hierarchy and the modal result
  values as Delphi declares them, no windows behind them. A control keeps its caption and text in
  one string, as the VCL's GetText and SetText do. }
unit Controls;

interface

uses Windows, Classes;

type
  { A plain alias, as Delphi declared it until 10.4: Free Pascal converts no Variant to a distinct
    string type, while Delphi converts one to either. }
  TCaption = string;
  TModalResult = Integer;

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
  TControl = class(TComponent)
  private
    FText: TCaption;
  protected
    property Caption: TCaption read FText write FText;
    property Text: TCaption read FText write FText;
  end;

  TWinControl = class(TControl)
  private
    FHandle: HWND;
  public
    property Handle: HWND read FHandle;
  end;

  TGraphicControl = class(TControl);

  TCustomControl = class(TWinControl);

implementation

end.
