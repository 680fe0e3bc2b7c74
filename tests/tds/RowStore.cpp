/*
 * Holds the server's single mutable copy of each fixture table's rows, keyed by the address of the
 * FixtureTable inside the shared fixture, and the per-session journal that restores them. The
 * constructor seeds each table's rows and counters from the fixture's listed rows. Snapshot and
 * RowsJson take FMutex themselves, while Rows expects the caller to hold it. RowJournal keeps the
 * first pre-change copy of each table and writes it back through the store under the store's lock.
 */
#include "tds/RowStore.h"

#include "tds/ValueText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <stdexcept>

namespace vorlan::tds {

RowStore::RowStore(std::shared_ptr<const Fixture> fixture) : FFixture(std::move(fixture)) {
    // Row versions count across the database, identities per table, both on from the listed rows.
    for (const FixtureDatabase& database : FFixture->databases) {
        // Seeded with the highest row version among every timestamp column of every table in the
        // database; each table then starts from that value.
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
    // operator[] creates an empty entry for a table it has not seen, so the table must belong to
    // this store's fixture to find its rows.
    return FTables[&table];
}

void RowJournal::Remember(const RowStore& store, const FixtureTable& table, const TableRows& rows) {
    if (FStore != &store) {
        // A new fixture: what the old one's rows were no longer matters.
        FBefore.clear();
        FStore = &store;
    }
    // Only the first call per table keeps a copy, so a rollback returns to the rows before the
    // transaction's first change, not its latest one.
    if (!FBefore.contains(&table))
        FBefore.insert(&table, rows.rows);
}

void RowJournal::RollBack(RowStore& store) {
    // Rows remembered from another store are dropped unrestored, since their table pointers do not
    // key this store's map; identity and row-version counters are never restored.
    if (FStore == &store) {
        const QMutexLocker lock(&store.Lock());
        for (auto table = FBefore.cbegin(); table != FBefore.cend(); ++table)
            store.Rows(*table.key()).rows = table.value();
    }
    Forget();
}

void RowJournal::Forget() {
    FBefore.clear();
    FStore = nullptr;
}

std::optional<StoredTable> RowStore::Snapshot(const QString& database, const QString& schema,
                                              const QString& table) {
    // The fixture is immutable, so the lookup needs no lock; only the copy of the rows is taken
    // under it.
    const FixtureDatabase* served = FFixture->Database(database);
    const FixtureTable* found = served ? served->Table(schema, table) : nullptr;
    if (!found)
        return std::nullopt;
    const QMutexLocker lock(&FMutex);
    return StoredTable{found->columns, Rows(*found).rows};
}

QByteArray RowStore::RowsJson() {
    const QMutexLocker lock(&FMutex);
    QJsonObject databases;
    for (const FixtureDatabase& database : FFixture->databases) {
        QJsonObject tables;
        for (const FixtureTable& table : database.tables) {
            QJsonArray rows;
            for (const QList<SqlValue>& row : Rows(table).rows) {
                QJsonObject values;
                for (qsizetype i = 0; i < table.columns.size(); ++i) {
                    const std::optional<QString> text = ValueText(row[i], table.columns[i].declared);
                    // A value with no text (NULL) becomes JSON null.
                    values.insert(table.columns[i].name, text ? QJsonValue(*text) : QJsonValue());
                }
                rows << values;
            }
            tables.insert(table.schema + u'.' + table.name, rows);
        }
        databases.insert(database.name, tables);
    }
    return QJsonDocument(databases).toJson();
}

std::optional<QString> StoredTable::Text(qsizetype row, const QString& column) const {
    qsizetype index = -1;
    // The loop does not stop at a match, so if two columns differ only in case the last one wins.
    for (qsizetype i = 0; i < columns.size(); ++i)
        if (columns[i].name.compare(column, Qt::CaseInsensitive) == 0)
            index = i;
    if (index < 0 || row < 0 || row >= rows.size())
        throw std::out_of_range("no value of column " + column.toStdString() + " in row " +
                                std::to_string(row));
    return ValueText(rows[row][index], columns[index].declared);
}

} // namespace vorlan::tds
