#pragma once

// The form text and the unit text that the add and modify forms start from; the lines are
// separated by CR LF, the last one has no line end of its own. Both are filled in one pass:
// {Prefix} is the form's prefix ("Add", "ModiFy"), {TableId} the table's identifier and
// {TableText} its name as shown. The brace tokens the makers do not fill ({PrivateFunction},
// {uses}, and {PublicFunction} in the add unit) stay: in Object Pascal they are comments.
namespace vorlan {

namespace FormTemplates {

constexpr const char* Form[] = {
    "object Form{Prefix}{TableId}: TForm{Prefix}{TableId}",
    "  Left = 0",
    "  Top = 0",
    "  Caption = '{Prefix}{TableText}'",
    "  ClientHeight = {Height}",
    "  ClientWidth = 600",
    "  Color = clBtnFace",
    "  Font.Charset = DEFAULT_CHARSET",
    "  Font.Color = clWindowText",
    "  Font.Height = -11",
    "  Font.Name = 'Tahoma'",
    "  Font.Style = []",
    "  OldCreateOrder = False",
    "  Position = poScreenCenter",
    "  PixelsPerInch = 96",
    "  TextHeight = 13",
    "  {Event}",
    "  {Subobject}",
    "end",
};

constexpr const char* Unit[] = {
    "unit Unit{Prefix}{TableId};",
    "interface",
    "uses",
    "  Windows, Messages, SysUtils, Variants, Classes, Graphics, Controls, Forms,",
    "  Dialogs,StdCtrls, ComCtrls,DMunit,Buttons, ExtCtrls{TopUse};",
    "type",
    "  TForm{Prefix}{TableId} = class(TForm)",
    "{pasDeclare}",
    "  private",
    "  {PrivateFunction}",
    "  public",
    "  {PublicFunction}",
    "  end;",
    "var",
    "  Form{Prefix}{TableId}: TForm{Prefix}{TableId};",
    "implementation",
    "  {uses}",
    "{$R *.dfm}",
    "{DoFunction}",
    "end.",
};

// Value of {TopUse}: the table's entity and logic units.
constexpr const char* TopUse = ",DZModel{TableId},BLL{TableId}";

// The two buttons below the column controls: the form's own button (save) and cancel.
constexpr int SaveButtonLeft = 60;
constexpr int CancelButtonLeft = 152;
constexpr int ButtonWidth = 72;
// Captions before encoding: "save" and "cancel".
constexpr const char* SaveCaption = "保存";
constexpr const char* CancelCaption = "取消";
constexpr const char* CancelControlName = "Cancel";
constexpr const char* CancelEvent = "Onclick=OnCancelClick";

} // namespace FormTemplates

} // namespace vorlan
