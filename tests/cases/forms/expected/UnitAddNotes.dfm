object FormAddNotes: TFormAddNotes
  Left = 0
  Top = 0
  Caption = 'AddNotes'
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
  
    object lbledtTitle: TLabeledEdit
    Left = 100
    Top = 6
    Width = 156
    Height = 21
    EditLabel.Width = 61
    EditLabel.Height = 13
    EditLabel.Caption = 'Bob''s title'
    LabelPosition = lpLeft
    TabOrder = 0
  end

  object lbledtBody: TLabeledEdit
    Left = 356
    Top = 6
    Width = 156
    Height = 21
    EditLabel.Width = 61
    EditLabel.Height = 13
    EditLabel.Caption = #31532#19968#34892#13#10#31532#20108#34892
    LabelPosition = lpLeft
    TabOrder = 1
  end

  object lbledtIt_s: TLabeledEdit
    Left = 100
    Top = 32
    Width = 156
    Height = 21
    EditLabel.Width = 61
    EditLabel.Height = 13
    EditLabel.Caption = 'It''s'
    LabelPosition = lpLeft
    TabOrder = 2
  end

  object lbledt±¸×¢: TLabeledEdit
    Left = 356
    Top = 32
    Width = 156
    Height = 21
    EditLabel.Width = 61
    EditLabel.Height = 13
    EditLabel.Caption = '±¸×¢'
    LabelPosition = lpLeft
    TabOrder = 3
  end

  object lbledtMemo: TLabeledEdit
    Left = 100
    Top = 58
    Width = 156
    Height = 21
    EditLabel.Width = 61
    EditLabel.Height = 13
    EditLabel.Caption = 'Tab'#9'here'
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
