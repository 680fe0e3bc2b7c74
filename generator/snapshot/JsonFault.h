#pragma once

#include <QString>
#include <simdjson.h>
#include <string_view>

namespace vorlan {

// Where a fault sits in a JSON text and what it is, for messages: "line 3, column 14: ...".
// Lines are counted at line feeds, columns in characters from 1.
namespace JsonFault {

inline constexpr size_t Unknown = size_t(-1);

// "line 3, column 14" for a byte offset into text (its end for Unknown).
QString Position(std::string_view text, size_t offset);

// Position and description of a fault simdjson reported at a byte offset: the start of the value
// or key it could not read, or the token where the structure broke. For a fault it gives no offset
// for (Unknown: bytes that are not UTF-8, a raw control character in a text, a text never closed),
// the text is searched for the first such fault.
QString Describe(std::string_view text, simdjson::error_code error, size_t offset);

// A name for a message: control characters as escapes, cut after 60 characters.
QString Shown(std::string_view utf8);

} // namespace JsonFault

} // namespace vorlan
