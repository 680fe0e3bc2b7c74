#include "output/RecordingWriter.h"

#include "model/VorlanError.h"
#include "output/EditedFilesError.h"

#include <QDir>
#include <QFile>
#include <filesystem>
#include <system_error>

namespace vorlan {

namespace {
const QString kAsideFolder = QStringLiteral(".vorlan/aside");

std::filesystem::path FsPath(const QString& path) {
    return std::filesystem::path(path.toStdU16String());
}

QString Joined(const QString& root, const QString& path) {
    return QDir(root).filePath(path);
}

std::optional<QByteArray> BytesOf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

// Whether the folder holds a file the record does not know (outside .vorlan).
bool HoldsUnrecorded(const QString& root, const std::optional<WriteRecord>& record) {
    std::error_code error;
    const std::filesystem::path base = FsPath(root);
    std::filesystem::recursive_directory_iterator it(base, error), end;
    for (; !error && it != end; it.increment(error)) {
        const std::filesystem::path relative = it->path().lexically_relative(base);
        if (it.depth() == 0 && relative == ".vorlan") {
            it.disable_recursion_pending();
            continue;
        }
        if (!it->is_regular_file(error))
            continue;
        const QString path = QString::fromStdU16String(relative.generic_u16string());
        if (!record || !record->files.contains(path))
            return true;
    }
    return bool(error);
}

void RemoveAside(const QString& root) {
    std::error_code error;
    std::filesystem::remove_all(FsPath(Joined(root, kAsideFolder)), error);
}
} // namespace

RecordingWriter::RecordingWriter(const QString& root, const std::optional<WriteRecord>& last, bool force)
    : FRoot(root), FForce(force), FLast(last), FWriter(root), FAsideWriter(Joined(root, kAsideFolder)) {
    RemoveAside(root);
    if (force)
        return;
    if (FLast)
        for (auto it = FLast->files.cbegin(); it != FLast->files.cend(); ++it)
            if (StampOf(Joined(root, it.key())) && !FLast->Unchanged(root, it.key()))
                FChanged.insert(it.key());
    FAside = !FChanged.isEmpty() || HoldsUnrecorded(root, FLast);
}

RecordingWriter::~RecordingWriter() {
    if (FAside)
        RemoveAside(FRoot);
}

void RecordingWriter::MakeFolder(const QString& folder) {
    if (FAside) {
        FAsideWriter.MakeFolder(folder);
        FFoldersAside << folder;
    } else {
        FWriter.MakeFolder(folder);
    }
}

void RecordingWriter::Put(const QString& path, const QByteArray& bytes) {
    const QString target = Joined(FRoot, path);
    // A file may be replaced when it is as Vorlan left it, gone, or already holds these bytes.
    bool replaceable =
        FForce || (FLast && FLast->files.contains(path) && !FChanged.contains(path)) || !StampOf(target);
    if (!replaceable)
        replaceable = BytesOf(target) == bytes;
    if (!replaceable) {
        FEdited << path;
        return;
    }
    FileStamp stamp;
    if (FAside) {
        stamp = FAsideWriter.Write(path, bytes);
        FWrittenAside << path;
    } else {
        stamp = FWriter.Write(path, bytes);
    }
    FFiles.insert(path, {stamp, Checksum(bytes)});
}

void RecordingWriter::Finish() {
    if (!FEdited.isEmpty()) {
        RemoveAside(FRoot);
        throw EditedFilesError(FEdited);
    }
    if (FAside) {
        for (const QString& folder : FFoldersAside)
            FWriter.MakeFolder(folder);
        for (const QString& path : FWrittenAside) {
            std::error_code error;
            std::filesystem::rename(FsPath(Joined(Joined(FRoot, kAsideFolder), path)),
                                    FsPath(Joined(FRoot, path)), error);
            if (error)
                throw VorlanError(ErrorKind::Output, QStringLiteral("Cannot write \"%1\": %2")
                                                         .arg(QDir::toNativeSeparators(Joined(FRoot, path)),
                                                              QString::fromLocal8Bit(error.message())));
        }
        RemoveAside(FRoot);
        FAside = false;
    }
}

QHash<QString, RecordedFile> RecordingWriter::Recorded() const {
    QHash<QString, RecordedFile> files = FFiles;
    if (FLast)
        for (auto it = FLast->files.cbegin(); it != FLast->files.cend(); ++it)
            if (!files.contains(it.key()) && StampOf(Joined(FRoot, it.key())))
                files.insert(it.key(), it.value());
    return files;
}

} // namespace vorlan
