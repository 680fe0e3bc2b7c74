#pragma once

#include <QString>

namespace vorlan {

// An Object Pascal string expression for any text: printable runs in single quotes with each
// quote doubled, each control character (below 32) as "#" + its code outside the quotes.
// 'a'#13#10'b' for "a\r\nb"; plain text stays 'text'.
QString PascalString(const QString& text);

} // namespace vorlan
