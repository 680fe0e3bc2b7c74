object FormModiFyStaff: TFormModiFyStaff
  Left = 0
  Top = 0
  Caption = 'ModiFyStaff'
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
    object lbledtCode: TLabeledEdit
    Left = 100
    Top = 6
    Width = 156
    Height = 21
    EditLabel.Width = 61
    EditLabel.Height = 13
    EditLabel.Caption = #24037#21495
    LabelPosition = lpLeft
    TabOrder = 0
  end

  object pickBirthDay: TDateTimePicker
    Left = 356
    Top = 6
    Width = 106
    Height = 21
    Date = 40712.974336446760000000
    Time = 40712.974336446760000000
    ShowCheckbox = True
    Checked = False
    TabOrder = 1
  end

  object lblBirthDay: TLabel
    Left = 256
    Top = 8
    Width = 100
    Height = 13
    Alignment = taRightJustify
    Caption = #29983#26085' day'
  end

  object lbledtName: TLabeledEdit
    Left = 100
    Top = 32
    Width = 156
    Height = 21
    EditLabel.Width = 61
    EditLabel.Height = 13
    EditLabel.Caption = #22995#21517
    LabelPosition = lpLeft
    TabOrder = 2
  end

  object lbledtShiftStart: TLabeledEdit
    Left = 356
    Top = 32
    Width = 156
    Height = 21
    EditLabel.Width = 61
    EditLabel.Height = 13
    EditLabel.Caption = 'ShiftStart'
    LabelPosition = lpLeft
    TabOrder = 3
  end

  object lbledtDept: TLabeledEdit
    Left = 100
    Top = 58
    Width = 156
    Height = 21
    EditLabel.Width = 61
    EditLabel.Height = 13
    EditLabel.Caption = ' abc '
    LabelPosition = lpLeft
    TabOrder = 4
  end

  object lbledtPhone: TLabeledEdit
    Left = 356
    Top = 58
    Width = 156
    Height = 21
    EditLabel.Width = 61
    EditLabel.Height = 13
    EditLabel.Caption = 'Phone'
    LabelPosition = lpLeft
    TabOrder = 5
  end

  object pickHired: TDateTimePicker
    Left = 100
    Top = 84
    Width = 106
    Height = 21
    Date = 40712.974336446760000000
    Time = 40712.974336446760000000
    ShowCheckbox = True
    Checked = False
    TabOrder = 6
  end

  object lblHired: TLabel
    Left = 0
    Top = 86
    Width = 100
    Height = 13
    Alignment = taRightJustify
    Caption = #20837#32844
  end

  object BtnSave: TButton
    Left = 60
    Top = 108
    Width = 72
    Height = 25
    Caption = #20445#23384
    TabOrder = 7
    Onclick=OnSaveClick
  end

  object BtnCancel: TButton
    Left = 152
    Top = 108
    Width = 72
    Height = 25
    Caption = #21462#28040
    TabOrder = 8
    Onclick=OnCancelClick
  end


end
