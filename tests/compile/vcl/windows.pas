{ Stand-in for the Delphi unit Windows: the Win32 types, message box flags and results generated
  forms use, declared as Delphi declares them. MessageBox records its text in ShownMessages and
  answers MessageBoxAnswer. The program runs as a Unicode Delphi program on a Chinese Windows: its
  strings hold any character (Free Pascal's string is an ANSI string, so its code page is UTF-8,
  and the generated sources are compiled as UTF-8 text), and dates and times read and print as that
  locale's do (2024/1/2 3:04:05). }
unit Windows;

interface

type
  UINT = LongWord;
  DWORD = LongWord;
  BOOL = LongBool;
  UINT_PTR = NativeUInt;
  WPARAM = UINT_PTR;
  LPARAM = NativeInt;
  LRESULT = NativeInt;
  HWND = type UINT_PTR;

const
  MB_OK = $00000000;
  MB_OKCANCEL = $00000001;
  MB_ABORTRETRYIGNORE = $00000002;
  MB_YESNOCANCEL = $00000003;
  MB_YESNO = $00000004;
  MB_RETRYCANCEL = $00000005;
  MB_ICONHAND = $00000010;
  MB_ICONQUESTION = $00000020;
  MB_ICONEXCLAMATION = $00000030;
  MB_ICONASTERISK = $00000040;
  MB_ICONWARNING = MB_ICONEXCLAMATION;
  MB_ICONERROR = MB_ICONHAND;
  MB_ICONSTOP = MB_ICONHAND;
  MB_ICONINFORMATION = MB_ICONASTERISK;

  IDOK = 1;       ID_OK = IDOK;
  IDCANCEL = 2;   ID_CANCEL = IDCANCEL;
  IDABORT = 3;    ID_ABORT = IDABORT;
  IDRETRY = 4;    ID_RETRY = IDRETRY;
  IDIGNORE = 5;   ID_IGNORE = IDIGNORE;
  IDYES = 6;      ID_YES = IDYES;
  IDNO = 7;       ID_NO = IDNO;
  IDCLOSE = 8;    ID_CLOSE = IDCLOSE;
  IDHELP = 9;     ID_HELP = IDHELP;

  ANSI_CHARSET = 0;
  DEFAULT_CHARSET = 1;
  SYMBOL_CHARSET = 2;
  GB2312_CHARSET = 134;
  CHINESEBIG5_CHARSET = 136;

function MessageBox(hWnd: HWND; lpText, lpCaption: PChar; uType: UINT): Integer; stdcall;

implementation

uses cwstring, SysUtils, ShownMessages;

function MessageBox(hWnd: HWND; lpText, lpCaption: PChar; uType: UINT): Integer; stdcall;
begin
  ShownMessages.ShownMessages.Add(string(lpText));
  Result := MessageBoxAnswer;
end;

initialization
  DefaultSystemCodePage := CP_UTF8;
  FormatSettings.DateSeparator := '/';
  FormatSettings.ShortDateFormat := 'yyyy/m/d';
  FormatSettings.TimeSeparator := ':';
  FormatSettings.ShortTimeFormat := 'h:nn';
  FormatSettings.LongTimeFormat := 'h:nn:ss';
  FormatSettings.DecimalSeparator := '.';
  FormatSettings.ThousandSeparator := ',';

end.
