#include "job/RunRecord.h"

#include "output/FolderWriter.h"
#include "output/MergingWriter.h"
#include "support/Version.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <filesystem>
#include <system_error>

namespace vorlan {

std::optional<WriteRecord> LastRecord(const QString& root) {
    if (std::optional<WriteRecord> record = WriteRecord::Load(root))
        return record;
    const QString bases = QDir(root).filePath(MergingWriter::BaseFolder);
    if (!QFileInfo(bases).isDir())
        return std::nullopt;
    // No stamp matches (-1): a file is read and its checksum compared with its base's.
    WriteRecord record;
    QDirIterator it(bases, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile base(it.next());
        if (!base.open(QIODevice::ReadOnly))
            continue;
        const QByteArray bytes = base.readAll();
        record.files.insert(QDir(bases).relativeFilePath(base.fileName()),
                            {FileStamp{bytes.size(), -1}, Checksum(bytes)});
    }
    return record;
}

QJsonObject RecordedSettings(const GenerationLayers& layers, const QString& codePage) {
    QStringList names;
    if (layers.model)
        names << QStringLiteral("model");
    if (layers.bll)
        names << QStringLiteral("bll");
    if (layers.ui)
        names << QStringLiteral("ui");
    return {{QStringLiteral("layers"), names.join(u',')}, {QStringLiteral("encoding"), codePage}};
}

std::optional<GenerationLayers> RecordedLayers(const WriteRecord& record) {
    const QString layers = record.settings.value(QLatin1String("layers")).toString();
    if (layers.isEmpty())
        return std::nullopt;
    try {
        return GenerationLayers::Parse(layers);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

QString RecordedCodePage(const WriteRecord& record) {
    return record.settings.value(QLatin1String("encoding")).toString();
}

void SaveRecord(const QString& root, const QByteArray& model, const QHash<QString, RecordedFile>& files,
                const QJsonObject& settings) {
    FolderWriter::EnsureFolder(QFileInfo(QDir(root).filePath(WriteRecord::FileName)).path());
    FolderWriter(root).Put(WriteRecord::SnapshotName, model);
    WriteRecord record;
    record.generator = QString::fromLatin1(kVersion);
    record.settings = settings;
    record.files = files;
    record.Save(root);
    std::error_code error;
    std::filesystem::remove_all(
        std::filesystem::path(QDir(root).filePath(MergingWriter::BaseFolder).toStdU16String()), error);
}

void SaveRecordAfterFailure(const QString& root, const QByteArray& model,
                            const QHash<QString, RecordedFile>& files, const QJsonObject& settings) {
    try {
        SaveRecord(root, model, files, settings);
    } catch (const std::exception&) {
        // The folder that failed the run may refuse the record too.
    }
}

} // namespace vorlan
