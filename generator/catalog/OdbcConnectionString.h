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
    // Use Encryption for Data: encrypt the whole connection, checking the server's certificate.
    bool encrypt = false;
    // Trust Server Certificate: accept the server's certificate unchecked.
    bool trustServerCertificate = false;
};

namespace OdbcConnectionString {

// Keys in any letter case, values plain or quoted ("..." or '...', the quote doubled inside).
// Data Source (or Server, Address) is host, host,port or host\instance; Initial Catalog; User ID
// and Password; Integrated Security=SSPI (or true, yes) for a trusted connection; Use Encryption
// for Data (or Encrypt) and Trust Server Certificate (or TrustServerCertificate), true or yes.
// Other keys, Provider and Persist Security Info among them, are ignored. Throws
// VorlanError(Connection) for a port that is no number.
OleDbSettings ParseOleDb(const QString& connectionString);

// The ODBC connection string for the driver, every value braced so that no value can add a key.
// Encryption as SQLOLEDB had it: without Use Encryption for Data the connection is encrypted only
// when the server demands it, and the certificate is checked only when encryption is asked for
// without Trust Server Certificate. FreeTDS checks no certificate in any case.
// FreeTDS takes a braced value up to the first "};" and does not undouble "}", so for it a value
// holding "}" cannot be passed safely: that throws VorlanError(Connection) naming the key only.
QString ForDriver(const OleDbSettings& settings, const QString& driver);

// The server for messages: host, host\instance or host,port; never the connection string.
QString Target(const OleDbSettings& settings);

} // namespace OdbcConnectionString

} // namespace vorlan
