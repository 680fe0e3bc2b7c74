{ Compile-only stand-in for the ADO components the generated logic units use: the same names and
  signatures, no database behind them. LiveObjects counts the connections and queries not yet
  freed, so that a test program can tell whether their owners free them. With RecordSql set, a
  query that is opened or executed writes its SQL text to standard output, ended by #0. }
unit ADODB;

interface

uses Classes, DB;

type
  TADOConnection = class(TComponent)
  private
    FConnected: Boolean;
    FLoginPrompt: Boolean;
    FKeepConnection: Boolean;
    FConnectionString: WideString;
  public
    constructor Create(AOwner: TComponent); override;
    destructor Destroy; override;
    property Connected: Boolean read FConnected write FConnected;
    property LoginPrompt: Boolean read FLoginPrompt write FLoginPrompt;
    property KeepConnection: Boolean read FKeepConnection write FKeepConnection;
    property ConnectionString: WideString read FConnectionString write FConnectionString;
  end;

  TADOQuery = class(TComponent)
  private
    FConnection: TADOConnection;
    FSQL: TStrings;
    FFields: TFields;
  public
    constructor Create(AOwner: TComponent); override;
    destructor Destroy; override;
    procedure Open;
    procedure Close;
    procedure Delete;
    function ExecSQL: Integer;
    function RecordCount: Integer;
    function FieldByName(const FieldName: string): TField;
    property Fields: TFields read FFields;
    property Connection: TADOConnection read FConnection write FConnection;
    property SQL: TStrings read FSQL;
  end;

var
  LiveObjects: Integer = 0;
  RecordSql: Boolean = False;

implementation

constructor TADOConnection.Create(AOwner: TComponent);
begin
  inherited Create(AOwner);
  Inc(LiveObjects);
end;

destructor TADOConnection.Destroy;
begin
  Dec(LiveObjects);
  inherited Destroy;
end;

constructor TADOQuery.Create(AOwner: TComponent);
begin
  inherited Create(AOwner);
  FSQL := TStringList.Create;
  Inc(LiveObjects);
end;

destructor TADOQuery.Destroy;
begin
  FSQL.Free;
  Dec(LiveObjects);
  inherited Destroy;
end;

procedure TADOQuery.Open;
begin
  if RecordSql then
    Write(FSQL.Text, #0);
end;

procedure TADOQuery.Close;
begin
end;

procedure TADOQuery.Delete;
begin
end;

function TADOQuery.ExecSQL: Integer;
begin
  if RecordSql then
    Write(FSQL.Text, #0);
  Result := 0;
end;

function TADOQuery.RecordCount: Integer;
begin
  Result := 0;
end;

function TADOQuery.FieldByName(const FieldName: string): TField;
begin
  Result := nil;
end;

end.
