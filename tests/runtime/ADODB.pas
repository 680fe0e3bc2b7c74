{ The ADO components the generated units and forms use, running over SQLdb's ODBC connection:
  TADOConnection takes an OLE DB connection string and connects through the ODBC driver named by
  VORLAN_ODBC_DRIVER (FreeTDS when unset); TADOQuery is a data set that sends its SQL text as it
  is, in one batch as ADO does (no parameters parsed, no prepared statement, no key or index
  lookups), and fetches every row when opened; datetimeoffset and sql_variant columns are read as
  text, as the SQLOLEDB provider gives them. Each statement commits on its own, as under ADO.
  Delete removes the current row's base-table row with a DELETE that names every comparable
  column's value, as ADO does without a key. }
unit ADODB;

interface

uses Classes, SysUtils, DB, sqldb, odbcconn;

type
  TCursorType = (ctUnspecified, ctOpenForwardOnly, ctKeyset, ctDynamic, ctStatic);

  TParameter = class(TCollectionItem)
  private
    FName: WideString;
    FValue: Variant;
  published
    property Name: WideString read FName write FName;
    property Value: Variant read FValue write FValue;
  end;

  TParameters = class(TOwnedCollection)
  private
    function GetItem(Index: Integer): TParameter;
  public
    property Items[Index: Integer]: TParameter read GetItem; default;
  end;

  TADOConnection = class(TODBCConnection)
  private
    FConnectionString: WideString;
    FKeepConnection: Boolean;
    FProvider: WideString;
    FStatements: TSQLTransaction;
    procedure UseConnectionString;
  protected
    procedure DoInternalConnect; override;
    procedure Execute(cursor: TSQLCursor; ATransaction: TSQLTransaction; AParams: TParams); override;
    procedure AddFieldDefs(cursor: TSQLCursor; FieldDefs: TFieldDefs); override;
    function StartDBTransaction(trans: TSQLHandle; AParams: string): Boolean; override;
    function Commit(trans: TSQLHandle): Boolean; override;
    function Rollback(trans: TSQLHandle): Boolean; override;
  public
    constructor Create(AOwner: TComponent); override;
    destructor Destroy; override;
  published
    property ConnectionString: WideString read FConnectionString write FConnectionString;
    property KeepConnection: Boolean read FKeepConnection write FKeepConnection default True;
    property LoginPrompt default True;
    property Provider: WideString read FProvider write FProvider;
  end;

  { A long binary value (varbinary(max), image, a CLR type's bytes) whose Value is a byte array, as
    ADO gives it, where SQLdb gives text. }
  TADOBlobField = class(TBlobField)
  protected
    function GetAsVariant: Variant; override;
  end;

  TADOQuery = class(TSQLQuery)
  private
    FCursorType: TCursorType;
    FParameters: TParameters;
    FRemovingRow: Boolean;
    function GetConnection: TADOConnection;
    procedure SetConnection(Value: TADOConnection);
    procedure SetParameters(Value: TParameters);
    function BaseTable: string;
    function CurrentRowCondition: string;
    function Run(const Statement: string): Integer;
  protected
    function GetCanModify: Boolean; override;
    function GetFieldClass(FieldType: TFieldType): TFieldClass; override;
  public
    constructor Create(AOwner: TComponent); override;
    destructor Destroy; override;
    procedure Delete; reintroduce;
    function ExecSQL: Integer; reintroduce;
  published
    property Connection: TADOConnection read GetConnection write SetConnection;
    property CursorType: TCursorType read FCursorType write FCursorType default ctKeyset;
    property Parameters: TParameters read FParameters write SetParameters;
  end;

  EADOError = class(EDatabaseError);

implementation

uses StrUtils, Variants, odbcsqldyn;

type
  { Reaches the statement handle and text SQLdb keeps for a statement. }
  TStatement = class(TODBCCursor);

var
  { The connections not yet freed: closed when the program ends, before SQLdb frees the ODBC
    environment they use (the application frees its data modules only after that). }
  LiveConnections: TList;

function TParameters.GetItem(Index: Integer): TParameter;
begin
  Result := TParameter(inherited Items[Index]);
end;

{ TADOConnection }

constructor TADOConnection.Create(AOwner: TComponent);
begin
  inherited Create(AOwner);
  LoginPrompt := True;
  FKeepConnection := True;
  FStatements := TSQLTransaction.Create(Self);
  FStatements.SetSubComponent(True);
  FStatements.DataBase := Self;
  Transaction := FStatements;
  LiveConnections.Add(Self);
end;

destructor TADOConnection.Destroy;
begin
  if LiveConnections <> nil then
    LiveConnections.Remove(Self);
  inherited Destroy;
end;

{ An OLE DB value may be quoted with " or '. }
function Unquoted(const Value: string): string;
begin
  Result := Trim(Value);
  if (Length(Result) >= 2) and (Result[1] in ['"', '''']) and (Result[Length(Result)] = Result[1]) then
    Result := Copy(Result, 2, Length(Result) - 2);
end;

{ Data Source=host[,port] (or host\instance, which names no port: the default one), Initial
  Catalog, User ID and Password become the ODBC driver's Server, Port, Database, UID and PWD;
  Provider, Integrated Security and Persist Security Info concern OLE DB only. }
procedure TADOConnection.UseConnectionString;
var
  Pairs: TStringList;
  I, Comma: Integer;
  Key, Value, Host, Port, Catalog: string;
begin
  Host := '';
  Port := '1433';
  Catalog := '';
  UserName := '';
  Password := '';
  Pairs := TStringList.Create;
  try
    Pairs.Delimiter := ';';
    Pairs.StrictDelimiter := True;
    Pairs.DelimitedText := string(FConnectionString);
    for I := 0 to Pairs.Count - 1 do
    begin
      Key := Trim(Pairs.Names[I]);
      Value := Unquoted(Pairs.ValueFromIndex[I]);
      if SameText(Key, 'Data Source') or SameText(Key, 'Server') or SameText(Key, 'Address') then
      begin
        Comma := Pos(',', Value);
        if Comma > 0 then
        begin
          Port := Trim(Copy(Value, Comma + 1, MaxInt));
          Value := Copy(Value, 1, Comma - 1);
        end;
        if Pos('\', Value) > 0 then
          Value := Copy(Value, 1, Pos('\', Value) - 1);
        if SameText(Value, '(local)') or (Value = '.') then
          Value := '127.0.0.1';
        Host := Trim(Value);
      end
      else if SameText(Key, 'Initial Catalog') or SameText(Key, 'Database') then
        Catalog := Value
      else if SameText(Key, 'User ID') or SameText(Key, 'UID') then
        UserName := Value
      else if SameText(Key, 'Password') or SameText(Key, 'PWD') then
        Password := Value;
    end;
  finally
    Pairs.Free;
  end;
  Driver := GetEnvironmentVariable('VORLAN_ODBC_DRIVER');
  if Driver = '' then
    Driver := 'FreeTDS';
  Params.Clear;
  Params.Add('Server=' + Host);
  Params.Add('Port=' + Port);
  if Catalog <> '' then
    Params.Add('Database=' + Catalog);
  Params.Add('TDS_Version=7.4');
  Params.Add('ClientCharset=UTF-8');
  CharSet := 'UTF-8';
end;

procedure TADOConnection.DoInternalConnect;
begin
  UseConnectionString;
  inherited DoInternalConnect;
end;

function Succeeded(Outcome: SQLRETURN): Boolean;
begin
  Result := (Outcome = SQL_SUCCESS) or (Outcome = SQL_SUCCESS_WITH_INFO);
end;

{ A driver's message without the "[FreeTDS][SQL Server]" it starts with: ADO shows the server's
  text alone. }
function ServerText(const Message: string): string;
begin
  Result := Message;
  while (Result <> '') and (Result[1] = '[') and (Pos(']', Result) > 0) do
    System.Delete(Result, 1, Pos(']', Result));
end;

{ The diagnostic records of a failed call, as one message. }
function StatementError(Statement: SQLHSTMT): EODBCException;
var
  Text: string;
  State: array[0..5] of WideChar;
  Message: array[0..1023] of WideChar;
  Native: SQLINTEGER;
  Length: SQLSMALLINT;
  Rec: SQLSMALLINT;
begin
  Text := '';
  Rec := 1;
  while Succeeded(SQLGetDiagRecW(SQL_HANDLE_STMT, Statement, Rec, @State[0], Native, @Message[0],
    High(Message), Length)) do
  begin
    if Text <> '' then
      Text := Text + LineEnding;
    Text := Text + ServerText(string(UnicodeString(PWideChar(@Message[0]))));
    Inc(Rec);
  end;
  if Text = '' then
    Text := 'The statement failed and the driver said nothing';
  Result := EODBCException.Create(Text);
end;

{ SQLdb prepares each statement, which the driver sends as a remote call (sp_prepexec); ADO sends
  a text without parameters as a batch. The statement SQLdb prepared runs as a batch here. }
procedure TADOConnection.Execute(cursor: TSQLCursor; ATransaction: TSQLTransaction; AParams: TParams);
var
  Statement: TStatement;
  Text: UnicodeString;
  Outcome: SQLRETURN;
  Columns: SQLSMALLINT;
begin
  Statement := TStatement(cursor);
  { SQL.Text splits its text at every CR, LF and CR LF and joins the lines with LF, here as in Delphi
    but for the LF, which is CR LF on Windows: a lone CR or LF of the text reaches the server as CR LF. }
  Text := UnicodeString(StringReplace(Statement.FQuery, #10, #13#10, [rfReplaceAll]));
  Outcome := SQLExecDirectW(Statement.FSTMTHandle, PWideChar(Text), System.Length(Text));
  if (Outcome <> SQL_NO_DATA) and not Succeeded(Outcome) then
    raise StatementError(Statement.FSTMTHandle);
  Statement.FSelectable := Succeeded(SQLNumResultCols(Statement.FSTMTHandle, Columns)) and (Columns > 0);
end;

const
  { The driver's types of SQL Server's sql_variant and datetimeoffset, which SQLdb does not read. }
  SQL_SS_VARIANT_TYPE = -150;
  SQL_SS_TIMESTAMPOFFSET = -155;

var
  { The driver's SQLDescribeCol, while DescribeColumnAsText stands in for it. }
  DriverDescribeCol: TSQLDescribeCol;

{ SQLDescribeCol as the driver answers it, but a datetimeoffset or sql_variant column described as
  Unicode text, which the driver converts them to: the SQLOLEDB provider, which predates
  datetimeoffset, gives it to ADO as text too. }
function DescribeColumnAsText(StatementHandle: SQLHSTMT; ColumnNumber: SQLUSMALLINT; ColumnName: PSQLCHAR;
  BufferLength: SQLSMALLINT; var NameLength: SQLSMALLINT; var DataType: SQLSMALLINT; var ColumnSize: SQLULEN;
  var DecimalDigits: SQLSMALLINT; var Nullable: SQLSMALLINT): SQLRETURN;
  {$ifdef windows}stdcall{$else}cdecl{$endif};
begin
  Result := DriverDescribeCol(StatementHandle, ColumnNumber, ColumnName, BufferLength, NameLength, DataType,
    ColumnSize, DecimalDigits, Nullable);
  if Succeeded(Result) and ((DataType = SQL_SS_TIMESTAMPOFFSET) or (DataType = SQL_SS_VARIANT_TYPE)) then
  begin
    DataType := SQL_WVARCHAR;
    if (ColumnSize = 0) or (ColumnSize > 8000) then
      ColumnSize := 8000;
    DecimalDigits := 0;
  end;
end;

{ The driver describes varchar(max), nvarchar(max) and varbinary(max) as text of no length,
  which SQLdb would read as empty: they are long values, as ADO reads them. }
procedure TADOConnection.AddFieldDefs(cursor: TSQLCursor; FieldDefs: TFieldDefs);
var
  I: Integer;
  Def: TFieldDef;
begin
  DriverDescribeCol := SQLDescribeCol;
  SQLDescribeCol := @DescribeColumnAsText;
  try
    inherited AddFieldDefs(cursor, FieldDefs);
  finally
    SQLDescribeCol := DriverDescribeCol;
  end;
  for I := 0 to FieldDefs.Count - 1 do
  begin
    Def := FieldDefs[I];
    if Def.Size <> 0 then
      Continue;
    case Def.DataType of
      ftString: Def.DataType := ftMemo;
      ftWideString: Def.DataType := ftWideMemo;
      ftVarBytes: Def.DataType := ftBlob;
    end;
  end;
end;

{ Every statement commits on its own: the driver's autocommit, never switched off, and no
  transaction to end. }
function TADOConnection.StartDBTransaction(trans: TSQLHandle; AParams: string): Boolean;
begin
  Result := True;
end;

function TADOConnection.Commit(trans: TSQLHandle): Boolean;
begin
  Result := True;
end;

function TADOConnection.Rollback(trans: TSQLHandle): Boolean;
begin
  Result := True;
end;

{ TADOBlobField }

function TADOBlobField.GetAsVariant: Variant;
var
  Bytes: TBytes;
  Data: Pointer;
begin
  if IsNull then
    Exit(Null);
  Bytes := AsBytes;
  Result := VarArrayCreate([0, High(Bytes)], varByte);
  if Length(Bytes) = 0 then
    Exit;
  Data := VarArrayLock(Result);
  try
    Move(Bytes[0], Data^, Length(Bytes));
  finally
    VarArrayUnlock(Result);
  end;
end;

{ TADOQuery }

constructor TADOQuery.Create(AOwner: TComponent);
begin
  inherited Create(AOwner);
  FParameters := TParameters.Create(Self, TParameter);
  FCursorType := ctKeyset;
  ParamCheck := False;
  ParseSQL := False;
  UsePrimaryKeyAsKey := False;
  PacketRecords := -1;
end;

destructor TADOQuery.Destroy;
begin
  FParameters.Free;
  inherited Destroy;
end;

function TADOQuery.GetConnection: TADOConnection;
begin
  Result := TADOConnection(DataBase);
end;

procedure TADOQuery.SetConnection(Value: TADOConnection);
begin
  DataBase := Value;
  if Value <> nil then
    Transaction := Value.Transaction;
end;

procedure TADOQuery.SetParameters(Value: TParameters);
begin
  FParameters.Assign(Value);
end;

function TADOQuery.ExecSQL: Integer;
begin
  inherited ExecSQL;
  Result := RowsAffected;
end;

function TADOQuery.Run(const Statement: string): Integer;
var
  Query: TSQLQuery;
begin
  Query := TSQLQuery.Create(nil);
  try
    Query.ParamCheck := False;
    Query.ParseSQL := False;
    Query.DataBase := DataBase;
    Query.Transaction := Transaction;
    Query.SQL.Text := Statement;
    Query.ExecSQL;
    Result := Query.RowsAffected;
  finally
    Query.Free;
  end;
end;

{ The table after the first FROM of the SELECT: a name, maybe bracketed, maybe with its schema. }
function TADOQuery.BaseTable: string;
var
  Text: string;
  At, Start: Integer;
  InBracket: Boolean;
begin
  Text := SQL.Text;
  At := 1;
  repeat
    At := PosEx('FROM', UpperCase(Text), At);
    if At = 0 then
      raise EADOError.Create('Cannot tell the table of the query to delete from');
    Inc(At, 4);
  until ((At - 5 < 1) or (Text[At - 5] <= ' ')) and (At <= Length(Text)) and (Text[At] <= ' ');
  while (At <= Length(Text)) and (Text[At] <= ' ') do
    Inc(At);
  Start := At;
  InBracket := False;
  while (At <= Length(Text)) and (InBracket or not (Text[At] in [#0..' ', ',', ';', '('])) do
  begin
    if Text[At] = '[' then
      InBracket := True
    else if Text[At] = ']' then
      InBracket := False;
    Inc(At);
  end;
  Result := Copy(Text, Start, At - Start);
end;

function Quoted(const Value: string): string;
begin
  Result := 'N''' + StringReplace(Value, '''', '''''', [rfReplaceAll]) + '''';
end;

function BracketedName(const Name: string): string;
begin
  Result := '[' + StringReplace(Name, ']', ']]', [rfReplaceAll]) + ']';
end;

{ The current row as a condition on every column SQL Server can compare with =; text, ntext,
  image and other long values cannot be. }
function TADOQuery.CurrentRowCondition: string;
var
  I: Integer;
  Field: TField;
  Literal: string;
  Bytes: TBytes;
  Formats: TFormatSettings;
  B: Integer;
begin
  Formats := DefaultFormatSettings;
  Formats.DecimalSeparator := '.';
  Result := '';
  for I := 0 to Fields.Count - 1 do
  begin
    Field := Fields[I];
    if Field.IsBlob then
      Continue;
    if Field.IsNull then
      Literal := ' IS NULL'
    else
    begin
      case Field.DataType of
        ftString, ftFixedChar, ftWideString, ftFixedWideChar:
          Literal := Quoted(Field.AsString);
        ftGuid:
          Literal := '''' + StringReplace(StringReplace(Field.AsString, '{', '', []), '}', '', []) + '''';
        ftBoolean:
          Literal := IfThen(Field.AsBoolean, '1', '0');
        ftSmallint, ftInteger, ftWord, ftLargeint, ftAutoInc:
          Literal := Field.AsString;
        ftFloat, ftCurrency, ftBCD, ftFmtBCD:
          Literal := FloatToStr(Field.AsFloat, Formats);
        ftDate:
          Literal := '''' + FormatDateTime('yyyymmdd', Field.AsDateTime) + '''';
        ftTime:
          Literal := '''' + FormatDateTime('hh:nn:ss.zzz', Field.AsDateTime) + '''';
        ftDateTime, ftTimeStamp:
          Literal := '''' + FormatDateTime('yyyymmdd hh:nn:ss.zzz', Field.AsDateTime) + '''';
        ftBytes, ftVarBytes:
          begin
            Bytes := Field.AsBytes;
            Literal := '0x';
            for B := 0 to High(Bytes) do
              Literal := Literal + IntToHex(Bytes[B], 2);
          end;
      else
        Continue;
      end;
      Literal := '=' + Literal;
    end;
    if Result <> '' then
      Result := Result + ' AND ';
    Result := Result + BracketedName(Field.FieldName) + Literal;
  end;
end;

procedure TADOQuery.Delete;
var
  Affected: Integer;
begin
  CheckActive;
  if IsEmpty then
    DatabaseError('Cannot delete from an empty data set', Self);
  Affected := Run('DELETE FROM ' + BaseTable + ' WHERE ' + CurrentRowCondition);
  if Affected = 0 then
    raise EADOError.Create(
      'Row cannot be located for updating. Some values may have been changed since it was last read.');
  if Affected > 1 then
    raise EADOError.Create(
      'Key column information is insufficient or incorrect. Too many rows were affected by update.');
  FRemovingRow := True;
  try
    inherited Delete;
  finally
    FRemovingRow := False;
  end;
end;

function TADOQuery.GetFieldClass(FieldType: TFieldType): TFieldClass;
begin
  if FieldType = ftBlob then
    Result := TADOBlobField
  else
    Result := inherited GetFieldClass(FieldType);
end;

{ The data set is changed only to drop the row Delete removed from the table; the change stays
  in the data set, never applied through SQLdb. }
function TADOQuery.GetCanModify: Boolean;
begin
  Result := FRemovingRow;
end;

procedure CloseConnections;
var
  I: Integer;
begin
  for I := 0 to LiveConnections.Count - 1 do
    TADOConnection(LiveConnections[I]).Connected := False;
end;

initialization
  LiveConnections := TList.Create;

finalization
  CloseConnections;
  FreeAndNil(LiveConnections);

end.
