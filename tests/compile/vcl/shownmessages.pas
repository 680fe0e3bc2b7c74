{ What the application showed to the user: the text of every message box and ShowMessage, in order,
  and the answer the next message boxes give, as a test sets it. }
unit ShownMessages;

interface

uses Classes;

var
  ShownMessages: TStringList;
  { What MessageBox and Application.MessageBox return: the button the user presses. }
  MessageBoxAnswer: Integer = 1; // IDOK

implementation

initialization
  ShownMessages := TStringList.Create;

finalization
  ShownMessages.Free;

end.
