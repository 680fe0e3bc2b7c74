#pragma once

#include "catalog/CatalogConnection.h"
#include "snapshot/SnapshotData.h"
#include "support/QtPrinting.h"
#include "tds/FixtureServer.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <functional>
#include <memory>
#include <ostream>

namespace vorlan {

// The TDS fixture server on 127.0.0.1 with a fixture whose login is sa/pw.
class CatalogServer {
  public:
    explicit CatalogServer(const QJsonObject& fixture);

    // "Provider=SQLOLEDB.1;Password=...;User ID=...;Data Source=127.0.0.1,port", as the connection
    // dialog stores it.
    QString ConnectionString(const QString& password = QStringLiteral("pw")) const;
    // A connection whose default database is the one named.
    std::unique_ptr<CatalogConnection> Connect(const QString& database) const;
    // Serves another fixture from the next request on.
    void SetFixture(const QJsonObject& fixture) const;
    qint64 RequestsServed() const;
    quint16 Port() const { return FPort; }

  private:
    std::unique_ptr<tds::FixtureServer> FServer;
    quint16 FPort = 0;
};

// {"login": sa/pw, "databases": [{"name": database, "tables": tables}]}, with the database's
// "collation" when one is given.
QJsonObject FixtureWith(const QString& database, const QJsonArray& tables, const char* collation = nullptr);
QJsonObject Table(const QString& name, const QJsonArray& columns, const QStringList& primaryKey = {});
// {"name": name, "type": type} and the given extras ("length", "identity", "description", ...).
QJsonObject Column(const QString& name, const QString& type, const QJsonObject& extras = {});

// The message of the connection error the call ends with, or "<no error>".
QString ConnectionErrorOf(const std::function<void()>& call);

// The data, one line per table and column, for comparisons that show what differs.
std::string SnapshotText(const SnapshotData& data);

} // namespace vorlan
