#pragma once

#include "job/GenerationJob.h"
#include "job/GenerationLayers.h"

#include <QException>
#include <QFuture>
#include <QString>
#include <QStringList>

namespace vorlan {

// What a command hands its job: the server's stored connection string, the database, and for the
// generation job the output folder. The job only reads it.
struct AsyncLoadTableParam {
    QString constr;
    QString dbname;
    QString filePath;
    // The generation job's tables by their names in the table list; empty: every table.
    QStringList tables = {};
    // The generation job merges the user's edits into the files of earlier runs.
    bool keepEdits = false;
    // Without keepEdits: the generation job replaces the files the user changed too.
    bool force = false;
};

// The generation job: loads dbname from the server and writes the chosen layers into filePath,
// with the connection of its own; throws VorlanError as the generation run does.
GenerationOutcome AsyncMakeCode(const AsyncLoadTableParam& Arg, const GenerationLayers& layers);

// The table names of a database, or the error that ended listing them.
struct TableList {
    QStringList names;
    QString error;
};

// The table-list job: the user tables of dbname, with a connection of its own.
TableList AsyncLoadTable(const AsyncLoadTableParam& Arg);

// The databases of the server, through a connection of their own.
QStringList ListDatabases(const QString& constr);

// Both jobs on the thread pool. A generation job's error is thrown again by ThrowIfFailed.
QFuture<GenerationOutcome> StartMakeCode(const AsyncLoadTableParam& Arg, const GenerationLayers& layers);
QFuture<TableList> StartLoadTable(const AsyncLoadTableParam& Arg);
// Waits for the job, then throws its error as the job threw it.
template <typename T> void ThrowIfFailed(QFuture<T> job) {
    try {
        job.waitForFinished();
    } catch (const QUnhandledException& wrapped) {
        // The pool wraps errors that are not its own kind; the caller wants the job's.
        if (wrapped.exception())
            std::rethrow_exception(wrapped.exception());
        throw;
    }
}

} // namespace vorlan
