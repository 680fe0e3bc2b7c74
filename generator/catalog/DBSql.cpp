#include "catalog/DBSql.h"

#include "catalog/CatalogConnection.h"
#include "catalog/CatalogStatements.h"
#include "model/VorlanError.h"

#include <algorithm>

namespace vorlan {

namespace {
// The first column of every row of the first result.
QStringList FirstColumn(const QList<ResultSet>& results) {
    QStringList values;
    if (!results.isEmpty())
        for (const QStringList& row : results.first().rows)
            values.append(row.value(0));
    return values;
}

// The first column of the first row of the first result; empty without one.
QString FirstValue(const QList<ResultSet>& results) {
    if (results.isEmpty() || results.first().rows.isEmpty())
        return {};
    return results.first().rows.first().value(0);
}
} // namespace

QStringList GetDatabases(CatalogConnection& connection) {
    return FirstColumn(connection.Execute(CatalogStatements::Databases()));
}

QList<CatalogTable> GetTables(CatalogConnection& connection, const QString& database) {
    const QList<ResultSet> results = connection.Execute(CatalogStatements::Tables(database));
    QList<CatalogTable> tables;
    if (results.isEmpty())
        return tables;
    const ResultSet& result = results.first();
    const qsizetype schema = result.ColumnIndex(QStringLiteral("SchemaName"));
    const qsizetype name = result.ColumnIndex(QStringLiteral("TableName"));
    if (schema < 0 || name < 0)
        throw VorlanError(ErrorKind::Connection,
                          QStringLiteral("The list of tables came without its columns."));
    tables.reserve(result.rows.size());
    for (const QStringList& row : result.rows)
        tables.append({row.value(schema), row.value(name)});
    return tables;
}

QString GetFieldRemark(CatalogConnection& connection, const CatalogTable& table, const QString& column) {
    return FirstValue(connection.Execute(CatalogStatements::FieldRemark(table, column)));
}

QStringList GetPrimaryKey(CatalogConnection& connection, const CatalogTable& table) {
    const QList<ResultSet> results = connection.Execute(CatalogStatements::PrimaryKey(table));
    if (results.isEmpty() || results.first().rows.isEmpty())
        return {};
    const ResultSet& result = results.first();
    const qsizetype name = result.ColumnIndex(QStringLiteral("COLUMN_NAME"));
    const qsizetype sequence = result.ColumnIndex(QStringLiteral("KEY_SEQ"));
    if (name < 0 || sequence < 0)
        throw VorlanError(ErrorKind::Connection, QStringLiteral("The primary key came without its columns."));
    // sp_pkeys orders its rows by owner and table; the key's order is KEY_SEQ.
    QList<std::pair<int, QString>> keys;
    for (const QStringList& row : result.rows)
        keys.append({row.value(sequence).toInt(), row.value(name)});
    std::stable_sort(keys.begin(), keys.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    QStringList columns;
    for (const auto& key : keys)
        columns.append(key.second);
    return columns;
}

} // namespace vorlan
