#include "catalog/TableByTable.h"

#include "catalog/CatalogConnection.h"
#include "catalog/CatalogStatements.h"
#include "catalog/ColumnTypeMap.h"
#include "catalog/DBSql.h"

namespace vorlan {

void LoadTableByTable(CatalogConnection& connection, const CatalogTable& table, SnapshotData& data) {
    const QList<ResultSet> probe = connection.Execute(CatalogStatements::ColumnProbe(table));
    const QList<ResultColumn> columns = probe.isEmpty() ? QList<ResultColumn>() : probe.first().columns;
    SnapshotTable& entry = data.tables.emplace_back();
    entry.name = table.name;
    entry.schema = table.ModelSchema();
    entry.primaryKey = GetPrimaryKey(connection, table);
    for (const ResultColumn& column : columns) {
        const QString remark = GetFieldRemark(connection, table, column.name);
        const FieldTypeAndSize type = ColumnTypeMap::FromResultColumn(
            column.typeName, column.autoIncrement, column.length, column.precision, column.scale);
        entry.columns.append({column.name, type.type, type.size, remark});
    }
}

} // namespace vorlan
