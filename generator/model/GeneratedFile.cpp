#include "GeneratedFile.h"

#include "VorlanError.h"

#include <QDir>
#include <filesystem>
#include <system_error>

namespace {
const QString kCrLf = QStringLiteral("\r\n");

void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw VorlanError(QStringLiteral("Cannot create \"%1\": %2")
                              .arg(QDir::toNativeSeparators(path), file.errorString()));
    if (file.write(bytes) != bytes.size() || !file.flush())
        throw VorlanError(QStringLiteral("Cannot write \"%1\": %2")
                              .arg(QDir::toNativeSeparators(path), file.errorString()));
}
} // namespace

void GeneratedFile::SaveLines(const QString& path, const QString& text, const AnsiEncoder& encoding) {
    QString out;
    out.reserve(text.size() + text.size() / 16);
    qsizetype lineStart = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        QChar c = text[i];
        if (c != u'\r' && c != u'\n')
            continue;
        out += QStringView(text).mid(lineStart, i - lineStart);
        out += kCrLf;
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        lineStart = i + 1;
    }
    if (lineStart < text.size()) {
        out += QStringView(text).mid(lineStart);
        out += kCrLf;
    }
    WriteBytes(path, encoding.Encode(out));
}

void GeneratedFile::SaveItems(const QString& path, const QStringList& items, const AnsiEncoder& encoding) {
    QString out;
    for (const QString& item : items) {
        out += item;
        out += kCrLf;
    }
    WriteBytes(path, encoding.Encode(out));
}

void GeneratedFile::SaveText(const QString& path, const QString& text, const AnsiEncoder& encoding) {
    SaveItems(path, QStringList{text}, encoding);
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
