{ Stand-in for the Delphi unit DBGrids: a grid showing the data set of a data source from Free
  Pascal's DB unit, with the columns and title font a .dfm sets. }
unit DBGrids;

interface

uses Classes, DB, Graphics, Grids;

type
  TColumn = class;

  TColumnTitle = class(TPersistent)
  private
    FColumn: TColumn;
    FAlignment: TAlignment;
    FCaption: string;
  protected
    function GetOwner: TPersistent; override;
  public
    constructor Create(Column: TColumn);
  published
    property Alignment: TAlignment read FAlignment write FAlignment default taLeftJustify;
    property Caption: string read FCaption write FCaption;
  end;

  TColumn = class(TCollectionItem)
  private
    FExpanded: Boolean;
    FFieldName: string;
    FTitle: TColumnTitle;
    FVisible: Boolean;
    FWidth: Integer;
    procedure SetTitle(Value: TColumnTitle);
  public
    constructor Create(Collection: TCollection); override;
    destructor Destroy; override;
  published
    property Expanded: Boolean read FExpanded write FExpanded default True;
    property FieldName: string read FFieldName write FFieldName;
    property Title: TColumnTitle read FTitle write SetTitle;
    property Visible: Boolean read FVisible write FVisible default True;
    property Width: Integer read FWidth write FWidth;
  end;

  TCustomDBGrid = class;

  TDBGridColumns = class(TCollection)
  private
    FGrid: TCustomDBGrid;
    function GetColumn(Index: Integer): TColumn;
  protected
    function GetOwner: TPersistent; override;
  public
    constructor Create(Grid: TCustomDBGrid; ColumnClass: TCollectionItemClass);
    function Add: TColumn;
    property Items[Index: Integer]: TColumn read GetColumn; default;
  end;

  TCustomDBGrid = class(TCustomGrid)
  private
    FColumns: TDBGridColumns;
    FDataSource: TDataSource;
    FTitleFont: TFont;
    procedure SetColumns(Value: TDBGridColumns);
    procedure SetTitleFont(Value: TFont);
  protected
    property Columns: TDBGridColumns read FColumns write SetColumns;
    property DataSource: TDataSource read FDataSource write FDataSource;
    property TitleFont: TFont read FTitleFont write SetTitleFont;
  public
    constructor Create(AOwner: TComponent); override;
    destructor Destroy; override;
  end;

  TDBGrid = class(TCustomDBGrid)
  published
    property Align;
    property Columns;
    property DataSource;
    property Enabled;
    property Font;
    property TabOrder;
    property TitleFont;
    property Visible;
    property OnClick;
  end;

implementation

constructor TColumnTitle.Create(Column: TColumn);
begin
  inherited Create;
  FColumn := Column;
end;

function TColumnTitle.GetOwner: TPersistent;
begin
  Result := FColumn;
end;

constructor TColumn.Create(Collection: TCollection);
begin
  inherited Create(Collection);
  FTitle := TColumnTitle.Create(Self);
  FExpanded := True;
  FVisible := True;
end;

destructor TColumn.Destroy;
begin
  FTitle.Free;
  inherited Destroy;
end;

procedure TColumn.SetTitle(Value: TColumnTitle);
begin
  FTitle.FAlignment := Value.FAlignment;
  FTitle.FCaption := Value.FCaption;
end;

constructor TDBGridColumns.Create(Grid: TCustomDBGrid; ColumnClass: TCollectionItemClass);
begin
  inherited Create(ColumnClass);
  FGrid := Grid;
end;

function TDBGridColumns.GetColumn(Index: Integer): TColumn;
begin
  Result := TColumn(inherited Items[Index]);
end;

function TDBGridColumns.GetOwner: TPersistent;
begin
  Result := FGrid;
end;

function TDBGridColumns.Add: TColumn;
begin
  Result := TColumn(inherited Add);
end;

constructor TCustomDBGrid.Create(AOwner: TComponent);
begin
  inherited Create(AOwner);
  FColumns := TDBGridColumns.Create(Self, TColumn);
  FTitleFont := TFont.Create;
end;

destructor TCustomDBGrid.Destroy;
begin
  FTitleFont.Free;
  FColumns.Free;
  inherited Destroy;
end;

procedure TCustomDBGrid.SetColumns(Value: TDBGridColumns);
begin
  FColumns.Assign(Value);
end;

procedure TCustomDBGrid.SetTitleFont(Value: TFont);
begin
  FTitleFont.Assign(Value);
end;

end.
