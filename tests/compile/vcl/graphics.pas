{ Stand-in for the Delphi unit Graphics: colours and the font a control carries, with no drawing
  behind them. Colour and character set names are registered for the form reader, as the VCL
  does, so that "Color = clBtnFace" and "Font.Charset = DEFAULT_CHARSET" read from a .dfm. }
unit Graphics;

interface

uses Windows, Classes;

type
  TColor = -$7FFFFFFF - 1..$7FFFFFFF;
  TFontName = string;
  TFontCharset = 0..255;
  TFontStyle = (fsBold, fsItalic, fsUnderline, fsStrikeOut);
  TFontStyles = set of TFontStyle;

const
  clSystemColor = TColor($FF000000);
  clScrollBar = TColor(clSystemColor or 0);
  clBackground = TColor(clSystemColor or 1);
  clWindow = TColor(clSystemColor or 5);
  clWindowText = TColor(clSystemColor or 8);
  clBtnFace = TColor(clSystemColor or 15);
  clBtnText = TColor(clSystemColor or 18);
  clBlack = TColor($000000);
  clMaroon = TColor($000080);
  clGreen = TColor($008000);
  clNavy = TColor($800000);
  clRed = TColor($0000FF);
  clBlue = TColor($FF0000);
  clWhite = TColor($FFFFFF);
  clNone = TColor($1FFFFFFF);
  clDefault = TColor($20000000);

type
  TFont = class(TPersistent)
  private
    FCharset: TFontCharset;
    FColor: TColor;
    FHeight: Integer;
    FName: TFontName;
    FStyle: TFontStyles;
    FOnChange: TNotifyEvent;
    function GetSize: Integer;
    procedure SetSize(Value: Integer);
  public
    constructor Create;
    procedure Assign(Source: TPersistent); override;
    property OnChange: TNotifyEvent read FOnChange write FOnChange;
  published
    property Charset: TFontCharset read FCharset write FCharset;
    property Color: TColor read FColor write FColor;
    property Height: Integer read FHeight write FHeight;
    property Name: TFontName read FName write FName;
    property Size: Integer read GetSize write SetSize stored False;
    property Style: TFontStyles read FStyle write FStyle;
  end;

function ColorToIdent(Color: Longint; var Ident: string): Boolean;
function IdentToColor(const Ident: string; var Color: Longint): Boolean;
function CharsetToIdent(Charset: Longint; var Ident: string): Boolean;
function IdentToCharset(const Ident: string; var Charset: Longint): Boolean;

implementation

const
  Colors: array[0..14] of TIdentMapEntry = (
    (Value: clScrollBar; Name: 'clScrollBar'), (Value: clBackground; Name: 'clBackground'),
    (Value: clWindow; Name: 'clWindow'), (Value: clWindowText; Name: 'clWindowText'),
    (Value: clBtnFace; Name: 'clBtnFace'), (Value: clBtnText; Name: 'clBtnText'),
    (Value: clBlack; Name: 'clBlack'), (Value: clMaroon; Name: 'clMaroon'),
    (Value: clGreen; Name: 'clGreen'), (Value: clNavy; Name: 'clNavy'), (Value: clRed; Name: 'clRed'),
    (Value: clBlue; Name: 'clBlue'), (Value: clWhite; Name: 'clWhite'), (Value: clNone; Name: 'clNone'),
    (Value: clDefault; Name: 'clDefault'));

  Charsets: array[0..4] of TIdentMapEntry = (
    (Value: ANSI_CHARSET; Name: 'ANSI_CHARSET'), (Value: DEFAULT_CHARSET; Name: 'DEFAULT_CHARSET'),
    (Value: SYMBOL_CHARSET; Name: 'SYMBOL_CHARSET'), (Value: GB2312_CHARSET; Name: 'GB2312_CHARSET'),
    (Value: CHINESEBIG5_CHARSET; Name: 'CHINESEBIG5_CHARSET'));

function ColorToIdent(Color: Longint; var Ident: string): Boolean;
begin
  Result := IntToIdent(Color, Ident, Colors);
end;

function IdentToColor(const Ident: string; var Color: Longint): Boolean;
begin
  Result := IdentToInt(Ident, Color, Colors);
end;

function CharsetToIdent(Charset: Longint; var Ident: string): Boolean;
begin
  Result := IntToIdent(Charset, Ident, Charsets);
end;

function IdentToCharset(const Ident: string; var Charset: Longint): Boolean;
begin
  Result := IdentToInt(Ident, Charset, Charsets);
end;

constructor TFont.Create;
begin
  inherited Create;
  FCharset := DEFAULT_CHARSET;
  FColor := clWindowText;
  FHeight := -11;
  FName := 'Tahoma';
end;

procedure TFont.Assign(Source: TPersistent);
begin
  if Source is TFont then
  begin
    FCharset := TFont(Source).FCharset;
    FColor := TFont(Source).FColor;
    FHeight := TFont(Source).FHeight;
    FName := TFont(Source).FName;
    FStyle := TFont(Source).FStyle;
  end
  else
    inherited Assign(Source);
end;

{ Points from pixels at 96 pixels an inch, as the VCL converts them on a screen of that density. }
function TFont.GetSize: Integer;
begin
  Result := -Round(FHeight * 72 / 96);
end;

procedure TFont.SetSize(Value: Integer);
begin
  FHeight := -Round(Value * 96 / 72);
end;

initialization
  RegisterIntegerConsts(TypeInfo(TColor), @IdentToColor, @ColorToIdent);
  RegisterIntegerConsts(TypeInfo(TFontCharset), @IdentToCharset, @CharsetToIdent);

end.
