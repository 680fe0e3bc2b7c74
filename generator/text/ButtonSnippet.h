#pragma once

#include <QString>

namespace vorlan {

// The button object of a form text, shared by the add and modify forms and the generated main
// form. Tokens are replaced in this order: $ControlName$, $Left$, $Top$, $Width$, $Caption$,
// $Order$, {Event}. Each line ends in CR LF.
constexpr const char* ButtonSnippet = "  object Btn$ControlName$: TButton\r\n"
                                      "    Left = $Left$\r\n"
                                      "    Top = $Top$\r\n"
                                      "    Width = $Width$\r\n"
                                      "    Height = 25\r\n"
                                      "    Caption = $Caption$\r\n"
                                      "    TabOrder = $Order$\r\n"
                                      "    {Event}\r\n"
                                      "  end\r\n";

// The snippet with its tokens replaced, in the order above.
QString ButtonText(const QString& name, int left, int top, int width, const QString& caption, int order,
                   const QString& event);

} // namespace vorlan
