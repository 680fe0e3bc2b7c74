#pragma once

#include "snapshot/SnapshotData.h"

#include <QByteArray>
#include <QString>

namespace vorlan {

// Reads a snapshot's JSON (see Snapshot.h) and checks its content: no member the format does not
// know (but "x-..." ones), the kind of every member, type codes and names, sizes in 32 bits, no NUL
// in a name, a primary key of the table's own columns.
// Throws VorlanError naming the line and column of a fault in the JSON, or the file, table and
// column of a fault in the content.
SnapshotData ReadSnapshot(const QByteArray& json, const QString& sourceName);

} // namespace vorlan
