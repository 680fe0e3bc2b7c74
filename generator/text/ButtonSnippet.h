#pragma once

#include <QString>

namespace vorlan {

// The button object of a form text, shared by the add and modify forms and the generated main
// form. Each line ends in CR LF.
constexpr const char* ButtonSnippet = "  object Btn{ControlName}: TButton\r\n"
                                      "    Left = {Left}\r\n"
                                      "    Top = {Top}\r\n"
                                      "    Width = {Width}\r\n"
                                      "    Height = 25\r\n"
                                      "    Caption = {Caption}\r\n"
                                      "    TabOrder = {Order}\r\n"
                                      "    {Event}\r\n"
                                      "  end\r\n";

// The snippet filled in one pass: a name or caption holding a placeholder's text stays as it is.
QString ButtonText(const QString& name, int left, int top, int width, const QString& caption, int order,
                   const QString& event);

} // namespace vorlan
