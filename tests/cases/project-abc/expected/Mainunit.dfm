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
  object BtnA: TButton
    Left = 20
    Top = 20
    Width = 72
    Height = 25
    Caption = 'A'
    TabOrder = 0
    Onclick=onbtnAClick
  end

  object BtnB: TButton
    Left = 148
    Top = 20
    Width = 72
    Height = 25
    Caption = 'B'
    TabOrder = 1
    Onclick=onbtnBClick
  end

  object BtnC: TButton
    Left = 20
    Top = 50
    Width = 72
    Height = 25
    Caption = 'C'
    TabOrder = 2
    Onclick=onbtnCClick
  end

end
