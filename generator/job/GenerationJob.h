#pragma once

#include "job/GenerationLayers.h"
#include "output/AnsiEncoder.h"
#include "output/TreeComparison.h"

#include <QList>
#include <QString>
#include <functional>

namespace vorlan {

// One generation run: where the model comes from, where its files go, which layers and which code
// page. A server's catalog joins the snapshot as a source later.
struct GenerationRequest {
    // The schema snapshot to load.
    QString snapshot;
    // The output folder, created when missing.
    QString outputFolder;
    GenerationLayers layers;
    QString codePage = QString::fromLatin1(AnsiEncoder::DefaultCodePage);
    // Told what the run is doing, on the run's own thread.
    std::function<void(const QString&)> progress;
};

// Loads the model and writes the files of the chosen layers into the output folder, in the fixed
// order: entity units, logic units, forms and data module, project (with entity and logic units
// only). Errors are thrown as VorlanError; files written before one stay.
void RunGeneration(const GenerationRequest& request);

// Builds the same files in memory and compares them with the output folder, writing nothing:
// the files that would be added or changed, in the order they would be written.
QList<TreeDifference> CheckGeneration(const GenerationRequest& request, bool withDiffs);

} // namespace vorlan
