#include "tds/RowStore.h"

#include "tds/ValueText.h"

#include <stdexcept>

namespace vorlan::tds {

RowStore::RowStore(std::shared_ptr<const Fixture> fixture) : FFixture(std::move(fixture)) {
    // Row versions count across the database, identities per table, both on from the listed rows.
    for (const FixtureDatabase& database : FFixture->databases) {
        qint64 rowVersion = 0;
        for (const FixtureTable& table : database.tables)
            for (qsizetype i = 0; i < table.columns.size(); ++i)
                if (table.columns[i].declared.type == SqlType::Timestamp)
                    for (const QList<SqlValue>& row : table.rows)
                        if (const auto* bytes = std::get_if<QByteArray>(&row[i]))
                            rowVersion = qMax(rowVersion, bytes->toHex().toLongLong(nullptr, 16));
        for (const FixtureTable& table : database.tables) {
            TableRows& rows = FTables[&table];
            rows.rows = table.rows;
            rows.counters.rowVersion = rowVersion;
            for (qsizetype i = 0; i < table.columns.size(); ++i)
                if (table.columns[i].identity)
                    for (const QList<SqlValue>& row : table.rows)
                        if (const auto* value = std::get_if<qint64>(&row[i]))
                            rows.counters.identity = qMax(rows.counters.identity, *value);
        }
    }
}

TableRows& RowStore::Rows(const FixtureTable& table) {
    return FTables[&table];
}

std::optional<StoredTable> RowStore::Snapshot(const QString& database, const QString& schema,
                                              const QString& table) {
    const FixtureDatabase* served = FFixture->Database(database);
    const FixtureTable* found = served ? served->Table(schema, table) : nullptr;
    if (!found)
        return std::nullopt;
    const QMutexLocker lock(&FMutex);
    return StoredTable{found->columns, Rows(*found).rows};
}

std::optional<QString> StoredTable::Text(qsizetype row, const QString& column) const {
    qsizetype index = -1;
    for (qsizetype i = 0; i < columns.size(); ++i)
        if (columns[i].name.compare(column, Qt::CaseInsensitive) == 0)
            index = i;
    if (index < 0 || row < 0 || row >= rows.size())
        throw std::out_of_range("no value of column " + column.toStdString() + " in row " +
                                std::to_string(row));
    return ValueText(rows[row][index], columns[index].declared);
}

} // namespace vorlan::tds
