#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace vorlan {

// How a program ran: whether it ended normally, its exit code, and its output with standard error
// merged, as bytes and as local text (or why it did not run).
struct FpcResult {
    bool ran = false;
    int exitCode = -1;
    QByteArray data;
    QString output;
};

// Runs a program to its end, bounded in time.
FpcResult RunProgram(const QString& program, const QStringList& arguments,
                     const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());

// Free Pascal in Delphi mode on the source, finding units in the folders given and writing the
// compiled ones into unitsOut.
FpcResult RunFpc(const QString& fpc, const QString& source, const QStringList& unitFolders,
                 const QString& unitsOut, const QStringList& options = {});

// Whether the compiler's output reports an error, which it may do with exit code 0.
bool HasErrorLine(const QString& output);

} // namespace vorlan
