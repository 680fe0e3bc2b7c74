#pragma once

// Column controls of the form texts and their unit declarations, filled in one pass: {ColumnId} is
// the column's identifier, {Caption} its caption as a form string. Each line ends in CR LF. The
// button snippet is shared with the main form: text/ButtonSnippet.h.
namespace vorlan {

namespace ControlSnippets {

constexpr const char* LabeledEdit[] = {
    "  object lbledt{ColumnId}: TLabeledEdit",
    "    Left = {Left}",
    "    Top = {Top}",
    "    Width = {Width}",
    "    Height = 21",
    "    EditLabel.Width = 61",
    "    EditLabel.Height = 13",
    "    EditLabel.Caption = {Caption}",
    "    LabelPosition = lpLeft",
    "    TabOrder = {Order}",
    "  end",
};

// Every picker is laid out on the same fixed day (June 2011); the forms set the day they show. A
// picker of a nullable column has a check box, unchecked while it holds no value.
constexpr const char* DateTimePicker[] = {
    "  object pick{ColumnId}: TDateTimePicker",
    "    Left = {Left}",
    "    Top = {Top}",
    "    Width = {Width}",
    "    Height = 21",
    "    Date = 40712.974336446760000000",
    "    Time = 40712.974336446760000000",
};
constexpr const char* DateTimePickerCheckBox[] = {
    "    ShowCheckbox = True",
    "    Checked = False",
};
constexpr const char* DateTimePickerEnd[] = {
    "    TabOrder = {Order}",
    "  end",
};

// The caption beside a picker.
constexpr const char* DateTimeLabel[] = {
    "  object lbl{ColumnId}: TLabel",
    "    Left = {Left}",
    "    Top = {Top}",
    "    Width = {Width}",
    "    Height = 13",
    "    Alignment = taRightJustify",
    "    Caption = {Caption}",
    "  end",
};

// Unit declarations.
constexpr const char* LabeledEditDeclaration = "    lbledt{ColumnId}:TLabeledEdit;";
constexpr const char* DateTimePickerDeclaration = "    pick{ColumnId}:TDateTimePicker;";
constexpr const char* DateTimeLabelDeclaration = "    lbl{ColumnId}:TLabel;";

} // namespace ControlSnippets

} // namespace vorlan
