/*
 * Answers the fixture server's catalog and control statements from the served fixture.
 * AnswerStatement finds the session's current database, using an empty one of that name when the
 * fixture no longer has it. When that database, or the one a Tables statement names, is
 * case-sensitive, it first checks the statement for names written in another letter case. It then
 * dispatches on the statement kind to a helper that returns either a ResultSet or a failure; data
 * statements go to AnswerData. Use and Set only report their change in the outcome, and the caller
 * applies it to the session.
 */
#include "tds/CatalogAnswers.h"

#include "tds/DataAnswers.h"
#include "tds/IndexStatistics.h"
#include "tds/ProbeColumns.h"
#include "tds/ServerMessages.h"

#include <algorithm>

namespace vorlan::tds {

namespace {
using Kind = Statement::Kind;

// The number RAISERROR gives a message of its own.
constexpr qint32 NoSuchProcedure = 2812;
constexpr qint32 MultiPartNotBound = 4104;
constexpr qint32 NoSuchParameter = 8145;
constexpr qint32 QualifierNotCurrentDatabase = 15250;
constexpr qint32 InvalidDateFormat = 2741;

// Ignores letter case. It is used for keywords, level types and database names, not for names that
// compare by the database's collation.
bool Same(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// A NULL argument never matches.
bool Same(const std::optional<QString>& a, const char* b) {
    return a && Same(*a, QLatin1String(b));
}

StatementOutcome Failure(const ServerMessage& error) {
    StatementOutcome outcome;
    outcome.error = error;
    return outcome;
}

// State is 1 and severity defaults to 16. The procedure stays empty when the error does not come
// from a procedure.
StatementOutcome Failure(qint32 number, const QString& text, const QString& procedure = QString(),
                         quint8 severity = 16) {
    return Failure(ServerMessage{number, 1, severity, text, procedure});
}

StatementOutcome Result(ResultSet result) {
    StatementOutcome outcome;
    outcome.results << std::move(result);
    return outcome;
}

// Orders as the collation does: without letter case, or exactly.
bool Before(const QString& a, const QString& b, bool caseSensitive) {
    return a.compare(b, caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive) < 0;
}

// Names are sorted without letter case, and the stable sort keeps fixture order for names that
// differ only in case. Example: "b", "A" gives "A", "b".
StatementOutcome Databases(const Fixture& fixture) {
    QStringList names;
    for (const FixtureDatabase& database : fixture.databases)
        names << database.name;
    std::stable_sort(names.begin(), names.end(),
                     [](const QString& a, const QString& b) { return Before(a, b, false); });
    ResultSet result{{ResultColumns::SysName(QStringLiteral("name"), false)}, {}};
    for (const QString& name : names)
        result.rows << QList<ResultValue>{name};
    return Result(result);
}

// The user tables of every schema, by name, then schema.
StatementOutcome Tables(const Fixture& fixture, const QString& name) {
    const FixtureDatabase* database = fixture.Database(name);
    if (!database)
        return Failure(NoSuchDatabase(name));
    if (database->failTables)
        return Failure(UserMessage(*database->failTables));
    QList<const FixtureTable*> tables;
    for (const FixtureTable& table : database->tables)
        tables << &table;
    const bool exact = database->caseSensitive;
    // Orders by table name and uses the schema only to break ties. Example: (dbo, Orders) and
    // (app, orders) compared without case have equal names, so app comes first; compared exactly,
    // "Orders" sorts before "orders" because 'O' is a lower code unit than 'o'.
    std::stable_sort(tables.begin(), tables.end(), [exact](const FixtureTable* a, const FixtureTable* b) {
        if (a->name.compare(b->name, exact ? Qt::CaseSensitive : Qt::CaseInsensitive) != 0)
            return Before(a->name, b->name, exact);
        return Before(a->schema, b->schema, exact);
    });
    ResultSet result{{ResultColumns::SysName(QStringLiteral("SchemaName"), false),
                      ResultColumns::SysName(QStringLiteral("TableName"), false)},
                     {}};
    for (const FixtureTable* table : tables)
        result.rows << QList<ResultValue>{table->schema, table->name};
    return Result(result);
}

StatementOutcome ColumnProbe(const FixtureDatabase& database, const QString& schema, const QString& name) {
    const FixtureTable* table = database.Table(schema, name);
    // The error names schema.name as the statement wrote it.
    if (!table)
        return Failure(InvalidObject(schema + u'.' + name));
    if (table->fail)
        return Failure(UserMessage(*table->fail));
    // The checks run in this order: a missing table, then a configured failure, then denied
    // SELECT.
    if (table->noSelect)
        return Failure(SelectDenied(table->name, database.name, table->schema));
    ResultSet result;
    // The result has one column per fixture column and no rows, so only its metadata answers the
    // probe.
    for (const FixtureColumn& column : table->columns)
        result.columns << ProbeColumn(column, *table);
    return Result(result);
}

// fn_listextendedproperty('MS_Description', 'SCHEMA' or 'USER', S, 'TABLE', T, 'COLUMN', C). The
// property's name compares as the database's collation does, the level types without case.
StatementOutcome ExtendedProperty(const FixtureDatabase& database,
                                  const QList<std::optional<QString>>& arguments) {
    ResultSet result{{ResultColumns::Variant(QStringLiteral("value"))}, {}};
    // Reads seven arguments. Any level that is absent or does not match gives an empty result
    // rather than an error. Example: ('MS_Description', 'USER', 'dbo', 'TABLE', 'T', 'COLUMN',
    // 'C') gives one row when column C of dbo.T has a description.
    const bool columnLevel =
        arguments[0] && database.SameName(*arguments[0], QStringLiteral("MS_Description")) &&
        (Same(arguments[1], "SCHEMA") || Same(arguments[1], "USER")) && arguments[2] &&
        Same(arguments[3], "TABLE") && arguments[4] && Same(arguments[5], "COLUMN") && arguments[6];
    const FixtureTable* table = columnLevel ? database.Table(*arguments[2], *arguments[4]) : nullptr;
    const FixtureColumn* column = table ? table->Column(*arguments[6]) : nullptr;
    if (column && column->description)
        result.rows << QList<ResultValue>{*column->description};
    return Result(result);
}

// sp_pkeys: table_name, table_owner (the login's default schema, dbo, when absent), table_qualifier.
StatementOutcome PrimaryKeys(const FixtureDatabase& database,
                             const QList<std::optional<QString>>& arguments) {
    // A NULL owner becomes dbo. arguments[0] is dereferenced below without a check, so the table
    // name must be present.
    const QString owner = arguments[1].value_or(QStringLiteral("dbo"));
    const std::optional<QString>& qualifier = arguments[2];
    // A qualifier naming any other database fails with message 15250, attributed to sp_pkeys.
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
    if (const FixtureTable* table = database.Table(owner, *arguments[0])) {
        // KEY_SEQ counts from 1 in primaryKey order, and PK_NAME is PK_ plus the table name.
        // Example: keys (Id, Line) of Orders give KEY_SEQ 1 and 2, both named PK_Orders.
        for (qsizetype i = 0; i < table->primaryKey.size(); ++i)
            result.rows << QList<ResultValue>{database.name, table->schema,
                                              table->name,   table->primaryKey[i],
                                              qint64(i + 1), QStringLiteral("PK_") + table->name};
    }
    StatementOutcome outcome = Result(result);
    // Marking the outcome as a procedure makes the batch writer end it with a return status and
    // DONEPROC.
    outcome.procedure = true;
    return outcome;
}

// TYPE_NAME(c.user_type_id) of the column of sys.columns that the schema, table and column name,
// compared as the database's collation does. A NULL name finds nothing: QUOTENAME(NULL) is NULL,
// and so is OBJECT_ID of it.
StatementOutcome ColumnTypeName(const FixtureDatabase& database,
                                const QList<std::optional<QString>>& arguments) {
    ResultSet result{{ResultColumns::SysName(QStringLiteral("TypeName"), true)}, {}};
    // Both the schema and the table name must be non-NULL; otherwise the result has no row.
    const FixtureTable* table =
        arguments[0] && arguments[1] ? database.Table(*arguments[0], *arguments[1]) : nullptr;
    const FixtureColumn* column = table && arguments[2] ? table->Column(*arguments[2]) : nullptr;
    if (column)
        result.rows << QList<ResultValue>{SqlTypes::Name(column->declared.type)};
    return Result(result);
}

// The column's facts as sys.columns gives them: is_nullable, filled by the server, a default object.
QList<ResultValue> Facts(const FixtureColumn& column) {
    // Each fact is given as 0 or 1, in the order of FactColumns; the two lists must stay in step.
    return {qint64(column.nullable ? 1 : 0), qint64(column.FilledByServer() ? 1 : 0),
            qint64(column.defaultValue ? 1 : 0)};
}

QList<ResultColumn> FactColumns() {
    return {ResultColumns::Int(QStringLiteral("IsNullable"), true),
            ResultColumns::Int(QStringLiteral("IsComputed"), false),
            ResultColumns::Int(QStringLiteral("HasDefault"), false)};
}

// The facts of each column of the table that the schema and table name, in column order; no row
// when there is no such table.
StatementOutcome ColumnFacts(const FixtureDatabase& database,
                             const QList<std::optional<QString>>& arguments) {
    ResultSet result{{ResultColumns::SysName(QStringLiteral("ColumnName"), false)}, {}};
    result.columns << FactColumns();
    if (const FixtureTable* table =
            arguments[0] && arguments[1] ? database.Table(*arguments[0], *arguments[1]) : nullptr)
        for (const FixtureColumn& column : table->columns)
            result.rows << QList<ResultValue>{column.name} + Facts(column);
    return Result(result);
}

// The listed tables of the current database by ordinal, each with its ordinal.
QList<std::pair<qint64, const FixtureTable*>> ListedTables(const FixtureDatabase& database,
                                                           QList<ListedTable> listed) {
    // Sorted by ordinal, and the stable sort keeps input order for equal ordinals. Entries that
    // name no table of this database are dropped, so the ordinals can have gaps.
    std::stable_sort(listed.begin(), listed.end(),
                     [](const ListedTable& a, const ListedTable& b) { return a.ordinal < b.ordinal; });
    QList<std::pair<qint64, const FixtureTable*>> tables;
    for (const ListedTable& entry : listed)
        if (const FixtureTable* table = database.Table(entry.schema, entry.name))
            tables << std::pair{entry.ordinal, table};
    return tables;
}

StatementOutcome Bulk(Kind kind, const FixtureDatabase& database, const QList<ListedTable>& listed) {
    const QList<std::pair<qint64, const FixtureTable*>> tables = ListedTables(database, listed);
    // A single failing listed table fails the whole statement before any row is built.
    for (const auto& [ordinal, table] : tables)
        if (table->fail)
            return Failure(UserMessage(*table->fail));
    const ResultColumn ordinalColumn = ResultColumns::Int(QStringLiteral("Ordinal"), false);
    const ResultColumn nameColumn = ResultColumns::SysName(QStringLiteral("ColumnName"), false);
    ResultSet result;
    switch (kind) {
    case Kind::BulkColumns:
        result.columns = {ordinalColumn,
                          nameColumn,
                          ResultColumns::SysName(QStringLiteral("TypeName"), true),
                          ResultColumns::TinyInt(QStringLiteral("SystemTypeId"), false),
                          ResultColumns::SmallInt(QStringLiteral("MaxLength"), false),
                          ResultColumns::TinyInt(QStringLiteral("Precision"), false),
                          ResultColumns::TinyInt(QStringLiteral("Scale"), false),
                          ResultColumns::Int(QStringLiteral("IsIdentity"), true)};
        result.columns << FactColumns();
        // The fixture declares no alias types: TYPE_NAME names each column's own type, a CLR type's
        // by its user_type_id.
        for (const auto& [ordinal, table] : tables)
            for (const FixtureColumn& column : table->columns) {
                // The cells follow the column list above: eight values, then the three facts.
                result.rows << QList<ResultValue>{ordinal,
                                                  column.name,
                                                  SqlTypes::Name(column.declared.type),
                                                  qint64(SqlTypes::SystemTypeId(column.declared.type)),
                                                  qint64(SqlTypes::MaxLength(column.declared)),
                                                  qint64(SqlTypes::Precision(column.declared)),
                                                  qint64(SqlTypes::Scale(column.declared)),
                                                  qint64(column.identity ? 1 : 0)} +
                                   Facts(column);
            }
        break;
    case Kind::BulkKeys:
        result.columns = {ordinalColumn, nameColumn};
        // Tables come in ordinal order and, within each table, keys in primaryKey order.
        for (const auto& [ordinal, table] : tables)
            for (const QString& key : table->primaryKey)
                result.rows << QList<ResultValue>{ordinal, key};
        break;
    case Kind::BulkDescriptions:
        result.columns = {ordinalColumn, nameColumn,
                          ResultColumns::NVarChar(QStringLiteral("Description"), 4000, true)};
        // A column without a description gives no row.
        for (const auto& [ordinal, table] : tables)
            for (const FixtureColumn& column : table->columns)
                if (column.description)
                    result.rows << QList<ResultValue>{ordinal, column.name, *column.description};
        break;
    default:
        // HAS_PERMS_BY_NAME is NULL for a table that is not there, so it is listed too.
        result.columns = {ordinalColumn};
        // Walks the raw listed entries rather than the resolved tables, so a missing table still
        // gets a row. Example: (2, dbo.Gone) and (1, dbo.Secret with noSelect) give rows 1 and 2
        // after the sort.
        for (const ListedTable& entry : listed) {
            const FixtureTable* table = database.Table(entry.schema, entry.name);
            if (!table || table->noSelect)
                result.rows << QList<ResultValue>{entry.ordinal};
        }
        std::stable_sort(result.rows.begin(), result.rows.end(),
                         [](const QList<ResultValue>& a, const QList<ResultValue>& b) {
                             return std::get<qint64>(a[0]) < std::get<qint64>(b[0]);
                         });
        break;
    }
    return Result(result);
}

StatementOutcome Use(const Fixture& fixture, const QString& name) {
    const FixtureDatabase* database = fixture.Database(name);
    if (!database)
        return Failure(NoSuchDatabase(name));
    StatementOutcome outcome;
    // The database is reported by the name the fixture holds, not as the statement wrote it.
    outcome.database = database->name;
    outcome.infos << DatabaseChangedTo(database->name);
    return outcome;
}

// The dotted name that the token at belongs to, as written: "sys.Columns".
QString DottedName(const QList<SqlToken>& tokens, qsizetype at, qsizetype& first) {
    // Walks back and forward over name-dot pairs. Example: tokens a . b . c with at = 4 give first
    // = 0, last = 4 and "a.b.c".
    first = at;
    while (first >= 2 && tokens[first - 1].IsSymbol('.'))
        first -= 2;
    qsizetype last = at;
    while (last + 2 < tokens.size() && tokens[last + 1].IsSymbol('.'))
        last += 2;
    QStringList parts;
    for (qsizetype i = first; i <= last; i += 2)
        parts << tokens[i].text;
    return parts.join(u'.');
}

// Under a case-sensitive collation a name of the catalog written in another letter case is not
// found: the error the server gives for the first such name, if any.
std::optional<ServerMessage> ExactCaseError(const Statement& statement) {
    const QList<SqlToken>& tokens = statement.tokens;
    if (statement.kind == Kind::PrimaryKeys) {
        for (const SqlToken& token : tokens) {
            // sp_pkeys matched as a word but written other than in lower case fails as an unknown
            // procedure.
            if (token.IsWord("sp_pkeys") && token.text != QLatin1String("sp_pkeys"))
                return ServerMessage{NoSuchProcedure,
                                     62,
                                     16,
                                     QStringLiteral("Could not find stored procedure '%1'.").arg(token.text),
                                     {}};
            // A parameter name starting with @ must be written in lower case.
            if (token.kind == SqlToken::Kind::Word && token.text.startsWith(u'@') &&
                token.text != token.text.toLower())
                return ServerMessage{
                    NoSuchParameter, 1, 16,
                    QStringLiteral("%1 is not a parameter for procedure sp_pkeys.").arg(token.text),
                    QStringLiteral("sp_pkeys")};
        }
        return std::nullopt;
    }
    if (!statement.pattern)
        return std::nullopt;
    SqlCaptures captures;
    qsizetype failedAt = 0;
    // Matches with exact name case. A full match, or a failure past the last token, means there is
    // no case error. Otherwise failedAt is the token where exact matching stopped.
    if (statement.pattern->Match(tokens, 0, captures, NameCase::Exact, &failedAt) ||
        failedAt >= tokens.size())
        return std::nullopt;
    qsizetype first = failedAt;
    const QString name = DottedName(tokens, failedAt, first);
    // A name after FROM or JOIN is a missing object; a name followed by a dot is an unbound
    // multi-part identifier; anything else is a missing column. Example: "FROM sys.Columns"
    // reports the invalid object sys.Columns.
    const bool object = first > 0 && (tokens[first - 1].IsWord("FROM") || tokens[first - 1].IsWord("JOIN"));
    if (object)
        return InvalidObject(name);
    if (failedAt + 1 < tokens.size() && tokens[failedAt + 1].IsSymbol('.'))
        return ServerMessage{MultiPartNotBound,
                             1,
                             16,
                             QStringLiteral("The multi-part identifier \"%1\" could not be bound.").arg(name),
                             {}};
    return InvalidColumn(tokens[failedAt].text);
}

// SET DATEFORMAT mdy (or dmy, ymd, ydm, myd, dym); other SET statements change nothing here.
StatementOutcome Set(const Statement& statement) {
    StatementOutcome outcome;
    const QList<SqlToken>& tokens = statement.tokens;
    // Only a three-token SET DATEFORMAT x is looked at. Any other SET succeeds and changes
    // nothing.
    if (tokens.size() != 3 || !tokens[1].IsWord("DATEFORMAT"))
        return outcome;
    outcome.dateFormat = DateFormatFromName(tokens[2].text);
    // On an unknown order name a fresh Failure is returned, so no date format reaches the session.
    if (!outcome.dateFormat)
        return Failure(InvalidDateFormat,
                       QStringLiteral("SET DATEFORMAT date order '%1' is invalid.").arg(tokens[2].text));
    return outcome;
}
} // namespace

StatementOutcome AnswerStatement(const Statement& statement, RowStore& store, const SessionState& session) {
    const QString& database = session.database;
    const Fixture& fixture = store.Served();
    const FixtureDatabase* current = fixture.Database(database);
    // The current database may have gone with a new fixture; it then has no tables.
    const FixtureDatabase gone{database, std::nullopt, false, {}};
    const FixtureDatabase& inUse = current ? *current : gone;
    // For a Tables statement the named database's collation counts too, as it can differ from the
    // current one.
    const FixtureDatabase* named =
        statement.kind == Kind::Tables ? fixture.Database(statement.name) : nullptr;
    // The case check runs before dispatch, so a wrongly cased name fails even where the helper
    // would have found it.
    if (inUse.caseSensitive || (named && named->caseSensitive))
        if (std::optional<ServerMessage> error = ExactCaseError(statement))
            return Failure(*error);
    switch (statement.kind) {
    case Kind::Databases:
        return Databases(fixture);
    case Kind::Tables:
        return Tables(fixture, statement.name);
    case Kind::ColumnProbe:
        return ColumnProbe(inUse, statement.schema, statement.name);
    case Kind::ExtendedProperty:
        return ExtendedProperty(inUse, statement.arguments);
    case Kind::PrimaryKeys:
        return PrimaryKeys(inUse, statement.arguments);
    case Kind::Statistics:
        return IndexStatistics(inUse, statement.arguments);
    case Kind::ColumnTypeName:
        return ColumnTypeName(inUse, statement.arguments);
    case Kind::ColumnFacts:
        return ColumnFacts(inUse, statement.arguments);
    case Kind::BulkColumns:
    case Kind::BulkKeys:
    case Kind::BulkDescriptions:
    case Kind::BulkNoSelect:
        return Bulk(statement.kind, inUse, statement.tables);
    case Kind::Use:
        return Use(fixture, statement.name);
    case Kind::Insert:
    case Kind::Select:
    case Kind::Update:
    case Kind::Delete:
        return AnswerData(statement, inUse, store, session);
    case Kind::Set:
        return Set(statement);
    }
    // Reached only for a kind the switch does not list. The empty outcome is written as a DONE
    // without a count.
    return StatementOutcome();
}

} // namespace vorlan::tds
