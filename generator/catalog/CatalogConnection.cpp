#include "catalog/CatalogConnection.h"

#include "catalog/OdbcConnectionString.h"
#include "catalog/OdbcDriver.h"
#include "catalog/OdbcHandle.h"
#include "catalog/OdbcText.h"
#include "model/VorlanError.h"

#include <sqlext.h>

namespace vorlan {

namespace {
constexpr SQLULEN kLoginTimeoutSeconds = 10;
// As long as ADO waits for a command by default: a server that stops answering ends the job.
constexpr SQLULEN kStatementTimeoutSeconds = 30;

SQLHANDLE OdbcVersion3(const OdbcHandle& environment) {
    environment.Check(SQLSetEnvAttr(environment.Get(), SQL_ATTR_ODBC_VERSION,
                                    reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0));
    return environment.Get();
}

QString TextAttribute(const OdbcHandle& statement, SQLUSMALLINT column, SQLUSMALLINT field) {
    SQLWCHAR text[512] = {};
    SQLSMALLINT bytes = 0;
    statement.Check(
        SQLColAttributeW(statement.Get(), column, field, text, SQLSMALLINT(sizeof(text)), &bytes, nullptr));
    const qsizetype units = qBound<qsizetype>(0, bytes / qsizetype(sizeof(SQLWCHAR)), std::size(text) - 1);
    return FromOdbcText(text, units);
}

SQLLEN NumberAttribute(const OdbcHandle& statement, SQLUSMALLINT column, SQLUSMALLINT field) {
    SQLLEN number = 0;
    statement.Check(SQLColAttributeW(statement.Get(), column, field, nullptr, 0, nullptr, &number));
    return number;
}

ResultColumn Describe(const OdbcHandle& statement, SQLUSMALLINT column) {
    ResultColumn result;
    result.name = TextAttribute(statement, column, SQL_DESC_NAME);
    result.sqlType = qint16(NumberAttribute(statement, column, SQL_DESC_CONCISE_TYPE));
    result.typeName = TextAttribute(statement, column, SQL_DESC_TYPE_NAME);
    result.length = qint64(NumberAttribute(statement, column, SQL_DESC_LENGTH));
    result.precision = int(NumberAttribute(statement, column, SQL_DESC_PRECISION));
    result.scale = int(NumberAttribute(statement, column, SQL_DESC_SCALE));
    result.autoIncrement = NumberAttribute(statement, column, SQL_DESC_AUTO_UNIQUE_VALUE) == SQL_TRUE;
    return result;
}

// The column's value as text, read in pieces; NULL reads as empty.
QString Value(const OdbcHandle& statement, SQLUSMALLINT column) {
    QString value;
    SQLWCHAR piece[2048];
    for (;;) {
        SQLLEN indicator = 0;
        const SQLRETURN result =
            SQLGetData(statement.Get(), column, SQL_C_WCHAR, piece, sizeof(piece), &indicator);
        if (result == SQL_NO_DATA)
            break;
        statement.Check(result);
        if (indicator == SQL_NULL_DATA)
            break;
        const bool truncated = indicator == SQL_NO_TOTAL || indicator >= SQLLEN(sizeof(piece));
        value += FromOdbcText(piece, truncated ? qsizetype(std::size(piece)) - 1
                                               : qsizetype(indicator) / qsizetype(sizeof(SQLWCHAR)));
        if (!truncated)
            break;
    }
    return value;
}

ResultSet ReadResult(const OdbcHandle& statement, SQLSMALLINT columnCount) {
    ResultSet result;
    for (SQLUSMALLINT column = 1; column <= columnCount; ++column)
        result.columns.append(Describe(statement, column));
    for (;;) {
        const SQLRETURN fetched = SQLFetch(statement.Get());
        if (fetched == SQL_NO_DATA)
            break;
        statement.Check(fetched);
        QStringList row;
        row.reserve(columnCount);
        for (SQLUSMALLINT column = 1; column <= columnCount; ++column)
            row.append(Value(statement, column));
        result.rows.append(row);
    }
    return result;
}
} // namespace

struct CatalogConnection::Handles {
    Handles()
        : environment(SQL_HANDLE_ENV, SQL_NULL_HANDLE),
          connection(SQL_HANDLE_DBC, OdbcVersion3(environment)) {}
    ~Handles() {
        if (connected)
            SQLDisconnect(connection.Get());
    }
    OdbcHandle environment;
    OdbcHandle connection;
    bool connected = false;
    SQLULEN statementTimeout = kStatementTimeoutSeconds;
};

qsizetype ResultSet::ColumnIndex(const QString& name) const {
    for (qsizetype i = 0; i < columns.size(); ++i)
        if (columns[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

CatalogConnection::CatalogConnection(const QString& oleDbConnectionString) {
    const OleDbSettings settings = OdbcConnectionString::ParseOleDb(oleDbConnectionString);
    FTarget = OdbcConnectionString::Target(settings);
    const QString context = QStringLiteral("Cannot connect to %1: ").arg(FTarget);
    try {
        const QString odbc = OdbcConnectionString::ForDriver(settings, OdbcDriver::ForThisMachine());
        FHandles = std::make_unique<Handles>();
        const OdbcHandle& connection = FHandles->connection;
        connection.Check(SQLSetConnectAttrW(connection.Get(), SQL_ATTR_LOGIN_TIMEOUT,
                                            reinterpret_cast<SQLPOINTER>(kLoginTimeoutSeconds), 0));
        QList<SQLWCHAR> text = ToOdbcText(odbc);
        connection.Check(SQLDriverConnectW(connection.Get(), nullptr, text.data(), SQLSMALLINT(odbc.size()),
                                           nullptr, 0, nullptr, SQL_DRIVER_NOPROMPT));
        FHandles->connected = true;
    } catch (const VorlanError& error) {
        throw VorlanError(ErrorKind::Connection, context + error.Message());
    }
}

CatalogConnection::~CatalogConnection() = default;

void CatalogConnection::SetDefaultDatabase(const QString& database) {
    const OdbcHandle& connection = FHandles->connection;
    QList<SQLWCHAR> text = ToOdbcText(database);
    connection.Check(SQLSetConnectAttrW(connection.Get(), SQL_ATTR_CURRENT_CATALOG, text.data(),
                                        SQLINTEGER(database.size() * sizeof(SQLWCHAR))));
}

void CatalogConnection::SetStatementTimeout(int seconds) {
    FHandles->statementTimeout = SQLULEN(qMax(seconds, 0));
}

QList<ResultSet> CatalogConnection::Execute(const QString& statement) {
    OdbcHandle handle(SQL_HANDLE_STMT, FHandles->connection.Get());
    handle.Check(SQLSetStmtAttrW(handle.Get(), SQL_ATTR_QUERY_TIMEOUT,
                                 reinterpret_cast<SQLPOINTER>(FHandles->statementTimeout), 0));
    QList<SQLWCHAR> text = ToOdbcText(statement);
    QList<ResultSet> results;
    SQLRETURN result = SQLExecDirectW(handle.Get(), text.data(), SQLINTEGER(statement.size()));
    while (result != SQL_NO_DATA) {
        handle.Check(result);
        SQLSMALLINT columnCount = 0;
        handle.Check(SQLNumResultCols(handle.Get(), &columnCount));
        if (columnCount > 0)
            results.append(ReadResult(handle, columnCount));
        result = SQLMoreResults(handle.Get());
    }
    return results;
}

} // namespace vorlan
