#pragma once

#include <QString>

namespace vorlan {

class TDField;
class TDTable;

// How a key column appears in a logic unit's key methods: the Object Pascal type of its
// parameter, and the expression that turns the parameter into the SQL text after "=".

// The parameter type of a key column of this field type code.
QString GetPasTypeName(quint8 code);
// The parameter type of this key column: that of its code, but Int64 for an identity column of
// eight bytes (bigint).
QString GetPasTypeName(const TDField& key);

// The expression, built from the key column's name K (also the parameter's name), whose run-time
// value is the SQL text of the argument.
QString GetSqlValueExpr(quint8 code, const QString& K);

// What the logic unit's functions of this key column are named after: empty for the first key
// column of its parameter type (plain overloads Exists, GetModel, ...), "By" + the column's
// identifier for a later one whose parameter type an earlier key column has, so that no two
// overloads share a signature (ExistsByEmailAddressID).
QString KeyFunctionSuffix(const TDTable& table, const TDField* key);

} // namespace vorlan
