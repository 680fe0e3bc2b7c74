#include "tds/CatalogAnswers.h"

#include "tds/ProbeColumns.h"

#include <algorithm>

namespace vorlan::tds {

namespace {
using Kind = Statement::Kind;

// The number RAISERROR gives a message of its own.
constexpr qint32 UserMessage = 50000;
constexpr qint32 InvalidObjectName = 208;
constexpr qint32 QualifierNotCurrentDatabase = 15250;

bool Same(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool Same(const std::optional<QString>& a, const char* b) {
    return a && Same(*a, QLatin1String(b));
}

StatementOutcome Failure(const ServerMessage& error) {
    StatementOutcome outcome;
    outcome.error = error;
    return outcome;
}

StatementOutcome Failure(qint32 number, const QString& text, const QString& procedure = QString()) {
    return Failure(ServerMessage{number, 1, 16, text, procedure});
}

StatementOutcome Result(ResultSet result) {
    StatementOutcome outcome;
    outcome.results << std::move(result);
    return outcome;
}

// Names sorted as the server's case-insensitive collation sorts them.
QStringList Sorted(QStringList names) {
    std::stable_sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    return names;
}

ResultSet NameList(const QStringList& names) {
    ResultSet result{{ResultColumns::SysName(QStringLiteral("Name"), false)}, {}};
    for (const QString& name : Sorted(names))
        result.rows << QList<ResultValue>{name};
    return result;
}

StatementOutcome Databases(const Fixture& fixture) {
    QStringList names;
    for (const FixtureDatabase& database : fixture.databases)
        names << database.name;
    return Result(NameList(names));
}

StatementOutcome Tables(const Fixture& fixture, const QString& name) {
    const FixtureDatabase* database = fixture.Database(name);
    if (!database)
        return Failure(NoSuchDatabase(name));
    if (database->failTables)
        return Failure(UserMessage, *database->failTables);
    QStringList names;
    for (const FixtureTable& table : database->tables)
        names << table.name;
    return Result(NameList(names));
}

StatementOutcome ColumnProbe(const FixtureDatabase& database, const QString& name) {
    const FixtureTable* table = database.Table(name);
    if (!table)
        return Failure(InvalidObjectName, QStringLiteral("Invalid object name '%1'.").arg(name));
    if (table->fail)
        return Failure(UserMessage, *table->fail);
    ResultSet result;
    for (const FixtureColumn& column : table->columns)
        result.columns << ProbeColumn(column, table->name);
    return Result(result);
}

// fn_listextendedproperty('MS_Description', 'User' or 'Schema', 'dbo', 'table', T, 'column', C).
StatementOutcome ExtendedProperty(const FixtureDatabase& database,
                                  const QList<std::optional<QString>>& arguments) {
    ResultSet result{{ResultColumns::Variant(QStringLiteral("value"))}, {}};
    const bool columnLevel = Same(arguments[0], "MS_Description") &&
                             (Same(arguments[1], "User") || Same(arguments[1], "Schema")) &&
                             Same(arguments[2], "dbo") && Same(arguments[3], "table") && arguments[4] &&
                             Same(arguments[5], "column") && arguments[6];
    const FixtureTable* table = columnLevel ? database.Table(*arguments[4]) : nullptr;
    const FixtureColumn* column = table ? table->Column(*arguments[6]) : nullptr;
    if (column && column->description)
        result.rows << QList<ResultValue>{*column->description};
    return Result(result);
}

// sp_pkeys: table_name, table_owner, table_qualifier.
StatementOutcome PrimaryKeys(const FixtureDatabase& database,
                             const QList<std::optional<QString>>& arguments) {
    const std::optional<QString>& owner = arguments[1];
    const std::optional<QString>& qualifier = arguments[2];
    if (qualifier && !Same(*qualifier, database.name))
        return Failure(
            QualifierNotCurrentDatabase,
            QStringLiteral("The database name component of the object qualifier must be the name of the "
                           "current database."),
            QStringLiteral("sp_pkeys"));
    ResultSet result{{ResultColumns::SysName(QStringLiteral("TABLE_QUALIFIER"), true),
                      ResultColumns::SysName(QStringLiteral("TABLE_OWNER"), true),
                      ResultColumns::SysName(QStringLiteral("TABLE_NAME"), false),
                      ResultColumns::SysName(QStringLiteral("COLUMN_NAME"), false),
                      ResultColumns::SmallInt(QStringLiteral("KEY_SEQ"), false),
                      ResultColumns::SysName(QStringLiteral("PK_NAME"), true)},
                     {}};
    const FixtureTable* table = database.Table(*arguments[0]);
    if (table && (!owner || Same(owner, "dbo"))) {
        for (qsizetype i = 0; i < table->primaryKey.size(); ++i)
            result.rows << QList<ResultValue>{database.name, QStringLiteral("dbo"),
                                              table->name,   table->primaryKey[i],
                                              qint64(i + 1), QStringLiteral("PK_") + table->name};
    }
    StatementOutcome outcome = Result(result);
    outcome.procedure = true;
    return outcome;
}

// The listed tables of the current database by ordinal, each with its ordinal.
QList<std::pair<qint64, const FixtureTable*>> ListedTables(const FixtureDatabase& database,
                                                           QList<ListedTable> listed) {
    std::stable_sort(listed.begin(), listed.end(),
                     [](const ListedTable& a, const ListedTable& b) { return a.first < b.first; });
    QList<std::pair<qint64, const FixtureTable*>> tables;
    for (const ListedTable& entry : listed)
        if (const FixtureTable* table = database.Table(entry.second))
            tables << std::pair{entry.first, table};
    return tables;
}

StatementOutcome Bulk(Kind kind, const FixtureDatabase& database, const QList<ListedTable>& listed) {
    const QList<std::pair<qint64, const FixtureTable*>> tables = ListedTables(database, listed);
    for (const auto& [ordinal, table] : tables)
        if (table->fail)
            return Failure(UserMessage, *table->fail);
    const ResultColumn ordinalColumn = ResultColumns::Int(QStringLiteral("Ordinal"), false);
    const ResultColumn nameColumn = ResultColumns::SysName(QStringLiteral("ColumnName"), false);
    ResultSet result;
    switch (kind) {
    case Kind::BulkColumns:
        result.columns = {ordinalColumn,
                          nameColumn,
                          ResultColumns::SysName(QStringLiteral("TypeName"), true),
                          ResultColumns::SmallInt(QStringLiteral("MaxLength"), false),
                          ResultColumns::TinyInt(QStringLiteral("Precision"), false),
                          ResultColumns::TinyInt(QStringLiteral("Scale"), false),
                          ResultColumns::Int(QStringLiteral("IsIdentity"), true)};
        for (const auto& [ordinal, table] : tables)
            for (const FixtureColumn& column : table->columns)
                result.rows << QList<ResultValue>{ordinal,
                                                  column.name,
                                                  SqlTypes::Name(column.declared.type),
                                                  qint64(SqlTypes::MaxLength(column.declared)),
                                                  qint64(SqlTypes::Precision(column.declared)),
                                                  qint64(SqlTypes::Scale(column.declared)),
                                                  qint64(column.identity ? 1 : 0)};
        break;
    case Kind::BulkKeys:
        result.columns = {ordinalColumn, nameColumn};
        for (const auto& [ordinal, table] : tables)
            if (!table->primaryKey.isEmpty())
                result.rows << QList<ResultValue>{ordinal, table->primaryKey.first()};
        break;
    default:
        result.columns = {ordinalColumn, nameColumn,
                          ResultColumns::NVarChar(QStringLiteral("Description"), 4000, true)};
        for (const auto& [ordinal, table] : tables)
            for (const FixtureColumn& column : table->columns)
                if (column.description)
                    result.rows << QList<ResultValue>{ordinal, column.name, *column.description};
        break;
    }
    return Result(result);
}

StatementOutcome Use(const Fixture& fixture, const QString& name) {
    const FixtureDatabase* database = fixture.Database(name);
    if (!database)
        return Failure(NoSuchDatabase(name));
    StatementOutcome outcome;
    outcome.database = database->name;
    outcome.infos << DatabaseChangedTo(database->name);
    return outcome;
}
} // namespace

ServerMessage NoSuchDatabase(const QString& name) {
    return {911,
            1,
            16,
            QStringLiteral("Database '%1' does not exist. Make sure that the name is entered correctly.")
                .arg(name),
            {}};
}

ServerMessage DatabaseChangedTo(const QString& name) {
    return {5701, 2, 0, QStringLiteral("Changed database context to '%1'.").arg(name), {}};
}

StatementOutcome AnswerStatement(const Statement& statement, const Fixture& fixture,
                                 const QString& database) {
    const FixtureDatabase* current = fixture.Database(database);
    // The current database may have gone with a new fixture; it then has no tables.
    const FixtureDatabase gone{database, std::nullopt, {}};
    const FixtureDatabase& inUse = current ? *current : gone;
    switch (statement.kind) {
    case Kind::Databases:
        return Databases(fixture);
    case Kind::Tables:
        return Tables(fixture, statement.name);
    case Kind::ColumnProbe:
        return ColumnProbe(inUse, statement.name);
    case Kind::ExtendedProperty:
        return ExtendedProperty(inUse, statement.arguments);
    case Kind::PrimaryKeys:
        return PrimaryKeys(inUse, statement.arguments);
    case Kind::BulkColumns:
    case Kind::BulkKeys:
    case Kind::BulkDescriptions:
        return Bulk(statement.kind, inUse, statement.tables);
    case Kind::Use:
        return Use(fixture, statement.name);
    case Kind::Set:
        break;
    }
    return StatementOutcome();
}

} // namespace vorlan::tds
