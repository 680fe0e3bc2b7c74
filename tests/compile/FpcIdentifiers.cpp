#include "compile/FpcIdentifiers.h"

#include <algorithm>

namespace vorlan {

bool IsAscii(const QString& text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

bool FpcTakesIdentifiers(const TDTable& table) {
    const QList<TDField*> fields = table.Fields();
    return IsAscii(table.Ident()) && std::all_of(fields.begin(), fields.end(), [](const TDField* field) {
               return IsAscii(field->Ident());
           });
}

} // namespace vorlan
