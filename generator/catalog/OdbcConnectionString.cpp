#include "catalog/OdbcConnectionString.h"

#include "catalog/OdbcDriver.h"
#include "model/VorlanError.h"

#include <QList>
#include <utility>

namespace vorlan::OdbcConnectionString {

namespace {
using KeyValue = std::pair<QString, QString>;

// The entries in order; keys simplified and lower-cased, values unquoted and trimmed.
QList<KeyValue> Entries(const QString& text) {
    QList<KeyValue> entries;
    qsizetype i = 0;
    while (i < text.size()) {
        const qsizetype equals = text.indexOf(u'=', i);
        const qsizetype semicolon = text.indexOf(u';', i);
        if (equals < 0 || (semicolon >= 0 && semicolon < equals)) {
            // A piece without "=" carries nothing.
            i = semicolon < 0 ? text.size() : semicolon + 1;
            continue;
        }
        const QString key = text.mid(i, equals - i).simplified().toLower();
        qsizetype at = equals + 1;
        while (at < text.size() && text[at].isSpace())
            ++at;
        QString value;
        if (at < text.size() && (text[at] == u'"' || text[at] == u'\'')) {
            const QChar quote = text[at++];
            while (at < text.size()) {
                if (text[at] == quote) {
                    if (at + 1 < text.size() && text[at + 1] == quote) {
                        value += quote;
                        at += 2;
                        continue;
                    }
                    ++at;
                    break;
                }
                value += text[at++];
            }
            const qsizetype end = text.indexOf(u';', at);
            i = end < 0 ? text.size() : end + 1;
        } else {
            const qsizetype end = text.indexOf(u';', at);
            value = text.mid(at, (end < 0 ? text.size() : end) - at).trimmed();
            i = end < 0 ? text.size() : end + 1;
        }
        if (!key.isEmpty())
            entries.append({key, value});
    }
    return entries;
}

bool IsTrue(const QString& value) {
    const QString v = value.trimmed().toLower();
    return v == u"sspi" || v == u"true" || v == u"yes";
}

// "tcp:host,port", "host\instance"; "." and "(local)" are this machine.
void ReadDataSource(const QString& dataSource, OleDbSettings& settings) {
    QString server = dataSource.trimmed();
    if (server.startsWith(QStringLiteral("tcp:"), Qt::CaseInsensitive))
        server = server.mid(4);
    if (const qsizetype comma = server.lastIndexOf(u','); comma >= 0) {
        settings.port = server.mid(comma + 1).trimmed();
        server = server.left(comma).trimmed();
        bool number = false;
        const int port = settings.port.toInt(&number);
        if (!number || port <= 0 || port > 65535)
            throw VorlanError(ErrorKind::Connection,
                              QStringLiteral("The port in the server name \"%1\" is not a port number.")
                                  .arg(dataSource.trimmed()));
    }
    if (const qsizetype backslash = server.indexOf(u'\\'); backslash >= 0) {
        settings.instance = server.mid(backslash + 1);
        server = server.left(backslash);
    }
    if (server.isEmpty() || server == u"." ||
        server.compare(QStringLiteral("(local)"), Qt::CaseInsensitive) == 0)
        server = QStringLiteral("localhost");
    settings.host = server;
}

// What a key holds, for a message that must not show the value.
QString Meaning(const QString& key) {
    if (key == u"PWD")
        return QStringLiteral("password");
    if (key == u"UID")
        return QStringLiteral("user name");
    if (key == u"Database")
        return QStringLiteral("database name");
    if (key == u"Server")
        return QStringLiteral("server name");
    return key;
}

QString Braced(const QString& key, const QString& value, bool freeTds) {
    if (freeTds && value.contains(u'}'))
        throw VorlanError(
            ErrorKind::Connection,
            QStringLiteral("The %1 holds \"}\", which the FreeTDS ODBC driver cannot take; choose "
                           "another driver with VORLAN_ODBC_DRIVER.")
                .arg(Meaning(key)));
    QString escaped = value;
    escaped.replace(u'}', QStringLiteral("}}"));
    return key + QStringLiteral("={") + escaped + QStringLiteral("};");
}
} // namespace

OleDbSettings ParseOleDb(const QString& connectionString) {
    OleDbSettings settings;
    QString dataSource;
    for (const auto& [key, value] : Entries(connectionString)) {
        if (key == u"data source" || key == u"server" || key == u"address" || key == u"addr" ||
            key == u"network address")
            dataSource = value;
        else if (key == u"initial catalog" || key == u"database")
            settings.database = value;
        else if (key == u"user id" || key == u"uid" || key == u"user")
            settings.user = value;
        else if (key == u"password" || key == u"pwd")
            settings.password = value;
        else if (key == u"integrated security" || key == u"trusted_connection")
            settings.trusted = IsTrue(value);
        else if (key == u"use encryption for data" || key == u"encrypt")
            settings.encrypt = IsTrue(value);
        else if (key == u"trust server certificate" || key == u"trustservercertificate")
            settings.trustServerCertificate = IsTrue(value);
    }
    ReadDataSource(dataSource, settings);
    return settings;
}

QString ForDriver(const OleDbSettings& settings, const QString& driver) {
    const bool freeTds = OdbcDriver::IsFreeTds(driver);
    QString odbc = Braced(QStringLiteral("Driver"), driver, freeTds);
    if (freeTds) {
        // The instance is looked up only where no port is given, as SQL Server's own clients do.
        odbc += Braced(QStringLiteral("Server"),
                       settings.instance.isEmpty() || !settings.port.isEmpty()
                           ? settings.host
                           : settings.host + u'\\' + settings.instance,
                       true);
        if (!settings.port.isEmpty())
            odbc += Braced(QStringLiteral("Port"), settings.port, true);
    } else if (!settings.port.isEmpty()) {
        odbc += Braced(QStringLiteral("Server"),
                       QStringLiteral("tcp:") + settings.host + u',' + settings.port, false);
    } else {
        odbc += Braced(
            QStringLiteral("Server"),
            settings.instance.isEmpty() ? settings.host : settings.host + u'\\' + settings.instance, false);
    }
    if (!settings.database.isEmpty())
        odbc += Braced(QStringLiteral("Database"), settings.database, freeTds);
    if (settings.trusted) {
        odbc += Braced(QStringLiteral("Trusted_Connection"), QStringLiteral("Yes"), freeTds);
    } else {
        odbc += Braced(QStringLiteral("UID"), settings.user, freeTds);
        odbc += Braced(QStringLiteral("PWD"), settings.password, freeTds);
    }
    if (freeTds) {
        // FreeTDS's default already encrypts only what the server demands. It checks a certificate
        // only against a CA file from freetds.conf, which it does not read for a Server key.
        if (settings.encrypt)
            odbc += Braced(QStringLiteral("Encryption"), QStringLiteral("require"), true);
        odbc += Braced(QStringLiteral("ClientCharset"), QStringLiteral("UTF-8"), true);
        odbc += Braced(QStringLiteral("TDS_Version"), QStringLiteral("7.4"), true);
    } else {
        // Both keys always: version 18 otherwise encrypts by default, and checks the certificate
        // even where only the server demands encryption.
        odbc += Braced(QStringLiteral("Encrypt"),
                       settings.encrypt ? QStringLiteral("yes") : QStringLiteral("no"), false);
        odbc += Braced(QStringLiteral("TrustServerCertificate"),
                       settings.encrypt && !settings.trustServerCertificate ? QStringLiteral("no")
                                                                            : QStringLiteral("yes"),
                       false);
    }
    return odbc;
}

QString Target(const OleDbSettings& settings) {
    if (!settings.port.isEmpty())
        return settings.host + u',' + settings.port;
    if (!settings.instance.isEmpty())
        return settings.host + u'\\' + settings.instance;
    return settings.host;
}

} // namespace vorlan::OdbcConnectionString
