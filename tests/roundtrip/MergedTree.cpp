/*
 * Builds a generated tree that has been regenerated over a user's edit, to test that regeneration
 * keeps edits. MakeMergedTree writes a reduced schema into the work folder and generates from it.
 * It then marks every unit with a user line, regenerates from the full snapshot with --keep-edits,
 * and checks the mark in each unit that still exists. The helpers read and write whole files and
 * throw VorlanError when either fails.
 */
#include "roundtrip/MergedTree.h"

#include "model/VorlanError.h"

#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace vorlan::roundtrip {

namespace {
const QByteArray kUserLine = "// kept by the user\r\n";

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw VorlanError(QStringLiteral("Cannot read %1").arg(path));
    return file.readAll();
}

void WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw VorlanError(QStringLiteral("Cannot write %1").arg(path));
}

// The snapshot without the last column of each table that has another and is no key column.
QByteArray EarlierSchema(const QByteArray& snapshot) {
    QJsonObject root = QJsonDocument::fromJson(snapshot).object();
    QJsonArray tables = root.value(QLatin1String("tables")).toArray();
    for (QJsonValueRef value : tables) {
        QJsonObject table = value.toObject();
        QJsonArray columns = table.value(QLatin1String("columns")).toArray();
        const QJsonValue key = table.value(QLatin1String("primaryKey"));
        // primaryKey may be an array of names or one name. For columns id, name and note keyed on
        // id, note is dropped. A table whose only column, or whose last column, is a key keeps all
        // its columns.
        const QStringList keys = key.isArray() ? key.toVariant().toStringList() : QStringList{key.toString()};
        if (columns.size() > 1 &&
            !keys.contains(columns.last().toObject().value(QLatin1String("name")).toString()))
            columns.removeLast();
        table.insert(QStringLiteral("columns"), columns);
        value = table;
    }
    root.insert(QStringLiteral("tables"), tables);
    return QJsonDocument(root).toJson();
}

// Every unit of the tree (its .pas files).
QStringList Units(const QString& gen) {
    QStringList units;
    QDirIterator it(gen, {QStringLiteral("*.pas")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Files under a .vorlan folder are left out, so they are neither marked nor checked.
        if (!path.contains(QLatin1String("/.vorlan/")))
            units << path;
    }
    return units;
}
} // namespace

void MakeMergedTree(const QString& snapshot, const QString& work, const QString& gen,
                    const std::function<void(const QStringList&)>& generate) {
    const QString earlier = work + QStringLiteral("/earlier.json");
    WriteAll(earlier, EarlierSchema(ReadAll(snapshot)));
    generate({QStringLiteral("--snapshot"), earlier, QStringLiteral("--out"), gen});
    const QStringList units = Units(gen);
    for (const QString& unit : units) {
        QByteArray bytes = ReadAll(unit);
        // With no newline indexOf gives -1, so the line goes in at offset 0; otherwise it goes
        // right after the first line.
        const qsizetype firstLine = bytes.indexOf('\n') + 1;
        WriteAll(unit, bytes.insert(firstLine, kUserLine));
    }
    generate({QStringLiteral("--snapshot"), snapshot, QStringLiteral("--out"), gen,
              QStringLiteral("--keep-edits")});
    // Only units from the first generation are checked. One that the second run removed is passed
    // over by the exists test rather than counted as a lost edit.
    for (const QString& unit : units)
        if (QFile::exists(unit) && !ReadAll(unit).contains(kUserLine))
            throw VorlanError(QStringLiteral("Regenerating keeping edits lost the edit of %1").arg(unit));
}

} // namespace vorlan::roundtrip
