#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace vorlan {

// The name among names that a mistyped one was most likely meant to be, for a "did you mean" hint:
// one equal to it but for ASCII letter case, else the nearest within a few edits (one for names of
// up to four characters, two for longer ones; a swap of neighbours is one edit). None when no name
// is that near.
std::optional<std::string_view> NearestName(std::string_view written,
                                            std::span<const std::string_view> names);

} // namespace vorlan
