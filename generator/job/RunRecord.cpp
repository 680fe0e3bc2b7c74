#include "job/RunRecord.h"

#include "catalog/OdbcConnectionString.h"
#include "job/GenerationJob.h"
#include "output/FolderWriter.h"
#include "output/MergingWriter.h"
#include "support/Version.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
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

QJsonObject RecordedSettings(const GenerationRequest& request) {
    QJsonObject source;
    if (const auto* snapshot = std::get_if<SnapshotSource>(&request.source)) {
        source.insert(QStringLiteral("snapshot"), QFileInfo(snapshot->path).absoluteFilePath());
    } else {
        const auto& server = std::get<ServerSource>(request.source);
        QString address;
        try {
            address = OdbcConnectionString::Target(OdbcConnectionString::ParseOleDb(server.connection));
        } catch (const std::exception&) {
            // An address the run could not read is not recorded.
        }
        source.insert(QStringLiteral("server"), address);
        source.insert(QStringLiteral("database"), server.database);
        if (server.way == CatalogWay::TableByTable)
            source.insert(QStringLiteral("tableByTable"), true);
    }
    QJsonObject settings{{QStringLiteral("layers"), request.layers.Text()},
                         {QStringLiteral("encoding"), request.codePage},
                         {QStringLiteral("source"), source}};
    const TableChoice& tables = request.tables;
    if (!tables.ChosenPatterns().isEmpty())
        settings.insert(tables.ByModelName() ? QStringLiteral("tableNames") : QStringLiteral("tables"),
                        QJsonArray::fromStringList(tables.ChosenPatterns()));
    if (!tables.ExcludedPatterns().isEmpty())
        settings.insert(QStringLiteral("exclude"), QJsonArray::fromStringList(tables.ExcludedPatterns()));
    return settings;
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

TableChoice RecordedTables(const QJsonObject& settings) {
    const auto list = [&](const char* member) {
        QStringList texts;
        for (const QJsonValue& value : settings.value(QLatin1String(member)).toArray())
            texts << value.toString();
        return texts;
    };
    if (settings.contains(QLatin1String("tableNames")))
        return TableChoice::Named(list("tableNames"));
    return TableChoice(list("tables"), list("exclude"));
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

GoneFiles SettleGone(const QString& root, const std::optional<WriteRecord>& last,
                     QHash<QString, RecordedFile>& files, const std::function<bool(const QString&)>& put,
                     bool prune) {
    GoneFiles settled;
    if (!last)
        return settled;
    QStringList paths;
    for (auto it = files.cbegin(); it != files.cend(); ++it)
        if (!put(it.key()) && last->files.contains(it.key()) && (prune || !it->gone))
            paths << it.key();
    paths.sort();
    for (const QString& path : paths) {
        const bool edited = !last->Unchanged(root, path);
        if (prune && !edited && QFile::remove(QDir(root).filePath(path))) {
            files.remove(path);
            settled.pruned << path;
            continue;
        }
        files[path].gone = true;
        settled.gone << path;
        if (edited)
            settled.goneEdited << path;
    }
    return settled;
}

} // namespace vorlan
