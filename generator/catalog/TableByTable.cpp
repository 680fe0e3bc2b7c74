#include "catalog/TableByTable.h"

#include "catalog/CatalogConnection.h"
#include "catalog/CatalogStatements.h"
#include "catalog/ColumnTypeMap.h"
#include "catalog/DBSql.h"
#include "model/VorlanError.h"

#include <QHash>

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

struct ColumnFacts {
    bool nullable = true;
    bool computed = false;
    bool hasDefault = false;
};

// Each column's facts by its name, as sys.columns gives them.
QHash<QString, ColumnFacts> FactsByColumn(CatalogConnection& connection, const CatalogTable& table) {
    QHash<QString, ColumnFacts> facts;
    const QList<ResultSet> results = connection.Execute(CatalogStatements::ColumnFacts(table));
    if (results.isEmpty())
        return facts;
    const ResultSet& result = results.first();
    const qsizetype name = result.ColumnIndex(QStringLiteral("ColumnName"));
    const qsizetype nullable = result.ColumnIndex(QStringLiteral("IsNullable"));
    const qsizetype computed = result.ColumnIndex(QStringLiteral("IsComputed"));
    const qsizetype hasDefault = result.ColumnIndex(QStringLiteral("HasDefault"));
    if (name < 0 || nullable < 0 || computed < 0 || hasDefault < 0)
        throw VorlanError(ErrorKind::Connection,
                          QStringLiteral("The columns' facts came without their columns."));
    for (const QStringList& row : result.rows)
        facts.insert(row.value(name),
                     {row.value(nullable) != QLatin1String("0"), row.value(computed) == QLatin1String("1"),
                      row.value(hasDefault) == QLatin1String("1")});
    return facts;
}
} // namespace

void LoadTableByTable(CatalogConnection& connection, const CatalogTable& table, SnapshotData& data) {
    const QList<ResultSet> probe = connection.Execute(CatalogStatements::ColumnProbe(table));
    const QList<ResultColumn> columns = probe.isEmpty() ? QList<ResultColumn>() : probe.first().columns;
    SnapshotTable& entry = data.tables.emplace_back();
    entry.name = table.name;
    entry.schema = table.ModelSchema();
    entry.primaryKey = GetPrimaryKey(connection, table);
    const QHash<QString, ColumnFacts> facts = FactsByColumn(connection, table);
    for (const ResultColumn& column : columns) {
        const QString remark = GetFieldRemark(connection, table, column.name);
        // The drivers do not name a CLR column's type; the catalog is asked for those columns only.
        const QString clrTypeName = ColumnTypeMap::IsClrResultColumn(column.typeName, column.length)
                                        ? ClrTypeName(connection, table, column.name)
                                        : QString();
        const FieldTypeAndSize type =
            ColumnTypeMap::FromResultColumn(column.typeName, column.autoIncrement, column.length,
                                            column.precision, column.scale, clrTypeName);
        const ColumnFacts fact = facts.value(column.name);
        entry.columns.append(
            {column.name, type.type, type.size, remark, fact.nullable, fact.computed, fact.hasDefault});
    }
}

} // namespace vorlan
