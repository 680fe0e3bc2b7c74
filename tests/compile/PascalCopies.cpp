#include "compile/PascalCopies.h"

#include "model/VorlanError.h"
#include "tds/CodePage.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

namespace vorlan {

namespace {
void Copy(const QString& generated, const QString& target, const tds::CodePage* codePage) {
    static const QByteArray directives[] = {"{$R *.dfm}", "{$R *.res}"};
    QDirIterator it(generated, {QStringLiteral("*.pas"), QStringLiteral("*.dpr")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString copy = target + u'/' + QDir(generated).relativeFilePath(file).toLower();
        QFile source(file);
        QFile written(copy);
        if (!QDir().mkpath(QFileInfo(copy).path()) || !source.open(QIODevice::ReadOnly) ||
            !written.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw VorlanError(QStringLiteral("Cannot copy %1 to %2").arg(file, copy));
        QByteArray text = source.readAll();
        for (const QByteArray& directive : directives)
            text.replace(directive, QByteArray());
        written.write(codePage ? codePage->Decode(text).toUtf8() : text);
    }
}
} // namespace

void CopyPascalSources(const QString& generated, const QString& target) {
    Copy(generated, target, nullptr);
}

void CopyPascalSourcesAsUtf8(const QString& generated, const QString& target) {
    const tds::CodePage codePage(936);
    Copy(generated, target, &codePage);
}

} // namespace vorlan
