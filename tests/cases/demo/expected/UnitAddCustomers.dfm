object FormAddCustomers: TFormAddCustomers
  Left = 0
  Top = 0
  Caption = 'AddCustomers'
  ClientHeight = 148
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
  OnShow = FormShow
    object lbledtName: TLabeledEdit
    Left = 100
    Top = 6
    Width = 156
    Height = 21
    EditLabel.Width = 61
    EditLabel.Height = 13
    EditLabel.Caption = #23458#25143#21517#31216
    LabelPosition = lpLeft
    TabOrder = 0
  end

  object lbledtPhone: TLabeledEdit
    Left = 356
    Top = 6
    Width = 156
    Height = 21
    EditLabel.Width = 61
    EditLabel.Height = 13
    EditLabel.Caption = #30005#35805
    LabelPosition = lpLeft
    TabOrder = 1
  end

  object lbledtEmail: TLabeledEdit
    Left = 100
    Top = 32
    Width = 156
    Height = 21
    EditLabel.Width = 61
    EditLabel.Height = 13
    EditLabel.Caption = 'Email'
    LabelPosition = lpLeft
    TabOrder = 2
  end

  object pickBirthday: TDateTimePicker
    Left = 356
    Top = 32
    Width = 106
    Height = 21
    Date = 40712.974336446760000000
    Time = 40712.974336446760000000
    ShowCheckbox = True
    Checked = False
    TabOrder = 3
  end

  object lblBirthday: TLabel
    Left = 256
    Top = 34
    Width = 100
    Height = 13
    Alignment = taRightJustify
    Caption = #29983#26085
  end

  object pickCreatedAt: TDateTimePicker
    Left = 100
    Top = 58
    Width = 106
    Height = 21
    Date = 40712.974336446760000000
    Time = 40712.974336446760000000
    ShowCheckbox = True
    Checked = False
    TabOrder = 4
  end

  object lblCreatedAt: TLabel
    Left = 0
    Top = 60
    Width = 100
    Height = 13
    Alignment = taRightJustify
    Caption = #21019#24314#26102#38388
  end

  object lbledtIsVip: TLabeledEdit
    Left = 356
    Top = 58
    Width = 156
    Height = 21
    EditLabel.Width = 61
    EditLabel.Height = 13
    EditLabel.Caption = 'VIP '#23458#25143
    LabelPosition = lpLeft
    TabOrder = 5
  end

  object BtnAdd: TButton
    Left = 60
    Top = 108
    Width = 72
    Height = 25
    Caption = #20445#23384
    TabOrder = 6
    Onclick=OnAddClick
  end

  object BtnCancel: TButton
    Left = 152
    Top = 108
    Width = 72
    Height = 25
    Caption = #21462#28040
    TabOrder = 7
    Onclick=OnCancelClick
  end


end
