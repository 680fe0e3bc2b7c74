#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace vorlan {

// How the writer ends the lines of a file.
enum class LineRule {
    // Every line break (CR LF, lone CR, lone LF) becomes CR LF and the last line gets one; a final
    // break adds no empty line.
    EachLine,
    // The text as it is, line breaks inside it untouched, followed by one CR LF.
    WholeText,
};

// One file an emitter produces.
struct GeneratedFile {
    // Relative to the output folder, "/" between folders.
    QString path;
    QString text;
    LineRule rule = LineRule::EachLine;
};
using GeneratedFiles = std::vector<GeneratedFile>;

// The files of one emitter: the folders it needs, then its files in parts, each part built on
// demand. Parts do not share state, so several may be built at once; they are written in order.
class FileList {
  public:
    using Part = std::function<GeneratedFiles()>;

    void AddFolder(const QString& folder) { FFolders << folder; }
    // A part of one file that is ready.
    void Add(GeneratedFile file);
    void AddPart(Part part) { FParts.push_back(std::move(part)); }

    const QStringList& Folders() const { return FFolders; }
    qsizetype PartCount() const { return qsizetype(FParts.size()); }
    GeneratedFiles BuildPart(qsizetype index) const { return FParts[size_t(index)](); }
    // Every part built, in order.
    GeneratedFiles BuildAll() const;

  private:
    QStringList FFolders;
    std::vector<Part> FParts;
};

} // namespace vorlan
