object FormAdd_2019Sales: TFormAdd_2019Sales
  Left = 0
  Top = 0
  Caption = 'Add2019Sales'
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
  
    object lbledtYear_Month: TLabeledEdit
    Left = 100
    Top = 6
    Width = 156
    Height = 21
    EditLabel.Width = 61
    EditLabel.Height = 13
    EditLabel.Caption = 'Year-Month'
    LabelPosition = lpLeft
    TabOrder = 0
  end

  object lbledt_Count: TLabeledEdit
    Left = 356
    Top = 6
    Width = 156
    Height = 21
    EditLabel.Width = 61
    EditLabel.Height = 13
    EditLabel.Caption = '#Count'
    LabelPosition = lpLeft
    TabOrder = 1
  end

  object lbledtRowCount: TLabeledEdit
    Left = 100
    Top = 32
    Width = 156
    Height = 21
    EditLabel.Width = 61
    EditLabel.Height = 13
    EditLabel.Caption = 'RowCount'
    LabelPosition = lpLeft
    TabOrder = 2
  end

  object lbledtSchema: TLabeledEdit
    Left = 356
    Top = 32
    Width = 156
    Height = 21
    EditLabel.Width = 61
    EditLabel.Height = 13
    EditLabel.Caption = 'Schema'
    LabelPosition = lpLeft
    TabOrder = 3
  end

  object lbledtAmount_: TLabeledEdit
    Left = 100
    Top = 58
    Width = 156
    Height = 21
    EditLabel.Width = 61
    EditLabel.Height = 13
    EditLabel.Caption = 'Amount$'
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
