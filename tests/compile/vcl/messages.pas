{ Compile-only stand-in for the Delphi unit Messages, which generated forms name in their uses
  clause: the message record and the first user message number. }
unit Messages;

interface

uses Windows;

const
  WM_USER = $0400;

type
  TMessage = record
    Msg: Cardinal;
    WParam: WPARAM;
    LParam: LPARAM;
    Result: LRESULT;
  end;

implementation

end.
