#include "support/XmlLimits.h"

#include <QXmlStreamReader>

namespace vorlan {

namespace {
QString Fault(QXmlStreamReader& reader, const XmlLimits& limits) {
    int depth = 0;
    qsizetype elements = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            if (++depth > limits.depth)
                return QStringLiteral("elements nested more than %1 deep (line %2)")
                    .arg(limits.depth)
                    .arg(reader.lineNumber());
            if (++elements > limits.elements)
                return QStringLiteral("more than %1 elements (line %2)")
                    .arg(limits.elements)
                    .arg(reader.lineNumber());
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        default:
            break;
        }
    }
    if (reader.hasError())
        return QStringLiteral("not well-formed XML: %1 (line %2, column %3)")
            .arg(reader.errorString())
            .arg(reader.lineNumber())
            .arg(reader.columnNumber());
    return {};
}

template <typename Document>
QString Parse(QDomDocument& tree, const Document& document, const XmlLimits& limits) {
    if (QString fault = XmlLimitFault(document, limits); !fault.isEmpty())
        return fault;
    QString error;
    int line = 0;
    int column = 0;
    if (!tree.setContent(document, &error, &line, &column))
        return QStringLiteral("not well-formed XML: %1 (line %2, column %3)")
            .arg(error)
            .arg(line)
            .arg(column);
    return {};
}
} // namespace

QString XmlLimitFault(const QByteArray& document, const XmlLimits& limits) {
    QXmlStreamReader reader(document);
    return Fault(reader, limits);
}

QString XmlLimitFault(const QString& document, const XmlLimits& limits) {
    QXmlStreamReader reader(document);
    return Fault(reader, limits);
}

QString ParseXmlWithinLimits(QDomDocument& tree, const QByteArray& document, const XmlLimits& limits) {
    return Parse(tree, document, limits);
}

QString ParseXmlWithinLimits(QDomDocument& tree, const QString& document, const XmlLimits& limits) {
    return Parse(tree, document, limits);
}

} // namespace vorlan
