#include "updater/Processes.h"

#include <QCoreApplication>
#include <QDir>

#if defined(Q_OS_WIN)
// clang-format off
#include <windows.h>
#include <tlhelp32.h>
// clang-format on
#elif defined(Q_OS_LINUX)
#include <QFile>
#include <climits>
#include <csignal>
#include <unistd.h>
#endif

namespace vorlan::updater {

namespace {

char16_t LowerAscii(char16_t c) {
    return c >= u'A' && c <= u'Z' ? char16_t(c - u'A' + u'a') : c;
}

bool SameIgnoringAsciiCase(const QString& a, const QString& b) {
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (LowerAscii(a[i].unicode()) != LowerAscii(b[i].unicode()))
            return false;
    return true;
}

QList<qint64> RunningProcessIds() {
    QList<qint64> ids;
#if defined(Q_OS_WIN)
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE)
        return ids;
    PROCESSENTRY32W entry;
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32FirstW(snapshot, &entry); more; more = Process32NextW(snapshot, &entry))
        ids.append(qint64(entry.th32ProcessID));
    CloseHandle(snapshot);
#elif defined(Q_OS_LINUX)
    const QStringList names = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& name : names) {
        bool isNumber = false;
        const qint64 id = name.toLongLong(&isNumber);
        if (isNumber)
            ids.append(id);
    }
#endif
    return ids;
}

} // namespace

QString GetProcessPath(qint64 ProcessId) {
#if defined(Q_OS_WIN)
    const HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, DWORD(ProcessId));
    if (!process)
        return QString();
    wchar_t path[MAX_PATH];
    DWORD length = MAX_PATH;
    const bool known = QueryFullProcessImageNameW(process, 0, path, &length);
    CloseHandle(process);
    return known ? QDir::fromNativeSeparators(QString::fromWCharArray(path, int(length))) : QString();
#elif defined(Q_OS_LINUX)
    char path[PATH_MAX];
    const QByteArray link =
        QByteArrayLiteral("/proc/") + QByteArray::number(ProcessId) + QByteArrayLiteral("/exe");
    const ssize_t length = readlink(link.constData(), path, sizeof path);
    if (length <= 0 || size_t(length) >= sizeof path)
        return QString();
    // A program whose file was replaced while it runs, as an update does, reads "<path> (deleted)".
    QByteArray target(path, length);
    const QByteArray replaced = QByteArrayLiteral(" (deleted)");
    if (target.endsWith(replaced))
        target.chop(replaced.size());
    return QFile::decodeName(target);
#else
    Q_UNUSED(ProcessId);
    return QString();
#endif
}

QList<qint64> ProcessesRunning(const QString& path) {
    QList<qint64> matches;
    const qint64 self = QCoreApplication::applicationPid();
    for (const qint64 id : RunningProcessIds()) {
        const QString processPath = GetProcessPath(id);
        if (id != self && !processPath.isEmpty() &&
            SameIgnoringAsciiCase(processPath, QDir::fromNativeSeparators(path)))
            matches.append(id);
    }
    return matches;
}

bool EndProcess(qint64 ProcessId) {
#if defined(Q_OS_WIN)
    const HANDLE process = OpenProcess(PROCESS_TERMINATE, FALSE, DWORD(ProcessId));
    if (!process)
        return false;
    const bool ended = TerminateProcess(process, UINT(-1));
    CloseHandle(process);
    return ended;
#elif defined(Q_OS_LINUX)
    return ::kill(pid_t(ProcessId), SIGKILL) == 0;
#else
    Q_UNUSED(ProcessId);
    return false;
#endif
}

} // namespace vorlan::updater
