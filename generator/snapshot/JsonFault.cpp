#include "snapshot/JsonFault.h"

#include <QStringDecoder>
#include <optional>

namespace vorlan {

namespace {

using Byte = unsigned char;

// A fault's byte offset, which may equal the text's size for a fault at its end, and its wording.
struct Found {
    size_t offset;
    QString problem;
};

// UTF-8 to UTF-16 keeping a byte-order mark at the start, which QString::fromUtf8 drops.
QString Decoded(std::string_view utf8) {
    // A leading BOM thus stays U+FEFF, which Shown escapes instead of losing.
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    return decoder.decode(QByteArrayView(utf8.data(), qsizetype(utf8.size())));
}

QString Hex(unsigned value, int digits) {
    // Upper-case and zero-padded: Hex(0x1F, 4) gives "001F".
    return QString::number(value, 16).toUpper().rightJustified(digits, u'0');
}

bool IsContinuation(Byte byte) {
    return (byte & 0xC0) == 0x80;
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool IsStructural(char c) {
    return c == '{' || c == '}' || c == '[' || c == ']' || c == ',' || c == ':';
}

// The length of the well-formed UTF-8 sequence at offset, or 0 (Unicode table 3-7).
size_t Utf8Length(std::string_view text, size_t offset) {
    // Past the end it reads 0, which is no continuation byte, so a sequence cut off by the end
    // gives 0.
    const auto at = [&](size_t i) { return offset + i < text.size() ? Byte(text[offset + i]) : Byte(0); };
    const Byte lead = at(0);
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return IsContinuation(at(1)) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        // After E0 the second byte must be at least A0, ruling out overlong forms; after ED it is
        // at most 9F, ruling out surrogates, so ED A0 80 gives 0.
        const Byte low = lead == 0xE0 ? 0xA0 : 0x80, high = lead == 0xED ? 0x9F : 0xBF;
        return at(1) >= low && at(1) <= high && IsContinuation(at(2)) ? 3 : 0;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        // F0 needs at least 90 (no overlong forms), F4 at most 8F (nothing past U+10FFFF).
        const Byte low = lead == 0xF0 ? 0x90 : 0x80, high = lead == 0xF4 ? 0x8F : 0xBF;
        return at(1) >= low && at(1) <= high && IsContinuation(at(2)) && IsContinuation(at(3)) ? 4 : 0;
    }
    // C0, C1, F5 to FF and a stray continuation byte land here.
    return 0;
}

// The first fault simdjson finds before it reads values, which it reports without a place: bytes
// that are not UTF-8, a raw control character in a text, a text still open at the end.
std::optional<Found> FirstTextFault(std::string_view text) {
    bool inText = false;
    size_t opened = 0;
    for (size_t i = 0; i < text.size();) {
        const size_t length = Utf8Length(text, i);
        if (length == 0)
            return Found{i, QStringLiteral("bytes that are not UTF-8 (0x%1)").arg(Hex(Byte(text[i]), 2))};
        const Byte c = Byte(text[i]);
        if (!inText) {
            // opened keeps the opening quote, where an unclosed text is reported.
            if (c == '"')
                inText = true, opened = i;
        } else if (c == '"') {
            inText = false;
        } else if (c == '\\') {
            // The escaped character cannot close the text; a control character is left to be found.
            if (i + 1 < text.size() && Byte(text[i + 1]) >= 0x20 && Byte(text[i + 1]) < 0x80) {
                i += 2;
                continue;
            }
        } else if (c < 0x20) {
            return Found{
                i, QStringLiteral("control character U+%1 in a text; write it as an escape").arg(Hex(c, 4))};
        }
        // Stepping whole sequences keeps i on a lead byte, which Utf8Length expects.
        i += length;
    }
    if (inText)
        return Found{opened, QStringLiteral("a text that is never closed")};
    return std::nullopt;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The code unit of \uXXXX at offset, or -1.
int UnicodeEscape(std::string_view text, size_t offset) {
    if (offset + 6 > text.size() || text[offset] != '\\' || text[offset + 1] != 'u')
        return -1;
    int value = 0;
    for (size_t i = offset + 2; i < offset + 6; ++i) {
        const int digit = HexValue(text[i]);
        if (digit < 0)
            return -1;
        value = value * 16 + digit;
    }
    return value;
}

QString Excerpt(std::string_view text, size_t offset, size_t length) {
    // Extended past continuation bytes so a multibyte character is not cut in half.
    size_t end = std::min(text.size(), offset + length);
    while (end < text.size() && IsContinuation(Byte(text[end])))
        ++end;
    return Decoded(text.substr(offset, end - offset));
}

// The escape simdjson refused in the text (or key) whose opening quote is at offset.
std::optional<Found> BadEscape(std::string_view text, size_t offset) {
    // A valid escape is skipped together with its backslash, so an escaped quote does not end the
    // scan.
    for (size_t i = offset + 1; i < text.size() && text[i] != '"'; ++i) {
        if (text[i] != '\\')
            continue;
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        if (next != 'u') {
            if (std::string_view("\"\\/bfnrt").find(next) == std::string_view::npos)
                return Found{i, QStringLiteral("\"%1\" is not a JSON escape").arg(Excerpt(text, i, 2))};
            ++i;
            continue;
        }
        const int unit = UnicodeEscape(text, i);
        if (unit < 0) {
            size_t end = i + 2;
            while (end < i + 6 && end < text.size() && text[end] != '"' && text[end] != '\\')
                ++end;
            return Found{i, QStringLiteral("\"%1\" is not a JSON escape (\\u and four hex digits)")
                                .arg(Excerpt(text, i, end - i))};
        }
        // A low surrogate with no high one before it.
        if (unit >= 0xDC00 && unit <= 0xDFFF)
            return Found{i, QStringLiteral("lone surrogate \"%1\"").arg(Excerpt(text, i, 6))};
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            const int low = UnicodeEscape(text, i + 6);
            if (low < 0xDC00 || low > 0xDFFF)
                return Found{i, QStringLiteral("lone surrogate \"%1\"").arg(Excerpt(text, i, 6))};
            // A pair moves i six further; with the five below and the loop's step, i passes the
            // whole escape.
            i += 6;
        }
        i += 5;
    }
    return std::nullopt;
}

// The token at offset as written, for a message: a structural character, a text or a word.
QString Token(std::string_view text, size_t offset) {
    // Problem calls this only for an offset inside the text.
    if (IsStructural(text[offset]))
        return QString(QLatin1Char(text[offset]));
    size_t end = offset + 1;
    if (text[offset] == '"') {
        while (end < text.size() && text[end] != '"')
            end += text[end] == '\\' ? 2 : 1;
        // A backslash as the last byte can push end past the size; the closing quote, when
        // present, is included.
        end = std::min(end + 1, text.size());
    } else {
        while (end < text.size() && !IsSpace(text[end]) && !IsStructural(text[end]) && text[end] != '"')
            ++end;
    }
    return JsonFault::Shown(text.substr(offset, end - offset));
}

// The end of the token at offset, when only white space follows it.
bool EndsTheText(std::string_view text, size_t offset) {
    // For "[1, tru" at the "t", the word runs to the end, so this gives true.
    size_t end = offset + 1;
    while (end < text.size() && !IsSpace(text[end]) && !IsStructural(text[end]))
        ++end;
    while (end < text.size() && IsSpace(text[end]))
        ++end;
    return end >= text.size();
}

QString Problem(std::string_view text, simdjson::error_code error, size_t offset) {
    if (offset >= text.size())
        return QStringLiteral("the file ends too early");
    const QString token = Token(text, offset);
    switch (error) {
    case simdjson::NUMBER_ERROR:
        return QStringLiteral("malformed or out-of-range number \"%1\"").arg(token);
    case simdjson::T_ATOM_ERROR:
    case simdjson::F_ATOM_ERROR:
    case simdjson::N_ATOM_ERROR:
    case simdjson::INCORRECT_TYPE:
        return QStringLiteral("unknown word \"%1\" (JSON has true, false and null)").arg(token);
    case simdjson::STRING_ERROR:
        return QStringLiteral("a text that cannot be read: %1").arg(token);
    default:
        break;
    }
    size_t before = offset;
    // For "[1, ]" at "]", the look back over white space finds the comma.
    while (before > 0 && IsSpace(text[before - 1]))
        --before;
    if (before > 0 && text[before - 1] == ',' && (token == QLatin1String("]") || token == QLatin1String("}")))
        return QStringLiteral("a comma before \"%1\"").arg(token);
    return QStringLiteral("unexpected \"%1\"").arg(token);
}

} // namespace

QString JsonFault::Position(std::string_view text, size_t offset) {
    // Unknown becomes the text's end.
    offset = std::min(offset, text.size());
    qsizetype line = 1;
    size_t lineStart = 0;
    for (size_t i = 0; i < offset; ++i)
        if (text[i] == '\n')
            ++line, lineStart = i + 1;
    qsizetype column = 1;
    for (size_t i = lineStart; i < offset; ++i)
        column += !IsContinuation(Byte(text[i]));
    return QStringLiteral("line %1, column %2").arg(line).arg(column);
}

QString JsonFault::Describe(std::string_view text, simdjson::error_code error, size_t offset) {
    std::optional<Found> found;
    if (offset == Unknown) {
        found = FirstTextFault(text);
        if (!found)
            found = Found{text.size(), error == simdjson::EMPTY
                                           ? QStringLiteral("there is no JSON value")
                                           : QString::fromUtf8(simdjson::error_message(error))};
    } else if (error == simdjson::STRING_ERROR && offset < text.size() && text[offset] == '"') {
        found = BadEscape(text, offset);
    }
    if (!found) {
        // A value cut off by the end of the file is read as far as the file goes: say so there.
        if (offset < text.size() && !IsStructural(text[offset]) && EndsTheText(text, offset))
            offset = text.size();
        found = Found{offset, Problem(text, error, offset)};
    }
    return Position(text, found->offset) + QStringLiteral(": ") + found->problem;
}

QString JsonFault::Shown(std::string_view utf8) {
    constexpr qsizetype most = 60;
    const QString text = Decoded(utf8);
    QString shown;
    qsizetype i = 0;
    for (; i < text.size() && i < most; ++i) {
        const QChar c = text[i];
        // A high surrogate is copied with the unit after it, so a pair is never split or escaped.
        if (c.isHighSurrogate() && i + 1 < text.size()) {
            shown += c, shown += text[++i];
            continue;
        }
        if (c == u'"' || c == u'\\')
            shown += u'\\', shown += c;
        else if (c.unicode() < 0x20 || c.category() == QChar::Other_Format ||
                 c.category() == QChar::Other_Control)
            shown += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        else
            shown += c;
    }
    // Cut text ends with an ellipsis; a pair copied at the limit may make the shown part 61 units
    // long.
    if (i < text.size())
        shown += QChar(0x2026);
    return shown;
}

} // namespace vorlan
