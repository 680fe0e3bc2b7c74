#pragma once

#include "job/GenerationLayers.h"
#include "model/TableChoice.h"
#include "output/WriteRecord.h"

#include <QHash>
#include <QStringList>
#include <functional>
#include <optional>

namespace vorlan {

// The record of the output folder, or, for a folder that earlier versions kept every base in (and
// no record), one made from those bases: each file counts as Vorlan left it while it holds its
// base's bytes. None for a folder without either.
std::optional<WriteRecord> LastRecord(const QString& root);

struct GenerationRequest;

// The settings of a run as the record keeps them: where the model came from (a snapshot's path, or
// a server's address and database, never a login), the tables chosen, layers and code page.
QJsonObject RecordedSettings(const GenerationRequest& request);
// What a rebuild of the recorded files needs of them.
std::optional<GenerationLayers> RecordedLayers(const WriteRecord& record);
// The tables chosen, from recorded settings: by name (the desktop's), or by patterns.
TableChoice RecordedTables(const QJsonObject& settings);
QString RecordedCodePage(const WriteRecord& record);

// Saves the record of a run that wrote into the folder: its files, the settings, the generator's
// version, and the model it generated from (a snapshot's bytes); the bases of earlier versions, now
// superseded, go.
void SaveRecord(const QString& root, const QByteArray& model, const QHash<QString, RecordedFile>& files,
                const QJsonObject& settings);
// The files of the last record that a run of every table and layer did not put, still in the folder
// and not listed as gone before: listed now (in gone, and in goneEdited when changed since), and
// marked in files so that later runs do not list them again. With prune, those not changed since
// are removed instead, and leave the record (pruned); edited ones stay, listed.
struct GoneFiles {
    QStringList gone;
    QStringList goneEdited;
    QStringList pruned;
};
GoneFiles SettleGone(const QString& root, const std::optional<WriteRecord>& last,
                     QHash<QString, RecordedFile>& files, const std::function<bool(const QString&)>& put,
                     bool prune);

// The same after the run failed: a failure to save is dropped, the run's own error is the one told.
void SaveRecordAfterFailure(const QString& root, const QByteArray& model,
                            const QHash<QString, RecordedFile>& files, const QJsonObject& settings);

} // namespace vorlan
