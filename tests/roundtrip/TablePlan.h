#pragma once

#include "roundtrip/ValuePlan.h"

#include <QList>
#include <QString>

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
};

// What the round trip of one table does, or why it is skipped.
struct TablePlan {
    const TDTable* table = nullptr;
    const tds::FixtureTable* served = nullptr;
    // Not empty: the table is not round-tripped, for this reason.
    QString skipped;
    QList<ColumnTrip> columns;
    // The column whose value finds the record: the model's first key, else none.
    int locate = -1;
    // The column searched for in the query form (typed value), or none.
    int search = -1;
    // The column changed in the modify form, or none.
    int modify = -1;
    // A column whose edit first gets text that is no number (the form refuses it), and one whose
    // edit first gets text one character longer than the column (the server refuses it); or none.
    int notANumber = -1;
    int tooLong = -1;
    // The Object Pascal type of the logic unit's DeleteModel parameter; empty without a key.
    QString deleteKeyType;
};

// Plans the round trip of a table of the generated project; bllText is its logic unit's text.
TablePlan PlanTable(const TDTable& table, const tds::FixtureTable& served, const QString& bllText);

// The table's row as the round trip expects it after the add form saved: each column's value as
// text, or none for NULL; columns the server fills are not compared (none).
QList<std::optional<std::optional<QString>>> ExpectedAfterAdd(const TablePlan& plan);

} // namespace vorlan::roundtrip
