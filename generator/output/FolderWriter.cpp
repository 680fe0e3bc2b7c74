#include "output/FolderWriter.h"

#include "model/VorlanError.h"

#include <QDir>
#include <QFile>
#ifdef Q_OS_WIN
#include <QSaveFile>
#endif
#include <cerrno>
#ifndef Q_OS_WIN
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif
#include <atomic>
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
FileStamp WriteFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        Fail("Cannot create", path, file.errorString());
    if (file.write(bytes) != bytes.size() || !file.commit())
        Fail("Cannot write", path, file.errorString());
    return StampOf(path).value_or(FileStamp{bytes.size(), -1});
}
#else
// Writes all bytes to the open file, notes its stamp and closes it; the error number of the first
// failure, or 0.
int WriteAndClose(int fd, const QByteArray& bytes, FileStamp& stamp) {
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t count = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0) {
            const int error = errno;
            ::close(fd);
            return error;
        }
        done += count;
    }
    struct stat status {};
    if (::fstat(fd, &status) == 0)
        stamp = {qint64(status.st_size), qint64(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec};
    return ::close(fd) == 0 ? 0 : errno;
}

// Plain system calls: a generation writes thousands of small files, and QSaveFile would add status
// queries and its own bookkeeping to each of them. A new file is written in place and removed when
// that fails. An existing one is replaced only when the new one is complete: the bytes go to a new
// file beside it, which is then renamed over it, so a failure leaves the old file as it was.
FileStamp WriteFile(const QString& path, const QByteArray& bytes) {
    FileStamp stamp{bytes.size(), -1};
    const QByteArray target = QFile::encodeName(path);
    int fd = ::open(target.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
        if (const int error = WriteAndClose(fd, bytes, stamp)) {
            ::unlink(target.constData());
            Fail("Cannot write", path, qt_error_string(error));
        }
        return stamp;
    }
    if (errno != EEXIST)
        Fail("Cannot create", path, qt_error_string(errno));

    static const QByteArray process = QByteArray::number(getpid());
    static std::atomic<unsigned> written = 0;
    const qsizetype slash = target.lastIndexOf('/');
    QByteArray temporary;
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        temporary = target.left(slash + 1) + '.' + target.mid(slash + 1) + '.' + process + '.' +
                    QByteArray::number(written++) + ".tmp";
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0)
        Fail("Cannot create", path, qt_error_string(errno));
    int error = WriteAndClose(fd, bytes, stamp);
    if (!error && ::rename(temporary.constData(), target.constData()) != 0)
        error = errno;
    if (error) {
        ::unlink(temporary.constData());
        Fail("Cannot write", path, qt_error_string(error));
    }
    return stamp;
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

FileStamp FolderWriter::Write(const QString& path, const QByteArray& bytes) {
    return WriteFile(PathIn(FRoot, path), bytes);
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
