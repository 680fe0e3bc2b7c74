{ Stand-in for the Delphi unit Grids: the grid ancestor of TDBGrid. }
unit Grids;

interface

uses Classes, Controls;

type
  TCustomGrid = class(TCustomControl);

implementation

end.
