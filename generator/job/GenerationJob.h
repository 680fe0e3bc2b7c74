#pragma once

#include "catalog/CatalogLoader.h"
#include "job/GenerationLayers.h"
#include "model/TableChoice.h"
#include "output/AnsiEncoder.h"
#include "output/MergingWriter.h"
#include "output/TreeComparison.h"

#include <QList>
#include <QString>
#include <functional>
#include <variant>

namespace vorlan {

// A schema snapshot file.
struct SnapshotSource {
    QString path;
};

// A database on a server, read through its catalog.
struct ServerSource {
    // The stored OLE DB connection string of the server.
    QString connection;
    QString database;
    CatalogWay way = CatalogWay::Bulk;
};

// One generation run: where the model comes from, where its files go, which layers and which code
// page.
struct GenerationRequest {
    std::variant<SnapshotSource, ServerSource> source;
    // The output folder, created when missing.
    QString outputFolder;
    GenerationLayers layers;
    QString codePage = QString::fromLatin1(AnsiEncoder::DefaultCodePage);
    // The tables to generate (and read, and save as a snapshot); every table by default.
    TableChoice tables;
    // Keep the user's edits to the files of earlier runs that kept them: merge them into the new
    // files (see MergingWriter) instead of replacing them.
    bool keepEdits = false;
    // Without keepEdits: replace the files the user changed since Vorlan last wrote them too. Else
    // such files make the run throw EditedFilesError before it writes anything.
    bool force = false;
    // With keepEdits: conflict markers show the base too (diff3 style).
    bool showBase = false;
    // A run of every table and layer removes the files of tables gone that are as Vorlan left them.
    bool prune = false;
    // Where the loaded model is saved as a snapshot when it loaded whole; empty: nowhere.
    QString saveSnapshot;
    // Told what the run is doing, on the run's own thread.
    std::function<void(const QString&)> progress;
    // Told after each table read from a server: tables loaded, tables in all.
    std::function<void(qsizetype, qsizetype)> tablesLoaded;
};

// What a run keeping edits left for the user to look at.
struct GenerationOutcome {
    // The user's edits and the generator's changes merged without conflict.
    QStringList merged;
    // Written with conflict markers, or still holding those of an earlier run; and each as
    // "path:line", the line of its first marker (none for markers of an earlier run).
    QStringList conflicting;
    QStringList conflictPlaces;
    // Left as they were because they or their bases could not be read: "path: reason".
    QStringList unreadable;
    // Files of earlier runs that this one no longer generates, left as they were; those changed
    // since Vorlan wrote them again in goneEdited. Listed once, by a run of every table and layer
    // that loaded whole; with prune the unchanged ones are removed instead (pruned).
    QStringList gone;
    QStringList goneEdited;
    QStringList pruned;
};

// Loads the model and writes the files of the chosen layers into the output folder, in the fixed
// order: entity units, logic units, forms and data module, project (with entity and logic units
// only). Errors are thrown as VorlanError; files written before one stay. A server's database that
// fails part-way is still generated from the tables loaded before the failure, and then its error
// is thrown, unless writing fails, whose error then takes its place. A failure before the database
// could be opened generates nothing, nor does a choice of tables that its tables refute (a pattern
// matching none, exclusions leaving none). Without keepEdits the outcome is empty.
GenerationOutcome RunGeneration(const GenerationRequest& request);

// Loads the model and builds the same files in memory, and compares them with the output folder,
// writing nothing: the files that would be added or changed, in the order they would be written.
// A model that does not load whole is an error.
QList<TreeDifference> CheckGeneration(const GenerationRequest& request, bool withDiffs);

// The same for a run keeping edits: what it would write, merge, find conflicting, unreadable or gone.
QList<KeptFile> CheckKeepingEdits(const GenerationRequest& request, bool withDiffs = false);

} // namespace vorlan
