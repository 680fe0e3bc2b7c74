#include "text/PascalLiterals.h"

#include <QList>
#include <QStringView>

namespace vorlan {

namespace {
constexpr int kLiteralBytes = 255;
// A piece of control characters or doubled quotes is longer in the text than in bytes; this keeps
// its line well within 1023 characters beside the statement around it.
constexpr qsizetype kPieceText = 600;
// A literal of fewer characters cannot pass the limit.
constexpr qsizetype kShortestLong = kLiteralBytes / 2 + 1;

// One character of a literal: its text inside quotes (a quote doubled), or its "#nn" code.
struct Element {
    QStringView text;
    bool code;
    int bytes;
};

int BytesOf(QStringView character) {
    if (character.size() > 1)
        return 4;
    return character.front().unicode() < 0x80 ? 1 : 2;
}

bool IsDigit(QChar c, bool hex) {
    return (c >= u'0' && c <= u'9') || (hex && ((c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F')));
}

// Reads the literal run at `at` (a quote or "#"), returns its end, or -1 when it is not a whole
// literal (unterminated), then left as it is.
qsizetype ReadLiteral(QStringView text, qsizetype at, QList<Element>& elements) {
    qsizetype i = at;
    while (i < text.size()) {
        if (text[i] == u'\'') {
            ++i;
            for (;;) {
                if (i >= text.size() || text[i] == u'\r' || text[i] == u'\n')
                    return -1;
                if (text[i] == u'\'') {
                    if (i + 1 < text.size() && text[i + 1] == u'\'') {
                        elements.append({text.sliced(i, 2), false, 1});
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
                elements.append({text.sliced(i, length), false, BytesOf(text.sliced(i, length))});
                i += length;
            }
        } else if (text[i] == u'#' && i + 1 < text.size()) {
            const bool hex = text[i + 1] == u'$';
            qsizetype end = i + (hex ? 2 : 1);
            while (end < text.size() && IsDigit(text[end], hex))
                ++end;
            if (end == i + (hex ? 2 : 1))
                return i == at ? -1 : i;
            elements.append({text.sliced(i, end - i), true, 1});
            i = end;
        } else {
            break;
        }
    }
    return i;
}

void AppendPieces(QString& out, const QList<Element>& elements) {
    int bytes = 0;
    qsizetype pieceText = 0;
    bool quoted = false;
    for (const Element& element : elements) {
        if (bytes + element.bytes > kLiteralBytes || pieceText + element.text.size() + 2 > kPieceText) {
            if (quoted)
                out += u'\'';
            out += QStringLiteral("+\r\n");
            bytes = 0;
            pieceText = 0;
            quoted = false;
        }
        if (element.code && quoted) {
            out += u'\'';
            quoted = false;
        } else if (!element.code && !quoted) {
            out += u'\'';
            quoted = true;
        }
        out += element.text;
        bytes += element.bytes;
        pieceText += element.text.size();
    }
    if (quoted)
        out += u'\'';
}

// Whether some line is long enough to hold a literal that needs cutting; most sources have none
// and are returned as they are without being read character by character.
bool HasLongLine(QStringView text) {
    for (qsizetype start = 0; start < text.size();) {
        qsizetype end = text.indexOf(u'\n', start);
        if (end < 0)
            end = text.size();
        if (end - start > kShortestLong)
            return true;
        start = end + 1;
    }
    return false;
}
} // namespace

QString WithShortLiterals(QString source) {
    const QStringView text(source);
    if (!HasLongLine(text))
        return source;
    QString out;
    qsizetype copied = 0;
    qsizetype i = 0;
    QList<Element> elements;
    while (i < text.size()) {
        const QChar c = text[i];
        if (c == u'/' && i + 1 < text.size() && text[i + 1] == u'/') {
            while (i < text.size() && text[i] != u'\n')
                ++i;
        } else if (c == u'{') {
            const qsizetype end = text.indexOf(u'}', i);
            i = end < 0 ? text.size() : end + 1;
        } else if (c == u'(' && i + 1 < text.size() && text[i + 1] == u'*') {
            const qsizetype end = text.indexOf(u"*)", i + 2);
            i = end < 0 ? text.size() : end + 2;
        } else if (c == u'\'' || c == u'#') {
            elements.clear();
            const qsizetype end = ReadLiteral(text, i, elements);
            if (end < 0) {
                ++i;
                continue;
            }
            int bytes = 0;
            if (end - i >= kShortestLong)
                for (const Element& element : elements)
                    bytes += element.bytes;
            if (bytes > kLiteralBytes || end - i > kPieceText) {
                out += text.sliced(copied, i - copied);
                AppendPieces(out, elements);
                copied = end;
            }
            i = end;
        } else {
            ++i;
        }
    }
    if (copied == 0)
        return source;
    out += text.sliced(copied);
    return out;
}

} // namespace vorlan
