{ Compile-only stand-in for the Delphi unit DBGrids: a grid showing the data set of a data
  source from Free Pascal's DB unit. }
unit DBGrids;

interface

uses Classes, DB, Grids;

type
  TCustomDBGrid = class(TCustomGrid)
  private
    FDataSource: TDataSource;
  protected
    property DataSource: TDataSource read FDataSource write FDataSource;
  end;

  TDBGrid = class(TCustomDBGrid)
  published
    property DataSource;
  end;

implementation

end.
