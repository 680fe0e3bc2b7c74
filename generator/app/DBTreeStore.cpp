#include "app/DBTreeStore.h"

#include "model/VorlanError.h"

#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QXmlStreamWriter>

namespace vorlan {

namespace {

const QString kElementNames[] = {QStringLiteral("FirstNode"), QStringLiteral("Server"),
                                 QStringLiteral("DbName"), QStringLiteral("TableName")};

void WriteNode(QXmlStreamWriter& xml, const ServerTreeNode& node, qint32 expectedLevel) {
    if (node.data.Level != expectedLevel)
        return;
    xml.writeStartElement(kElementNames[expectedLevel]);
    xml.writeAttribute(QStringLiteral("Level"), QString::number(node.data.Level));
    xml.writeAttribute(QStringLiteral("Value"), node.data.Value);
    xml.writeAttribute(QStringLiteral("Txt"), node.text);
    if (expectedLevel < 3) {
        for (const ServerTreeNode& child : node.children)
            WriteNode(xml, child, expectedLevel + 1);
    }
    xml.writeEndElement();
}

QString Place(const QDomElement& element) {
    return QStringLiteral("element %1 on line %2").arg(element.tagName()).arg(element.lineNumber());
}

ServerTreeNode ReadNode(const QDomElement& element, int depth) {
    const QString fault = QStringLiteral("DBTree.dat: %1 ");
    if (!element.hasAttribute(QStringLiteral("Level")))
        throw VorlanError(fault.arg(Place(element)) + QStringLiteral("has no Level."));
    bool isNumber = false;
    const int level = element.attribute(QStringLiteral("Level")).toInt(&isNumber);
    if (!isNumber)
        throw VorlanError(fault.arg(Place(element)) + QStringLiteral("has a Level that is not a number."));
    // A node whose level is not its depth (or one this program does not know) would be dropped at
    // the next save: the file is refused instead, and kept.
    if (level != depth)
        throw VorlanError(fault.arg(Place(element)) +
                          QStringLiteral("has Level %1 where %2 belongs.").arg(level).arg(depth));
    if (!element.hasAttribute(QStringLiteral("Value")))
        throw VorlanError(fault.arg(Place(element)) + QStringLiteral("has no Value."));
    if (!element.hasAttribute(QStringLiteral("Txt")))
        throw VorlanError(fault.arg(Place(element)) + QStringLiteral("has no Txt."));
    ServerTreeNode node;
    node.data.Level = level;
    node.data.Value = element.attribute(QStringLiteral("Value"));
    node.text = element.attribute(QStringLiteral("Txt"));
    return node;
}

// Appends a node of level depth for each child element of element, and so on down to the tables.
void ReadChildren(const QDomElement& element, QList<ServerTreeNode>& children, int depth) {
    for (QDomElement child = element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        children.append(ReadNode(child, depth));
        if (depth < 3)
            ReadChildren(child, children.last().children, depth + 1);
    }
}

} // namespace

QByteArray WriteDBTree(const QList<ServerTreeNode>& topLevel) {
    QByteArray body;
    QXmlStreamWriter xml(&body);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(2);
    xml.writeStartElement(QStringLiteral("Root"));
    for (const ServerTreeNode& node : topLevel)
        WriteNode(xml, node, 0);
    xml.writeEndElement();
    // The writer would name the encoding "UTF-8"; the file has always said "utf-8".
    QByteArray document = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n" + body.trimmed() + '\n';
    return document;
}

void ReadDBTree(const QByteArray& document, QList<ServerTreeNode>& topLevel) {
    QDomDocument dom;
    QString error;
    int line = 0;
    int column = 0;
    if (!dom.setContent(document, &error, &line, &column))
        throw VorlanError(QStringLiteral("DBTree.dat is not an XML document: %1 (line %2, column %3).")
                              .arg(error)
                              .arg(line)
                              .arg(column));
    const QDomElement first = dom.documentElement().firstChildElement(QStringLiteral("FirstNode"));
    if (first.isNull())
        throw VorlanError(QStringLiteral("DBTree.dat has no FirstNode element."));
    topLevel.append(ReadNode(first, 0));
    ReadChildren(first, topLevel.last().children, 1);
}

void SaveDBTree(const QString& path, const QList<ServerTreeNode>& topLevel) {
    QSaveFile file(path);
    const bool written = file.open(QIODevice::WriteOnly) && file.write(WriteDBTree(topLevel)) >= 0 &&
                         file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) &&
                         file.commit();
    if (!written)
        throw VorlanError(ErrorKind::Output,
                          QStringLiteral("Cannot write %1: %2").arg(path, file.errorString()));
}

void LoadDBTree(const QString& path, QList<ServerTreeNode>& topLevel) {
    const QString kept = path + QStringLiteral(".bad");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        const QString reason = file.errorString();
        // Something that is there but cannot be read is moved aside, so that saving at close does
        // not replace it.
        if (QFileInfo::exists(path)) {
            QFile::remove(kept);
            QFile::rename(path, kept);
        }
        throw VorlanError(ErrorKind::Output, QStringLiteral("Cannot read %1: %2").arg(path, reason));
    }
    const QByteArray document = file.readAll();
    try {
        ReadDBTree(document, topLevel);
    } catch (const VorlanError&) {
        QFile::remove(kept);
        QFile::copy(path, kept);
        throw;
    }
}

} // namespace vorlan
