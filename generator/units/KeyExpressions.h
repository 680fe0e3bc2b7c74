#pragma once

#include <QList>
#include <QString>
#include <QStringList>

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

// The columns whose values find a record by this key column: the whole primary key, in key order,
// for its first column; the column alone for any other key column (an identity beside the key).
QList<const TDField*> KeyColumns(const TDTable& table, const TDField* key);

// The parameter types of the key functions of this key column, one per column of its key.
QStringList KeySignature(const TDTable& table, const TDField* key);

// What the logic unit's functions of this key column are named after: empty for the first key
// whose parameter types no earlier key has (plain overloads Exists, GetModel, ...), "By" + the
// column's identifier for a later one with the same parameter types as an earlier key, so that no
// two overloads share a signature (ExistsByEmailAddressID).
QString KeyFunctionSuffix(const TDTable& table, const TDField* key);

} // namespace vorlan
