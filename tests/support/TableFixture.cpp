/*
 * Builds model tables for tests. AddFixtureTable adds a TDTable to the database and links it back
 * to that database. It then adds one TDField per column, in the given order, and only afterwards
 * registers the primary-key fields in column order. FilesIn lists a folder's plain files by name.
 */
#include "TableFixture.h"

#include <QDir>

namespace vorlan {

TDTable* AddFixtureTable(TDDatabase& database, const QString& name, const QList<FixtureColumn>& columns) {
    auto table = std::make_unique<TDTable>();
    table->SetTablename(name);
    TDTable* added = database.AddTable(std::move(table));
    added->SetDatabase(&database);
    QList<TDField*> keys;
    for (const FixtureColumn& column : columns) {
        auto field = std::make_unique<TDField>();
        field->SetFieldName(column.name);
        field->SetDtype(column.type);
        field->SetRemark(column.remark);
        field->SetTable(added);
        TDField* stored = added->AddField(std::move(field));
        if (column.primaryKey)
            keys << stored;
    }
    for (TDField* key : keys)
        added->AddKeyField(key);
    return added;
}

QStringList FilesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

} // namespace vorlan
