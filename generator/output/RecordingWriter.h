#pragma once

#include "output/FileSink.h"
#include "output/FolderWriter.h"
#include "output/WriteRecord.h"

#include <QSet>
#include <QStringList>

namespace vorlan {

// Writes the files of a run that does not keep edits, and records what it wrote (WriteRecord).
// Unless forced, it replaces no file the user changed since the last run: such files (and files
// Vorlan never wrote whose bytes differ) are collected, and when there are any, nothing is written
// at all. When the folder holds such files, or files the record does not know, the new files are
// written aside under .vorlan and moved into place by Finish, so that a refused run leaves the
// folder as it was; otherwise they are written in place.
class RecordingWriter : public FileSink {
  public:
    // The folder must exist; last is its record, if any.
    RecordingWriter(const QString& root, const std::optional<WriteRecord>& last, bool force);
    ~RecordingWriter() override;
    RecordingWriter(const RecordingWriter&) = delete;
    RecordingWriter& operator=(const RecordingWriter&) = delete;

    void MakeFolder(const QString& folder) override;
    void Put(const QString& path, const QByteArray& bytes) override;

    // After the last file: throws EditedFilesError when files would be replaced unasked (and
    // writes nothing); else puts the files written aside into place.
    void Finish();
    // Whether files go straight into the folder: then, after a failure, those written so far are there.
    bool WritesInPlace() const { return !FAside; }
    // The record's files: those written by this run, and those of the last record not written
    // again that are still there.
    QHash<QString, RecordedFile> Recorded() const;
    // Whether the run put this file (wrote it, or found it edited).
    bool WasPut(const QString& path) const { return FFiles.contains(path) || FEdited.contains(path); }

  private:
    QString FRoot;
    bool FForce;
    bool FAside = false;
    std::optional<WriteRecord> FLast;
    // Recorded files whose bytes changed since.
    QSet<QString> FChanged;
    QStringList FEdited;
    QStringList FWrittenAside;
    QStringList FFoldersAside;
    FolderWriter FWriter;
    FolderWriter FAsideWriter;
    QHash<QString, RecordedFile> FFiles;
};

} // namespace vorlan
