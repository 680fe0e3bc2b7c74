#pragma once

#include <QByteArray>
#include <QDomDocument>
#include <QString>

namespace vorlan {

// What an XML document from outside (an update manifest, Update.xml, DBTree.dat) may hold before it
// is handed to a document tree, whose building, writing and freeing go one call deeper per level.
struct XmlLimits {
    int depth = 32;
    qsizetype elements = 100000;
};

// Reads the whole document once with a streaming reader, which keeps no call per level, and
// returns what is wrong with it: not well-formed, nested deeper than the limit, or more elements.
// Empty when the document may be parsed. Bytes are read by their own encoding declaration, a text
// as it stands.
QString XmlLimitFault(const QByteArray& document, const XmlLimits& limits = {});
QString XmlLimitFault(const QString& document, const XmlLimits& limits = {});

// Builds the document tree of a document that passed XmlLimitFault. Returns what is wrong, empty
// when `tree` holds the document.
QString ParseXmlWithinLimits(QDomDocument& tree, const QByteArray& document, const XmlLimits& limits = {});
QString ParseXmlWithinLimits(QDomDocument& tree, const QString& document, const XmlLimits& limits = {});

} // namespace vorlan
