#include "catalog/OdbcText.h"

namespace vorlan {

QList<SQLWCHAR> ToOdbcText(const QString& text) {
    QList<SQLWCHAR> units(text.size() + 1, 0);
    std::copy(text.utf16(), text.utf16() + text.size(), units.begin());
    return units;
}

QString FromOdbcText(const SQLWCHAR* text, qsizetype length) {
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(text), length);
}

} // namespace vorlan
