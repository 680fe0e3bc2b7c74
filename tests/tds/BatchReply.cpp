/*
 * Turns an SQL batch into the token stream that the fixture server replies with. AnswerBatch
 * parses the text and rejects a batch that holds a reserved keyword or an unknown statement before
 * running anything. Under the store's lock it runs each statement through AnswerStatement, applies
 * the statement's database and date-format changes to the session, writes its info messages, and
 * hands its results to WriteOutcome. The first failing statement ends the reply with an error
 * token and an error DONE.
 */
#include "tds/BatchReply.h"

#include "tds/CatalogAnswers.h"
#include "tds/Statements.h"
#include "tds/TdsTokens.h"

#include <stdexcept>

namespace vorlan::tds {

namespace {
constexpr qint32 UnknownStatement = 50000;
constexpr qint32 IncorrectSyntaxNearKeyword = 156;

// Only a token other than DONE gets the More bit. A failure written with plain DONE therefore
// marks the end of the whole reply.
void WriteFailure(TdsWriter& out, const ServerMessage& error, quint8 done = Token::Done) {
    WriteMessage(out, Token::Error, error);
    WriteDone(out, done, DoneStatus::Error | (done == Token::Done ? 0 : DoneStatus::More), Command::None, 0);
}

// Results and the DONE that ends the statement; more says whether statements follow.
void WriteOutcome(TdsWriter& out, const StatementOutcome& outcome, bool more, quint8 done) {
    const quint16 follows = more ? DoneStatus::More : DoneStatus::Final;
    // Each result set of a procedure ends with a DONEINPROC that carries its row count, followed
    // by return status 0 and a DONEPROC that carries follows.
    if (outcome.procedure) {
        for (const ResultSet& result : outcome.results) {
            WriteResultSet(out, result);
            WriteDone(out, Token::DoneInProc, DoneStatus::More | DoneStatus::Count, Command::Select,
                      quint64(result.rows.size()));
        }
        WriteReturnStatus(out, 0);
        WriteDone(out, Token::DoneProc, follows, Command::Execute, 0);
        return;
    }
    // The Count bit is set only when the statement has a row count. Example: rowCount 3 writes 3
    // with the bit, and no rowCount writes 0 without it.
    if (outcome.results.isEmpty()) {
        WriteDone(out, done, follows | (outcome.rowCount ? DoneStatus::Count : 0), outcome.command,
                  outcome.rowCount.value_or(0));
        return;
    }
    for (qsizetype i = 0; i < outcome.results.size(); ++i) {
        const ResultSet& result = outcome.results[i];
        WriteResultSet(out, result);
        // Only the statement's last result set takes follows; each earlier one carries More,
        // because another result set comes after it.
        const bool lastResult = i + 1 == outcome.results.size();
        WriteDone(out, done, DoneStatus::Count | (lastResult ? follows : DoneStatus::More), Command::Select,
                  quint64(result.rows.size()));
    }
}
} // namespace

QByteArray AnswerBatch(const QString& sql, RowStore& store, SessionState& session, bool inProcedure) {
    const quint8 done = inProcedure ? Token::DoneInProc : Token::Done;
    TdsWriter out;
    const ParsedBatch batch = ParseBatch(sql);
    if (batch.reservedKeyword) {
        // A syntax error: the batch is not run at all.
        WriteFailure(
            out, {IncorrectSyntaxNearKeyword,
                  1,
                  15,
                  QStringLiteral("Incorrect syntax near the keyword '%1'.").arg(batch.reservedKeyword->text),
                  {}});
        return out.Data();
    }
    if (batch.unknown) {
        WriteFailure(
            out, {UnknownStatement,
                  1,
                  16,
                  QStringLiteral("The fixture server does not know this statement: %1").arg(*batch.unknown),
                  {}});
        return out.Data();
    }
    // An empty batch still writes one DONE, so the client sees where the reply ends.
    if (batch.statements.isEmpty())
        WriteDone(out, done, inProcedure ? DoneStatus::More : DoneStatus::Final, Command::None, 0);
    const QMutexLocker lock(&store.Lock());
    for (qsizetype i = 0; i < batch.statements.size(); ++i) {
        const StatementOutcome outcome = AnswerStatement(batch.statements[i], store, session);
        if (outcome.error) {
            WriteFailure(out, *outcome.error, done);
            break;
        }
        if (outcome.database) {
            // The ENVCHANGE carries both the new and the old name, so it is written before
            // session.database is overwritten.
            WriteEnvChange(out, EnvChangeType::Database, *outcome.database, session.database);
            session.database = *outcome.database;
        }
        if (outcome.dateFormat) {
            session.dateFormat = outcome.dateFormat;
        }
        for (const ServerMessage& info : outcome.infos)
            WriteMessage(out, Token::Info, info);
        // A value the server cannot encode fails the statement rather than the serving thread.
        TdsWriter written;
        // The outcome goes into its own writer. If encoding throws, no partial result tokens reach
        // out; only complete output is appended below.
        try {
            // More is set when further statements follow, and always inside a procedure, where the
            // caller's DONEPROC still follows.
            WriteOutcome(written, outcome, inProcedure || i + 1 < batch.statements.size(), done);
        } catch (const std::logic_error& error) {
            WriteFailure(out, {UnknownStatement, 1, 16, QString::fromUtf8(error.what()), {}}, done);
            break;
        }
        out.Bytes(written.Data());
    }
    return out.Data();
}

} // namespace vorlan::tds
