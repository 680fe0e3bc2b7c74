{ What a test does in place of the user: typing into an edit, picking or unchecking a date and
  clicking a control. A click whose handler raises is handled as the VCL's message loop handles
  it: Application.HandleException shows the message, and the exception goes no further. }
unit UserInput;

interface

uses Controls, StdCtrls, ComCtrls;

procedure UserTypes(Edit: TCustomEdit; const Text: string);
procedure UserPicks(Picker: TDateTimePicker; Value: TDateTime);
procedure UserUnchecks(Picker: TDateTimePicker);
procedure UserClicks(Control: TControl);

implementation

uses Forms;

type
  { Reaches the protected members the user's actions trigger. }
  TUserControl = class(TControl);
  TUserPicker = class(TDateTimePicker);

procedure UserTypes(Edit: TCustomEdit; const Text: string);
begin
  Edit.Text := Text;
  Edit.Modified := True;
end;

procedure UserPicks(Picker: TDateTimePicker; Value: TDateTime);
begin
  Picker.DateTime := Value;
  Picker.Checked := True;
  TUserPicker(Picker).Change;
end;

procedure UserUnchecks(Picker: TDateTimePicker);
begin
  Picker.Checked := False;
  TUserPicker(Picker).Change;
end;

procedure UserClicks(Control: TControl);
begin
  try
    TUserControl(Control).Click;
  except
    Application.HandleException(Control);
  end;
end;

end.
