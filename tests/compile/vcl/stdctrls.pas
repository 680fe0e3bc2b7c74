{ Compile-only stand-in for the Delphi unit StdCtrls: labels, edits and buttons, which publish
  the caption or text their ancestor TControl keeps. }
unit StdCtrls;

interface

uses Classes, Controls;

type
  TCustomLabel = class(TGraphicControl);

  TLabel = class(TCustomLabel)
  published
    property Caption;
  end;

  TCustomEdit = class(TWinControl);

  TEdit = class(TCustomEdit)
  published
    property Text;
  end;

  TButtonControl = class(TWinControl);

  TButton = class(TButtonControl)
  published
    property Caption;
  end;

implementation

end.
