#pragma once

#include <QString>

namespace vorlan {

// A unified diff, three lines of context, from the text before to the text after, both split at
// their line breaks; headed "--- a/path" and "+++ b/path". Empty when the lines are the same.
QString UnifiedDiff(const QString& path, const QString& before, const QString& after);

} // namespace vorlan
