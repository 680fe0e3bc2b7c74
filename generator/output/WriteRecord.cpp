/*
 * Reads and writes the JSON record kept at .vorlan/written.json in an output folder. Load opens it
 * and Parse checks every entry under "files" through FileOf, throwing on the first bad one. ToJson
 * writes the record back by hand in sorted path order, and Save hands that text to FolderWriter.
 * Unchanged compares a file on disk with its entry, first by size and modification stamp, then by
 * checksum.
 */
#include "output/WriteRecord.h"

#include "model/VorlanError.h"
#include "output/FolderWriter.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <cmath>

namespace vorlan {

const QString WriteRecord::FileName = QStringLiteral(".vorlan/written.json");
const QString WriteRecord::SnapshotName = QStringLiteral(".vorlan/model.json");

namespace {
// A file's entry: [size, modified (ns, as text: JSON numbers lose digits past 2^53), checksum],
// and "gone" after them once it was listed as gone.
std::optional<RecordedFile> FileOf(const QJsonValue& value) {
    // A value that is no array yields an empty array, which fails the size check, so such an entry
    // is rejected.
    const QJsonArray entry = value.toArray();
    bool ok = (entry.size() == 3 || (entry.size() == 4 && entry[3] == QLatin1String("gone"))) &&
              entry[0].isDouble() && entry[1].isString() && entry[2].isDouble();
    // Whole numbers in range: a size up to 2^53, a CRC-32.
    const auto whole = [](double number, double most) {
        // Rejects negatives, fractions and anything past most; 2^53 is the largest whole number a
        // double holds exactly, and 4294967295 keeps the quint32 cast from wrapping.
        return number >= 0 && number <= most && number == std::floor(number);
    };
    if (!ok || !whole(entry[0].toDouble(), 9007199254740992.0) || !whole(entry[2].toDouble(), 4294967295.0))
        return std::nullopt;
    RecordedFile file;
    file.stamp.size = qint64(entry[0].toDouble());
    // ok is reused here: a modified text that is not a whole 64-bit number, such as "12a", rejects
    // the entry.
    file.stamp.modifiedNs = entry[1].toString().toLongLong(&ok);
    file.checksum = quint32(entry[2].toDouble());
    // A fourth element passed the check above only when it was "gone".
    file.gone = entry.size() == 4;
    return ok ? std::optional(file) : std::nullopt;
}

// A text as a JSON string.
QByteArray JsonString(const QString& text) {
    QByteArray quoted = "\"";
    for (const char c : text.toUtf8()) {
        if (c == '"' || c == '\\')
            quoted += '\\';
        if (uchar(c) < 0x20)
            quoted += "\\u00" + QByteArray::number(uchar(c), 16).rightJustified(2, '0');
        else
            quoted += c;
    }
    return quoted + '"';
}

[[noreturn]] void Unreadable(const QString& path, const QString& reason) {
    throw VorlanError(
        ErrorKind::Output,
        QStringLiteral("Cannot read \"%1\", the record of what Vorlan wrote there: %2. Delete it "
                       "to have every existing file counted as edited.")
            .arg(QDir::toNativeSeparators(path), reason));
}
} // namespace

std::optional<WriteRecord> WriteRecord::Load(const QString& root) {
    const QString path = QDir(root).filePath(FileName);
    QFile file(path);
    if (!file.exists())
        return std::nullopt;
    if (!file.open(QIODevice::ReadOnly))
        Unreadable(path, file.errorString());
    return Parse(file.readAll(), path);
}

WriteRecord WriteRecord::Parse(const QByteArray& text, const QString& path) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError)
        Unreadable(path, error.errorString());
    if (!document.isObject())
        Unreadable(path, QStringLiteral("it is no JSON object"));
    const QJsonObject object = document.object();
    WriteRecord record;
    record.generator = object.value(QLatin1String("generator")).toString();
    record.settings = object.value(QLatin1String("settings")).toObject();
    const QJsonObject files = object.value(QLatin1String("files")).toObject();
    record.files.reserve(files.size());
    for (auto it = files.begin(); it != files.end(); ++it) {
        const std::optional<RecordedFile> entry = FileOf(it.value());
        // One bad entry makes the whole record unreadable; no file is dropped silently.
        if (!entry)
            Unreadable(
                path,
                QStringLiteral("the entry of \"%1\" is not [size, \"modified\", checksum]").arg(it.key()));
        record.files.insert(it.key(), *entry);
    }
    return record;
}

// Written by hand: a QJsonObject of thousands of entries costs more than the rest of the record.
QByteArray WriteRecord::ToJson() const {
    QByteArray text;
    // About 96 bytes per entry plus room for generator and settings, only a guess to avoid
    // regrowth.
    text.reserve(256 + files.size() * 96);
    text += "{\"generator\":";
    text += JsonString(generator);
    text += ",\"settings\":";
    text += QJsonDocument(settings).toJson(QJsonDocument::Compact);
    text += ",\"files\":{";
    QStringList paths = files.keys();
    // QHash order varies from run to run; sorting makes the same record give the same bytes each
    // time.
    paths.sort();
    for (qsizetype i = 0; i < paths.size(); ++i) {
        const RecordedFile& file = files[paths[i]];
        if (i > 0)
            text += ',';
        text += JsonString(paths[i]);
        // modifiedNs goes out quoted, the form FileOf reads back with toString().toLongLong.
        text += ":[" + QByteArray::number(file.stamp.size) + ",\"" +
                QByteArray::number(file.stamp.modifiedNs) + "\"," + QByteArray::number(file.checksum) +
                (file.gone ? ",\"gone\"]" : "]");
    }
    text += "}}";
    return text;
}

void WriteRecord::Save(const QString& root) const {
    FolderWriter(root).Put(FileName, ToJson());
}

bool WriteRecord::Unchanged(const QString& root, const QString& path) const {
    const auto recorded = files.constFind(path);
    // A path without an entry reports false.
    if (recorded == files.cend())
        return false;
    const QString full = QDir(root).filePath(path);
    const std::optional<FileStamp> stamp = StampOf(full);
    // A missing file or a changed size decides without reading the file.
    if (!stamp || stamp->size != recorded->stamp.size)
        return false;
    // Equal stamps are taken as proof without reading the bytes.
    if (stamp->modifiedNs == recorded->stamp.modifiedNs)
        return true;
    QFile file(full);
    // Same size but a moved stamp: the bytes are read and their checksum compared; a file that
    // will not open counts as changed.
    return file.open(QIODevice::ReadOnly) && Checksum(file.readAll()) == recorded->checksum;
}

} // namespace vorlan
