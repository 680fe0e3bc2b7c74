#include "GeneratedFile.h"

#include "VorlanError.h"

#include <QDir>
#include <filesystem>
#include <system_error>

namespace {
thread_local GeneratedFile::Collector* tCollector = nullptr;

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        throw VorlanError(QStringLiteral("Cannot create \"%1\": %2")
                              .arg(QDir::toNativeSeparators(path), file.errorString()));
    if (file.write(bytes) != bytes.size() || !file.flush())
        throw VorlanError(QStringLiteral("Cannot write \"%1\": %2")
                              .arg(QDir::toNativeSeparators(path), file.errorString()));
}

void WriteBytes(const QString& path, QByteArray bytes) {
    if (tCollector)
        tCollector->Keep({path, std::move(bytes)});
    else
        WriteFile(path, bytes);
}
} // namespace

GeneratedFile::Collector::Collector() : FOuter(tCollector) {
    tCollector = this;
}

GeneratedFile::Collector::~Collector() {
    tCollector = FOuter;
}

void GeneratedFile::WritePending(const std::vector<PendingFile>& files) {
    for (const PendingFile& file : files)
        WriteFile(file.path, file.bytes);
}

void GeneratedFile::SaveLines(const QString& path, const QString& text, const AnsiEncoder& encoding) {
    QByteArray bytes;
    encoding.Append(bytes, text, AnsiEncoder::LineEnds::CrLf);
    WriteBytes(path, std::move(bytes));
}

void GeneratedFile::SaveItems(const QString& path, const QStringList& items, const AnsiEncoder& encoding) {
    QByteArray bytes;
    for (const QString& item : items) {
        encoding.Append(bytes, item, AnsiEncoder::LineEnds::AsTheyAre);
        bytes += "\r\n";
    }
    WriteBytes(path, std::move(bytes));
}

void GeneratedFile::SaveText(const QString& path, const QString& text, const AnsiEncoder& encoding) {
    QByteArray bytes;
    encoding.Append(bytes, text, AnsiEncoder::LineEnds::AsTheyAre);
    bytes += "\r\n";
    WriteBytes(path, std::move(bytes));
}

void GeneratedFile::EnsureFolder(const QString& path) {
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(path.toStdU16String()), error);
    if (error)
        throw VorlanError(QStringLiteral("Cannot create the folder \"%1\": %2")
                              .arg(QDir::toNativeSeparators(path), QString::fromLocal8Bit(error.message())));
}

QString GeneratedFile::PathIn(const QString& folder, const QString& name) {
    if (folder.endsWith(u'/') || folder.endsWith(QDir::separator()))
        return folder + name;
    return folder + QDir::separator() + name;
}
