#include "catalog/OdbcDriver.h"

#include "catalog/OdbcHandle.h"
#include "catalog/OdbcText.h"
#include "model/VorlanError.h"

#include <QRegularExpression>
#include <sqlext.h>

namespace vorlan::OdbcDriver {

namespace {
// Higher is preferred; 0 is no SQL Server driver. Microsoft's drivers come before FreeTDS, the
// newest first.
int Rank(const QString& driver) {
    static const QRegularExpression odbcDriver(QStringLiteral("^ODBC Driver (\\d+) for SQL Server$"),
                                               QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression nativeClient(QStringLiteral("^SQL Server Native Client (\\d+)"),
                                                 QRegularExpression::CaseInsensitiveOption);
    if (const auto match = odbcDriver.match(driver); match.hasMatch())
        return 10000 + match.captured(1).toInt();
    if (const auto match = nativeClient.match(driver); match.hasMatch())
        return 1000 + match.captured(1).toInt();
    if (driver.compare(QStringLiteral("SQL Server"), Qt::CaseInsensitive) == 0)
        return 100;
    if (IsFreeTds(driver))
        return 1;
    return 0;
}
} // namespace

QStringList Installed() {
    OdbcHandle environment(SQL_HANDLE_ENV, SQL_NULL_HANDLE);
    environment.Check(SQLSetEnvAttr(environment.Get(), SQL_ATTR_ODBC_VERSION,
                                    reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0));
    QStringList drivers;
    SQLUSMALLINT direction = SQL_FETCH_FIRST;
    for (;;) {
        SQLWCHAR name[512];
        SQLWCHAR attributes[2048];
        SQLSMALLINT nameLength = 0;
        SQLSMALLINT attributesLength = 0;
        const SQLRETURN result =
            SQLDriversW(environment.Get(), direction, name, SQLSMALLINT(std::size(name)), &nameLength,
                        attributes, SQLSMALLINT(std::size(attributes)), &attributesLength);
        if (!Succeeded(result))
            break;
        drivers << FromOdbcText(name, qMin<qsizetype>(nameLength, qsizetype(std::size(name)) - 1));
        direction = SQL_FETCH_NEXT;
    }
    return drivers;
}

QString Choose(const QStringList& installed, const QString& override) {
    if (!override.isEmpty())
        return override;
    QString best;
    int bestRank = 0;
    for (const QString& driver : installed) {
        if (const int rank = Rank(driver); rank > bestRank) {
            best = driver;
            bestRank = rank;
        }
    }
    if (best.isEmpty())
        throw VorlanError(
            ErrorKind::Connection,
            QStringLiteral("No ODBC driver for SQL Server is installed. Install FreeTDS's ODBC "
                           "driver (tdsodbc) or Microsoft's ODBC Driver for SQL Server, or name "
                           "a driver in VORLAN_ODBC_DRIVER."));
    return best;
}

QString ForThisMachine() {
    return Choose(Installed(), qEnvironmentVariable("VORLAN_ODBC_DRIVER"));
}

bool IsFreeTds(const QString& driver) {
    return driver.contains(QStringLiteral("FreeTDS"), Qt::CaseInsensitive) ||
           driver.contains(QStringLiteral("libtdsodbc"), Qt::CaseInsensitive);
}

} // namespace vorlan::OdbcDriver
