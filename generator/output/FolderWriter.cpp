#include "output/FolderWriter.h"

#include "model/VorlanError.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#ifndef Q_OS_WIN
#include <fcntl.h>
#include <unistd.h>
#endif
#include <filesystem>
#include <system_error>

namespace vorlan {
namespace {
[[noreturn]] void Fail(const char* what, const QString& path, const QString& reason) {
    throw VorlanError(
        ErrorKind::Output,
        QStringLiteral("%1 \"%2\": %3").arg(QLatin1String(what), QDir::toNativeSeparators(path), reason));
}

#ifdef Q_OS_WIN
void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        Fail("Cannot create", path, file.errorString());
    if (file.write(bytes) != bytes.size())
        Fail("Cannot write", path, file.errorString());
}
#else
// Plain system calls: a generation writes thousands of small files, and QFile would add a status
// query and its own bookkeeping to each of them.
void WriteFile(const QString& path, const QByteArray& bytes) {
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
        Fail("Cannot create", path, qt_error_string(errno));
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t written = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0) {
            const int error = errno;
            ::close(fd);
            Fail("Cannot write", path, qt_error_string(error));
        }
        done += written;
    }
    if (::close(fd) != 0)
        Fail("Cannot write", path, qt_error_string(errno));
}
#endif

QString PathIn(const QString& folder, const QString& relative) {
    const QString native = QDir::toNativeSeparators(relative);
    if (folder.endsWith(u'/') || folder.endsWith(QDir::separator()))
        return folder + native;
    return folder + QDir::separator() + native;
}
} // namespace

void FolderWriter::MakeFolder(const QString& folder) {
    EnsureFolder(PathIn(FRoot, folder));
}

void FolderWriter::Put(const QString& path, const QByteArray& bytes) {
    WriteFile(PathIn(FRoot, path), bytes);
}

void FolderWriter::EnsureFolder(const QString& path) {
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(path.toStdU16String()), error);
    if (error)
        throw VorlanError(ErrorKind::Output,
                          QStringLiteral("Cannot create the folder \"%1\": %2")
                              .arg(QDir::toNativeSeparators(path), QString::fromLocal8Bit(error.message())));
}

} // namespace vorlan
