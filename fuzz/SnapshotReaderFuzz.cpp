#include "model/VorlanError.h"
#include "snapshot/Snapshot.h"

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <simdjson.h>
#include <string_view>

namespace vorlan {

namespace {

const QString kSource = QStringLiteral("fuzz.json");

[[noreturn]] void Finding(const char* what, const QString& detail) {
    std::fprintf(stderr, "finding: %s\n%s\n", what, detail.toUtf8().constData());
    std::abort();
}

// simdjson's DOM parser reads the whole text strictly; the reader must agree with it on what is JSON.
bool IsJson(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    simdjson::dom::parser parser;
    return !parser.parse(text.data(), text.size()).error();
}

// Snapshot::Parse takes the text or throws VorlanError whose message starts with the file's name;
// a syntax fault is claimed only for what is not JSON, and whatever is taken is JSON.
void ReadSnapshot(std::string_view text) {
    const QByteArray json = QByteArray::fromRawData(text.data(), qsizetype(text.size()));
    try {
        Snapshot::Parse(json, kSource);
    } catch (const VorlanError& error) {
        if (!error.Message().startsWith(kSource + u':') && !error.Message().startsWith(kSource + u','))
            Finding("a message that does not name the file", error.Message());
        if (error.Message().startsWith(kSource + QStringLiteral(": not valid JSON at ")) && IsJson(text))
            Finding("JSON refused as not JSON", error.Message());
        return;
    }
    if (!IsJson(text))
        Finding("a text that is not JSON was taken", QString::fromUtf8(text.data(), qsizetype(text.size())));
}

} // namespace

} // namespace vorlan

// Any exception other than VorlanError escapes and ends the run, as a crash or a sanitizer report does.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    vorlan::ReadSnapshot(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
