#include "catalog/DBSql.h"

#include "catalog/CatalogConnection.h"
#include "catalog/CatalogStatements.h"
#include "model/VorlanError.h"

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

// The named column of the first row of the first result; empty without one.
QString FirstValue(const QList<ResultSet>& results, const QString& column = {}) {
    if (results.isEmpty() || results.first().rows.isEmpty())
        return {};
    const ResultSet& result = results.first();
    return result.rows.first().value(column.isEmpty() ? 0 : result.ColumnIndex(column));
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

QString GetPrimaryKey(CatalogConnection& connection, const CatalogTable& table) {
    return FirstValue(connection.Execute(CatalogStatements::PrimaryKey(table)),
                      QStringLiteral("COLUMN_NAME"));
}

} // namespace vorlan
