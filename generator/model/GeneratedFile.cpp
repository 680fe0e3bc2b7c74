#include "GeneratedFile.h"

#include "VorlanError.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#ifndef Q_OS_WIN
#include <fcntl.h>
#include <unistd.h>
#endif
#include <filesystem>
#include <system_error>

namespace {
thread_local GeneratedFile::Collector* tCollector = nullptr;

[[noreturn]] void Fail(const char* what, const QString& path, const QString& reason) {
    throw VorlanError(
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
