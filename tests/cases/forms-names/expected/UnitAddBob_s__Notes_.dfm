object FormAddBob_s__Notes_: TFormAddBob_s__Notes_
  Left = 0
  Top = 0
  Caption = 'AddBob''s [Notes]'
  ClientHeight = 122
  ClientWidth = 600
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'Tahoma'
  Font.Style = []
  OldCreateOrder = False
  Position = poScreenCenter
  PixelsPerInch = 96
  TextHeight = 13
  
    object lbledtit_s: TLabeledEdit
    Left = 100
    Top = 6
    Width = 156
    Height = 21
    EditLabel.Width = 61
    EditLabel.Height = 13
    EditLabel.Caption = 'it''s'
    LabelPosition = lpLeft
    TabOrder = 0
  end

  object lbledta_b: TLabeledEdit
    Left = 356
    Top = 6
    Width = 156
    Height = 21
    EditLabel.Width = 61
    EditLabel.Height = 13
    EditLabel.Caption = 'Bob''s ]note'
    LabelPosition = lpLeft
    TabOrder = 1
  end

  object lbledtTab_here: TLabeledEdit
    Left = 100
    Top = 32
    Width = 156
    Height = 21
    EditLabel.Width = 61
    EditLabel.Height = 13
    EditLabel.Caption = 'Tab'#9'here'
    LabelPosition = lpLeft
    TabOrder = 2
  end

  object lbledt_Event_: TLabeledEdit
    Left = 356
    Top = 32
    Width = 156
    Height = 21
    EditLabel.Width = 61
    EditLabel.Height = 13
    EditLabel.Caption = '{Event}'
    LabelPosition = lpLeft
    TabOrder = 3
  end

  object lbledtLine_No: TLabeledEdit
    Left = 100
    Top = 58
    Width = 156
    Height = 21
    EditLabel.Width = 61
    EditLabel.Height = 13
    EditLabel.Caption = '$Order$ {Subobject}'
    LabelPosition = lpLeft
    TabOrder = 4
  end

  object BtnAdd: TButton
    Left = 60
    Top = 82
    Width = 72
    Height = 25
    Caption = #20445#23384
    TabOrder = 5
    Onclick=OnAddClick
  end

  object BtnCancel: TButton
    Left = 152
    Top = 82
    Width = 72
    Height = 25
    Caption = #21462#28040
    TabOrder = 6
    Onclick=OnCancelClick
  end


end
