#pragma once

#include "output/FileStamp.h"

#include <QHash>
#include <QJsonObject>
#include <QString>
#include <optional>

namespace vorlan {

// What a run wrote into its output folder, kept there so that the next run can tell the files the
// user changed since from those it may replace, and rebuild what it wrote when a merge needs it:
// each file's stamp and checksum, the generator's version and the run's settings (where the model
// came from, which tables, layers and code page; never a password).
struct RecordedFile {
    FileStamp stamp;
    quint32 checksum = 0;
    // A file of a table or layer no longer generated, already listed as gone.
    bool gone = false;
};

class WriteRecord {
  public:
    // The record's file and the copy of the model it was generated from, inside the output folder.
    static const QString FileName;
    static const QString SnapshotName;

    // The record of the folder; none when it has none. A record that cannot be read is an error.
    static std::optional<WriteRecord> Load(const QString& root);
    // Writes it whole into the folder (which has .vorlan).
    void Save(const QString& root) const;
    // The record in a record file's text (path names it in errors), and its text.
    static WriteRecord Parse(const QByteArray& text, const QString& path);
    QByteArray ToJson() const;

    QString generator;
    QJsonObject settings;
    QHash<QString, RecordedFile> files;

    // Whether the file on disk is, as far as its stamp or its bytes tell, what was recorded for it.
    // Reads it only when its stamp changed.
    bool Unchanged(const QString& root, const QString& path) const;
};

} // namespace vorlan
