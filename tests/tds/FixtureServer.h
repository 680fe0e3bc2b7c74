#pragma once

#include "tds/RowStore.h"

#include <QByteArray>
#include <QtGlobal>
#include <memory>

namespace vorlan::tds {

class ServedFixture;

// A TDS 7.3/7.4 server for tests that stands in for SQL Server: it answers the catalog statements
// Vorlan sends, and what the FreeTDS driver sends on its own, from the fixture's databases.
class FixtureServer {
  public:
    // The fixture JSON (see Fixture.h); throws std::runtime_error naming the fault on a bad one.
    explicit FixtureServer(const QByteArray& fixtureJson);
    // Stops serving.
    ~FixtureServer();
    FixtureServer(const FixtureServer&) = delete;
    FixtureServer& operator=(const FixtureServer&) = delete;

    // Listens on 127.0.0.1 (port 0: any free port) and serves on a thread of its own, so that the
    // calling thread may block in ODBC calls. Returns the port; throws std::runtime_error when it
    // cannot listen.
    quint16 Start(quint16 port = 0);
    quint16 Port() const;
    // Replaces the fixture between steps of a test; thread-safe.
    void SetFixture(const QByteArray& fixtureJson);
    // Requests served so far: logins and SQL batches. Thread-safe.
    int RequestsServed() const;
    // The rows of the table as the sessions left them (the fixture's rows until a statement
    // changes them). Thread-safe; throws VorlanError when the fixture has no such table.
    StoredTable Rows(const QString& database, const QString& table,
                     const QString& schema = QStringLiteral("dbo")) const;
    // Every table's rows as they are now, as JSON (see RowStore::RowsJson). Thread-safe.
    QByteArray RowsJson() const;

  private:
    class Serving;
    std::unique_ptr<ServedFixture> FServed;
    std::unique_ptr<Serving> FServing;
    quint16 FPort = 0;
};

} // namespace vorlan::tds
