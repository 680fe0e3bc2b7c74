#include "updater/ReplaceText.h"

namespace vorlan::updater {

QString ReplaceText(const QString& S, const QString& Old, const QString& New) {
    if (Old.isEmpty())
        return S;
    return QString(S).replace(Old, New, Qt::CaseSensitive);
}

} // namespace vorlan::updater
