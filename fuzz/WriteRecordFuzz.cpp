// The record of an output folder (.vorlan/written.json) from fuzzed bytes, and the form of a user's
// file. Findings: a crash, a sanitizer report, an exception other than VorlanError, or a record
// that, written again, cannot be read.

#include "model/VorlanError.h"
#include "output/AnsiEncoder.h"
#include "output/FileForm.h"
#include "output/WriteRecord.h"

#include <QByteArray>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    static const vorlan::AnsiEncoder tree;
    QString why;
    if (const std::optional<vorlan::FileForm> form = vorlan::FormOf(bytes, tree, &why))
        (void)vorlan::InForm(bytes, *form, tree);
    vorlan::WriteRecord record;
    try {
        record = vorlan::WriteRecord::Parse(bytes, QStringLiteral("written.json"));
    } catch (const vorlan::VorlanError&) {
        return 0;
    }
    try {
        (void)vorlan::WriteRecord::Parse(record.ToJson(), QStringLiteral("again"));
    } catch (const vorlan::VorlanError&) {
        std::abort();
    }
    return 0;
}
