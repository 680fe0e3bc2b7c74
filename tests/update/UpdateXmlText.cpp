#include "UpdateXmlText.h"

#include <QDomDocument>

namespace vorlan::test {

namespace {

void AddText(QDomDocument& document, QDomElement& parent, const QString& name, const QString& text) {
    parent.appendChild(document.createElement(name)).appendChild(document.createTextNode(text));
}

} // namespace

QByteArray UpdateXmlText(const QList<QPair<QString, QString>>& elements, const QList<UpdateEntry>& entries) {
    QDomDocument document;
    document.appendChild(document.createProcessingInstruction("xml", "version=\"1.0\" encoding=\"UTF-8\""));
    QDomElement root = document.appendChild(document.createElement("Update")).toElement();
    for (const auto& [name, text] : elements)
        AddText(document, root, name, text);
    QDomElement files = root.appendChild(document.createElement("Files")).toElement();
    for (const UpdateEntry& entry : entries) {
        QDomElement file = files.appendChild(document.createElement("File")).toElement();
        AddText(document, file, "Path", entry.path);
        if (!entry.md5.isEmpty())
            AddText(document, file, "MD5", entry.md5);
        if (!entry.sha256.isEmpty())
            AddText(document, file, "SHA256", entry.sha256);
        if (!entry.size.isEmpty())
            AddText(document, file, "Size", entry.size);
    }
    return document.toByteArray(2);
}

} // namespace vorlan::test
