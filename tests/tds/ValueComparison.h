#pragma once

#include "tds/ValueConversion.h"

namespace vorlan::tds {

// Orders two values of one type, neither NULL: text under the collation (trailing blanks do not
// count; letter case only when caseSensitive), uniqueidentifier in SQL Server's byte order.
int CompareStored(const SqlValue& a, const SqlValue& b, bool caseSensitive);

// A comparison of two values of any types as SQL Server makes it: numbers compare as numbers;
// otherwise the value of lower data type precedence converts to the other's type, and may fail
// doing so. No order when either is NULL (unknown). text, ntext and image do not compare (402).
struct ComparisonOutcome {
    std::optional<int> order;
    std::optional<ServerMessage> error;
};
ComparisonOutcome CompareTyped(const TypedValue& a, const TypedValue& b, const QString& op,
                               const ConversionContext& context, bool caseSensitive);

// Whether the text matches the LIKE pattern: % any run, _ any character, [abc], [a-z] and [^abc]
// one of a set or not; letter case as the collation says.
bool Like(const QString& text, const QString& pattern, bool caseSensitive);

} // namespace vorlan::tds
