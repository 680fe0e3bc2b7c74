#pragma once

#include "model/VorlanError.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <sql.h>

namespace vorlan::tds {

// A result column as the driver describes it.
struct OdbcColumn {
    QString name;
    QString typeName;
    SQLLEN length = 0;
    SQLLEN precision = 0;
    SQLLEN scale = 0;
    bool autoUnique = false;
    bool nullable = false;
};

struct OdbcResult {
    QList<OdbcColumn> columns;
    // Each value read as text through SQLGetData(SQL_C_WCHAR); NULL as none.
    QList<QList<std::optional<QString>>> rows;
};

// What a statement returned: its results, and the messages of a success with information.
struct OdbcReply {
    QList<OdbcResult> results;
    QStringList messages;
    // SQLRowCount of each step without a result, in order.
    QList<SQLLEN> rowCounts;
};

// How to reach the server.
struct OdbcLogin {
    quint16 port = 0;
    QString user = QStringLiteral("sa");
    QString password = QStringLiteral("pw");
    QString database;
    QString tdsVersion = QStringLiteral("7.4");
};

// One connection through the FreeTDS ODBC driver, as the catalog makes one; every call is bounded
// by time-outs. Failures throw VorlanError (Connection) with the driver's and the server's messages.
class OdbcConnection {
  public:
    explicit OdbcConnection(const OdbcLogin& login);
    ~OdbcConnection();
    OdbcConnection(const OdbcConnection&) = delete;
    OdbcConnection& operator=(const OdbcConnection&) = delete;

    // Runs the batch with SQLExecDirect and reads every result.
    OdbcReply Execute(const QString& sql, int timeoutSeconds = 30);
    // Runs the statement with SQLPrepare and SQLExecute.
    OdbcReply ExecutePrepared(const QString& sql);
    // SQLPrimaryKeys and SQLStatistics (all indexes) of a table of the current database.
    OdbcReply PrimaryKeys(const QString& schema, const QString& table);
    OdbcReply Statistics(const QString& schema, const QString& table);

    // SQL_ATTR_CURRENT_CATALOG.
    QString CurrentCatalog();
    void SetCurrentCatalog(const QString& database);
    void SetAutocommit(bool on);
    // SQLEndTran: COMMIT or ROLLBACK of the transaction that autocommit off keeps open.
    void EndTransaction(bool commit);

  private:
    SQLHENV FEnvironment = SQL_NULL_HENV;
    SQLHDBC FConnection = SQL_NULL_HDBC;
};

// One column of a result, NULL as "NULL".
QStringList Values(const OdbcResult& result, int column);

// The message of the VorlanError the call throws; empty when it throws none.
template <typename Call> QString ErrorOf(Call call) {
    try {
        call();
    } catch (const VorlanError& error) {
        return error.Message();
    }
    return QString();
}

} // namespace vorlan::tds
