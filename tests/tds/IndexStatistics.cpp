#include "tds/IndexStatistics.h"

namespace vorlan::tds {

namespace {
constexpr qint32 QualifierNotCurrentDatabase = 15250;
// TYPE: the table's statistics, or a clustered index.
constexpr qint64 TableStatistics = 0;
constexpr qint64 Clustered = 1;
} // namespace

StatementOutcome IndexStatistics(const FixtureDatabase& database,
                                 const QList<std::optional<QString>>& arguments) {
    StatementOutcome outcome;
    outcome.procedure = true;
    const std::optional<QString>& qualifier = arguments.value(2);
    if (qualifier && qualifier->compare(database.name, Qt::CaseInsensitive) != 0) {
        outcome.error =
            ServerMessage{QualifierNotCurrentDatabase, 1, 16,
                          QStringLiteral("The database name component of the object qualifier must be "
                                         "the name of the current database."),
                          QStringLiteral("sp_statistics")};
        return outcome;
    }
    ResultSet result{{ResultColumns::SysName(QStringLiteral("TABLE_QUALIFIER"), true),
                      ResultColumns::SysName(QStringLiteral("TABLE_OWNER"), true),
                      ResultColumns::SysName(QStringLiteral("TABLE_NAME"), false),
                      ResultColumns::SmallInt(QStringLiteral("NON_UNIQUE"), true),
                      ResultColumns::SysName(QStringLiteral("INDEX_QUALIFIER"), true),
                      ResultColumns::SysName(QStringLiteral("INDEX_NAME"), true),
                      ResultColumns::SmallInt(QStringLiteral("TYPE"), false),
                      ResultColumns::SmallInt(QStringLiteral("SEQ_IN_INDEX"), true),
                      ResultColumns::SysName(QStringLiteral("COLUMN_NAME"), true),
                      ResultColumns::VarChar(QStringLiteral("COLLATION"), 1, true),
                      ResultColumns::Int(QStringLiteral("CARDINALITY"), true),
                      ResultColumns::Int(QStringLiteral("PAGES"), true),
                      ResultColumns::VarChar(QStringLiteral("FILTER_CONDITION"), 128, true)},
                     {}};
    const QString owner = arguments.value(1).value_or(QStringLiteral("dbo"));
    if (const FixtureTable* table = database.Table(owner, arguments.value(0).value_or(QString()))) {
        const std::monostate null;
        result.rows << QList<ResultValue>{
            database.name, table->schema, table->name, null, null, null, TableStatistics,
            null,          null,          null,        null, null, null};
        for (qsizetype i = 0; i < table->primaryKey.size(); ++i)
            result.rows << QList<ResultValue>{database.name,
                                              table->schema,
                                              table->name,
                                              qint64(0),
                                              table->name,
                                              QStringLiteral("PK_") + table->name,
                                              Clustered,
                                              qint64(i + 1),
                                              table->primaryKey[i],
                                              QStringLiteral("A"),
                                              null,
                                              null,
                                              null};
    }
    outcome.results << result;
    return outcome;
}

} // namespace vorlan::tds
