#pragma once

#include "model/TableChoice.h"
#include "model/Table_Model.h"

#include <QString>
#include <memory>

namespace vorlan {

// The schema snapshot: a database's model as loaded, in model order, as UTF-8 JSON.
//   { "database": "Shop", "tables": [ { "name": "Users", "primaryKey": "ID",
//       "columns": [ { "name": "ID", "type": 14, "size": 4, "remark": "" } ] } ] }
// "type" is a field type code 0..51 or its name; "size", "remark" and "primaryKey" may be left out;
// "primaryKey" is a column's name or a list of the key's column names in key order, each a column of
// the table, none twice ("" is no key). A column may say "nullable": false, "computed": true (the
// server fills it) and "hasDefault": true; left out, they are true, false, false.
// A table outside dbo has "schema" beside its own "name" and is the model's table "schema.name";
// a member named "x-..." holds another tool's data and is passed over, any other member is an error.
// It is read strictly: RFC 8259 JSON, no member twice in an object, whole numbers for "type" and
// "size" (32 bits), no NUL in a name. A UTF-8 byte-order mark before the JSON is skipped.
namespace Snapshot {

// Builds the model with the calls of a live load (AddTable, AddField, AddKeyField for the first
// column of primaryKey, AddPrimaryKeyField for each). Throws VorlanError naming the file and the
// line and column of a fault in the JSON, or the file, table and column of a bad entry.
// Only the tables of choice become part of the model; a pattern that matches no table of the
// snapshot is an error.
std::unique_ptr<TDDatabase> Load(const QString& path, const TableChoice& choice = {});
std::unique_ptr<TDDatabase> Parse(const QByteArray& json, const QString& sourceName,
                                  const TableChoice& choice = {});

void Save(const TDDatabase& database, const QString& path);
QByteArray ToJson(const TDDatabase& database);

} // namespace Snapshot

} // namespace vorlan
