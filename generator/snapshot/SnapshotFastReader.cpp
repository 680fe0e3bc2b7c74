/*
 * Reads a snapshot of the usual shape in one forward pass and builds SnapshotData directly, with
 * no JSON document in between. Root, Table and Column walk their objects through Object and Array,
 * which call back once per member or element. Every read moves the shared cursor p toward end.
 * Anything unexpected throws NotTaken, and ReadWellFormedSnapshot turns that into an empty result.
 * Nesting keeps depth, which bounds how deep objects and lists may go.
 */
#include "snapshot/SnapshotFastReader.h"

#include "model/FieldType.h"

#include <QStringView>
#include <cstdint>
#include <limits>

namespace vorlan {

namespace {

// A refusal: the general reader takes the text instead.
struct NotTaken {};

class FastReader {
  public:
    // p is the cursor and only moves forward; end is one past the last byte of json.
    explicit FastReader(const QByteArray& json) : p(json.constData()), end(json.constData() + json.size()) {}

    SnapshotData Root() {
        SnapshotData data;
        bool database = false, tables = false;
        // Other members are passed over by SkipValue, which still checks them as JSON; "database"
        // and "tables" must each appear exactly once.
        Object([&](std::string_view member) {
            if (member == "database")
                Once(database), data.database = String();
            else if (member == "tables")
                Once(tables), Array([&] { data.tables.push_back(Table()); });
            else
                SkipValue();
        });
        Space();
        // p != end refuses anything after the closing brace other than whitespace, such as a
        // second object.
        if (!database || !tables || p != end)
            throw NotTaken{};
        return data;
    }

  private:
    SnapshotTable Table() {
        SnapshotTable table;
        bool name = false, primaryKey = false, columns = false;
        Object([&](std::string_view member) {
            if (member == "name")
                Once(name), table.name = String();
            else if (member == "primaryKey")
                Once(primaryKey), table.primaryKey = String();
            else if (member == "columns")
                Once(columns), Array([&] { table.columns.push_back(Column()); });
            else
                SkipValue();
        });
        // "primaryKey" may be absent and keeps an empty list; "name" and "columns" may not be
        // absent.
        if (!name || !columns)
            throw NotTaken{};
        return table;
    }

    SnapshotColumn Column() {
        SnapshotColumn column;
        bool name = false, type = false, remark = false, size = false;
        Object([&](std::string_view member) {
            if (member == "name") {
                Once(name), column.name = String();
            } else if (member == "type") {
                Once(type);
                Space();
                // A quoted type is a name looked up by FieldType::FromName. Anything else must be
                // a code from 0 to FieldType::Count - 1, read by Whole, which refuses a sign, a
                // fraction or an exponent.
                if (p < end && *p == '"') {
                    const std::optional<quint8> code = FieldType::FromName(String());
                    if (!code)
                        throw NotTaken{};
                    column.type = *code;
                } else {
                    column.type = quint8(Whole(FieldType::Count - 1));
                }
            } else if (member == "remark") {
                Once(remark), column.remark = String();
            } else if (member == "size") {
                // Only sizes from 0 to the qint32 maximum are taken; a negative size is refused by
                // Whole because it reads no sign.
                Once(size), column.size = qint32(Whole(std::numeric_limits<qint32>::max()));
            } else {
                SkipValue();
            }
        });
        // "remark" and "size" may be absent and keep an empty text and 0.
        if (!name || !type)
            throw NotTaken{};
        return column;
    }

    // Deeply nested values are left to the JSON parser, which limits the depth.
    struct Nesting {
        // Counted once the opening bracket is taken, so the outermost object is depth 1 and the
        // 257th level throws. The destructor gives the level back even while a NotTaken unwinds
        // through it.
        explicit Nesting(FastReader& reader) : FReader(reader) {
            if (++FReader.depth > 256)
                throw NotTaken{};
        }
        ~Nesting() { --FReader.depth; }
        FastReader& FReader;
    };

    // A member met a second time throws, so a later value never silently replaces an earlier one.
    static void Once(bool& seen) {
        if (seen)
            throw NotTaken{};
        seen = true;
    }

    void Space() {
        while (p < end && (*p == ' ' || *p == '\n' || *p == '\r' || *p == '\t'))
            ++p;
    }

    void Expect(char c) {
        Space();
        if (p >= end || *p != c)
            throw NotTaken{};
        ++p;
    }

    // Consumes c only when it follows the whitespace; otherwise p is left just past that
    // whitespace.
    bool Next(char c) {
        Space();
        if (p < end && *p == c) {
            ++p;
            return true;
        }
        return false;
    }

    // { "member": value, ... } with member(name) reading each value.
    template <typename Member> void Object(Member member) {
        Expect('{');
        const Nesting nesting(*this);
        if (Next('}'))
            return;
        do {
            // PlainMemberName does not skip whitespace itself. A trailing comma before "}" fails
            // there, because PlainMemberName then meets "}" instead of a quote.
            Space();
            const std::string_view name = PlainMemberName();
            Expect(':');
            member(name);
        } while (Next(','));
        Expect('}');
    }

    template <typename Element> void Array(Element element) {
        Expect('[');
        const Nesting nesting(*this);
        if (Next(']'))
            return;
        // A trailing comma in a list fails because the element reader then meets "]".
        do
            element();
        while (Next(','));
        Expect(']');
    }

    // A member name of plain ASCII (a name with an escape could still spell one of ours).
    std::string_view PlainMemberName() {
        // Refuses escapes, control bytes and non-ASCII bytes, so a name compared with "name" or
        // "columns" is exactly the text written.
        if (p >= end || *p != '"')
            throw NotTaken{};
        const char* start = ++p;
        while (p < end && *p != '"' && *p != '\\' && static_cast<unsigned char>(*p) >= 0x20 &&
               static_cast<unsigned char>(*p) < 0x80)
            ++p;
        if (p >= end || *p != '"')
            throw NotTaken{};
        return std::string_view(start, size_t(p++ - start));
    }

    QString String() {
        Space();
        if (p >= end || *p != '"')
            throw NotTaken{};
        const char* start = ++p;
        // The scan stops at the closing quote, a backslash or a control byte.
        while (p < end && *p != '"' && *p != '\\' && static_cast<unsigned char>(*p) >= 0x20)
            ++p;
        // A raw byte below 0x20 is not allowed in a JSON string, and running out of input means
        // there is no closing quote.
        if (p >= end || static_cast<unsigned char>(*p) < 0x20)
            throw NotTaken{};
        QByteArray escaped;
        const char* run = start;
        // Each pass copies the plain run before the backslash, decodes one escape and scans on.
        // Example: for a\nb it appends "a", then a newline byte, and the run restarts at "b".
        while (*p == '\\') {
            escaped.append(run, p - run);
            Escape(escaped);
            run = p;
            while (p < end && *p != '"' && *p != '\\' && static_cast<unsigned char>(*p) >= 0x20)
                ++p;
            if (p >= end || static_cast<unsigned char>(*p) < 0x20)
                throw NotTaken{};
        }
        QString text;
        // escaped stays null only when no backslash was met, because Escape always appends at
        // least one byte. In that case the text is decoded straight from the input with no copy.
        if (escaped.isNull()) {
            text = QString::fromUtf8(start, p - start);
        } else {
            escaped.append(run, p - run);
            text = QString::fromUtf8(escaped);
        }
        // Steps past the closing quote.
        ++p;
        // Bytes that are not UTF-8 come out as replacement characters: leave those to the JSON parser.
        if (text.contains(QChar::ReplacementCharacter))
            throw NotTaken{};
        return text;
    }

    void Escape(QByteArray& out) {
        ++p;
        if (p >= end)
            throw NotTaken{};
        const char c = *p++;
        switch (c) {
        case '"':
        case '\\':
        case '/':
            out.append(c);
            return;
        case 'b':
            out.append('\b');
            return;
        case 'f':
            out.append('\f');
            return;
        case 'n':
            out.append('\n');
            return;
        case 'r':
            out.append('\r');
            return;
        case 't':
            out.append('\t');
            return;
        case 'u':
            break;
        default:
            throw NotTaken{};
        }
        char32_t code = Hex4();
        if (code >= 0xDC00 && code <= 0xDFFF)
            throw NotTaken{};
        if (code >= 0xD800 && code <= 0xDBFF) {
            // Six bytes are needed: the backslash, the u and four hex digits.
            if (end - p < 6 || p[0] != '\\' || p[1] != 'u')
                throw NotTaken{};
            p += 2;
            const char32_t low = Hex4();
            if (low < 0xDC00 || low > 0xDFFF)
                throw NotTaken{};
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        }
        // Appended as UTF-8 so that the whole text is decoded only once, at the end.
        out.append(QString::fromUcs4(&code, 1).toUtf8());
    }

    char32_t Hex4() {
        if (end - p < 4)
            throw NotTaken{};
        char32_t value = 0;
        // Each digit shifts the value four bits left; "00e9" gives 0xE9.
        for (int i = 0; i < 4; ++i, ++p) {
            const char c = *p;
            value <<= 4;
            if (c >= '0' && c <= '9')
                value |= char32_t(c - '0');
            else if (c >= 'a' && c <= 'f')
                value |= char32_t(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                value |= char32_t(c - 'A' + 10);
            else
                throw NotTaken{};
        }
        return value;
    }

    // A plain whole number from 0 to most: digits only, no sign, fraction, exponent or leading zero.
    qint64 Whole(qint64 most) {
        Space();
        const char* start = p;
        qint64 value = 0;
        // Checked against most after every digit, so with the limits used here the value cannot
        // overflow. Example: with most 2147483647, the input 2147483648 throws on its last digit.
        while (p < end && *p >= '0' && *p <= '9') {
            value = value * 10 + (*p++ - '0');
            if (value > most)
                throw NotTaken{};
        }
        // Refuses no digits at all and leading zeros such as "07"; a lone "0" is taken.
        if (p == start || (*start == '0' && p - start > 1))
            throw NotTaken{};
        if (p < end && (*p == '.' || *p == 'e' || *p == 'E'))
            throw NotTaken{};
        return value;
    }

    // Any JSON value, checked and passed over.
    void SkipValue() {
        Space();
        if (p >= end)
            throw NotTaken{};
        // The first byte chooses the kind of value; strings go through String, so their escapes
        // and UTF-8 are checked as well.
        switch (*p) {
        case '{':
            Object([&](std::string_view) { SkipValue(); });
            return;
        case '[':
            Array([&] { SkipValue(); });
            return;
        case '"':
            String();
            return;
        default:
            break;
        }
        // Matched as prefixes. A trailing letter, as in "nullx", is then refused by the caller's
        // next Next or Expect.
        for (const std::string_view word :
             {std::string_view("true"), std::string_view("false"), std::string_view("null")})
            if (std::string_view(p, size_t(end - p)).starts_with(word)) {
                p += word.size();
                return;
            }
        // Anything else must be a number, and SkipNumber refuses it if it is not one.
        SkipNumber();
    }

    void SkipNumber() {
        // Follows the JSON number grammar: an optional minus, digits without a leading zero, then
        // an optional fraction with digits and an optional exponent with a sign and digits.
        if (p < end && *p == '-')
            ++p;
        const char* digits = p;
        while (p < end && *p >= '0' && *p <= '9')
            ++p;
        if (p == digits || (*digits == '0' && p - digits > 1))
            throw NotTaken{};
        if (p < end && *p == '.') {
            const char* fraction = ++p;
            while (p < end && *p >= '0' && *p <= '9')
                ++p;
            if (p == fraction)
                throw NotTaken{};
        }
        if (p < end && (*p == 'e' || *p == 'E')) {
            ++p;
            if (p < end && (*p == '+' || *p == '-'))
                ++p;
            const char* exponent = p;
            while (p < end && *p >= '0' && *p <= '9')
                ++p;
            if (p == exponent)
                throw NotTaken{};
        }
    }

    const char* p;
    const char* end;
    int depth = 0;
};

} // namespace

// A NotTaken thrown anywhere in the reading ends here as nullopt; any other exception passes
// through.
std::optional<SnapshotData> ReadWellFormedSnapshot(const QByteArray& json) {
    try {
        return FastReader(json).Root();
    } catch (const NotTaken&) {
        return std::nullopt;
    }
}

} // namespace vorlan
