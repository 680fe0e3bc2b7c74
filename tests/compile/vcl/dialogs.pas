{ Stand-in for the Delphi unit Dialogs: ShowMessage records its text in ShownMessages. }
unit Dialogs;

interface

procedure ShowMessage(const Msg: string);

implementation

uses ShownMessages;

procedure ShowMessage(const Msg: string);
begin
  ShownMessages.ShownMessages.Add(Msg);
end;

end.
