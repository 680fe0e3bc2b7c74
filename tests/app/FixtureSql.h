#pragma once

#include "tds/FixtureServer.h"

#include <QByteArray>
#include <QString>
#include <memory>

namespace vorlan {

// The TDS fixture server on 127.0.0.1 for the window tests; its login is sa/pw unless the fixture
// says otherwise.
class FixtureSql {
  public:
    // A fixture file under tests/fixtures, or JSON text.
    static FixtureSql FromFile(const QString& name);
    explicit FixtureSql(const QByteArray& fixtureJson);

    // "127.0.0.1,port", as a user types it in the connection dialog.
    QString ServerName() const;
    // The connection dialog's string for SQL Server authentication.
    QString ConnectionString(const QString& user = QStringLiteral("sa"),
                             const QString& password = QStringLiteral("pw")) const;
    void SetFixture(const QByteArray& fixtureJson) const { FServer->SetFixture(fixtureJson); }
    int RequestsServed() const { return FServer->RequestsServed(); }

  private:
    std::shared_ptr<tds::FixtureServer> FServer;
    quint16 FPort = 0;
};

} // namespace vorlan
