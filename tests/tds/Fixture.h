#pragma once

#include "tds/CodePage.h"
#include "tds/DataSyntax.h"
#include "tds/DateTimeText.h"
#include "tds/SqlTypes.h"
#include "tds/SqlValue.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

namespace vorlan::tds {

struct FixtureColumn {
    QString name;
    DeclaredType declared;
    bool identity = false;
    bool nullable = true;
    // MS_Description; none when absent.
    std::optional<QString> description;
    // A computed column: statements may not set it.
    bool computed = false;
    // A period column of a system-versioned table (GENERATED ALWAYS AS ROW START or END).
    enum class Generated { No, RowStart, RowEnd };
    Generated generatedAlways = Generated::No;
    // The default an INSERT that leaves the column out stores; the column then has a default object.
    std::optional<SqlLiteral> defaultValue = std::nullopt;

    // Whether the server fills it, as the catalog tells: computed, rowversion, a period column.
    bool FilledByServer() const;
};

struct FixtureTable {
    QString name;
    // Its schema: dbo unless the fixture says otherwise.
    QString schema = QStringLiteral("dbo");
    // Listed and described by the catalog, but "select *" on it is refused (no SELECT permission).
    bool noSelect = false;
    // Every statement that reads the table's columns fails with this message.
    std::optional<QString> fail;
    // Key columns in key order.
    QStringList primaryKey;
    QList<FixtureColumn> columns;
    // Names in it compare exactly (its database's collation is case-sensitive).
    bool caseSensitive = false;
    // The rows it starts with, a value for each column in column order.
    QList<QList<SqlValue>> rows;

    const FixtureColumn* Column(const QString& name) const;
    // The position of the column in columns; -1 when there is none.
    qsizetype ColumnIndex(const QString& name) const;
};

// One converter per code page for all the fixtures loaded; throws std::runtime_error for a code
// page ICU does not know.
std::shared_ptr<const CodePage> SharedCodePage(int number);

struct FixtureDatabase {
    QString name;
    // Listing the tables fails with this message.
    std::optional<QString> failTables;
    // "collation": "CS": names of the database, its system objects' included, compare and sort
    // exactly; otherwise without letter case, as under SQL Server's default collations.
    bool caseSensitive = false;
    QList<FixtureTable> tables;
    // The session's DATEFORMAT: "dateformat", mdy (us_english) unless the fixture says otherwise.
    DateFormat dateFormat = DateFormat::Mdy;
    // The code page of its non-Unicode text: "codePage", 936 unless the fixture says otherwise.
    std::shared_ptr<const CodePage> codePage = SharedCodePage(936);

    // The table of that schema and name, as the database's collation compares them.
    const FixtureTable* Table(const QString& schema, const QString& name) const;
    bool SameName(const QString& a, const QString& b) const;
};

struct FixtureLogin {
    QString user;
    QString password;
};

// What the fixture server serves: its databases, tables and columns, and how it behaves. Database
// names match case-insensitively, as under SQL Server's default server collation; names inside a
// database as its "collation" says ("CI", the default, or "CS").
//
// {"login": {"user": "sa", "password": "pw"},   absent: any login is accepted
//  "delayMs": 0,                                 added to every login and batch
//  "databases": [{"name": "Shop", "failTables": "message", "collation": "CS",
//                 "dateformat": "dmy", "codePage": 936, "tables": [
//      {"name": "Users", "schema": "Sales", "fail": "message", "noSelect": true,
//       "primaryKey": ["ID"], "columns": [
//          {"name": "ID", "type": "int", "identity": true},
//          {"name": "Name", "type": "nvarchar", "length": 50, "description": "..."},
//          {"name": "Price", "type": "decimal", "precision": 10, "scale": 2, "nullable": false},
//          {"name": "Total", "type": "money", "computed": true},
//          {"name": "Status", "type": "int", "nullable": false, "default": 1},
//          {"name": "ValidFrom", "type": "datetime2", "generatedAlways": "rowStart"}],
//       "rows": [{"ID": 1, "Name": "Ann", "Price": "12.50"}, {"Name": null, "Price": 3}]}]}]}
//
// "rows" give each row's values by column name: JSON null for NULL, numbers, and strings in
// SQL Server's literal form ("1996-07-04T10:00:00.000", "0x0A0B" for binary columns), converted
// into the column as an INSERT converts N'...' (in the database's DATEFORMAT); a value that does
// not convert, a duplicate key or a missing NOT NULL value is refused. Columns a row leaves out
// get what an INSERT gives them: the next identity value, a row version, the period's start or
// end ("generatedAlways": "rowStart" or "rowEnd"), the column's "default" (a value as in "rows"), or
// NULL.
// "length" is in characters or bytes as declared, -1 or "max" for (max), 1 when absent; decimal and
// numeric default to (18, 0), time and datetime2 to scale 7. Columns are nullable unless they are
// identity or key columns or say "nullable": false. The database "master" always exists; it has no
// tables unless the fixture lists it.
struct Fixture {
    std::optional<FixtureLogin> login;
    int delayMs = 0;
    QList<FixtureDatabase> databases;

    // The database of that name, "master" included; null when there is none.
    const FixtureDatabase* Database(const QString& name) const;

    // Throws std::runtime_error naming the fault.
    static Fixture FromJson(const QByteArray& json);
};

} // namespace vorlan::tds
