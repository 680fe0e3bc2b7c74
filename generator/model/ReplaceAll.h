#pragma once

#include <QString>

namespace vorlan {

// Every occurrence of pattern replaced, case-sensitive, left to right; inserted text is not
// scanned again.
QString ReplaceAll(const QString& text, const QString& pattern, const QString& replacement);

} // namespace vorlan
