#include "text/TemplateFill.h"

#include <cstring>

namespace vorlan {

namespace {
void AppendUtf8(QString& out, const char* begin, const char* end) {
    // Template text is mostly ASCII: runs of it are appended without a conversion.
    while (begin < end) {
        const char* run = begin;
        while (run < end && static_cast<unsigned char>(*run) < 0x80)
            ++run;
        if (run > begin)
            out.append(QLatin1StringView(begin, run - begin));
        begin = run;
        while (run < end && static_cast<unsigned char>(*run) >= 0x80)
            ++run;
        if (run > begin)
            out.append(QString::fromUtf8(begin, run - begin));
        begin = run;
    }
}

const Placeholder* Find(std::span<const Placeholder> values, std::string_view name) {
    for (const Placeholder& value : values)
        if (value.name == name)
            return &value;
    return nullptr;
}
} // namespace

void FillInto(QString& out, const char* templateLine, std::span<const Placeholder> values) {
    const char* literal = templateLine;
    for (const char* open = std::strchr(templateLine, '{'); open; open = std::strchr(open + 1, '{')) {
        const char* close = std::strchr(open + 1, '}');
        if (!close)
            break;
        const Placeholder* value = Find(values, std::string_view(open + 1, size_t(close - open - 1)));
        if (!value)
            continue;
        AppendUtf8(out, literal, open);
        out.append(value->value);
        literal = close + 1;
        open = close;
    }
    AppendUtf8(out, literal, literal + std::strlen(literal));
}

} // namespace vorlan
