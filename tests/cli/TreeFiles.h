#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

namespace vorlan {

// Files of an output folder as the command-line tests write, change and compare them.
void WriteBytes(const QString& path, const QByteArray& bytes);
void AppendBytes(const QString& path, const QByteArray& bytes);
QByteArray BytesOf(const QString& path);
// Every file below the folder by its relative path, with its bytes; not Vorlan's own records
// (.vorlan).
QMap<QString, QByteArray> TreeBytes(const QString& folder);

} // namespace vorlan
