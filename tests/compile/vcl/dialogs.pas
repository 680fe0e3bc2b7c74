{ Compile-only stand-in for the Delphi unit Dialogs: ShowMessage shows nothing. }
unit Dialogs;

interface

procedure ShowMessage(const Msg: string);

implementation

procedure ShowMessage(const Msg: string);
begin
end;

end.
