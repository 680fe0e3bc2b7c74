#include "catalog/CatalogLoader.h"

#include "catalog/BulkBatch.h"
#include "catalog/CatalogStatements.h"
#include "catalog/DBSql.h"
#include "catalog/TableByTable.h"
#include "model/VorlanError.h"

namespace vorlan {

void LoadTables(CatalogConnection& connection, const QString& database, SnapshotData& data, CatalogWay way,
                const std::function<void(qsizetype loaded, qsizetype total)>& progress,
                const TableChoice& choice) {
    data.database = database;
    data.tables.clear();
    QList<CatalogTable> tables = GetTables(connection, database);
    QStringList schemas, names;
    for (const CatalogTable& table : tables) {
        schemas << table.ModelSchema();
        names << table.name;
    }
    choice.CheckAgainst(schemas, names);
    tables.removeIf(
        [&](const CatalogTable& table) { return !choice.Chooses(table.ModelSchema(), table.name); });
    const qsizetype total = tables.size();
    const auto loaded = [&](qsizetype count) {
        if (progress)
            progress(count, total);
    };

    qsizetype next = 0;
    while (next < total) {
        // Where reading table by table stops: the end of the batch the bulk way could not answer
        // for, or the end of the list.
        qsizetype stretchEnd = total;
        if (way == CatalogWay::Bulk) {
            const QList<CatalogTable> batch = tables.mid(next, CatalogStatements::BulkTables);
            stretchEnd = next + batch.size();
            QList<SnapshotTable> read;
            try {
                read = ReadBulkBatch(connection, batch);
            } catch (const VorlanError&) {
                // The table-by-table load below names the table that fails, or reads them all.
            }
            for (SnapshotTable& table : read) {
                data.tables.append(std::move(table));
                loaded(++next);
            }
        }
        for (; next < stretchEnd; ++next) {
            LoadTableByTable(connection, tables[next], data);
            loaded(next + 1);
        }
    }
}

} // namespace vorlan
