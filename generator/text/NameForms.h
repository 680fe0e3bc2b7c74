#pragma once

#include "model/Table_Model.h"
#include "naming/PascalIdent.h"
#include "naming/PascalQuoted.h"
#include "naming/SqlName.h"

#include <QString>

// The names of a table and its columns as the unit and form templates place them. {TableId},
// {ColumnId} and {KeyId} are the model's identifiers themselves, for use inside longer identifiers
// and file names.
namespace vorlan {

namespace NameForms {

// {TableText}: the table as shown ("S.T" outside dbo), between the quotes of a form caption.
inline QString TableText(const TDTable& table) {
    return PascalQuoted(table.Tablename());
}

// {TableSql}: the table in SQL text, between the quotes of a Pascal string.
inline QString TableSql(const TDTable& table) {
    return PascalQuoted(table.SqlName());
}

// {ColumnRef}, {KeyRef}: the identifier standing alone (a member, Model.C): "&" before a
// reserved word.
inline QString Ref(const TDField& field) {
    return PascalIdent::Standalone(field.Ident());
}

// {ColumnText}, {KeyText}: the column's own name between the quotes of a Pascal or form string
// (fieldbyname('...'), a grid column's FieldName).
inline QString Text(const TDField& field) {
    return PascalQuoted(field.FieldName());
}

// {ColumnSql}: the column in SQL text, between the quotes of a Pascal string.
inline QString Sql(const TDField& field) {
    return PascalQuoted(SqlName::Of(field.FieldName()));
}

} // namespace NameForms

} // namespace vorlan
