#include "job/AsyncJobs.h"

#include "catalog/CatalogConnection.h"
#include "catalog/DBSql.h"
#include "job/GenerationJob.h"
#include "model/VorlanError.h"

#include <QException>
#include <QtConcurrent/QtConcurrentRun>

namespace vorlan {

void AsyncMakeCode(const AsyncLoadTableParam& Arg, const GenerationLayers& layers) {
    GenerationRequest request;
    request.source = ServerSource{Arg.constr, Arg.dbname};
    request.outputFolder = Arg.filePath;
    request.layers = layers;
    if (!Arg.tables.isEmpty())
        request.tables = TableChoice::Named(Arg.tables);
    RunGeneration(request);
}

TableList AsyncLoadTable(const AsyncLoadTableParam& Arg) {
    TableList list;
    try {
        CatalogConnection connection(Arg.constr);
        for (const CatalogTable& table : GetTables(connection, Arg.dbname))
            list.names.append(table.ModelName());
    } catch (const VorlanError& error) {
        list.error = error.Message();
    }
    return list;
}

QStringList ListDatabases(const QString& constr) {
    CatalogConnection connection(constr);
    return GetDatabases(connection);
}

QFuture<void> StartMakeCode(const AsyncLoadTableParam& Arg, const GenerationLayers& layers) {
    return QtConcurrent::run([Arg, layers] { AsyncMakeCode(Arg, layers); });
}

QFuture<TableList> StartLoadTable(const AsyncLoadTableParam& Arg) {
    return QtConcurrent::run([Arg] { return AsyncLoadTable(Arg); });
}

void ThrowIfFailed(QFuture<void> job) {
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
