#pragma once

#include <QByteArray>
#include <QDomDocument>
#include <QString>

namespace vorlan {

// The most a manifest may be, in bytes and in entries of Files.
constexpr qsizetype kManifestBytes = 1024 * 1024;
constexpr int kManifestEntries = 10000;

// Reads a manifest as UTF-8, whatever encoding its declaration names, and refuses one that is not
// UTF-8, not well-formed, larger or nested deeper than a manifest may be, or with more entries.
// Throws VorlanError naming source.
QDomDocument ParseManifest(const QByteArray& bytes, const QString& source);

// The document as Update.xml: its XML declaration kept, and written in the encoding it names (UTF-8
// without one). Characters that encoding lacks are written as character references where XML
// allows them (text and attribute values); elsewhere they are an error, as is an encoding this
// program cannot write. Throws VorlanError.
QByteArray UpdateXmlBytes(const QDomDocument& document);

} // namespace vorlan
