#include "support/ManifestText.h"

#include "model/VorlanError.h"
#include "support/XmlLimits.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringEncoder>

namespace vorlan {

namespace {
constexpr int kManifestDepth = 32;

// The encoding named by the XML declaration, which the document keeps as its first node.
QString DeclaredEncoding(const QDomDocument& document) {
    const QDomNode first = document.firstChild();
    if (!first.isProcessingInstruction() || first.nodeName() != QLatin1String("xml"))
        return QStringLiteral("UTF-8");
    static const QRegularExpression encoding(QStringLiteral(R"(encoding\s*=\s*["']([^"']+)["'])"));
    const QRegularExpressionMatch match = encoding.match(first.toProcessingInstruction().data());
    return match.hasMatch() ? match.captured(1) : QStringLiteral("UTF-8");
}

// The node after node in document order, its children not entered.
QDomNode After(QDomNode node) {
    while (!node.isNull() && node.nextSibling().isNull())
        node = node.parentNode();
    return node.isNull() ? node : node.nextSibling();
}

// Prepares a copy of the manifest for writing: a CDATA section becomes text with the same content,
// since only text can hold character references; processing instructions other than the XML
// declaration, which mean nothing to the updater, are left out, so none can be mistaken for one.
void PrepareForWriting(QDomDocument& document) {
    const QDomNode first = document.firstChild();
    const QDomNode declaration = first.nodeName() == QLatin1String("xml") ? first : QDomNode();
    QDomNode node = first;
    while (!node.isNull()) {
        if (node.isProcessingInstruction() && node != declaration) {
            const QDomNode next = node.hasChildNodes() ? node.firstChild() : After(node);
            node.parentNode().removeChild(node);
            node = next;
            continue;
        }
        if (node.isCDATASection()) {
            const QDomNode text = document.createTextNode(node.nodeValue());
            node.parentNode().replaceChild(text, node);
            node = text;
        }
        node = node.hasChildNodes() ? node.firstChild() : After(node);
    }
}

// Encodes the serialized document, reading it as XML contexts: character data, a tag, a quoted
// attribute value, a comment, a processing instruction, a document type declaration. Character data
// gets ">" as "&gt;", since the document writes a "]]>" inside a text as it stands, which no parser
// takes. A character the encoding lacks becomes a character reference in text and attribute values,
// "?" in a comment, and is an error in names and instructions.
QByteArray Encode(const QString& xml, const QString& encodingName) {
    const QByteArray name = encodingName.toLatin1();
    QStringEncoder encoder(name.constData());
    if (!encoder.isValid())
        throw VorlanError(
            QStringLiteral(
                "The update manifest is declared in the encoding \"%1\", which this program cannot write.")
                .arg(encodingName));
    enum class Context { Text, Tag, Value, Comment, Instruction, DocumentType };
    QString escaped;
    escaped.reserve(xml.size());
    // Whether the encoding has a character, asked once per character.
    QHash<char32_t, bool> known;
    const auto has = [&](QStringView character, char32_t code) {
        auto found = known.find(code);
        if (found == known.end()) {
            QStringEncoder one(name.constData());
            // The encoding runs when its result is taken.
            const QByteArray encoded = one.encode(character);
            found = known.insert(code, !one.hasError());
        }
        return *found;
    };
    Context context = Context::Text;
    QChar quote;
    int brackets = 0;
    for (qsizetype i = 0; i < xml.size();) {
        const QStringView rest = QStringView(xml).sliced(i);
        const auto take = [&](QStringView markup, Context next) {
            escaped += markup;
            i += markup.size();
            context = next;
        };
        const QChar c = rest.front();
        switch (context) {
        case Context::Text:
            if (rest.startsWith(u"<!--")) {
                take(u"<!--", Context::Comment);
            } else if (rest.startsWith(u"<?")) {
                take(u"<?", Context::Instruction);
            } else if (rest.startsWith(u"<!")) {
                take(u"<!", Context::DocumentType);
            } else if (c == u'<') {
                take(u"<", Context::Tag);
            } else if (c == u'>') {
                escaped += u"&gt;";
                ++i;
            } else {
                break;
            }
            continue;
        case Context::Tag:
            if (c == u'"' || c == u'\'') {
                quote = c;
                take(rest.first(1), Context::Value);
                continue;
            }
            if (c == u'>') {
                take(u">", Context::Text);
                continue;
            }
            break;
        case Context::Value:
            if (c == quote) {
                take(rest.first(1), Context::Tag);
                continue;
            }
            break;
        case Context::Comment:
            if (rest.startsWith(u"-->")) {
                take(u"-->", Context::Text);
                continue;
            }
            break;
        case Context::Instruction:
            if (rest.startsWith(u"?>")) {
                take(u"?>", Context::Text);
                continue;
            }
            break;
        case Context::DocumentType:
            brackets += c == u'[' ? 1 : c == u']' ? -1 : 0;
            if (c == u'>' && brackets <= 0) {
                take(u">", Context::Text);
                continue;
            }
            break;
        }
        const char32_t code = c.isHighSurrogate() && rest.size() > 1 ? QChar::surrogateToUcs4(c, rest[1])
                                                                     : char32_t(c.unicode());
        const QStringView character = rest.first(code > 0xFFFF ? 2 : 1);
        i += character.size();
        if (code < 0x80 || has(character, code))
            escaped += character;
        else if (context == Context::Text || context == Context::Value)
            escaped += QStringLiteral("&#x%1;").arg(quint32(code), 0, 16);
        else if (context == Context::Comment)
            escaped += u'?';
        else
            throw VorlanError(
                QStringLiteral("The update manifest holds the character U+%1 in a name or instruction, "
                               "which the encoding \"%2\" it is declared in cannot write.")
                    .arg(quint32(code), 4, 16, QLatin1Char('0'))
                    .arg(encodingName));
    }
    return encoder.encode(escaped);
}
} // namespace

QDomDocument ParseManifest(const QByteArray& bytes, const QString& source) {
    const auto refuse = [&source](const QString& why) {
        return VorlanError(QStringLiteral("The update manifest %1 is refused: %2").arg(source, why));
    };
    if (bytes.size() > kManifestBytes)
        throw refuse(QStringLiteral("it is larger than %1 bytes.").arg(kManifestBytes));
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(bytes);
    if (utf8.hasError())
        throw refuse(QStringLiteral("it is not UTF-8 text."));
    QDomDocument document;
    // From the decoded text, so the encoding the declaration names plays no part in reading.
    if (const QString fault = ParseXmlWithinLimits(document, text, {kManifestDepth, kManifestEntries * 8});
        !fault.isEmpty())
        throw refuse(fault + u'.');
    const QDomElement files = document.documentElement().firstChildElement(QStringLiteral("Files"));
    int entries = 0;
    for (QDomElement entry = files.firstChildElement(); !entry.isNull(); entry = entry.nextSiblingElement())
        if (++entries > kManifestEntries)
            throw refuse(QStringLiteral("it lists more than %1 files.").arg(kManifestEntries));
    return document;
}

QByteArray UpdateXmlBytes(const QDomDocument& document) {
    QDomDocument copy = document.cloneNode(true).toDocument();
    PrepareForWriting(copy);
    const QString encoding = DeclaredEncoding(copy);
    // The declaration is written as it came, not by the document, which knows few encodings.
    QString declaration;
    const QDomNode first = copy.firstChild();
    if (first.isProcessingInstruction() && first.nodeName() == QLatin1String("xml")) {
        declaration = QStringLiteral("<?xml %1?>\n").arg(first.toProcessingInstruction().data());
        copy.removeChild(first);
    }
    return Encode(declaration + copy.toString(2), encoding);
}

} // namespace vorlan
