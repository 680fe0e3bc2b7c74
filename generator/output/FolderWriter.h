#pragma once

#include "output/FileSink.h"
#include "output/FileStamp.h"

namespace vorlan {

// Writes files into an output folder: always whole, replacing an existing file only once the new
// one is complete, so that a failure leaves the old file or the new one and nothing else. File
// system errors are thrown as VorlanError with the system's text.
class FolderWriter : public FileSink {
  public:
    // The folder must exist (see EnsureFolder).
    explicit FolderWriter(const QString& root) : FRoot(root) {}

    void MakeFolder(const QString& folder) override;
    void Put(const QString& path, const QByteArray& bytes) override;
    // Put, and the stamp of the file written (its modification time unknown, -1, if the system
    // does not tell).
    FileStamp Write(const QString& path, const QByteArray& bytes);

    // Creates the folder with every missing parent.
    static void EnsureFolder(const QString& path);

  private:
    QString FRoot;
};

} // namespace vorlan
