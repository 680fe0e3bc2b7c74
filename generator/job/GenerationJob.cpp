#include "job/GenerationJob.h"

#include "catalog/CatalogConnection.h"
#include "job/EmitFiles.h"
#include "job/OutputNames.h"
#include "model/Table_Model.h"
#include "output/FolderWriter.h"
#include "snapshot/Snapshot.h"
#include "snapshot/SnapshotData.h"

#include <QDir>
#include <QFileInfo>
#include <exception>
#include <memory>

namespace vorlan {

namespace {
void Tell(const GenerationRequest& request, const QString& text) {
    if (request.progress)
        request.progress(text);
}

// The model, when there is one, and the error that ended loading, if any.
struct Loaded {
    std::unique_ptr<TDDatabase> model;
    std::exception_ptr error;
};

Loaded Load(const SnapshotSource& source, const GenerationRequest& request) {
    return {Snapshot::Load(source.path, request.tables), nullptr};
}

// Loading keeps what it read before a failure; the connection is closed before anything is written.
Loaded Load(const ServerSource& source, const GenerationRequest& request) {
    Loaded loaded;
    SnapshotData data;
    bool opened = false;
    try {
        CatalogConnection connection(source.connection);
        connection.SetDefaultDatabase(source.database);
        opened = true;
        LoadTables(connection, source.database, data, source.way, request.tablesLoaded, request.tables);
    } catch (...) {
        loaded.error = std::current_exception();
    }
    if (opened) {
        data.database = source.database;
        loaded.model = BuildModel(data);
    }
    return loaded;
}

Loaded LoadModel(const GenerationRequest& request, const QString& outputFolder) {
    Loaded loaded = std::visit([&](const auto& source) { return Load(source, request); }, request.source);
    if (!loaded.model)
        return loaded;
    loaded.model->SetSavePath(QDir::toNativeSeparators(outputFolder));
    Tell(request, QStringLiteral("Loaded %1 tables of %2")
                      .arg(loaded.model->Tables().size())
                      .arg(loaded.model->DBNAME()));
    if (!loaded.error && !request.saveSnapshot.isEmpty()) {
        Snapshot::Save(*loaded.model, request.saveSnapshot);
        Tell(request, QStringLiteral("Snapshot saved to %1").arg(request.saveSnapshot));
    }
    return loaded;
}

// The emitters of the chosen layers, in their fixed order.
void Emit(TDDatabase& database, const GenerationRequest& request, const AnsiEncoder& encoder,
          FileSink& sink) {
    const GenerationLayers& layers = request.layers;
    if (layers.model) {
        Tell(request, QStringLiteral("Entity units"));
        EmitFiles(database.MakeModelUnit(), encoder, sink);
    }
    if (layers.bll) {
        Tell(request, QStringLiteral("Logic units"));
        EmitFiles(database.MakeBllUnit(), encoder, sink);
    }
    if (layers.ui) {
        Tell(request, QStringLiteral("Forms and data module"));
        EmitFiles(database.MakeDemo(), encoder, sink);
    }
    if (layers.model && layers.bll) {
        Tell(request, QStringLiteral("Project"));
        EmitFiles(database.MakeProjectUnit(), encoder, sink);
    }
}

// Only a run that generated every file can tell which files of earlier runs are gone.
bool GeneratesEverything(const GenerationRequest& request, const Loaded& loaded) {
    const GenerationLayers& layers = request.layers;
    return !loaded.error && layers.model && layers.bll && layers.ui && request.tables.ChoosesEvery();
}

QList<KeptFile> EmitKeepingEdits(const GenerationRequest& request, const Loaded& loaded,
                                 const AnsiEncoder& encoder, const QString& out, bool dryRun) {
    MergingWriter writer(out, dryRun);
    Emit(*loaded.model, request, encoder, writer);
    if (GeneratesEverything(request, loaded))
        writer.ListGone();
    return writer.Files();
}

GenerationOutcome Outcome(const QList<KeptFile>& files) {
    GenerationOutcome outcome;
    for (const KeptFile& file : files) {
        if (file.kind == KeptFile::Kind::Conflicting)
            outcome.conflicting.append(file.path);
        else if (file.kind == KeptFile::Kind::Unreadable)
            outcome.unreadable.append(file.path + QStringLiteral(": ") + file.reason);
        else if (file.kind == KeptFile::Kind::Gone)
            outcome.gone.append(file.path);
    }
    return outcome;
}
} // namespace

GenerationOutcome RunGeneration(const GenerationRequest& request) {
    const AnsiEncoder encoder(request.codePage);
    const QString out = QFileInfo(request.outputFolder).absoluteFilePath();
    const Loaded loaded = LoadModel(request, out);
    GenerationOutcome outcome;
    if (loaded.model) {
        CheckOutputNames(*loaded.model, request.layers);
        FolderWriter::EnsureFolder(out);
        if (request.keepEdits) {
            outcome = Outcome(EmitKeepingEdits(request, loaded, encoder, out, false));
        } else {
            FolderWriter writer(out);
            Emit(*loaded.model, request, encoder, writer);
        }
    }
    if (loaded.error)
        std::rethrow_exception(loaded.error);
    return outcome;
}

namespace {
// A check needs the whole model: one that did not load whole is an error.
Loaded LoadWhole(const GenerationRequest& request, const QString& out) {
    Loaded loaded = LoadModel(request, out);
    if (loaded.error)
        std::rethrow_exception(loaded.error);
    CheckOutputNames(*loaded.model, request.layers);
    return loaded;
}
} // namespace

QList<TreeDifference> CheckGeneration(const GenerationRequest& request, bool withDiffs) {
    const AnsiEncoder encoder(request.codePage);
    const QString out = QFileInfo(request.outputFolder).absoluteFilePath();
    const Loaded loaded = LoadWhole(request, out);
    TreeComparison comparison(out, encoder, withDiffs);
    Emit(*loaded.model, request, encoder, comparison);
    return comparison.Differences();
}

QList<KeptFile> CheckKeepingEdits(const GenerationRequest& request) {
    const AnsiEncoder encoder(request.codePage);
    const QString out = QFileInfo(request.outputFolder).absoluteFilePath();
    const Loaded loaded = LoadWhole(request, out);
    return EmitKeepingEdits(request, loaded, encoder, out, true);
}

} // namespace vorlan
