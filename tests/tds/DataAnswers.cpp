#include "tds/DataAnswers.h"

#include "tds/ProbeColumns.h"
#include "tds/ServerMessages.h"

namespace vorlan::tds {

namespace {
using Kind = Statement::Kind;

constexpr qint32 MoreColumnsThanValues = 109;
constexpr qint32 FewerColumnsThanValues = 110;
constexpr qint32 IdentityInsertOff = 544;
constexpr qint32 IdentityUpdate = 8102;

StatementOutcome Failure(const ServerMessage& error) {
    StatementOutcome outcome;
    outcome.error = error;
    return outcome;
}

StatementOutcome Failure(qint32 number, const QString& text, quint8 severity = 16) {
    return Failure(ServerMessage{number, 1, severity, text, {}});
}

StatementOutcome Changed(quint16 command) {
    StatementOutcome outcome;
    outcome.command = command;
    outcome.rowCount = 1;
    return outcome;
}

// The text both messages of a count mismatch end with.
const char* const ValuesMustMatch =
    " The number of values in the VALUES clause must match the number of columns "
    "specified in the INSERT statement.";
} // namespace

StatementOutcome AnswerData(const Statement& statement, const FixtureDatabase& database) {
    if (statement.kind == Kind::Insert && statement.columns.size() != statement.values) {
        const bool more = statement.columns.size() > statement.values;
        return Failure(
            more ? MoreColumnsThanValues : FewerColumnsThanValues,
            QStringLiteral("There are %1 columns in the INSERT statement than values specified in the "
                           "VALUES clause.%2")
                .arg(QLatin1String(more ? "more" : "fewer"), QLatin1String(ValuesMustMatch)),
            15);
    }
    const FixtureTable* table = database.Table(statement.schema, statement.name);
    if (!table)
        return Failure(InvalidObject(statement.object));
    if (table->fail)
        return Failure(UserMessage(*table->fail));
    for (const QStringList* names : {&statement.columns, &statement.readColumns})
        for (const QString& name : *names)
            if (!table->Column(name))
                return Failure(InvalidColumn(name));
    if (statement.kind == Kind::Insert || statement.kind == Kind::Update)
        for (const QString& name : statement.columns) {
            const FixtureColumn* column = table->Column(name);
            if (!column->identity)
                continue;
            if (statement.kind == Kind::Insert)
                return Failure(
                    IdentityInsertOff,
                    QStringLiteral("Cannot insert explicit value for identity column in table '%1' "
                                   "when IDENTITY_INSERT is set to OFF.")
                        .arg(table->name));
            return Failure(IdentityUpdate,
                           QStringLiteral("Cannot update identity column '%1'.").arg(column->name));
        }
    if (table->noSelect && (statement.kind == Kind::Select || !statement.readColumns.isEmpty()))
        return Failure(SelectDenied(table->name, database.name, table->schema));
    switch (statement.kind) {
    case Kind::Insert:
        return Changed(Command::Insert);
    case Kind::Update:
        return Changed(Command::Update);
    case Kind::Delete:
        return Changed(Command::Delete);
    default:
        break;
    }
    // The columns as the select list names them.
    ResultSet result;
    for (const QString& name : statement.columns) {
        ResultColumn column = ProbeColumn(*table->Column(name), *table);
        column.name = name;
        result.columns << column;
    }
    StatementOutcome outcome;
    outcome.results << result;
    return outcome;
}

} // namespace vorlan::tds
