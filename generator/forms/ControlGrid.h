#pragma once

// Layout of the column controls on the add and modify forms: two columns of rows, filled in
// column order; n is the index of the control (0, 1, ...).
namespace vorlan {

namespace ControlGrid {

constexpr int EditWidth = 156;
constexpr int PickerWidth = 106;
constexpr int LabelWidth = 100;

constexpr int ControlLeft(int n) {
    return 100 + 256 * (n % 2);
}
constexpr int ControlTop(int n) {
    return 6 + 26 * (n / 2);
}
// The label of a picker fills the space left of it, in the same row.
constexpr int LabelLeft(int n) {
    return 256 * (n % 2);
}
constexpr int LabelTop(int n) {
    return 8 + 26 * (n / 2);
}

// With controls column controls in all.
constexpr int ButtonTop(int controls) {
    return 30 + 26 * (controls / 2);
}
constexpr int ClientHeight(int controls) {
    return 70 + 26 * (controls / 2);
}

} // namespace ControlGrid

} // namespace vorlan
