#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

namespace vorlan::test {

// One entry of Files; an empty size, md5 or sha256 leaves the element out.
struct UpdateEntry {
    QString path;
    QString size;
    QString md5;
    QString sha256 = {};
};

// An Update.xml with the root's elements in the order given and the entries in Files.
QByteArray UpdateXmlText(const QList<QPair<QString, QString>>& elements, const QList<UpdateEntry>& entries);

} // namespace vorlan::test
