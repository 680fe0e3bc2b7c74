#pragma once

#include "tds/Fixture.h"
#include "tds/RowRules.h"

#include <QHash>
#include <QMutex>
#include <memory>

namespace vorlan::tds {

// The rows of a table as the server holds them now.
struct TableRows {
    QList<QList<SqlValue>> rows;
    RowCounters counters;
};

// A table's rows as a test reads them back: its columns, and each row's values in column order.
struct StoredTable {
    QList<FixtureColumn> columns;
    QList<QList<SqlValue>> rows;

    // The value of the row's column as text (see ValueText); none for NULL. Throws
    // std::out_of_range when there is no such row or column.
    std::optional<QString> Text(qsizetype row, const QString& column) const;
};

// What a session's open transaction changed: each table's rows before its first change, so that a
// rollback can put them back. Identity values and row versions are not given back, as in SQL
// Server.
class RowStore;

class RowJournal {
  public:
    // Keeps the table's rows before the transaction changes them; call with the store's lock held.
    void Remember(const RowStore& store, const FixtureTable& table, const TableRows& rows);
    // Puts the rows back when they came from the store given (the one served now) and forgets them.
    void RollBack(RowStore& store);
    void Forget();

  private:
    const RowStore* FStore = nullptr;
    QHash<const FixtureTable*, QList<QList<SqlValue>>> FBefore;
};

// The fixture a server serves and the one mutable copy of its tables' rows that every session
// reads and changes. A batch holds Lock() while it runs, so that statements of other sessions
// see its changes whole.
class RowStore {
  public:
    explicit RowStore(std::shared_ptr<const Fixture> fixture);

    const Fixture& Served() const { return *FFixture; }
    std::shared_ptr<const Fixture> SharedFixture() const { return FFixture; }
    QMutex& Lock() const { return FMutex; }
    // The rows of a table of the fixture; call with Lock() held.
    TableRows& Rows(const FixtureTable& table);
    // A copy of the rows of the table as they are now, taking the lock; none when the fixture has
    // no such table.
    std::optional<StoredTable> Snapshot(const QString& database, const QString& schema, const QString& table);
    // Every table's rows as they are now, taking the lock, as JSON: {"database": {"schema.table":
    // [{"column": "text" or null, ...}, ...]}} with each value's text (see ValueText).
    QByteArray RowsJson();

  private:
    std::shared_ptr<const Fixture> FFixture;
    mutable QMutex FMutex;
    QHash<const FixtureTable*, TableRows> FTables;
};

} // namespace vorlan::tds
