object FormModiFyProduct: TFormModiFyProduct
  Left = 0
  Top = 0
  Caption = 'ModiFyProduct'
  ClientHeight = 96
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
    object lbledtProductID: TLabeledEdit
    Left = 100
    Top = 6
    Width = 156
    Height = 21
    EditLabel.Width = 61
    EditLabel.Height = 13
    EditLabel.Caption = 'ProductID'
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
    EditLabel.Caption = 'Name'
    LabelPosition = lpLeft
    TabOrder = 1
  end

  object BtnSave: TButton
    Left = 60
    Top = 56
    Width = 72
    Height = 25
    Caption = #20445#23384
    TabOrder = 2
    Onclick=OnSaveClick
  end

  object BtnCancel: TButton
    Left = 152
    Top = 56
    Width = 72
    Height = 25
    Caption = #21462#28040
    TabOrder = 3
    Onclick=OnCancelClick
  end


end
