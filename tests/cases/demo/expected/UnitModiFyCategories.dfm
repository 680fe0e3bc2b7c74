object FormModiFyCategories: TFormModiFyCategories
  Left = 0
  Top = 0
  Caption = 'ModiFyCategories'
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
    object lbledtTitle: TLabeledEdit
    Left = 100
    Top = 6
    Width = 156
    Height = 21
    EditLabel.Width = 61
    EditLabel.Height = 13
    EditLabel.Caption = #31867#21035#21517#31216
    LabelPosition = lpLeft
    TabOrder = 0
  end

  object lbledtParentID: TLabeledEdit
    Left = 356
    Top = 6
    Width = 156
    Height = 21
    EditLabel.Width = 61
    EditLabel.Height = 13
    EditLabel.Caption = #19978#32423#31867#21035
    LabelPosition = lpLeft
    TabOrder = 1
  end

  object lbledtSortOrder: TLabeledEdit
    Left = 100
    Top = 32
    Width = 156
    Height = 21
    EditLabel.Width = 61
    EditLabel.Height = 13
    EditLabel.Caption = #25490#24207
    LabelPosition = lpLeft
    TabOrder = 2
  end

  object BtnSave: TButton
    Left = 60
    Top = 56
    Width = 72
    Height = 25
    Caption = #20445#23384
    TabOrder = 3
    Onclick=OnSaveClick
  end

  object BtnCancel: TButton
    Left = 152
    Top = 56
    Width = 72
    Height = 25
    Caption = #21462#28040
    TabOrder = 4
    Onclick=OnCancelClick
  end


end
