#include "TemplateFill.h"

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
} // namespace

void FillInto(QString& out, const char* templateLine, std::span<const QString> values) {
    const char* literal = templateLine;
    const char* c = templateLine;
    for (; *c; ++c) {
        if (*c != '%')
            continue;
        const char next = c[1];
        const int index = next - '1';
        if (next != '%' && (index < 0 || index > 8 || size_t(index) >= values.size()))
            continue;
        AppendUtf8(out, literal, c);
        if (next == '%')
            out.append(u'%');
        else
            out.append(values[index]);
        ++c;
        literal = c + 1;
    }
    AppendUtf8(out, literal, c);
}
