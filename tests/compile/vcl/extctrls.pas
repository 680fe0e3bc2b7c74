{ Stand-in for the Delphi unit ExtCtrls: panels and labeled edits. A labeled edit owns its label as
  a subcomponent, which a .dfm sets as EditLabel.Caption. }
unit ExtCtrls;

interface

uses Classes, Controls, StdCtrls;

type
  TBevelCut = (bvNone, bvLowered, bvRaised, bvSpace);
  TPanelBevel = TBevelCut;

  TCustomPanel = class(TCustomControl)
  private
    FBevelInner: TPanelBevel;
    FBevelOuter: TPanelBevel;
  protected
    property BevelInner: TPanelBevel read FBevelInner write FBevelInner default bvNone;
    property BevelOuter: TPanelBevel read FBevelOuter write FBevelOuter default bvRaised;
  public
    constructor Create(AOwner: TComponent); override;
  end;

  TPanel = class(TCustomPanel)
  published
    property Align;
    property BevelInner;
    property BevelOuter;
    property Caption;
    property Color;
    property Enabled;
    property Font;
    property TabOrder;
    property Visible;
    property OnClick;
  end;

  TBoundLabel = class(TCustomLabel)
  public
    constructor Create(AOwner: TComponent); override;
  published
    property Caption;
    property Height stored False;
    property Width stored False;
  end;

  TLabelPosition = (lpAbove, lpBelow, lpLeft, lpRight);

  TCustomLabeledEdit = class(TCustomEdit)
  private
    FEditLabel: TBoundLabel;
    FLabelPosition: TLabelPosition;
    FLabelSpacing: Integer;
  protected
    property EditLabel: TBoundLabel read FEditLabel;
    property LabelPosition: TLabelPosition read FLabelPosition write FLabelPosition default lpAbove;
    property LabelSpacing: Integer read FLabelSpacing write FLabelSpacing default 3;
  public
    constructor Create(AOwner: TComponent); override;
  end;

  TLabeledEdit = class(TCustomLabeledEdit)
  published
    property EditLabel;
    property Enabled;
    property LabelPosition;
    property LabelSpacing;
    property TabOrder;
    property Text;
    property Visible;
    property OnChange;
    property OnClick;
  end;

implementation

constructor TCustomPanel.Create(AOwner: TComponent);
begin
  inherited Create(AOwner);
  FBevelOuter := bvRaised;
end;

constructor TBoundLabel.Create(AOwner: TComponent);
begin
  inherited Create(AOwner);
  Name := 'SubLabel';
  SetSubComponent(True);
end;

constructor TCustomLabeledEdit.Create(AOwner: TComponent);
begin
  inherited Create(AOwner);
  FLabelSpacing := 3;
  FEditLabel := TBoundLabel.Create(Self);
end;

end.
