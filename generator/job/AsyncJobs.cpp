/*
 * Turns a command's parameters into background jobs: AsyncMakeCode maps them onto a
 * GenerationRequest for RunGeneration, AsyncLoadTable lists a database's table model names, and
 * the Start functions run both on QtConcurrent's global pool.
 */
#include "job/AsyncJobs.h"

#include "catalog/CatalogConnection.h"
#include "catalog/DBSql.h"
#include "job/GenerationJob.h"
#include "model/VorlanError.h"

#include <QException>
#include <QtConcurrent/QtConcurrentRun>

namespace vorlan {

GenerationOutcome AsyncMakeCode(const AsyncLoadTableParam& Arg, const GenerationLayers& layers) {
    GenerationRequest request;
    request.source = ServerSource{Arg.constr, Arg.dbname};
    request.outputFolder = Arg.filePath;
    request.layers = layers;
    // An empty list leaves the request's default table choice.
    if (!Arg.tables.isEmpty())
        request.tables = TableChoice::Named(Arg.tables);
    request.keepEdits = Arg.keepEdits;
    request.force = Arg.force;
    return RunGeneration(request);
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

QFuture<GenerationOutcome> StartMakeCode(const AsyncLoadTableParam& Arg, const GenerationLayers& layers) {
    // The lambda captures Arg and layers by value, so the job keeps its own copies after the
    // caller's arguments are gone.
    return QtConcurrent::run([Arg, layers] { return AsyncMakeCode(Arg, layers); });
}

QFuture<TableList> StartLoadTable(const AsyncLoadTableParam& Arg) {
    return QtConcurrent::run([Arg] { return AsyncLoadTable(Arg); });
}

} // namespace vorlan
