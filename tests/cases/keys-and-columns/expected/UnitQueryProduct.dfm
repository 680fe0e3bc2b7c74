object FormqueryProduct: TFormqueryProduct
  Left = 0
  Top = 0
  Caption = 'queryProduct'
  ClientHeight = 600
  ClientWidth = 900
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
  
  object TopPanel: TPanel
    Left = 0
    Top = 0
    Width = 982
    Height = 46
    Align = alTop
    BevelOuter = bvNone
    TabOrder = 0
    object btnquery: TButton
      Left = 800
      Top = 10
      Width = 75
      Height = 25
      Caption = #26597#35810
      TabOrder = 0
      OnClick = btnqueryClick
    end
    object lbledtProductID: TLabeledEdit
    Left = 100
    Top = 12
    Width = 106
    Height = 21
    EditLabel.Width = 61
    EditLabel.Height = 13
    EditLabel.Caption = 'ProductID'
    LabelPosition = lpLeft
    TabOrder = 0
  end

  object lbledtName: TLabeledEdit
    Left = 300
    Top = 12
    Width = 106
    Height = 21
    EditLabel.Width = 61
    EditLabel.Height = 13
    EditLabel.Caption = 'Name'
    LabelPosition = lpLeft
    TabOrder = 1
  end


  end
  object ClientPanel: TPanel
    Left = 0
    Top = 46
    Width = 982
    Height = 439
    Align = alClient
    BevelOuter = bvNone
    TabOrder = 1
    object dbgrd1: TDBGrid
      Left = 0
      Top = 0
      Width = 982
      Height = 439
      Align = alClient
      DataSource = DataSource1
      TabOrder = 0
      TitleFont.Charset = DEFAULT_CHARSET
      TitleFont.Color = clWindowText
      TitleFont.Height = -12
      TitleFont.Name = 'Tahoma'
      TitleFont.Style = []
      Columns = <        item
          Expanded=False
          FieldName='ProductID'
          Title.Alignment=taCenter
          Title.Caption='ProductID'
          Width=55
          Visible=True
        end
        item
          Expanded=False
          FieldName='Name'
          Title.Alignment=taCenter
          Title.Caption='Name'
          Width=30
          Visible=True
        end
        item
          Expanded=False
          FieldName='ValidFrom'
          Title.Alignment=taCenter
          Title.Caption='ValidFrom'
          Width=55
          Visible=True
        end
        item
          Expanded=False
          FieldName='ValidTo'
          Title.Alignment=taCenter
          Title.Caption='ValidTo'
          Width=45
          Visible=True
        end>
    end
  end
  object BottomPanel: TPanel
    Left = 0
    Top = 485
    Width = 982
    Height = 36
    Align = alBottom
    BevelOuter = bvNone
    TabOrder = 2
    object btnadd: TBitBtn
      Left = 32
      Top = 6
      Width = 76
      Height = 26
      Caption = #26032#22686
      TabOrder = 0
      OnClick = btnaddClick
      Kind = bkIgnore
    end
    object btnmodify: TBitBtn
      Left = 119
      Top = 6
      Width = 76
      Height = 26
      Caption = #20462#25913
      TabOrder = 1
      OnClick = btnmodifyClick
      Kind = bkRetry
    end
    object btndelete: TBitBtn
      Left = 206
      Top = 6
      Width = 76
      Height = 26
      Caption = #21024#38500
      TabOrder = 2
      OnClick = btndeleteClick
      Kind = bkAbort
    end
  end 
  object ADOQuery1: TADOQuery
    Connection = DataModule1.con1
    CursorType = ctStatic
    Parameters = <>
    Left = 96
    Top = 176
  end
  object DataSource1: TDataSource
    DataSet = ADOQuery1
    Left = 168
    Top = 120
  end
end
