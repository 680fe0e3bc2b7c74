#pragma once

#include <QString>

namespace vorlan {

// What a stored OLE DB connection string says about where and how to log in, e.g.
// "Provider=SQLOLEDB.1;Password=pw;Persist Security Info=True;User ID=sa;Data Source=host,port".
struct OleDbSettings {
    QString host;
    QString instance;
    QString port;
    QString database;
    QString user;
    QString password;
    bool trusted = false;
};

namespace OdbcConnectionString {

// Keys in any letter case, values plain or quoted ("..." or '...', the quote doubled inside).
// Data Source (or Server, Address) is host, host,port or host\instance; Initial Catalog; User ID
// and Password; Integrated Security=SSPI (or true, yes) for a trusted connection. Other keys,
// Provider and Persist Security Info among them, are ignored. Throws VorlanError(Connection) for a
// port that is no number.
OleDbSettings ParseOleDb(const QString& connectionString);

// The ODBC connection string for the driver, every value braced so that no value can add a key.
// FreeTDS takes a braced value up to the first "};" and does not undouble "}", so for it a value
// holding "}" cannot be passed safely: that throws VorlanError(Connection) naming the key only.
QString ForDriver(const OleDbSettings& settings, const QString& driver);

// The server for messages: host, host\instance or host,port; never the connection string.
QString Target(const OleDbSettings& settings);

} // namespace OdbcConnectionString

} // namespace vorlan
