{ Stand-in for the Delphi unit Buttons: the bitmap button, whose kind sets its modal result and,
  unless a caption was read before it, its caption, as the VCL's TBitBtn does. }
unit Buttons;

interface

uses Classes, Controls, StdCtrls;

type
  TBitBtnKind = (bkCustom, bkOK, bkCancel, bkHelp, bkYes, bkNo, bkClose, bkAbort, bkRetry, bkIgnore,
    bkAll);

  TBitBtn = class(TButton)
  private
    FKind: TBitBtnKind;
    procedure SetKind(Value: TBitBtnKind);
  published
    property Kind: TBitBtnKind read FKind write SetKind default bkCustom;
  end;

implementation

const
  KindCaptions: array[TBitBtnKind] of string = ('', 'OK', 'Cancel', '&Help', '&Yes', '&No', '&Close',
    'Abort', '&Retry', '&Ignore', '&All');
  KindModalResults: array[TBitBtnKind] of TModalResult = (mrNone, mrOk, mrCancel, mrNone, mrYes, mrNo,
    mrNone, mrAbort, mrRetry, mrIgnore, mrAll);

procedure TBitBtn.SetKind(Value: TBitBtnKind);
begin
  FKind := Value;
  if Value = bkCustom then
    Exit;
  Default := Value in [bkOK, bkYes];
  Cancel := Value in [bkCancel, bkNo];
  if not (csLoading in ComponentState) or (Caption = '') then
    Caption := KindCaptions[Value];
  ModalResult := KindModalResults[Value];
end;

end.
