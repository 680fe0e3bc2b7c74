{ Compile-only stand-in for the Delphi unit ComCtrls: the date and time picker. Date has type
  TDateTime where Delphi has TDate: Free Pascal converts no Variant to the distinct type TDate,
  while Delphi does. }
unit ComCtrls;

interface

uses Classes, Controls;

type
  TCommonCalendar = class(TWinControl)
  private
    FDateTime: TDateTime;
  protected
    property Date: TDateTime read FDateTime write FDateTime;
    property DateTime: TDateTime read FDateTime write FDateTime;
  end;

  TDateTimePicker = class(TCommonCalendar)
  public
    property DateTime;
  published
    property Date;
  end;

implementation

end.
