{ What the round-trip programs share: the user's hands on the forms of a generated application,
  and the exchange with the checking program, which reads the tables through a connection of its
  own between the steps. Each step is a line on standard output ("step NAME"); the reply on
  standard input is "go" with an optional value, or "fail" and why. }
unit RoundTripUser;

interface

uses SysUtils, Classes, Variants, DB, Controls, StdCtrls, ComCtrls, Forms, UserInput, ShownMessages;

type
  { A table's round trip failed at a step; the message says how. }
  ERoundTripFailure = class(Exception);

  { What the user does in the add or modify form while it is shown: types into edits and picks
    dates, as Plan lists them, then clicks the save button. }
  TFormUser = class
  private
    FPlan: TStringList;
    FButton: string;
    FShown: Integer;
    procedure Play(Form: TCustomForm);
  public
    constructor Create;
    destructor Destroy; override;
    { Ident=text (an edit), Ident=@ISO date (a picker) or Ident=@ (a picker unchecked), in order. }
    procedure Expect(const Button: string; const Plan: array of string);
    property Shown: Integer read FShown;
  end;

var
  FormUser: TFormUser;

{ Sets the comma-decimal, day-first locale the user works in. }
procedure UseUserLocale;
{ Writes the step and returns the reply's value; a "fail" reply raises. }
function Step(const Name: string): string;
{ The control of the form named so; raises when it has none. }
function Control(Form: TComponent; const Name: string): TComponent;
procedure TypeInto(Form: TComponent; const Ident, Text: string);
procedure Click(Form: TComponent; const Name: string);
{ Moves the query's current row to the one whose key fields hold the values of KeyText, one per
  field, separated by #31; raises when none does. }
procedure SelectRow(Query: TDataSet; const KeyFields: array of string; const KeyText: string);
{ Moves the query's current row to the row of that number (from 1). }
procedure SelectRowNumber(Query: TDataSet; const Number: string);
{ Raises unless exactly these messages were shown since the last call; clears them. }
procedure ExpectMessages(const Expected: array of string);
{ Raises unless exactly one message was shown since the last call; clears them. }
procedure ExpectOneMessage;
{ Raises unless exactly one message was shown since the last call and it holds Text; clears them. }
procedure ExpectMessageContaining(const Text: string);
{ Runs one table's round trip and reports "result ok" or "result FAIL" and why on standard output. }
procedure RunTable(Trip: TProcedure);

implementation

procedure UseUserLocale;
begin
  DefaultFormatSettings.DecimalSeparator := ',';
  DefaultFormatSettings.ThousandSeparator := '.';
  DefaultFormatSettings.DateSeparator := '.';
  DefaultFormatSettings.TimeSeparator := ':';
  DefaultFormatSettings.ShortDateFormat := 'dd.mm.yyyy';
  DefaultFormatSettings.LongDateFormat := 'dd.mm.yyyy';
  DefaultFormatSettings.ShortTimeFormat := 'hh:nn';
  DefaultFormatSettings.LongTimeFormat := 'hh:nn:ss';
end;

function Step(const Name: string): string;
var
  Reply: string;
begin
  WriteLn('step ', Name);
  Flush(Output);
  ReadLn(Reply);
  if Copy(Reply, 1, 5) = 'fail ' then
    raise ERoundTripFailure.Create(Copy(Reply, 6, MaxInt));
  if Copy(Reply, 1, 2) <> 'go' then
    raise ERoundTripFailure.Create('unexpected reply: ' + Reply);
  Result := Copy(Reply, 4, MaxInt);
end;

function Control(Form: TComponent; const Name: string): TComponent;
begin
  Result := Form.FindComponent(Name);
  if Result = nil then
    raise ERoundTripFailure.CreateFmt('%s has no control %s', [Form.Name, Name]);
end;

{ A date as 'yyyy-mm-dd[ hh:nn:ss[.fff...]]'. }
function IsoDate(const Text: string): TDateTime;
var
  Settings: TFormatSettings;
begin
  Settings := DefaultFormatSettings;
  Settings.DateSeparator := '-';
  Settings.TimeSeparator := ':';
  Settings.DecimalSeparator := '.';
  Settings.ShortDateFormat := 'yyyy-mm-dd';
  Result := StrToDateTime(Copy(Text, 1, 23), Settings);
end;

procedure TypeInto(Form: TComponent; const Ident, Text: string);
var
  Found: TComponent;
begin
  if Text = '@' then
    UserUnchecks(Control(Form, 'pick' + Ident) as TDateTimePicker)
  else if Copy(Text, 1, 1) = '@' then
  begin
    Found := Control(Form, 'pick' + Ident);
    UserPicks(Found as TDateTimePicker, IsoDate(Copy(Text, 2, MaxInt)));
  end
  else
  begin
    Found := Control(Form, 'lbledt' + Ident);
    UserTypes(Found as TCustomEdit, Text);
  end;
end;

procedure Click(Form: TComponent; const Name: string);
begin
  UserClicks(Control(Form, Name) as TControl);
end;

{ A GUID as text, with or without braces, in one spelling. }
function SameKey(const A, B: string): Boolean;

  function Plain(const S: string): string;
  begin
    Result := UpperCase(S);
    if (Length(Result) = 38) and (Result[1] = '{') and (Result[38] = '}') then
      Result := Copy(Result, 2, 36);
  end;

begin
  Result := Plain(A) = Plain(B);
end;

{ Whether the field holds the value a second connection read as KeyText: numbers and dates by
  value, since the field's own text follows the user's locale. }
function Holds(Field: TField; const KeyText: string): Boolean;
var
  Invariant: TFormatSettings;
begin
  Invariant := DefaultFormatSettings;
  Invariant.DecimalSeparator := '.';
  Invariant.ThousandSeparator := #0;
  case Field.DataType of
    ftFloat, ftCurrency, ftBCD, ftFMTBcd:
      Result := Field.AsFloat = StrToFloat(KeyText, Invariant);
    ftDate, ftTime, ftDateTime, ftTimeStamp:
      Result := Abs(Field.AsDateTime - IsoDate(KeyText)) < 1 / (24 * 60 * 60 * 1000);
  else
    Result := SameKey(Field.AsString, KeyText);
  end;
end;

procedure SelectRow(Query: TDataSet; const KeyFields: array of string; const KeyText: string);
var
  Values: TStringList;
  I: Integer;
  Found: Boolean;
begin
  Values := TStringList.Create;
  try
    Values.Delimiter := #31;
    Values.StrictDelimiter := True;
    Values.QuoteChar := #0;
    Values.DelimitedText := KeyText;
    if Values.Count <> Length(KeyFields) then
      raise ERoundTripFailure.CreateFmt('%d key values for %d key fields', [Values.Count, Length(KeyFields)]);
    Query.First;
    while not Query.EOF do
    begin
      Found := True;
      for I := 0 to High(KeyFields) do
        Found := Found and Holds(Query.FieldByName(KeyFields[I]), Values[I]);
      if Found then
        Exit;
      Query.Next;
    end;
    raise ERoundTripFailure.CreateFmt('the query form does not show the row of %s %s',
      [KeyFields[0], StringReplace(KeyText, #31, ', ', [rfReplaceAll])]);
  finally
    Values.Free;
  end;
end;

procedure SelectRowNumber(Query: TDataSet; const Number: string);
begin
  Query.First;
  if Query.MoveBy(StrToInt(Number) - 1) <> StrToInt(Number) - 1 then
    raise ERoundTripFailure.CreateFmt('the query form shows no row %s', [Number]);
end;

procedure ExpectMessages(const Expected: array of string);
var
  Wanted: string;
  I: Integer;
begin
  Wanted := '';
  for I := 0 to High(Expected) do
    Wanted := Wanted + Expected[I] + LineEnding;
  if ShownMessages.ShownMessages.Text <> Wanted then
    raise ERoundTripFailure.CreateFmt('messages shown: [%s], expected: [%s]',
      [Trim(ShownMessages.ShownMessages.Text), Trim(Wanted)]);
  ShownMessages.ShownMessages.Clear;
end;

constructor TFormUser.Create;
begin
  inherited Create;
  FPlan := TStringList.Create;
  Forms.ModalScript := Play;
end;

destructor TFormUser.Destroy;
begin
  Forms.ModalScript := nil;
  FPlan.Free;
  inherited Destroy;
end;

procedure TFormUser.Expect(const Button: string; const Plan: array of string);
var
  I: Integer;
begin
  FButton := Button;
  FPlan.Clear;
  for I := 0 to High(Plan) do
    FPlan.Add(Plan[I]);
  FShown := 0;
end;

procedure TFormUser.Play(Form: TCustomForm);
var
  I: Integer;
begin
  Inc(FShown);
  if FButton = '' then
    raise ERoundTripFailure.CreateFmt('%s was shown unexpectedly', [Form.Name]);
  for I := 0 to FPlan.Count - 1 do
    TypeInto(Form, FPlan.Names[I], FPlan.ValueFromIndex[I]);
  Click(Form, FButton);
  FButton := '';
end;

procedure ExpectOneMessage;
begin
  if ShownMessages.ShownMessages.Count <> 1 then
    raise ERoundTripFailure.CreateFmt('messages shown: [%s], expected one',
      [Trim(ShownMessages.ShownMessages.Text)]);
  ShownMessages.ShownMessages.Clear;
end;

procedure ExpectMessageContaining(const Text: string);
begin
  if (ShownMessages.ShownMessages.Count <> 1) or (Pos(Text, ShownMessages.ShownMessages[0]) = 0) then
    raise ERoundTripFailure.CreateFmt('messages shown: [%s], expected one naming %s',
      [Trim(ShownMessages.ShownMessages.Text), Text]);
  ShownMessages.ShownMessages.Clear;
end;

procedure RunTable(Trip: TProcedure);
begin
  ShownMessages.ShownMessages.Clear;
  try
    Trip;
    WriteLn('result ok');
  except
    on E: Exception do
      WriteLn('result FAIL ', StringReplace(Trim(E.Message), LineEnding, ' ', [rfReplaceAll]));
  end;
  Flush(Output);
end;

end.
