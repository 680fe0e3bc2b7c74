#include "OdbcClient.h"

#include <sqlext.h>

namespace vorlan::tds {

namespace {
constexpr SQLULEN LoginTimeoutSeconds = 10;

const SQLWCHAR* Wide(const QString& text) {
    return reinterpret_cast<const SQLWCHAR*>(text.utf16());
}

QString FromWide(const SQLWCHAR* text, qsizetype characters) {
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(text), characters);
}

// The diagnostic records of the handle, one line each.
QString Diagnostics(SQLSMALLINT type, SQLHANDLE handle) {
    QStringList lines;
    for (SQLSMALLINT record = 1;; ++record) {
        SQLWCHAR state[6] = {};
        SQLINTEGER native = 0;
        SQLWCHAR text[2048] = {};
        SQLSMALLINT length = 0;
        const SQLRETURN rc = SQLGetDiagRecW(type, handle, record, state, &native, text, 2048, &length);
        if (!SQL_SUCCEEDED(rc))
            break;
        lines << FromWide(state, 5) + QStringLiteral(": ") + FromWide(text, qMin<qsizetype>(length, 2047));
    }
    return lines.join(u'\n');
}

void Check(SQLRETURN rc, SQLSMALLINT type, SQLHANDLE handle, const char* what) {
    if (SQL_SUCCEEDED(rc) || rc == SQL_NO_DATA)
        return;
    QString message = Diagnostics(type, handle);
    if (message.isEmpty())
        message = QStringLiteral("%1 failed (%2)").arg(QLatin1String(what)).arg(rc);
    throw VorlanError(ErrorKind::Connection, message);
}

// The statement handle, freed however the statement ends.
class Statement {
  public:
    explicit Statement(SQLHDBC connection) {
        tds::Check(SQLAllocHandle(SQL_HANDLE_STMT, connection, &FHandle), SQL_HANDLE_DBC, connection,
                   "SQLAllocHandle");
    }
    ~Statement() { SQLFreeHandle(SQL_HANDLE_STMT, FHandle); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    SQLHSTMT Handle() const { return FHandle; }
    void Check(SQLRETURN rc, const char* what) const { tds::Check(rc, SQL_HANDLE_STMT, FHandle, what); }

  private:
    SQLHSTMT FHandle = SQL_NULL_HSTMT;
};

SQLLEN NumericAttribute(const Statement& statement, SQLUSMALLINT column, SQLUSMALLINT field) {
    SQLLEN value = 0;
    statement.Check(SQLColAttributeW(statement.Handle(), column, field, nullptr, 0, nullptr, &value),
                    "SQLColAttribute");
    return value;
}

QString TextAttribute(const Statement& statement, SQLUSMALLINT column, SQLUSMALLINT field) {
    SQLWCHAR text[512] = {};
    SQLSMALLINT bytes = 0;
    statement.Check(SQLColAttributeW(statement.Handle(), column, field, text, sizeof(text), &bytes, nullptr),
                    "SQLColAttribute");
    return FromWide(text, qMin<qsizetype>(bytes / SQLSMALLINT(sizeof(SQLWCHAR)), 511));
}

std::optional<QString> ReadValue(const Statement& statement, SQLUSMALLINT column) {
    QString value;
    SQLWCHAR buffer[1024];
    while (true) {
        SQLLEN indicator = 0;
        const SQLRETURN rc =
            SQLGetData(statement.Handle(), column, SQL_C_WCHAR, buffer, sizeof(buffer), &indicator);
        if (rc == SQL_NO_DATA)
            return value;
        statement.Check(rc, "SQLGetData");
        if (indicator == SQL_NULL_DATA)
            return std::nullopt;
        const qsizetype room = qsizetype(sizeof(buffer) / sizeof(SQLWCHAR)) - 1;
        const qsizetype got = indicator == SQL_NO_TOTAL || indicator / 2 > room ? room : indicator / 2;
        value += FromWide(buffer, got);
        if (rc == SQL_SUCCESS)
            return value;
    }
}

OdbcResult ReadResult(const Statement& statement, SQLSMALLINT columns) {
    OdbcResult result;
    for (SQLUSMALLINT i = 1; i <= columns; ++i) {
        OdbcColumn column;
        column.name = TextAttribute(statement, i, SQL_DESC_NAME);
        column.typeName = TextAttribute(statement, i, SQL_DESC_TYPE_NAME);
        column.length = NumericAttribute(statement, i, SQL_DESC_LENGTH);
        column.precision = NumericAttribute(statement, i, SQL_DESC_PRECISION);
        column.scale = NumericAttribute(statement, i, SQL_DESC_SCALE);
        column.autoUnique = NumericAttribute(statement, i, SQL_DESC_AUTO_UNIQUE_VALUE) == SQL_TRUE;
        column.nullable = NumericAttribute(statement, i, SQL_DESC_NULLABLE) == SQL_NULLABLE;
        result.columns << column;
    }
    while (true) {
        const SQLRETURN rc = SQLFetch(statement.Handle());
        if (rc == SQL_NO_DATA)
            return result;
        statement.Check(rc, "SQLFetch");
        QList<std::optional<QString>> row;
        for (SQLUSMALLINT i = 1; i <= columns; ++i)
            row << ReadValue(statement, i);
        result.rows << row;
    }
}
// Every result of an executed statement, from the return code of the execution on.
OdbcReply ReadReply(const Statement& statement, SQLRETURN rc) {
    OdbcReply reply;
    while (rc != SQL_NO_DATA) {
        statement.Check(rc, "SQLExecute");
        if (rc == SQL_SUCCESS_WITH_INFO)
            reply.messages << Diagnostics(SQL_HANDLE_STMT, statement.Handle());
        SQLSMALLINT columns = 0;
        statement.Check(SQLNumResultCols(statement.Handle(), &columns), "SQLNumResultCols");
        if (columns > 0) {
            reply.results << ReadResult(statement, columns);
        } else {
            SQLLEN rows = 0;
            statement.Check(SQLRowCount(statement.Handle(), &rows), "SQLRowCount");
            reply.rowCounts << rows;
        }
        rc = SQLMoreResults(statement.Handle());
    }
    return reply;
}
} // namespace

OdbcConnection::OdbcConnection(const OdbcLogin& login) {
    Check(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &FEnvironment), SQL_HANDLE_ENV, FEnvironment,
          "SQLAllocHandle");
    Check(SQLSetEnvAttr(FEnvironment, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0),
          SQL_HANDLE_ENV, FEnvironment, "SQLSetEnvAttr");
    Check(SQLAllocHandle(SQL_HANDLE_DBC, FEnvironment, &FConnection), SQL_HANDLE_ENV, FEnvironment,
          "SQLAllocHandle");
    Check(SQLSetConnectAttr(FConnection, SQL_ATTR_LOGIN_TIMEOUT,
                            reinterpret_cast<SQLPOINTER>(LoginTimeoutSeconds), 0),
          SQL_HANDLE_DBC, FConnection, "SQLSetConnectAttr");
    Check(SQLSetConnectAttr(FConnection, SQL_ATTR_CONNECTION_TIMEOUT,
                            reinterpret_cast<SQLPOINTER>(LoginTimeoutSeconds), 0),
          SQL_HANDLE_DBC, FConnection, "SQLSetConnectAttr");
    // FreeTDS ends a braced value at "};", so every value is followed by a semicolon.
    const auto braced = [](const QString& value) { return u'{' + value + QStringLiteral("};"); };
    QString text =
        QStringLiteral("Driver=FreeTDS;Server=127.0.0.1;Port=%1;TDS_Version=%2;ClientCharset=UTF-8;")
            .arg(login.port)
            .arg(login.tdsVersion);
    text += QStringLiteral("UID=") + braced(login.user) + QStringLiteral("PWD=") + braced(login.password);
    if (!login.database.isEmpty())
        text += QStringLiteral("Database=") + braced(login.database);
    const SQLRETURN rc = SQLDriverConnectW(FConnection, nullptr, const_cast<SQLWCHAR*>(Wide(text)), SQL_NTS,
                                           nullptr, 0, nullptr, SQL_DRIVER_NOPROMPT);
    try {
        Check(rc, SQL_HANDLE_DBC, FConnection, "SQLDriverConnect");
    } catch (...) {
        SQLFreeHandle(SQL_HANDLE_DBC, FConnection);
        SQLFreeHandle(SQL_HANDLE_ENV, FEnvironment);
        throw;
    }
}

OdbcConnection::~OdbcConnection() {
    SQLDisconnect(FConnection);
    SQLFreeHandle(SQL_HANDLE_DBC, FConnection);
    SQLFreeHandle(SQL_HANDLE_ENV, FEnvironment);
}

OdbcReply OdbcConnection::Execute(const QString& sql, int timeoutSeconds) {
    const Statement statement(FConnection);
    statement.Check(SQLSetStmtAttr(statement.Handle(), SQL_ATTR_QUERY_TIMEOUT,
                                   reinterpret_cast<SQLPOINTER>(SQLULEN(timeoutSeconds)), 0),
                    "SQLSetStmtAttr");
    return ReadReply(statement,
                     SQLExecDirectW(statement.Handle(), const_cast<SQLWCHAR*>(Wide(sql)), SQL_NTS));
}

OdbcReply OdbcConnection::ExecutePrepared(const QString& sql) {
    const Statement statement(FConnection);
    statement.Check(SQLPrepareW(statement.Handle(), const_cast<SQLWCHAR*>(Wide(sql)), SQL_NTS), "SQLPrepare");
    return ReadReply(statement, SQLExecute(statement.Handle()));
}

OdbcReply OdbcConnection::PrimaryKeys(const QString& schema, const QString& table) {
    const Statement statement(FConnection);
    return ReadReply(statement,
                     SQLPrimaryKeysW(statement.Handle(), nullptr, 0, const_cast<SQLWCHAR*>(Wide(schema)),
                                     SQL_NTS, const_cast<SQLWCHAR*>(Wide(table)), SQL_NTS));
}

OdbcReply OdbcConnection::Statistics(const QString& schema, const QString& table) {
    const Statement statement(FConnection);
    return ReadReply(statement,
                     SQLStatisticsW(statement.Handle(), nullptr, 0, const_cast<SQLWCHAR*>(Wide(schema)),
                                    SQL_NTS, const_cast<SQLWCHAR*>(Wide(table)), SQL_NTS, SQL_INDEX_ALL,
                                    SQL_QUICK));
}

QString OdbcConnection::CurrentCatalog() {
    SQLWCHAR name[512] = {};
    SQLINTEGER bytes = 0;
    Check(SQLGetConnectAttrW(FConnection, SQL_ATTR_CURRENT_CATALOG, name, sizeof(name), &bytes),
          SQL_HANDLE_DBC, FConnection, "SQLGetConnectAttr");
    return FromWide(name, qMin<qsizetype>(bytes / SQLINTEGER(sizeof(SQLWCHAR)), 511));
}

void OdbcConnection::SetCurrentCatalog(const QString& database) {
    Check(SQLSetConnectAttrW(FConnection, SQL_ATTR_CURRENT_CATALOG, const_cast<SQLWCHAR*>(Wide(database)),
                             SQLINTEGER(database.size() * sizeof(SQLWCHAR))),
          SQL_HANDLE_DBC, FConnection, "SQLSetConnectAttr");
}

void OdbcConnection::SetAutocommit(bool on) {
    Check(SQLSetConnectAttr(
              FConnection, SQL_ATTR_AUTOCOMMIT,
              reinterpret_cast<SQLPOINTER>(SQLULEN(on ? SQL_AUTOCOMMIT_ON : SQL_AUTOCOMMIT_OFF)), 0),
          SQL_HANDLE_DBC, FConnection, "SQLSetConnectAttr");
}

void OdbcConnection::EndTransaction(bool commit) {
    Check(SQLEndTran(SQL_HANDLE_DBC, FConnection, commit ? SQL_COMMIT : SQL_ROLLBACK), SQL_HANDLE_DBC,
          FConnection, "SQLEndTran");
}

QStringList Values(const OdbcResult& result, int column) {
    QStringList values;
    for (const QList<std::optional<QString>>& row : result.rows)
        values << row.value(column).value_or(QStringLiteral("NULL"));
    return values;
}

} // namespace vorlan::tds
