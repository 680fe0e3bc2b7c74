{ Runs the generated demo application's customer query form against the fixture server: the data
  module and the form stream their .dfm files; the user queries by name and then without a
  condition, deletes the row of "Bob" after confirming, keeps a row whose deletion is not confirmed,
  and fails to delete a row deleted meanwhile, as under ADO. Prints what the form's query holds
  after each step, as lines of text for the test to compare. Its argument is the server's port. }
program QueryCustomers;

uses
  SysUtils, Classes, DB, Forms, Windows, ADODB, ShownMessages, UserInput, DMUnit, UnitQueryCustomers;

procedure PrintRows(const Step: string);
var
  Query: TADOQuery;
  I: Integer;
  Line: string;
begin
  Query := FormQueryCustomers.AdoQuery1;
  WriteLn(Step, ': ', Query.RecordCount, ' rows');
  Query.First;
  while not Query.Eof do
  begin
    Line := '';
    for I := 0 to Query.Fields.Count - 1 do
      Line := Line + ' ' + Query.Fields[I].FieldName + '=' + Query.Fields[I].AsString;
    WriteLn(UTF8Encode(UnicodeString(Line)));
    Query.Next;
  end;
end;

procedure PrintMessages;
var
  I: Integer;
begin
  for I := 0 to ShownMessages.ShownMessages.Count - 1 do
    WriteLn('shown: ', UTF8Encode(UnicodeString(ShownMessages.ShownMessages[I])));
  ShownMessages.ShownMessages.Clear;
end;

var
  Elsewhere: TADOQuery;

begin
  Application.Initialize;
  Application.CreateForm(TDataModule1, DataModule1);
  DataModule1.con1.ConnectionString := 'Provider=SQLOLEDB.1;Persist Security Info=False;User ID=sa;' +
    'Password=pw;Data Source=127.0.0.1,' + ParamStr(1) + ';Initial Catalog=demo;';
  Application.CreateForm(TFormQueryCustomers, FormQueryCustomers);
  FormQueryCustomers.Show;

  UserTypes(FormQueryCustomers.lbledtName, 'Bob');
  UserClicks(FormQueryCustomers.BtnQuery);
  PrintRows('by name');
  PrintMessages;

  UserTypes(FormQueryCustomers.lbledtName, '');
  UserClicks(FormQueryCustomers.BtnQuery);
  PrintRows('all');

  FormQueryCustomers.AdoQuery1.Locate('Name', 'Bob', []);
  MessageBoxAnswer := IDOK;
  UserClicks(FormQueryCustomers.Btndelete);
  PrintMessages;
  PrintRows('deleted');

  UserClicks(FormQueryCustomers.BtnQuery);
  PrintRows('queried again');

  MessageBoxAnswer := IDCANCEL;
  UserClicks(FormQueryCustomers.Btndelete);
  PrintMessages;
  PrintRows('not confirmed');

  Elsewhere := TADOQuery.Create(nil);
  Elsewhere.Connection := DataModule1.con1;
  Elsewhere.SQL.Text := 'Delete From Customers Where CustomerID=1';
  WriteLn('deleted elsewhere: ', Elsewhere.ExecSQL);
  Elsewhere.Free;
  MessageBoxAnswer := IDOK;
  UserClicks(FormQueryCustomers.Btndelete);
  PrintMessages;
  PrintRows('stale');
  UserClicks(FormQueryCustomers.BtnQuery);
  PrintRows('queried at last');
end.
