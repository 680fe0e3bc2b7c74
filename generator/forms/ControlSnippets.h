#pragma once

// Column controls of the form texts and their unit declarations. Snippet tokens are replaced in
// this order: $ControlName$, $Left$, $Top$, $Width$, $Caption$, $Order$. Each line ends in CR LF.
// The button snippet is shared with the main form: model/ButtonSnippet.h.
namespace vorlan {

namespace ControlSnippets {

constexpr const char* LabeledEdit[] = {
    "  object lbledt$ControlName$: TLabeledEdit",
    "    Left = $Left$",
    "    Top = $Top$",
    "    Width = $Width$",
    "    Height = 21",
    "    EditLabel.Width = 61",
    "    EditLabel.Height = 13",
    "    EditLabel.Caption = $Caption$",
    "    LabelPosition = lpLeft",
    "    TabOrder = $Order$",
    "  end",
};

// Every picker shows the same fixed day (June 2011).
constexpr const char* DateTimePicker[] = {
    "  object pick$ControlName$: TDateTimePicker",
    "    Left = $Left$",
    "    Top = $Top$",
    "    Width = $Width$",
    "    Height = 21",
    "    Date = 40712.974336446760000000",
    "    Time = 40712.974336446760000000",
    "    TabOrder = $Order$",
    "  end",
};

// The caption beside a picker.
constexpr const char* DateTimeLabel[] = {
    "  object lbl$ControlName$: TLabel",
    "    Left = $Left$",
    "    Top = $Top$",
    "    Width = $Width$",
    "    Height = 13",
    "    Alignment = taRightJustify",
    "    Caption = $Caption$",
    "  end",
};

// Unit declarations.
constexpr const char* LabeledEditDeclaration = "    lbledt{Column}:TLabeledEdit;";
constexpr const char* DateTimePickerDeclaration = "    pick{Column}:TDateTimePicker;";
constexpr const char* DateTimeLabelDeclaration = "    lbl{Column}:TLabel;";

} // namespace ControlSnippets

} // namespace vorlan
