{ Compile-only stand-in for the Delphi unit Graphics: the colour type and the font a form
  carries, with no drawing behind them. }
unit Graphics;

interface

uses Classes;

type
  TColor = -$7FFFFFFF - 1..$7FFFFFFF;
  TFontName = string;

const
  clBlack = TColor($000000);
  clWhite = TColor($FFFFFF);

type
  TFont = class(TPersistent)
  private
    FColor: TColor;
    FName: TFontName;
    FSize: Integer;
  published
    property Color: TColor read FColor write FColor;
    property Name: TFontName read FName write FName;
    property Size: Integer read FSize write FSize;
  end;

implementation

end.
