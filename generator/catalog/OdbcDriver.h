#pragma once

#include <QString>
#include <QStringList>

namespace vorlan {

// The ODBC driver a connection goes through: the newest Microsoft SQL Server driver that is
// registered, else FreeTDS; VORLAN_ODBC_DRIVER names another one.
namespace OdbcDriver {

// The driver names the driver manager has registered.
QStringList Installed();
// The choice among installed drivers; a non-empty override wins. Throws VorlanError(Connection)
// when there is none to choose.
QString Choose(const QStringList& installed, const QString& override);
// Installed() and the environment's override, chosen.
QString ForThisMachine();
// FreeTDS takes its keys and values its own way (see OdbcConnectionString).
bool IsFreeTds(const QString& driver);

} // namespace OdbcDriver

} // namespace vorlan
