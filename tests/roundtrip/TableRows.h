#pragma once

#include "roundtrip/TablePlan.h"

#include <QList>
#include <QString>
#include <optional>

namespace vorlan::tds {
class OdbcConnection;
}

namespace vorlan::roundtrip {

// A row as a second connection reads it: each value as text, none for NULL.
using Row = QList<std::optional<QString>>;
using Rows = QList<Row>;

// Every row of the planned table, in the server's order, every column as the model lists it.
Rows ReadRows(tds::OdbcConnection& connection, const TablePlan& plan);

// How one step of the user changed the table, checked against what the step must do; each
// returns what differed, empty when nothing did.
namespace RowChecks {
// One row more at the end, holding what the user entered; the others as they were.
QString Added(const Rows& before, const Rows& after, const TablePlan& plan);
// Only the value of column at the row changed, to value (no column: none changed), besides what
// the server renews on an UPDATE (a new row version, a later period start); every other one as it
// was.
QString Changed(const Rows& before, const Rows& after, int row, int column,
                const std::optional<QString>& value, const TablePlan& plan);
// Nothing changed.
QString Unchanged(const Rows& before, const Rows& after, const TablePlan& plan);
// Exactly the row is gone.
QString Deleted(const Rows& before, const Rows& after, int row, const TablePlan& plan);
} // namespace RowChecks

} // namespace vorlan::roundtrip
