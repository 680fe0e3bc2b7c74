object FormAddOrder_Details: TFormAddOrder_Details
  Left = 0
  Top = 0
  Caption = 'AddOrder_Details'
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
    object lbledtOrderID: TLabeledEdit
    Left = 100
    Top = 6
    Width = 156
    Height = 21
    EditLabel.Width = 61
    EditLabel.Height = 13
    EditLabel.Caption = 'OrderID'
    LabelPosition = lpLeft
    TabOrder = 0
  end

  object lbledtProductID: TLabeledEdit
    Left = 356
    Top = 6
    Width = 156
    Height = 21
    EditLabel.Width = 61
    EditLabel.Height = 13
    EditLabel.Caption = 'ProductID'
    LabelPosition = lpLeft
    TabOrder = 1
  end

  object lbledtUnitPrice: TLabeledEdit
    Left = 100
    Top = 32
    Width = 156
    Height = 21
    EditLabel.Width = 61
    EditLabel.Height = 13
    EditLabel.Caption = 'UnitPrice'
    LabelPosition = lpLeft
    TabOrder = 2
  end

  object lbledtQuantity: TLabeledEdit
    Left = 356
    Top = 32
    Width = 156
    Height = 21
    EditLabel.Width = 61
    EditLabel.Height = 13
    EditLabel.Caption = 'Quantity'
    LabelPosition = lpLeft
    TabOrder = 3
  end

  object lbledtDiscount: TLabeledEdit
    Left = 100
    Top = 58
    Width = 156
    Height = 21
    EditLabel.Width = 61
    EditLabel.Height = 13
    EditLabel.Caption = 'Discount'
    LabelPosition = lpLeft
    TabOrder = 4
  end

  object pickShippedOn: TDateTimePicker
    Left = 356
    Top = 58
    Width = 106
    Height = 21
    Date = 40712.974336446760000000
    Time = 40712.974336446760000000
    ShowCheckbox = True
    Checked = False
    TabOrder = 5
  end

  object lblShippedOn: TLabel
    Left = 256
    Top = 60
    Width = 100
    Height = 13
    Alignment = taRightJustify
    Caption = 'ShippedOn'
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
