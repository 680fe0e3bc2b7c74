#include "support/ManifestText.h"

#include "model/VorlanError.h"
#include "support/XmlLimits.h"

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

// A CDATA section cannot hold character references; its text is the same as a text node's.
void CdataToText(QDomDocument& document) {
    QDomNode node = document.documentElement();
    while (!node.isNull()) {
        if (node.isCDATASection()) {
            const QDomNode text = document.createTextNode(node.nodeValue());
            node.parentNode().replaceChild(text, node);
            node = text;
        }
        if (node.hasChildNodes()) {
            node = node.firstChild();
            continue;
        }
        while (!node.isNull() && node.nextSibling().isNull())
            node = node.parentNode();
        if (!node.isNull())
            node = node.nextSibling();
    }
}

// Encodes the serialized document, one code point at a time where the whole does not go.
QByteArray Encode(const QString& xml, const QString& encodingName) {
    QStringEncoder whole(encodingName.toLatin1().constData());
    if (!whole.isValid())
        throw VorlanError(
            QStringLiteral(
                "The update manifest is declared in the encoding \"%1\", which this program cannot write.")
                .arg(encodingName));
    QByteArray bytes = whole.encode(xml);
    if (!whole.hasError())
        return bytes;
    bytes.clear();
    // Where a character reference may stand: character data, and attribute values inside a tag.
    bool inTag = false;
    QChar quote;
    for (qsizetype i = 0; i < xml.size();) {
        const char32_t code = xml[i].isHighSurrogate() && i + 1 < xml.size()
                                  ? QChar::surrogateToUcs4(xml[i], xml[i + 1])
                                  : char32_t(xml[i].unicode());
        const qsizetype length = code > 0xFFFF ? 2 : 1;
        const QStringView character = QStringView(xml).sliced(i, length);
        if (!quote.isNull()) {
            if (xml[i] == quote)
                quote = QChar();
        } else if (inTag) {
            if (xml[i] == u'"' || xml[i] == u'\'')
                quote = xml[i];
            else if (xml[i] == u'>')
                inTag = false;
        } else if (xml[i] == u'<') {
            inTag = true;
        }
        QStringEncoder one(encodingName.toLatin1().constData());
        const QByteArray encoded = one.encode(character);
        if (!one.hasError()) {
            bytes += encoded;
        } else if (!inTag || !quote.isNull()) {
            bytes += QStringLiteral("&#x%1;").arg(quint32(code), 0, 16).toLatin1();
        } else {
            throw VorlanError(
                QStringLiteral("The update manifest holds the character U+%1 in a name, which the "
                               "encoding \"%2\" it is declared in cannot write.")
                    .arg(quint32(code), 4, 16, QLatin1Char('0'))
                    .arg(encodingName));
        }
        i += length;
    }
    return bytes;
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
    const QString fault = XmlLimitFault(text, {kManifestDepth, kManifestEntries * 8});
    if (!fault.isEmpty())
        throw refuse(fault + u'.');
    QDomDocument document;
    // From the decoded text, so the encoding the declaration names plays no part in reading.
    QString error;
    int line = 0;
    int column = 0;
    if (!document.setContent(text, &error, &line, &column))
        throw refuse(
            QStringLiteral("not well-formed XML: %1 (line %2, column %3).").arg(error).arg(line).arg(column));
    const QDomElement files = document.documentElement().firstChildElement(QStringLiteral("Files"));
    int entries = 0;
    for (QDomElement entry = files.firstChildElement(); !entry.isNull(); entry = entry.nextSiblingElement())
        if (++entries > kManifestEntries)
            throw refuse(QStringLiteral("it lists more than %1 files.").arg(kManifestEntries));
    return document;
}

QByteArray UpdateXmlBytes(const QDomDocument& document) {
    QDomDocument copy = document.cloneNode(true).toDocument();
    CdataToText(copy);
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
