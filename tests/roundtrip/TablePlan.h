#pragma once

#include "roundtrip/ValuePlan.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace vorlan {
class TDField;
class TDTable;
} // namespace vorlan

namespace vorlan::roundtrip {

// One column of a table's round trip: the model's column, the server's, and the user's values.
struct ColumnTrip {
    const TDField* field = nullptr;
    const tds::FixtureColumn* column = nullptr;
    ColumnPlan plan;
    // What the column holds when an INSERT leaves it out and it has a default; none otherwise.
    std::optional<std::optional<QString>> defaultStored;
};

// What the round trip of one table does, or why it is skipped.
struct TablePlan {
    const TDTable* table = nullptr;
    const tds::FixtureTable* served = nullptr;
    // Not empty: the table is not round-tripped, for this reason.
    QString skipped;
    // What a passing round trip could not do as usual, said after "ok"; empty when nothing.
    QString note;
    QList<ColumnTrip> columns;
    // The columns whose values find the record, as DeleteModel takes them (the primary key's, in
    // key order), and the Object Pascal type of each parameter; empty without a key.
    QList<int> locate;
    QStringList keyTypes;
    // The column searched for in the query form (typed value), or none.
    int search = -1;
    // The column changed in the modify form, or none.
    int modify = -1;
    // A column whose edit first gets text that is no number (the form refuses it), and one whose
    // edit first gets text one character longer than the column (the server refuses it); or none.
    int notANumber = -1;
    int tooLong = -1;
    // A NOT NULL column without a default whose edit is first left empty: the server refuses the
    // NULL (515); or none.
    int missing = -1;
    // A date picker of a nullable column that the add form set: the modify form then unchecks it,
    // which saves NULL; or none.
    int uncheck = -1;
    // A key column the add form gives no value and the server does not fill: the server refuses
    // every add (515), and the record modified and deleted is the one there before; or none.
    int unfilledKey = -1;
    // The key has more than one column and its first one a value the user types: a second row
    // that is there before shares that value with the record added, and one of the rows sharing
    // it is deleted through the query form.
    bool sharedKey = false;
};

// The server type of a column the model shows in a date picker.
bool IsPickerType(tds::SqlType type);

// Plans the round trip of a table of the generated project; bllText is its logic unit's text.
TablePlan PlanTable(const TDTable& table, const tds::FixtureTable& served,
                    const tds::FixtureDatabase& database, const QString& bllText);

// The table's row as the round trip expects it after the add form saved: each column's value as
// text, or none for NULL; columns the server fills are not compared (none).
QList<std::optional<std::optional<QString>>> ExpectedAfterAdd(const TablePlan& plan);

} // namespace vorlan::roundtrip
