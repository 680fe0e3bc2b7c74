#pragma once

#include <QString>

namespace vorlan {

// Text to stand between the single quotes of a Pascal string literal that a template writes: each
// "'" doubled, each run of control characters (below 32) outside the quotes as "#" + each code
// ("a'#13#10'b"). Plain text stays as it is.
QString PascalQuoted(const QString& text);

} // namespace vorlan
