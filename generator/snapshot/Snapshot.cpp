#include "snapshot/Snapshot.h"

#include "model/FieldType.h"
#include "model/VorlanError.h"
#include "snapshot/SnapshotData.h"
#include "snapshot/SnapshotReader.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace vorlan {

std::unique_ptr<TDDatabase> Snapshot::Load(const QString& path, const TableChoice& choice) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw VorlanError(
            ErrorKind::Snapshot,
            QStringLiteral("Cannot read the snapshot \"%1\": %2").arg(path, file.errorString()));
    return Parse(file.readAll(), path, choice);
}

std::unique_ptr<TDDatabase> Snapshot::Parse(const QByteArray& json, const QString& sourceName,
                                            const TableChoice& choice) {
    SnapshotData data = ReadSnapshot(json, sourceName);
    QStringList schemas, names;
    for (const SnapshotTable& table : data.tables) {
        schemas << table.schema;
        names << table.name;
    }
    choice.CheckAgainst(schemas, names);
    data.tables.removeIf(
        [&](const SnapshotTable& table) { return !choice.Chooses(table.schema, table.name); });
    return BuildModel(data);
}

namespace {

// The primary key in key order: a text for one column, a list for several. A model without one
// (built by hand) names its key columns as before: the last that is not auto-increment, else "".
QJsonValue PrimaryKeyOf(const TDTable& table) {
    const QList<TDField*>& primaryKey = table.PrimaryKey();
    if (primaryKey.size() == 1)
        return primaryKey.first()->FieldName();
    if (primaryKey.size() > 1) {
        QJsonArray names;
        for (const TDField* key : primaryKey)
            names.append(key->FieldName());
        return names;
    }
    QString keyName;
    for (const TDField* key : table.KeyFields())
        if (key->Dtype() != FieldType::ftAutoInc)
            keyName = key->FieldName();
    return keyName;
}

// The server's facts are written only where they differ from the default, so a column without
// them reads and writes as before.
QJsonObject ColumnOf(const TDField& field) {
    QJsonObject column{{QStringLiteral("name"), field.FieldName()},
                       {QStringLiteral("type"), int(field.Dtype())},
                       {QStringLiteral("size"), field.Size()},
                       {QStringLiteral("remark"), field.Remark()}};
    if (!field.Nullable())
        column.insert(QStringLiteral("nullable"), false);
    if (field.Computed())
        column.insert(QStringLiteral("computed"), true);
    if (field.HasDefault())
        column.insert(QStringLiteral("hasDefault"), true);
    return column;
}

} // namespace

QByteArray Snapshot::ToJson(const TDDatabase& database) {
    QJsonArray tables;
    for (const TDTable* table : database.Tables()) {
        QJsonArray columns;
        for (const TDField* field : table->Fields())
            columns.append(ColumnOf(*field));
        // The model names a table of a schema other than dbo "schema.name"; dbo is left unsaid.
        const QString& schema = table->Schema();
        QJsonObject entry{{QStringLiteral("name"),
                           schema.isEmpty() ? table->Tablename() : table->Tablename().mid(schema.size() + 1)},
                          {QStringLiteral("primaryKey"), PrimaryKeyOf(*table)},
                          {QStringLiteral("columns"), columns}};
        if (!schema.isEmpty())
            entry.insert(QStringLiteral("schema"), schema);
        tables.append(entry);
    }
    const QJsonObject root{{QStringLiteral("database"), database.DBNAME()},
                           {QStringLiteral("tables"), tables}};
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

void Snapshot::Save(const TDDatabase& database, const QString& path) {
    QSaveFile file(path);
    const QByteArray json = ToJson(database);
    if (!file.open(QIODevice::WriteOnly) || file.write(json) != json.size() || !file.commit())
        throw VorlanError(
            ErrorKind::Snapshot,
            QStringLiteral("Cannot write the snapshot \"%1\": %2").arg(path, file.errorString()));
}

} // namespace vorlan
