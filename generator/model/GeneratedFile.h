#pragma once

#include "AnsiEncoder.h"

#include <QString>
#include <QStringList>
#include <vector>

// Writing generated files: always whole, replacing an existing file, encoded in the output code
// page, every line ending in CR LF. File system errors are thrown as VorlanError with the
// system's text.
namespace GeneratedFile {

// Splits the text at CR LF, lone CR and lone LF (a final break adds no empty line) and writes
// every line followed by CR LF.
void SaveLines(const QString& path, const QString& text, const AnsiEncoder& encoding);

// Writes each item followed by CR LF; line breaks inside an item stay as they are.
void SaveItems(const QString& path, const QStringList& items, const AnsiEncoder& encoding);

// Writes the whole text followed by CR LF; line breaks inside it stay as they are.
void SaveText(const QString& path, const QString& text, const AnsiEncoder& encoding);

// Creates the folder with every missing parent.
void EnsureFolder(const QString& path);

// folder + name with one separator between them, whatever the folder ends in.
QString PathIn(const QString& folder, const QString& name);

// A file saved while a Collector was alive on the saving thread, not yet written.
struct PendingFile {
    QString path;
    QByteArray bytes;
};

// While alive, files saved on this thread are kept instead of written, so that texts can be
// built on several threads and written in a fixed order.
class Collector {
  public:
    Collector();
    ~Collector();
    Collector(const Collector&) = delete;
    Collector& operator=(const Collector&) = delete;

    void Keep(PendingFile file) { FFiles.push_back(std::move(file)); }
    std::vector<PendingFile> Take() { return std::move(FFiles); }

  private:
    std::vector<PendingFile> FFiles;
    Collector* FOuter;
};

// Writes the files in their order; the first that fails ends it with its error.
void WritePending(const std::vector<PendingFile>& files);

} // namespace GeneratedFile
