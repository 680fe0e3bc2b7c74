#pragma once

#include "tds/Fixture.h"

#include <QString>
#include <optional>

namespace vorlan::roundtrip {

// What the user puts into one column's control, and what the server then holds.
struct UserValue {
    // Typed into the column's edit, in a comma-decimal, day-first locale; or, starting with "@",
    // an ISO date picked in its date picker.
    QString input;
    // The column's value as a second connection reads it back as text; none for NULL.
    std::optional<QString> stored;
};

// What a column gets on the add form and on the modify form. A column without either is left as
// the form leaves it.
struct ColumnPlan {
    std::optional<UserValue> add;
    std::optional<UserValue> modify;
    // A second value for the modify form, for the record that was there before.
    std::optional<UserValue> modifyAgain;
};

// The values a user types for a column of this type: numbers with the locale's separators, dates
// picked, text with quotes and characters outside code page 936, and, when the column may be left
// empty (leaveEmpty), an empty edit or an unchecked picker, which leaves the column its default
// (defaultStored: the value it then holds) or NULL. A key column gets a value no row that is there
// before has.
ColumnPlan PlanColumn(const tds::FixtureColumn& column, bool picker, bool leaveEmpty,
                      const std::optional<std::optional<QString>>& defaultStored = std::nullopt);

// A value for the column of a row that is there before the round trip: NULL where it may be, a key
// other than the one the user types otherwise (and other than variant 0's for variant 1); none
// for the columns the server fills, but a computed column's value, which only the fixture can
// give; JSON text of the fixture's "rows".
std::optional<QString> SeedValue(const tds::FixtureColumn& column, int variant = 0);

} // namespace vorlan::roundtrip
