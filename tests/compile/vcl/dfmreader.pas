{ Reads a form's or data module's .dfm into it when it is created, as Delphi reads the form
  resource it linked in: the .dfm whose first line names the instance's class, among the .dfm
  files of the folder VORLAN_DFM_DIR (code page 936 text, as the generator writes them). A class,
  property, event handler or component reference the .dfm names and the program lacks fails the
  creation with an EReadError. }
unit DfmReader;

interface

uses Classes;

{ An init component handler (Classes.RegisterInitComponentHandler). }
function ReadDfm(Instance: TComponent; RootAncestor: TClass): Boolean;

implementation

uses SysUtils;

const
  DfmCodePage = 936;

type
  TMethodCheck = class
    Root: TComponent;
    procedure FindMethod(Reader: TReader; const MethodName: string; var Address: CodePointer;
      var Error: Boolean);
  end;

procedure TMethodCheck.FindMethod(Reader: TReader; const MethodName: string; var Address: CodePointer;
  var Error: Boolean);
begin
  if Error then
    raise EReadError.CreateFmt('%s has no published method %s', [Root.ClassName, MethodName]);
end;

{ The class a .dfm's first line names: "object Name: TClass" or "inherited Name: TClass". }
function DfmClassName(const FirstLine: string): string;
var
  Colon: Integer;
begin
  Colon := Pos(':', FirstLine);
  if Colon = 0 then
    Result := ''
  else
    Result := Trim(Copy(FirstLine, Colon + 1, MaxInt));
end;

function FindDfm(const Folder, ClassName: string): string;
var
  Found: TSearchRec;
  Lines: TextFile;
  FirstLine: string;
begin
  Result := '';
  if FindFirst(IncludeTrailingPathDelimiter(Folder) + '*', faAnyFile, Found) <> 0 then
    Exit;
  try
    repeat
      if not SameText(ExtractFileExt(Found.Name), '.dfm') then
        Continue;
      AssignFile(Lines, IncludeTrailingPathDelimiter(Folder) + Found.Name);
      Reset(Lines);
      try
        ReadLn(Lines, FirstLine);
      finally
        CloseFile(Lines);
      end;
      if SameText(DfmClassName(FirstLine), ClassName) then
      begin
        if Result <> '' then
          raise EReadError.CreateFmt('Two .dfm files in %s are for %s', [Folder, ClassName]);
        Result := IncludeTrailingPathDelimiter(Folder) + Found.Name;
      end;
    until FindNext(Found) <> 0;
  finally
    FindClose(Found);
  end;
end;

{ The .dfm text in the program's string code page. }
function DfmText(const FileName: string): TStringStream;
var
  Bytes: TBytesStream;
  Raw: RawByteString;
begin
  Bytes := TBytesStream.Create;
  try
    Bytes.LoadFromFile(FileName);
    SetLength(Raw, Bytes.Size);
    if Bytes.Size > 0 then
      Move(Bytes.Bytes[0], Raw[1], Bytes.Size);
  finally
    Bytes.Free;
  end;
  SetCodePage(Raw, DfmCodePage, False);
  Result := TStringStream.Create(string(UnicodeString(Raw)));
end;

procedure CheckReferences(Instance: TComponent);
var
  Names: TStringList;
begin
  Names := TStringList.Create;
  try
    GetFixupReferenceNames(Instance, Names);
    if Names.Count > 0 then
      raise EReadError.CreateFmt('%s refers to components that do not exist: %s',
        [Instance.ClassName, Names.CommaText]);
  finally
    Names.Free;
  end;
end;

function ReadDfm(Instance: TComponent; RootAncestor: TClass): Boolean;
var
  Folder, FileName: string;
  Text: TStringStream;
  Binary: TMemoryStream;
  Reader: TReader;
  Check: TMethodCheck;
begin
  Folder := GetEnvironmentVariable('VORLAN_DFM_DIR');
  if Folder = '' then
    raise EReadError.CreateFmt('Cannot create %s: VORLAN_DFM_DIR names no folder of .dfm files',
      [Instance.ClassName]);
  FileName := FindDfm(Folder, Instance.ClassName);
  if FileName = '' then
    raise EReadError.CreateFmt('No .dfm in %s is for %s', [Folder, Instance.ClassName]);
  Binary := TMemoryStream.Create;
  Check := TMethodCheck.Create;
  try
    Text := DfmText(FileName);
    try
      ObjectTextToBinary(Text, Binary);
    finally
      Text.Free;
    end;
    Binary.Position := 0;
    Check.Root := Instance;
    Reader := TReader.Create(Binary, 4096);
    try
      Reader.OnFindMethod := Check.FindMethod;
      try
        Reader.ReadRootComponent(Instance);
      except
        on E: Exception do
          raise EReadError.CreateFmt('%s: %s', [ExtractFileName(FileName), E.Message]);
      end;
    finally
      Reader.Free;
    end;
    CheckReferences(Instance);
  finally
    Check.Free;
    Binary.Free;
  end;
  Result := True;
end;

end.
