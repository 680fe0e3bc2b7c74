#include "catalog/TableByTable.h"

#include "catalog/CatalogConnection.h"
#include "catalog/CatalogStatements.h"
#include "catalog/ColumnTypeMap.h"
#include "catalog/DBSql.h"

namespace vorlan {

namespace {
// The name of the CLR type of the table's column, as the catalog gives it; empty without one.
QString ClrTypeName(CatalogConnection& connection, const CatalogTable& table, const QString& column) {
    const QList<ResultSet> results = connection.Execute(CatalogStatements::ColumnTypeName(table, column));
    if (results.isEmpty() || results.first().rows.isEmpty())
        return {};
    const ResultSet& result = results.first();
    return result.rows.first().value(result.ColumnIndex(QStringLiteral("TypeName")));
}
} // namespace

void LoadTableByTable(CatalogConnection& connection, const CatalogTable& table, SnapshotData& data) {
    const QList<ResultSet> probe = connection.Execute(CatalogStatements::ColumnProbe(table));
    const QList<ResultColumn> columns = probe.isEmpty() ? QList<ResultColumn>() : probe.first().columns;
    SnapshotTable& entry = data.tables.emplace_back();
    entry.name = table.name;
    entry.schema = table.ModelSchema();
    entry.primaryKey = GetPrimaryKey(connection, table);
    for (const ResultColumn& column : columns) {
        const QString remark = GetFieldRemark(connection, table, column.name);
        // The drivers do not name a CLR column's type; the catalog is asked for those columns only.
        const QString clrTypeName = ColumnTypeMap::IsClrResultColumn(column.typeName, column.length)
                                        ? ClrTypeName(connection, table, column.name)
                                        : QString();
        const FieldTypeAndSize type =
            ColumnTypeMap::FromResultColumn(column.typeName, column.autoIncrement, column.length,
                                            column.precision, column.scale, clrTypeName);
        entry.columns.append({column.name, type.type, type.size, remark});
    }
}

} // namespace vorlan
