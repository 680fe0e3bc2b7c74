#pragma once

#include <QList>
#include <QString>

namespace vorlan::updater {

// The program file of a running process, with "/" as separator, or an empty text when it cannot be
// read. A process whose file has been replaced since it started still gives the path it has.
QString GetProcessPath(qint64 ProcessId);

// The running processes other than this one whose program file is path, the letters A to Z
// compared without regard to case.
QList<qint64> ProcessesRunning(const QString& path);

// Ends the process at once, with exit code -1 where the platform sets one. False when it cannot.
bool EndProcess(qint64 ProcessId);

} // namespace vorlan::updater
