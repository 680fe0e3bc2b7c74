#pragma once

#include <QByteArray>
#include <QString>

namespace vorlan {

// Where the files of a run go, in the order they are given; paths are relative to the output
// folder, "/" between folders. Failures are thrown as VorlanError.
class FileSink {
  public:
    virtual ~FileSink() = default;
    // A folder the following files need, created with every missing parent.
    virtual void MakeFolder(const QString& folder) = 0;
    virtual void Put(const QString& path, const QByteArray& bytes) = 0;
};

} // namespace vorlan
