#pragma once

#include <QJsonObject>

namespace vorlan {
class TDDatabase;
}

namespace vorlan::roundtrip {

// A fixture that serves the snapshot's database: each column declared as the server type that the
// catalog reads back as the column's field type and size, NOT NULL as the snapshot says, a column
// the server fills as a rowversion (8 bytes), a period's start and end (date and time columns, in
// pairs) or a computed column, a defaulted column with a default of its type; the primary key as
// the snapshot names it.
QJsonObject FixtureOfSnapshot(const TDDatabase& database);

// The fixture with one row more in every table that may get one (NULL wherever a column takes it),
// so that a round trip also edits a record that holds NULLs and shows that other rows keep theirs;
// two where the key has more columns, both sharing its first column's value with the record the
// user adds.
QJsonObject WithSeedRows(QJsonObject fixture, const QString& database);

} // namespace vorlan::roundtrip
