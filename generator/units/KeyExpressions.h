#pragma once

#include <QString>

namespace vorlan {

// How a key column appears in a logic unit's key methods: the Object Pascal type of its
// parameter, and the expression that turns the parameter into the SQL text after "=".

// The parameter type of a key column of this field type code.
QString GetPasTypeName(quint8 code);

// The expression, built from the key column's name K (also the parameter's name), whose run-time
// value is the SQL text of the argument.
QString GetSqlValueExpr(quint8 code, const QString& K);

} // namespace vorlan
