#include "job/GenerationJob.h"

#include "job/EmitFiles.h"
#include "model/Table_Model.h"
#include "output/FolderWriter.h"
#include "snapshot/Snapshot.h"

#include <QDir>
#include <QFileInfo>
#include <memory>

namespace vorlan {

namespace {
void Tell(const GenerationRequest& request, const QString& text) {
    if (request.progress)
        request.progress(text);
}

std::unique_ptr<TDDatabase> LoadModel(const GenerationRequest& request, const QString& outputFolder) {
    std::unique_ptr<TDDatabase> database = Snapshot::Load(request.snapshot);
    database->SetSavePath(QDir::toNativeSeparators(outputFolder));
    Tell(request, QStringLiteral("Loaded %1 tables of %2 from %3")
                      .arg(database->Tables().size())
                      .arg(database->DBNAME(), request.snapshot));
    return database;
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
} // namespace

void RunGeneration(const GenerationRequest& request) {
    const AnsiEncoder encoder(request.codePage);
    const QString out = QFileInfo(request.outputFolder).absoluteFilePath();
    const std::unique_ptr<TDDatabase> database = LoadModel(request, out);
    FolderWriter::EnsureFolder(out);
    FolderWriter writer(out);
    Emit(*database, request, encoder, writer);
}

QList<TreeDifference> CheckGeneration(const GenerationRequest& request, bool withDiffs) {
    const AnsiEncoder encoder(request.codePage);
    const QString out = QFileInfo(request.outputFolder).absoluteFilePath();
    const std::unique_ptr<TDDatabase> database = LoadModel(request, out);
    TreeComparison comparison(out, encoder, withDiffs);
    Emit(*database, request, encoder, comparison);
    return comparison.Differences();
}

} // namespace vorlan
