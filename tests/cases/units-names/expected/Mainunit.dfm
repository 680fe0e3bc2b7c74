object Form1: TForm1
  Left = 0
  Top = 0
  Caption = 'Form1'
  ClientHeight = 202
  ClientWidth = 447
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'Tahoma'
  Font.Style = []
  OldCreateOrder = False
  PixelsPerInch = 96
  TextHeight = 13
  object Btn_2019Sales: TButton
    Left = 20
    Top = 20
    Width = 72
    Height = 25
    Caption = '2019Sales'
    TabOrder = 0
    Onclick=onbtn_2019SalesClick
  end

  object BtnBob_s__Notes_: TButton
    Left = 148
    Top = 20
    Width = 72
    Height = 25
    Caption = 'Bob''s [Notes]'
    TabOrder = 1
    Onclick=onbtnBob_s__Notes_Click
  end

  object BtnCustomer: TButton
    Left = 20
    Top = 50
    Width = 72
    Height = 25
    Caption = 'Customer'
    TabOrder = 2
    Onclick=onbtnCustomerClick
  end

  object BtnSales_Customer: TButton
    Left = 148
    Top = 50
    Width = 72
    Height = 25
    Caption = 'Sales.Customer'
    TabOrder = 3
    Onclick=onbtnSales_CustomerClick
  end

  object BtnOrder_Details: TButton
    Left = 20
    Top = 80
    Width = 72
    Height = 25
    Caption = 'Order Details'
    TabOrder = 4
    Onclick=onbtnOrder_DetailsClick
  end

  object BtnOrder_Details_2: TButton
    Left = 148
    Top = 80
    Width = 72
    Height = 25
    Caption = 'Order_Details'
    TabOrder = 5
    Onclick=onbtnOrder_Details_2Click
  end

  object BtnSelect: TButton
    Left = 20
    Top = 110
    Width = 72
    Height = 25
    Caption = 'Select'
    TabOrder = 6
    Onclick=onbtnSelectClick
  end

  object BtnTwoIdentity: TButton
    Left = 148
    Top = 110
    Width = 72
    Height = 25
    Caption = 'TwoIdentity'
    TabOrder = 7
    Onclick=onbtnTwoIdentityClick
  end

end
