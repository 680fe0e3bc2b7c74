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
  object BtnAuditLog: TButton
    Left = 20
    Top = 20
    Width = 72
    Height = 25
    Caption = 'AuditLog'
    TabOrder = 0
    Onclick=onbtnAuditLogClick
  end

  object BtnCategories: TButton
    Left = 148
    Top = 20
    Width = 72
    Height = 25
    Caption = 'Categories'
    TabOrder = 1
    Onclick=onbtnCategoriesClick
  end

  object BtnCustomers: TButton
    Left = 20
    Top = 50
    Width = 72
    Height = 25
    Caption = 'Customers'
    TabOrder = 2
    Onclick=onbtnCustomersClick
  end

  object BtnEmployees: TButton
    Left = 148
    Top = 50
    Width = 72
    Height = 25
    Caption = 'Employees'
    TabOrder = 3
    Onclick=onbtnEmployeesClick
  end

  object BtnOrderItems: TButton
    Left = 20
    Top = 80
    Width = 72
    Height = 25
    Caption = 'OrderItems'
    TabOrder = 4
    Onclick=onbtnOrderItemsClick
  end

  object BtnOrders: TButton
    Left = 148
    Top = 80
    Width = 72
    Height = 25
    Caption = 'Orders'
    TabOrder = 5
    Onclick=onbtnOrdersClick
  end

  object BtnProducts: TButton
    Left = 20
    Top = 110
    Width = 72
    Height = 25
    Caption = 'Products'
    TabOrder = 6
    Onclick=onbtnProductsClick
  end

end
