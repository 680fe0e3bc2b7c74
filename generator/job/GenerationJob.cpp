#include "job/GenerationJob.h"

#include "catalog/CatalogConnection.h"
#include "job/EmitFiles.h"
#include "job/OutputNames.h"
#include "job/RunRecord.h"
#include "model/Table_Model.h"
#include "model/VorlanError.h"
#include "output/FileForm.h"
#include "output/FolderWriter.h"
#include "output/RecordingWriter.h"
#include "snapshot/Snapshot.h"
#include "snapshot/SnapshotData.h"
#include "snapshot/SnapshotReader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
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
    // The snapshot the model was read from, whole; empty for a server.
    QByteArray snapshot;
    // For a run of some tables over a folder with a recorded model: that model with this run's
    // tables in place of theirs, which the project lists and the record keeps; else none.
    std::unique_ptr<TDDatabase> whole;
};

Loaded Load(const SnapshotSource& source, const GenerationRequest& request) {
    QFile file(source.path);
    if (!file.open(QIODevice::ReadOnly))
        throw VorlanError(ErrorKind::Snapshot,
                          QStringLiteral("Cannot read the snapshot \"%1\": %2")
                              .arg(QDir::toNativeSeparators(source.path), file.errorString()));
    QByteArray bytes = file.readAll();
    std::unique_ptr<TDDatabase> model = Snapshot::Parse(bytes, source.path, request.tables);
    return {std::move(model), nullptr, std::move(bytes), nullptr};
}

// What the record keeps of the model: the snapshot it was read from when it chose every table of
// it (copying it costs less than writing the model), else the model written as a snapshot.
QByteArray RecordedModel(const GenerationRequest& request, const Loaded& loaded) {
    if (!loaded.snapshot.isEmpty() && request.tables.ChoosesEvery())
        return loaded.snapshot;
    return Snapshot::ToJson(loaded.whole ? *loaded.whole : *loaded.model);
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
    } catch (const VorlanError& error) {
        // Only the server's failures (Connection) leave tables to generate from; a choice of tables
        // that the database's list refutes is thrown before any table is read: nothing to generate.
        if (error.Kind() != ErrorKind::Connection)
            throw;
        loaded.error = std::current_exception();
    } catch (...) {
        loaded.error = std::current_exception();
    }
    if (opened) {
        data.database = source.database;
        loaded.model = BuildModel(data);
    }
    return loaded;
}

// The recorded model of the folder with the tables of this model in place of theirs (matched by
// model name, letter case aside) and its other tables after them; none without a readable record.
std::unique_ptr<TDDatabase> WholeModel(const TDDatabase& model, const QString& outputFolder) {
    QFile file(QDir(outputFolder).filePath(WriteRecord::SnapshotName));
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    try {
        SnapshotData whole = ReadSnapshot(file.readAll(), file.fileName());
        SnapshotData fresh = ReadSnapshot(Snapshot::ToJson(model), model.DBNAME());
        for (SnapshotTable& table : whole.tables) {
            const auto same =
                std::find_if(fresh.tables.begin(), fresh.tables.end(), [&](const SnapshotTable& t) {
                    return t.ModelName().compare(table.ModelName(), Qt::CaseInsensitive) == 0;
                });
            if (same != fresh.tables.end()) {
                table = *same;
                fresh.tables.erase(same);
            }
        }
        whole.tables += fresh.tables;
        whole.database = fresh.database;
        std::unique_ptr<TDDatabase> database = BuildModel(whole);
        database->SetSavePath(QDir::toNativeSeparators(outputFolder));
        return database;
    } catch (const VorlanError&) {
        // A record that cannot be read leaves the project to this run's tables.
        return nullptr;
    }
}

Loaded LoadModel(const GenerationRequest& request, const QString& outputFolder) {
    Loaded loaded = std::visit([&](const auto& source) { return Load(source, request); }, request.source);
    if (!loaded.model)
        return loaded;
    loaded.model->SetSavePath(QDir::toNativeSeparators(outputFolder));
    const qsizetype tables = loaded.model->Tables().size();
    Tell(request,
         (tables == 1 ? QStringLiteral("Loaded %1 table of %2") : QStringLiteral("Loaded %1 tables of %2"))
             .arg(tables)
             .arg(loaded.model->DBNAME()));
    if (!loaded.error && !request.saveSnapshot.isEmpty()) {
        Snapshot::Save(*loaded.model, request.saveSnapshot);
        Tell(request, QStringLiteral("Snapshot saved to %1").arg(request.saveSnapshot));
    }
    if (!request.tables.ChoosesEvery())
        loaded.whole = WholeModel(*loaded.model, outputFolder);
    return loaded;
}

// The emitters of the chosen layers, in their fixed order; the project lists the tables of whole
// when there is one.
void Emit(TDDatabase& database, const GenerationRequest& request, const AnsiEncoder& encoder, FileSink& sink,
          TDDatabase* whole = nullptr) {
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
        EmitFiles((whole ? *whole : database).MakeProjectUnit(), encoder, sink);
    }
}

// Only a run that generated every file can tell which files of earlier runs are gone.
bool GeneratesEverything(const GenerationRequest& request, const Loaded& loaded) {
    const GenerationLayers& layers = request.layers;
    return !loaded.error && layers.model && layers.bll && layers.ui && request.tables.ChoosesEvery();
}

// Keeps the bytes of some files of a run.
class CapturingSink : public FileSink {
  public:
    explicit CapturingSink(QSet<QString> wanted) : FWanted(std::move(wanted)) {}
    void MakeFolder(const QString&) override {}
    void Put(const QString& path, const QByteArray& bytes) override {
        if (FWanted.contains(path))
            FBytes.insert(path, bytes);
    }
    QHash<QString, QByteArray> Take() { return std::move(FBytes); }

  private:
    QSet<QString> FWanted;
    QHash<QString, QByteArray> FBytes;
};

// The layers that make these files, of those recorded: entity units under Model/, logic units under
// Bll/, the project (.dpr, main form) with both, every other file with the forms.
GenerationLayers LayersOf(const QSet<QString>& paths, const GenerationLayers& recorded) {
    GenerationLayers needed{false, false, false};
    for (const QString& path : paths) {
        if (path.startsWith(QLatin1String("Model/")))
            needed.model = true;
        else if (path.startsWith(QLatin1String("Bll/")))
            needed.bll = true;
        else if (path.endsWith(QLatin1String(".dpr")) || path.startsWith(QLatin1String("Mainunit.")))
            needed.model = needed.bll = true;
        else
            needed.ui = true;
    }
    return {needed.model && recorded.model, needed.bll && recorded.bll, needed.ui && recorded.ui};
}

// The bases of a run keeping edits: what the last run generated, rebuilt at the first need from the
// model and settings it recorded, for every file changed since; a rebuilt base counts only when it
// has the recorded checksum (the same generator and settings).
class RecordedBases {
  public:
    // codePage: that of this run.
    RecordedBases(const QString& root, const std::optional<WriteRecord>& last, const QString& codePage)
        : FRoot(root), FLast(last), FCodePage(codePage) {}

    std::optional<QByteArray> operator()(const QString& path) {
        if (!FLast)
            return std::nullopt;
        if (!FRebuilt)
            FRebuilt = Rebuild();
        const auto it = FRebuilt->constFind(path);
        return it == FRebuilt->cend() ? std::nullopt : std::optional(*it);
    }

  private:
    QHash<QString, QByteArray> Rebuild() const {
        const QString model = QDir(FRoot).filePath(WriteRecord::SnapshotName);
        const std::optional<GenerationLayers> layers = RecordedLayers(*FLast);
        if (!layers || !QFileInfo::exists(model))
            return {};
        QSet<QString> changed;
        for (auto it = FLast->files.cbegin(); it != FLast->files.cend(); ++it)
            if (!FLast->Unchanged(FRoot, it.key()))
                changed.insert(it.key());
        if (changed.isEmpty())
            return {};
        try {
            GenerationRequest request;
            request.layers = LayersOf(changed, *layers);
            request.codePage = RecordedCodePage(*FLast);
            const std::unique_ptr<TDDatabase> database = Snapshot::Load(model);
            database->SetSavePath(QDir::toNativeSeparators(FRoot));
            CapturingSink sink(changed);
            Emit(*database, request, AnsiEncoder(request.codePage), sink);
            QHash<QString, QByteArray> bases = sink.Take();
            bases.removeIf([this](const QHash<QString, QByteArray>::iterator it) {
                return Checksum(it.value()) != FLast->files.value(it.key()).checksum;
            });
            // A run in another code page than the last merges against the bases in its own.
            if (request.codePage != FCodePage) {
                const AnsiEncoder from(request.codePage), to(FCodePage);
                for (QByteArray& base : bases)
                    base = InCodePage(base, from, to);
            }
            return bases;
        } catch (const std::exception&) {
            // A record the generator cannot rebuild leaves the files without bases.
            return {};
        }
    }

    QString FRoot;
    const std::optional<WriteRecord>& FLast;
    QString FCodePage;
    std::optional<QHash<QString, QByteArray>> FRebuilt;
};

// What a run keeping edits did: each file, and for a run that writes, the files of tables gone.
struct KeptRun {
    QList<KeptFile> files;
    GoneFiles gone;
};

KeptRun EmitKeepingEdits(const GenerationRequest& request, const Loaded& loaded, const AnsiEncoder& encoder,
                         const QString& out, bool dryRun, bool withDiffs = false) {
    const std::optional<WriteRecord> last = LastRecord(out);
    RecordedBases bases(out, last, request.codePage);
    std::optional<AnsiEncoder> former;
    if (last && !RecordedCodePage(*last).isEmpty() && RecordedCodePage(*last) != request.codePage)
        former.emplace(RecordedCodePage(*last));
    MergingWriter writer(out, dryRun, last, std::ref(bases));
    writer.SetEncoder(encoder);
    if (former)
        writer.SetFormerEncoder(*former);
    if (withDiffs)
        writer.ShowDiffs();
    if (request.showBase)
        writer.ShowBaseInConflicts();
    try {
        Emit(*loaded.model, request, encoder, writer, loaded.whole.get());
    } catch (...) {
        if (!dryRun)
            SaveRecordAfterFailure(out, RecordedModel(request, loaded), writer.Recorded(),
                                   RecordedSettings(request));
        throw;
    }
    KeptRun run;
    if (dryRun) {
        if (GeneratesEverything(request, loaded))
            writer.ListGone();
        run.files = writer.Files();
        return run;
    }
    QHash<QString, RecordedFile> files = writer.Recorded();
    if (GeneratesEverything(request, loaded))
        run.gone = SettleGone(
            out, last, files, [&](const QString& path) { return writer.WasPut(path); }, request.prune);
    SaveRecord(out, RecordedModel(request, loaded), files, RecordedSettings(request));
    run.files = writer.Files();
    return run;
}

GenerationOutcome Outcome(const QList<KeptFile>& files, const GoneFiles& gone) {
    GenerationOutcome outcome;
    outcome.gone = gone.gone;
    outcome.goneEdited = gone.goneEdited;
    outcome.pruned = gone.pruned;
    for (const KeptFile& file : files) {
        if (file.kind == KeptFile::Kind::Merged)
            outcome.merged.append(file.path);
        if (file.kind == KeptFile::Kind::Conflicting) {
            outcome.conflicting.append(file.path);
            outcome.conflictPlaces.append(
                file.line > 0 ? QStringLiteral("%1:%2").arg(file.path).arg(file.line) : file.path);
        } else if (file.kind == KeptFile::Kind::Unreadable) {
            outcome.unreadable.append(file.path + QStringLiteral(": ") + file.reason);
        }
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
            const KeptRun run = EmitKeepingEdits(request, loaded, encoder, out, false);
            outcome = Outcome(run.files, run.gone);
        } else {
            const std::optional<WriteRecord> last = LastRecord(out);
            RecordingWriter writer(out, last, request.force);
            const QJsonObject settings = RecordedSettings(request);
            try {
                Emit(*loaded.model, request, encoder, writer, loaded.whole.get());
            } catch (...) {
                // What reached the folder is recorded, so that the next run does not take it for edits;
                // the run's own error is the one to report.
                if (writer.WritesInPlace())
                    SaveRecordAfterFailure(out, RecordedModel(request, loaded), writer.Recorded(), settings);
                throw;
            }
            writer.Finish();
            QHash<QString, RecordedFile> files = writer.Recorded();
            if (GeneratesEverything(request, loaded))
                outcome =
                    Outcome({}, SettleGone(
                                    out, last, files,
                                    [&](const QString& path) { return writer.WasPut(path); }, request.prune));
            SaveRecord(out, RecordedModel(request, loaded), files, settings);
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
    Emit(*loaded.model, request, encoder, comparison, loaded.whole.get());
    return comparison.Differences();
}

QList<KeptFile> CheckKeepingEdits(const GenerationRequest& request, bool withDiffs) {
    const AnsiEncoder encoder(request.codePage);
    const QString out = QFileInfo(request.outputFolder).absoluteFilePath();
    const Loaded loaded = LoadWhole(request, out);
    return EmitKeepingEdits(request, loaded, encoder, out, true, withDiffs).files;
}

} // namespace vorlan
