object FormAddOrder_Details: TFormAddOrder_Details
  Left = 0
  Top = 0
  Caption = 'AddOrder Details'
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
  OnShow = FormShow
    object lbledttype: TLabeledEdit
    Left = 100
    Top = 6
    Width = 156
    Height = 21
    EditLabel.Width = 61
    EditLabel.Height = 13
    EditLabel.Caption = 'type'
    LabelPosition = lpLeft
    TabOrder = 0
  end

  object pickEnd: TDateTimePicker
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

  object lblEnd: TLabel
    Left = 256
    Top = 8
    Width = 100
    Height = 13
    Alignment = taRightJustify
    Caption = 'End'
  end

  object lbledtDatabase_Version: TLabeledEdit
    Left = 100
    Top = 32
    Width = 156
    Height = 21
    EditLabel.Width = 61
    EditLabel.Height = 13
    EditLabel.Caption = 'Database Version'
    LabelPosition = lpLeft
    TabOrder = 2
  end

  object lbledtValue_2: TLabeledEdit
    Left = 356
    Top = 32
    Width = 156
    Height = 21
    EditLabel.Width = 61
    EditLabel.Height = 13
    EditLabel.Caption = 'Value'
    LabelPosition = lpLeft
    TabOrder = 3
  end

  object lbledtModel_2: TLabeledEdit
    Left = 100
    Top = 58
    Width = 156
    Height = 21
    EditLabel.Width = 61
    EditLabel.Height = 13
    EditLabel.Caption = 'Model'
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
