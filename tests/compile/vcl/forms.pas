{ Compile-only stand-in for the Delphi unit Forms: forms and the application object with the
  members generated forms and projects call; nothing is shown and Run returns at once. }
unit Forms;

interface

uses Classes, Controls;

type
  TScrollingWinControl = class(TWinControl);

  TCustomForm = class(TScrollingWinControl)
  private
    FModalResult: TModalResult;
  public
    procedure Close;
    procedure Show;
    function ShowModal: Integer; virtual;
    property ModalResult: TModalResult read FModalResult write FModalResult;
  end;

  TForm = class(TCustomForm)
  published
    property Caption;
  end;

  TApplication = class(TComponent)
  public
    procedure Initialize;
    procedure CreateForm(InstanceClass: TComponentClass; var Reference);
    procedure Run;
  end;

var
  Application: TApplication;

implementation

procedure TCustomForm.Close;
begin
end;

procedure TCustomForm.Show;
begin
end;

function TCustomForm.ShowModal: Integer;
begin
  Result := FModalResult;
end;

procedure TApplication.Initialize;
begin
end;

procedure TApplication.CreateForm(InstanceClass: TComponentClass; var Reference);
begin
end;

procedure TApplication.Run;
begin
end;

initialization
  Application := TApplication.Create(nil);

finalization
  Application.Free;

end.
