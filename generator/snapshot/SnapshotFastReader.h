#pragma once

#include "snapshot/SnapshotData.h"

#include <QByteArray>
#include <optional>

namespace vorlan {

// Reads a well-formed snapshot in one pass over its text, without building a JSON document.
// Gives nothing for any text it does not take on whole (bad JSON, a member of the wrong kind, an
// unknown type name, a number that is not a plain whole one, a repeated member, ...): the general
// reader then reads it and names the fault. What it gives equals what the general reader gives.
std::optional<SnapshotData> ReadWellFormedSnapshot(const QByteArray& json);

} // namespace vorlan
