object FormAddPerson_EmailAddress: TFormAddPerson_EmailAddress
  Left = 0
  Top = 0
  Caption = 'AddPerson.EmailAddress'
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
    object lbledtBusinessEntityID: TLabeledEdit
    Left = 100
    Top = 6
    Width = 156
    Height = 21
    EditLabel.Width = 61
    EditLabel.Height = 13
    EditLabel.Caption = 'BusinessEntityID'
    LabelPosition = lpLeft
    TabOrder = 0
  end

  object lbledtEmailAddress: TLabeledEdit
    Left = 356
    Top = 6
    Width = 156
    Height = 21
    EditLabel.Width = 61
    EditLabel.Height = 13
    EditLabel.Caption = 'EmailAddress'
    LabelPosition = lpLeft
    TabOrder = 1
  end

  object pickModifiedDate: TDateTimePicker
    Left = 100
    Top = 32
    Width = 106
    Height = 21
    Date = 40712.974336446760000000
    Time = 40712.974336446760000000
    TabOrder = 2
  end

  object lblModifiedDate: TLabel
    Left = 0
    Top = 34
    Width = 100
    Height = 13
    Alignment = taRightJustify
    Caption = 'ModifiedDate'
  end

  object BtnAdd: TButton
    Left = 60
    Top = 56
    Width = 72
    Height = 25
    Caption = #20445#23384
    TabOrder = 3
    Onclick=OnAddClick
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
