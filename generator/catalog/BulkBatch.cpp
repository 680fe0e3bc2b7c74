#include "catalog/BulkBatch.h"

#include "catalog/CatalogConnection.h"
#include "catalog/CatalogStatements.h"
#include "catalog/ColumnTypeMap.h"
#include "model/VorlanError.h"

#include <QHash>
#include <algorithm>

namespace vorlan {

namespace {
VorlanError Unexpected(const QString& what) {
    return VorlanError(ErrorKind::Connection, QStringLiteral("The catalog batch answered %1.").arg(what));
}

// The index of each named column in the result.
QList<qsizetype> Columns(const ResultSet& result, const QStringList& names) {
    QList<qsizetype> indexes;
    for (const QString& name : names) {
        const qsizetype index = result.ColumnIndex(name);
        if (index < 0)
            throw Unexpected(QStringLiteral("without a column %1").arg(name));
        indexes.append(index);
    }
    return indexes;
}

qint64 Number(const QString& text) {
    bool ok = false;
    const qint64 number = text.toLongLong(&ok);
    if (!ok)
        throw Unexpected(QStringLiteral("\"%1\" where a number belongs").arg(text));
    return number;
}

// The row's table ordinal, checked against the batch.
qsizetype Ordinal(const QString& text, qsizetype tableCount) {
    const qint64 ordinal = Number(text);
    if (ordinal < 0 || ordinal >= tableCount)
        throw Unexpected(QStringLiteral("a table ordinal %1 out of range").arg(ordinal));
    return qsizetype(ordinal);
}
} // namespace

QList<SnapshotTable> ReadBulkBatch(CatalogConnection& connection, const QList<CatalogTable>& tables) {
    const QList<ResultSet> results = connection.Execute(CatalogStatements::BulkColumns(tables));
    if (results.size() != 4)
        throw Unexpected(QStringLiteral("%1 results instead of 4").arg(results.size()));

    QList<SnapshotTable> read(tables.size());
    for (qsizetype i = 0; i < tables.size(); ++i) {
        read[i].name = tables[i].name;
        read[i].schema = tables[i].ModelSchema();
    }

    // The first table "select *" would refuse: reading stops before it.
    qsizetype readable = tables.size();
    const ResultSet& refused = results[3];
    const auto refusedColumns = Columns(refused, {QStringLiteral("Ordinal")});
    for (const QStringList& row : refused.rows)
        readable = std::min(readable, Ordinal(row[refusedColumns[0]], tables.size()));

    // Descriptions first: the columns take theirs as they are read.
    QHash<std::pair<qsizetype, QString>, QString> descriptions;
    const ResultSet& remarks = results[2];
    const auto remarkColumns = Columns(
        remarks, {QStringLiteral("Ordinal"), QStringLiteral("ColumnName"), QStringLiteral("Description")});
    for (const QStringList& row : remarks.rows)
        descriptions.insert({Ordinal(row[remarkColumns[0]], tables.size()), row[remarkColumns[1]]},
                            row[remarkColumns[2]]);

    const ResultSet& keys = results[1];
    const auto keyColumns = Columns(keys, {QStringLiteral("Ordinal"), QStringLiteral("ColumnName")});
    for (const QStringList& row : keys.rows)
        read[Ordinal(row[keyColumns[0]], tables.size())].primaryKey.append(row[keyColumns[1]]);

    const ResultSet& columns = results[0];
    const auto columnColumns =
        Columns(columns, {QStringLiteral("Ordinal"), QStringLiteral("ColumnName"), QStringLiteral("TypeName"),
                          QStringLiteral("MaxLength"), QStringLiteral("Precision"), QStringLiteral("Scale"),
                          QStringLiteral("IsIdentity"), QStringLiteral("IsNullable"),
                          QStringLiteral("IsComputed"), QStringLiteral("HasDefault")});
    const qsizetype systemTypeIdColumn = columns.ColumnIndex(QStringLiteral("SystemTypeId"));
    for (const QStringList& row : columns.rows) {
        const qsizetype ordinal = Ordinal(row[columnColumns[0]], tables.size());
        const QString& name = row[columnColumns[1]];
        const int systemTypeId = systemTypeIdColumn < 0 ? 0 : int(Number(row[systemTypeIdColumn]));
        const FieldTypeAndSize type = ColumnTypeMap::FromCatalogColumn(
            row[columnColumns[2]], systemTypeId, Number(row[columnColumns[3]]),
            int(Number(row[columnColumns[4]])), int(Number(row[columnColumns[5]])),
            Number(row[columnColumns[6]]) != 0);
        read[ordinal].columns.append({name, type.type, type.size, descriptions.value({ordinal, name}),
                                      Number(row[columnColumns[7]]) != 0, Number(row[columnColumns[8]]) != 0,
                                      Number(row[columnColumns[9]]) != 0});
    }

    for (qsizetype i = 0; i < readable; ++i)
        if (read[i].columns.isEmpty())
            return read.first(i);
    return read.first(readable);
}

} // namespace vorlan
