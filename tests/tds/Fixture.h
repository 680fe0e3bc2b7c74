#pragma once

#include "tds/SqlTypes.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace vorlan::tds {

struct FixtureColumn {
    QString name;
    DeclaredType declared;
    bool identity = false;
    bool nullable = true;
    // MS_Description; none when absent.
    std::optional<QString> description;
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

    const FixtureColumn* Column(const QString& name) const;
};

struct FixtureDatabase {
    QString name;
    // Listing the tables fails with this message.
    std::optional<QString> failTables;
    // "collation": "CS": names of the database, its system objects' included, compare and sort
    // exactly; otherwise without letter case, as under SQL Server's default collations.
    bool caseSensitive = false;
    QList<FixtureTable> tables;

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
//  "databases": [{"name": "Shop", "failTables": "message", "collation": "CS", "tables": [
//      {"name": "Users", "schema": "Sales", "fail": "message", "noSelect": true,
//       "primaryKey": ["ID"], "columns": [
//          {"name": "ID", "type": "int", "identity": true},
//          {"name": "Name", "type": "nvarchar", "length": 50, "description": "..."},
//          {"name": "Price", "type": "decimal", "precision": 10, "scale": 2, "nullable": false}]}]}]}
//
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
