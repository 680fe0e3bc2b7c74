#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

namespace vorlan {

// One result column as the driver describes it.
struct ResultColumn {
    QString name;
    // SQL_DESC_CONCISE_TYPE.
    qint16 sqlType = 0;
    // SQL_DESC_TYPE_NAME, as the driver words it.
    QString typeName;
    // SQL_DESC_LENGTH: characters for character types, bytes for binary ones, 0 for (max).
    qint64 length = 0;
    int precision = 0;
    int scale = 0;
    // SQL_DESC_AUTO_UNIQUE_VALUE: an identity column.
    bool autoIncrement = false;
};

// One result of a statement: its columns and its rows as text, NULL as empty.
struct ResultSet {
    QList<ResultColumn> columns;
    QList<QStringList> rows;

    // The index of the column of that name, letter case ignored; -1 when there is none.
    qsizetype ColumnIndex(const QString& name) const;
};

// An open ODBC connection to a server, from a stored OLE DB connection string
// ("Provider=SQLOLEDB.1;Password=pw;Persist Security Info=True;User ID=sa;Data Source=host,port" or
// "...;Integrated Security=SSPI;..."), through the driver OdbcDriver chooses. One thread at a time.
class CatalogConnection {
  public:
    // Connects, login time-out 10 s; throws VorlanError(ErrorKind::Connection) with the server's
    // name and the driver's text (never the connection string).
    explicit CatalogConnection(const QString& oleDbConnectionString);
    ~CatalogConnection();
    CatalogConnection(const CatalogConnection&) = delete;
    CatalogConnection& operator=(const CatalogConnection&) = delete;

    // The database later statements run in (the connection's current catalog).
    void SetDefaultDatabase(const QString& database);

    // How long a statement may wait for the server, in seconds (0: without limit), from the next
    // statement on; 30 until set. A statement that waits longer is cancelled and fails with the
    // driver's time-out message; the connection stays usable.
    void SetStatementTimeout(int seconds);

    // Runs the statement (a batch, sent as it stands) and reads every result that has columns, in
    // order. Throws VorlanError(ErrorKind::Connection) with the driver's text.
    QList<ResultSet> Execute(const QString& statement);

    // The server as the user named it (host, host,port or host\instance), for messages.
    const QString& Target() const { return FTarget; }

  private:
    struct Handles;
    QString FTarget;
    std::unique_ptr<Handles> FHandles;
};

} // namespace vorlan
