object FormModiFySales_Orders: TFormModiFySales_Orders
  Left = 0
  Top = 0
  Caption = 'ModiFySales.Orders'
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
    object lbledtOrder_No: TLabeledEdit
    Left = 100
    Top = 6
    Width = 156
    Height = 21
    EditLabel.Width = 61
    EditLabel.Height = 13
    EditLabel.Caption = 'Order No'
    LabelPosition = lpLeft
    TabOrder = 0
  end

  object lbledtItem: TLabeledEdit
    Left = 356
    Top = 6
    Width = 156
    Height = 21
    EditLabel.Width = 61
    EditLabel.Height = 13
    EditLabel.Caption = 'Item'
    LabelPosition = lpLeft
    TabOrder = 1
  end

  object lbledtitem_2: TLabeledEdit
    Left = 100
    Top = 32
    Width = 156
    Height = 21
    EditLabel.Width = 61
    EditLabel.Height = 13
    EditLabel.Caption = 'item'
    LabelPosition = lpLeft
    TabOrder = 2
  end

  object pickDue_Date: TDateTimePicker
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

  object lblDue_Date: TLabel
    Left = 256
    Top = 34
    Width = 100
    Height = 13
    Alignment = taRightJustify
    Caption = 'Due Date'
  end

  object BtnSave: TButton
    Left = 60
    Top = 82
    Width = 72
    Height = 25
    Caption = #20445#23384
    TabOrder = 4
    Onclick=OnSaveClick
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
