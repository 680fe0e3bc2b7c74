{ Compile-only stand-in for the Delphi unit Buttons: the bitmap button. }
unit Buttons;

interface

uses Classes, StdCtrls;

type
  TBitBtn = class(TButton);

implementation

end.
