/*
 * Rewrites Object Pascal and form text so that each character of an identifier outside ASCII is
 * spelt as U and its upper-case hexadecimal code point, while string literals and comments are
 * copied unchanged. WithAsciiIdentifiers makes one pass over the text, copying literals and
 * comments whole and passing each run of identifier characters to AsciiIdentifier.
 * UseAsciiIdentifiersInSources applies this in place to UTF-8 .pas and .dpr files and renames each
 * one. CopyFormsWithAsciiIdentifiers copies code page 936 .dfm files into a target folder. Every
 * file error throws VorlanError.
 */
#include "roundtrip/AsciiIdentifiers.h"

#include "model/VorlanError.h"
#include "tds/CodePage.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace vorlan::roundtrip {

namespace {
bool IsIdentifierChar(QChar c) {
    // Every UTF-16 unit from 0x80 up counts, so both halves of a surrogate pair stay in the same
    // run.
    return c.isLetterOrNumber() || c == u'_' || c.unicode() >= 0x80;
}

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw VorlanError(QStringLiteral("Cannot read %1: %2").arg(path, file.errorString()));
    return file.readAll();
}

void WriteAll(const QString& path, const QByteArray& data) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(data) != data.size())
        throw VorlanError(QStringLiteral("Cannot write %1: %2").arg(path, file.errorString()));
}
} // namespace

QString AsciiIdentifier(const QString& identifier) {
    QString result;
    // toUcs4 joins surrogate pairs, so one character past U+FFFF becomes "U20000", not two units.
    // Short codes are padded to four digits, so U+E9 becomes "U00E9".
    for (const char32_t c : identifier.toUcs4())
        result += c < 0x80 ? QString(QChar(char16_t(c)))
                           : u'U' + QString::number(quint32(c), 16).toUpper().rightJustified(4, u'0');
    return result;
}

QString WithAsciiIdentifiers(const QString& text) {
    QString result;
    result.reserve(text.size());
    qsizetype i = 0;
    const auto copyUntil = [&](qsizetype end) {
        result += text.mid(i, end - i);
        i = end;
    };
    while (i < text.size()) {
        const QChar c = text[i];
        if (c == u'\'') {
            // A string literal; '' is a quote inside it.
            qsizetype end = i + 1;
            // The scan stops at a lone quote and steps over a doubled one. In 'it''s' the '' is
            // passed as two characters. An unterminated literal runs to the end, and std::min
            // keeps the copy inside the text.
            while (end < text.size() &&
                   (text[end] != u'\'' || (end + 1 < text.size() && text[end + 1] == u'\'')))
                end += text[end] == u'\'' ? 2 : 1;
            copyUntil(std::min(end + 1, text.size()));
        } else if (c == u'{') {
            // An unclosed brace comment is copied to the end of the text.
            const qsizetype end = text.indexOf(u'}', i);
            copyUntil(end < 0 ? text.size() : end + 1);
        } else if (c == u'(' && i + 1 < text.size() && text[i + 1] == u'*') {
            const qsizetype end = text.indexOf(QStringLiteral("*)"), i + 2);
            copyUntil(end < 0 ? text.size() : end + 2);
        } else if (c == u'/' && i + 1 < text.size() && text[i + 1] == u'/') {
            // The comment is copied up to the newline, which the next pass copies as an ordinary
            // character.
            const qsizetype end = text.indexOf(u'\n', i);
            copyUntil(end < 0 ? text.size() : end);
        } else if (IsIdentifierChar(c)) {
            qsizetype end = i;
            while (end < text.size() && IsIdentifierChar(text[end]))
                ++end;
            result += AsciiIdentifier(text.mid(i, end - i));
            i = end;
        } else {
            result += c;
            ++i;
        }
    }
    return result;
}

void UseAsciiIdentifiersInSources(const QString& folder) {
    QDirIterator it(folder, {QStringLiteral("*.pas"), QStringLiteral("*.dpr")}, QDir::Files,
                    QDirIterator::Subdirectories);
    QStringList files;
    // All paths are listed before any write, so files made by renaming are not visited by this
    // walk.
    while (it.hasNext())
        files << it.next();
    for (const QString& file : files) {
        const QByteArray text = ReadAll(file);
        const QFileInfo info(file);
        // "BLL客户.pas" becomes "bllu5ba2u6237.pas": the base name is spelt first, then lower-cased.
        const QString renamed =
            info.path() + u'/' + AsciiIdentifier(info.completeBaseName()).toLower() + u'.' + info.suffix();
        // The new file is written before the old one is removed. When the name is unchanged, the
        // write truncates and rewrites that same file and nothing is removed.
        WriteAll(renamed, WithAsciiIdentifiers(QString::fromUtf8(text)).toUtf8());
        if (renamed != file && !QFile::remove(file))
            throw VorlanError(QStringLiteral("Cannot remove %1").arg(file));
    }
}

void CopyFormsWithAsciiIdentifiers(const QString& generated, const QString& target) {
    // Forms are both decoded and encoded in this one code page.
    const tds::CodePage codePage(936);
    if (!QDir().mkpath(target))
        throw VorlanError(QStringLiteral("Cannot create %1").arg(target));
    // Only the top level of generated is read; the ASCII ".dfm" suffix passes through
    // AsciiIdentifier unchanged.
    for (const QFileInfo& form : QDir(generated).entryInfoList({QStringLiteral("*.dfm")}, QDir::Files))
        WriteAll(target + u'/' + AsciiIdentifier(form.fileName()),
                 codePage.Encode(WithAsciiIdentifiers(codePage.Decode(ReadAll(form.filePath())))));
}

} // namespace vorlan::roundtrip
