/*
 * Turns read snapshot data into a TDDatabase model, table by table and column by column. Each
 * table is named from its schema and its own name. Its columns become fields, and its primary key
 * is marked on those fields.
 */
#include "snapshot/SnapshotData.h"

namespace vorlan {

QString SnapshotTable::ModelName() const {
    // Example: schema "sales" and name "Orders" give "sales.Orders"; an empty schema gives plain
    // "Orders".
    return schema.isEmpty() ? name : schema + u'.' + name;
}

std::unique_ptr<TDDatabase> BuildModel(const SnapshotData& data) {
    auto database = std::make_unique<TDDatabase>(data.database);
    for (const SnapshotTable& entry : data.tables) {
        auto newTable = std::make_unique<TDTable>();
        newTable->SetTablename(entry.ModelName());
        newTable->SetSchema(entry.schema);
        newTable->SetDatabase(database.get());
        TDTable* table = database->AddTable(std::move(newTable));
        // A null table from AddTable means it was not added, so its columns and key are skipped.
        if (!table)
            continue;
        for (const SnapshotColumn& column : entry.columns) {
            auto field = std::make_unique<TDField>();
            field->SetTable(table);
            field->SetDtype(column.type);
            field->SetFieldName(column.name);
            field->SetRemark(column.remark);
            field->SetSize(column.size);
            field->SetNullable(column.nullable);
            field->SetComputed(column.computed);
            field->SetHasDefault(column.hasDefault);
            TDField* added = table->AddField(std::move(field));
            // Compared only with primaryKey.first(), so only that key column is marked here, at
            // the moment its field is added.
            if (!entry.primaryKey.isEmpty() && added->FieldName() == entry.primaryKey.first())
                table->AddKeyField(added);
        }
        // Looks keys up in table->Fields() so that each key gets the field object the table holds;
        // a key that names no field adds nothing.
        for (const QString& key : entry.primaryKey)
            for (TDField* field : table->Fields())
                if (field->FieldName() == key) {
                    table->AddPrimaryKeyField(field);
                    break;
                }
    }
    return database;
}

} // namespace vorlan
