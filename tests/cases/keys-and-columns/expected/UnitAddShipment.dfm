object FormAddShipment: TFormAddShipment
  Left = 0
  Top = 0
  Caption = 'AddShipment'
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
    object lbledtCode: TLabeledEdit
    Left = 100
    Top = 6
    Width = 156
    Height = 21
    EditLabel.Width = 61
    EditLabel.Height = 13
    EditLabel.Caption = 'Code'
    LabelPosition = lpLeft
    TabOrder = 0
  end

  object pickShipDate: TDateTimePicker
    Left = 356
    Top = 6
    Width = 106
    Height = 21
    Date = 40712.974336446760000000
    Time = 40712.974336446760000000
    TabOrder = 1
  end

  object lblShipDate: TLabel
    Left = 256
    Top = 8
    Width = 100
    Height = 13
    Alignment = taRightJustify
    Caption = 'ShipDate'
  end

  object lbledtSeq: TLabeledEdit
    Left = 100
    Top = 32
    Width = 156
    Height = 21
    EditLabel.Width = 61
    EditLabel.Height = 13
    EditLabel.Caption = 'Seq'
    LabelPosition = lpLeft
    TabOrder = 2
  end

  object lbledtNote: TLabeledEdit
    Left = 356
    Top = 32
    Width = 156
    Height = 21
    EditLabel.Width = 61
    EditLabel.Height = 13
    EditLabel.Caption = 'Note'
    LabelPosition = lpLeft
    TabOrder = 3
  end

  object BtnAdd: TButton
    Left = 60
    Top = 82
    Width = 72
    Height = 25
    Caption = #20445#23384
    TabOrder = 4
    Onclick=OnAddClick
  end

  object BtnCancel: TButton
    Left = 152
    Top = 82
    Width = 72
    Height = 25
    Caption = #21462#28040
    TabOrder = 5
    Onclick=OnCancelClick
  end


end
