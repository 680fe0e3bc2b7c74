#include "text/TemplateFill.h"

#include <QVarLengthArray>
#include <array>
#include <cstring>
#include <memory>
#include <unordered_map>
#include <vector>

namespace vorlan {

namespace {
// Where "{" opens a name that "}" closes in a template line, and the UTF-16 offsets of both.
struct Slot {
    std::string_view name;
    qsizetype begin, end;
    // Where among the values this name was found the last time.
    mutable size_t hint = 0;
};

// A template line taken apart once: its text in UTF-16 and each brace pair that may name a value.
// A "{" inside another pair's name opens a slot of its own, ending at the same "}".
struct CompiledLine {
    const char* address;
    QByteArray source;
    QString text;
    std::vector<Slot> pairs;
};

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

std::unique_ptr<CompiledLine> Compile(const char* line) {
    auto compiled = std::make_unique<CompiledLine>();
    compiled->address = line;
    compiled->source = QByteArray(line);
    const char* const source = compiled->source.constData();
    const char* const end = source + compiled->source.size();
    // Braces are ASCII, and ASCII bytes never share a conversion with their neighbours: the text
    // is converted piece by piece between braces, each brace's offset noted on the way.
    std::vector<qsizetype> offsets;
    const char* piece = source;
    for (const char* brace = source; brace < end; ++brace) {
        if (*brace != '{' && *brace != '}')
            continue;
        AppendUtf8(compiled->text, piece, brace);
        offsets.push_back(compiled->text.size());
        compiled->text.append(QLatin1Char(*brace));
        piece = brace + 1;
    }
    AppendUtf8(compiled->text, piece, end);
    size_t braceIndex = 0;
    for (const char* open = source; open < end; ++open) {
        if (*open != '{' && *open != '}')
            continue;
        const size_t openIndex = braceIndex++;
        if (*open != '{')
            continue;
        const char* close = std::strchr(open + 1, '}');
        if (!close)
            break;
        size_t closeIndex = openIndex + 1;
        for (const char* brace = open + 1; brace < close; ++brace)
            closeIndex += *brace == '{';
        compiled->pairs.push_back({std::string_view(open + 1, size_t(close - open - 1)), offsets[openIndex],
                                   offsets[closeIndex] + 1});
    }
    return compiled;
}

// The lines this thread has filled, compiled. Each thread keeps its own, so filling takes no lock.
// A line is known by its address and checked against its text, since a caller may pass text it
// built itself whose address later holds another line.
class LineCache {
  public:
    const CompiledLine& Get(const char* line) {
        const CompiledLine*& recent =
            FRecent[(quint64(quintptr(line)) * 0x9E3779B97F4A7C15ull) >> (64 - kRecentBits)];
        if (recent && recent->address == line && std::strcmp(recent->source.constData(), line) == 0)
            return *recent;
        if (FLines.size() >= kMaxLines && !FLines.contains(line)) {
            FLines.clear();
            FRecent.fill(nullptr);
        }
        std::unique_ptr<CompiledLine>& entry = FLines[line];
        if (!entry || std::strcmp(entry->source.constData(), line) != 0)
            entry = Compile(line);
        recent = entry.get();
        return *entry;
    }

  private:
    // Far more than the template tables hold: only lines built at run time can reach it.
    static constexpr size_t kMaxLines = 8192;
    std::unordered_map<const char*, std::unique_ptr<CompiledLine>> FLines;
    // The line last filled from each group of addresses, found without hashing them.
    static constexpr int kRecentBits = 10;
    std::array<const CompiledLine*, size_t(1) << kRecentBits> FRecent{};
};

// The value of a slot, looked for first where the slot found one the last time: a line is mostly
// filled with values given in the same order.
const Placeholder* Find(std::span<const Placeholder> values, const Slot& slot) {
    if (slot.hint < values.size() && values[slot.hint].name == slot.name)
        return &values[slot.hint];
    for (size_t i = 0; i < values.size(); ++i)
        if (values[i].name == slot.name) {
            slot.hint = i;
            return &values[i];
        }
    return nullptr;
}

char16_t* Copy(char16_t* to, QStringView text) {
    // An empty view may have no data at all, which memcpy must not be given.
    if (!text.isEmpty())
        std::memcpy(to, text.data(), size_t(text.size()) * sizeof(QChar));
    return to + text.size();
}
} // namespace

void FillInto(QString& out, const char* templateLine, std::span<const Placeholder> values) {
    static thread_local LineCache cache;
    const CompiledLine& line = cache.Get(templateLine);
    if (line.pairs.empty() && out.isNull()) {
        out = line.text;
        return;
    }
    // The slots filled, chosen first so that out grows once and the text is copied straight in.
    QVarLengthArray<std::pair<const Slot*, QStringView>, 16> filled;
    const qsizetype start = out.size();
    qsizetype size = start + line.text.size();
    bool insideOut = false;
    qsizetype at = 0;
    for (const Slot& slot : line.pairs) {
        if (slot.begin < at)
            continue;
        const Placeholder* value = Find(values, slot);
        if (!value)
            continue;
        const QStringView text = value->value;
        filled.append({&slot, text});
        size += text.size() - (slot.end - slot.begin);
        insideOut |= !text.isEmpty() &&
                     quintptr(text.data()) - quintptr(out.constData()) < quintptr(start) * sizeof(QChar);
        at = slot.end;
    }
    if (size == start)
        return;
    // A value viewing out's own text is kept alive while out moves to a larger block.
    const QString previous = insideOut ? out : QString();
    if (out.isEmpty())
        out.reserve(size);
    out.resize(size);
    char16_t* to = reinterpret_cast<char16_t*>(out.data()) + start;
    const QStringView text(line.text);
    at = 0;
    for (const auto& [slot, value] : filled) {
        to = Copy(to, text.sliced(at, slot->begin - at));
        to = Copy(to, value);
        at = slot->end;
    }
    Copy(to, text.sliced(at));
}

} // namespace vorlan
