#include "snapshot/NearestName.h"

#include <algorithm>
#include <vector>

namespace vorlan {

namespace {

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

// Edits (insert, delete, replace, swap of neighbours) from a to b, letter case aside.
size_t Distance(std::string_view a, std::string_view b) {
    // Rows of the table for the last two characters of a and this one.
    std::vector<size_t> before(b.size() + 1), last(b.size() + 1), row(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j)
        last[j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
        row[0] = i;
        for (size_t j = 1; j <= b.size(); ++j) {
            const bool same = Lower(a[i - 1]) == Lower(b[j - 1]);
            row[j] = std::min({last[j] + 1, row[j - 1] + 1, last[j - 1] + (same ? 0 : 1)});
            if (i > 1 && j > 1 && Lower(a[i - 1]) == Lower(b[j - 2]) && Lower(a[i - 2]) == Lower(b[j - 1]))
                row[j] = std::min(row[j], before[j - 2] + 1);
        }
        std::swap(before, last);
        std::swap(last, row);
    }
    return last[b.size()];
}

} // namespace

std::optional<std::string_view> NearestName(std::string_view written,
                                            std::span<const std::string_view> names) {
    std::optional<std::string_view> nearest;
    size_t nearestDistance = 0;
    for (const std::string_view name : names) {
        const size_t allowed = name.size() <= 4 ? 1 : 2;
        const size_t apart =
            written.size() > name.size() ? written.size() - name.size() : name.size() - written.size();
        // Lengths further apart than that cannot be near: a long name is not compared at all.
        if (apart > allowed)
            continue;
        const size_t distance = Distance(written, name);
        if (distance <= allowed && (!nearest || distance < nearestDistance)) {
            nearest = name;
            nearestDistance = distance;
        }
    }
    return nearest;
}

} // namespace vorlan
