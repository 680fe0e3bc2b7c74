/*
 * Compares generated files with what already sits under the root folder, without writing anything.
 * Put reads the existing file at each output path and records it as Added when it is missing or as
 * Changed when its bytes differ, with an optional unified diff of both texts decoded through
 * FEncoder. An equal file leaves no record. A path that cannot be read, or that is not a regular
 * file, throws a VorlanError of kind Output.
 */
#include "output/TreeComparison.h"

#include "model/VorlanError.h"
#include "output/UnifiedDiff.h"

#include <QDir>
#include <QFile>
#include <filesystem>
#include <system_error>

namespace vorlan {

namespace {
[[noreturn]] void CannotRead(const QString& path, const QString& reason) {
    throw VorlanError(ErrorKind::Output,
                      QStringLiteral("Cannot read \"%1\": %2").arg(QDir::toNativeSeparators(path), reason));
}
} // namespace

void TreeComparison::Put(const QString& path, const QByteArray& bytes) {
    const QString full = QDir(FRoot).filePath(path);
    std::error_code error;
    const auto status = std::filesystem::status(std::filesystem::path(full.toStdU16String()), error);
    // Only a missing file counts as Added; any other status error, such as a denied permission,
    // throws just below.
    if (error == std::errc::no_such_file_or_directory) {
        FDifferences.append({TreeDifference::Kind::Added, path,
                             FWithDiffs ? UnifiedDiff(path, QString(), FEncoder.Decode(bytes)) : QString()});
        return;
    }
    if (error)
        CannotRead(full, QString::fromLocal8Bit(error.message()));
    if (!std::filesystem::is_regular_file(status))
        CannotRead(full, QStringLiteral("not a file"));
    QFile file(full);
    if (!file.open(QIODevice::ReadOnly))
        CannotRead(full, file.errorString());
    const QByteArray current = file.readAll();
    if (file.error() != QFileDevice::NoError)
        CannotRead(full, file.errorString());
    // Byte equality decides, so an identical file is never decoded or diffed.
    if (current == bytes)
        return;
    QString diff;
    if (FWithDiffs) {
        diff = UnifiedDiff(path, FEncoder.Decode(current), FEncoder.Decode(bytes));
        // The same lines in other bytes: line ends, or characters the code page shows alike.
        if (diff.isEmpty())
            diff = QStringLiteral(
                       "--- a/%1\n+++ b/%1\n(the lines are the same; their line ends or bytes differ)\n")
                       .arg(path);
    }
    FDifferences.append({TreeDifference::Kind::Changed, path, diff});
}

} // namespace vorlan
