object FormModiFyProducts: TFormModiFyProducts
  Left = 0
  Top = 0
  Caption = 'ModiFyProducts'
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
    object lbledtProductCode: TLabeledEdit
    Left = 100
    Top = 6
    Width = 156
    Height = 21
    EditLabel.Width = 61
    EditLabel.Height = 13
    EditLabel.Caption = #21830#21697#32534#30721
    LabelPosition = lpLeft
    TabOrder = 0
  end

  object lbledtName: TLabeledEdit
    Left = 356
    Top = 6
    Width = 156
    Height = 21
    EditLabel.Width = 61
    EditLabel.Height = 13
    EditLabel.Caption = #21830#21697#21517#31216
    LabelPosition = lpLeft
    TabOrder = 1
  end

  object lbledtCategoryID: TLabeledEdit
    Left = 100
    Top = 32
    Width = 156
    Height = 21
    EditLabel.Width = 61
    EditLabel.Height = 13
    EditLabel.Caption = #31867#21035
    LabelPosition = lpLeft
    TabOrder = 2
  end

  object lbledtPrice: TLabeledEdit
    Left = 356
    Top = 32
    Width = 156
    Height = 21
    EditLabel.Width = 61
    EditLabel.Height = 13
    EditLabel.Caption = #21333#20215
    LabelPosition = lpLeft
    TabOrder = 3
  end

  object lbledtWeight: TLabeledEdit
    Left = 100
    Top = 58
    Width = 156
    Height = 21
    EditLabel.Width = 61
    EditLabel.Height = 13
    EditLabel.Caption = #37325#37327' (kg)'
    LabelPosition = lpLeft
    TabOrder = 4
  end

  object lbledtStock: TLabeledEdit
    Left = 356
    Top = 58
    Width = 156
    Height = 21
    EditLabel.Width = 61
    EditLabel.Height = 13
    EditLabel.Caption = #24211#23384
    LabelPosition = lpLeft
    TabOrder = 5
  end

  object lbledtDiscontinued: TLabeledEdit
    Left = 100
    Top = 84
    Width = 156
    Height = 21
    EditLabel.Width = 61
    EditLabel.Height = 13
    EditLabel.Caption = #20572#21806
    LabelPosition = lpLeft
    TabOrder = 6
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
