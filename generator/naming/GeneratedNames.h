#pragma once

#include <QSet>
#include <QString>

namespace vorlan {

// The names the generated code itself declares where a column's identifier is used (members of
// the generated classes and forms, parameters and locals of the generated routines, the data
// module and the fixed units): a column whose identifier equals one of them, ignoring letter
// case, gets another. Held as PascalIdent::Folded gives them.
const QSet<QString>& GeneratedNames();

} // namespace vorlan
