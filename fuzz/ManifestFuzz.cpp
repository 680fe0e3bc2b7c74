// libFuzzer target for the update check's manifest reader and its writer of Update.xml: any bytes
// must either be refused with a VorlanError or read; what is read must be written (or refused for an
// encoding or name it cannot write) so that the updater's parser reads back the same elements and
// text. Findings: a crash, a hang, a sanitizer report, any other exception, or a written document
// that does not read back the same.
#include "model/VorlanError.h"
#include "support/ManifestText.h"

#include <QDomDocument>
#include <QRegularExpression>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {
// The element names in document order, and all text, walked without a call per level. Writing
// indents the document anew, which changes only the white space between elements.
QString Shape(const QDomDocument& document) {
    QString shape;
    QDomNode node = document.documentElement();
    while (!node.isNull()) {
        if (node.isElement())
            shape += u'<' + node.nodeName() + u'>';
        else if (node.isText() || node.isCDATASection())
            shape += QString(node.nodeValue()).remove(QRegularExpression(QStringLiteral("\\s")));
        if (node.hasChildNodes()) {
            node = node.firstChild();
            continue;
        }
        while (!node.isNull() && node.nextSibling().isNull())
            node = node.parentNode();
        if (!node.isNull())
            node = node.nextSibling();
    }
    return shape;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    QDomDocument manifest;
    QByteArray written;
    try {
        manifest = vorlan::ParseManifest(bytes, QStringLiteral("fuzz"));
        written = vorlan::UpdateXmlBytes(manifest);
    } catch (const vorlan::VorlanError&) {
        return 0;
    }
    QDomDocument again;
    if (!again.setContent(written) || Shape(again) != Shape(manifest))
        std::abort();
    return 0;
}
