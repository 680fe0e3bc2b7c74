{ Compile-only stand-in for the Delphi unit ExtCtrls: panels and labeled edits. }
unit ExtCtrls;

interface

uses Classes, Controls, StdCtrls;

type
  TCustomPanel = class(TCustomControl);

  TPanel = class(TCustomPanel)
  published
    property Caption;
  end;

  TCustomLabeledEdit = class(TCustomEdit);

  TLabeledEdit = class(TCustomLabeledEdit)
  published
    property Text;
  end;

implementation

end.
