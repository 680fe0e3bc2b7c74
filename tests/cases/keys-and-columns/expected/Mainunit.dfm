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
  object BtnOrder_Details: TButton
    Left = 20
    Top = 20
    Width = 72
    Height = 25
    Caption = 'Order_Details'
    TabOrder = 0
    Onclick=onbtnOrder_DetailsClick
  end

  object BtnPerson_EmailAddress: TButton
    Left = 148
    Top = 20
    Width = 72
    Height = 25
    Caption = 'Person.EmailAddress'
    TabOrder = 1
    Onclick=onbtnPerson_EmailAddressClick
  end

  object BtnShipment: TButton
    Left = 20
    Top = 50
    Width = 72
    Height = 25
    Caption = 'Shipment'
    TabOrder = 2
    Onclick=onbtnShipmentClick
  end

  object BtnLineItem: TButton
    Left = 148
    Top = 50
    Width = 72
    Height = 25
    Caption = 'LineItem'
    TabOrder = 3
    Onclick=onbtnLineItemClick
  end

  object BtnProduct: TButton
    Left = 20
    Top = 80
    Width = 72
    Height = 25
    Caption = 'Product'
    TabOrder = 4
    Onclick=onbtnProductClick
  end

  object BtnTicket: TButton
    Left = 148
    Top = 80
    Width = 72
    Height = 25
    Caption = 'Ticket'
    TabOrder = 5
    Onclick=onbtnTicketClick
  end

end
