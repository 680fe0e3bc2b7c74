#pragma once

#include "tds/SqlTypes.h"
#include "tds/SqlValue.h"

#include <QString>
#include <optional>

namespace vorlan::tds {

// An exact number with all its fraction digits: "-12.50", "0.05".
QString DecimalText(const SqlDecimal& value);
// The date and time as ISO text with the fraction digits given (none: no time).
QString DateTimeText(const SqlDateTime& value, int fractionDigits, bool withDate, bool withTime);

// A stored value as text, as the FreeTDS driver gives it when read as text: numbers in full
// (money with four decimals, float with 17 digits), dates as yyyy-mm-dd hh:mm:ss.fff with the type's fraction
// digits, binary as lower-case hexadecimal, uniqueidentifier in its 36-character form; NULL as none.
std::optional<QString> ValueText(const SqlValue& value, const DeclaredType& type);

} // namespace vorlan::tds
