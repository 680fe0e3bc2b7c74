// Builds a database of one table from the input, as a catalog or snapshot might give it (any
// names, codes, descriptions and keys), and has every emitter write its files in memory and every
// file encoded. Anything but a VorlanError escaping, a crash or a sanitizer report is a finding.
#include "model/FieldType.h"
#include "model/Table_Model.h"
#include "model/VorlanError.h"
#include "output/AnsiEncoder.h"
#include "output/FileBytes.h"

#include <cstdint>
#include <fuzzer/FuzzedDataProvider.h>
#include <memory>

using namespace vorlan;

namespace {
QString Text(FuzzedDataProvider& data) {
    const std::string bytes = data.ConsumeRandomLengthString(64);
    return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
}

void EncodeAll(const FileList& files, const AnsiEncoder& encoder) {
    for (const GeneratedFile& file : files.BuildAll())
        FileBytes(file, encoder);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* input, size_t size) {
    FuzzedDataProvider data(input, size);
    static const AnsiEncoder encoder;
    TDDatabase database(Text(data));
    auto newTable = std::make_unique<TDTable>();
    newTable->SetTablename(Text(data));
    TDTable* table = database.AddTable(std::move(newTable));
    table->SetDatabase(&database);
    const int columns = data.ConsumeIntegralInRange(0, 12);
    for (int i = 0; i < columns; ++i) {
        auto field = std::make_unique<TDField>();
        field->SetTable(table);
        field->SetFieldName(Text(data));
        field->SetDtype(data.ConsumeIntegralInRange<quint8>(0, FieldType::Count - 1));
        field->SetRemark(Text(data));
        field->SetSize(data.ConsumeIntegral<qint32>());
        TDField* added = table->AddField(std::move(field));
        if (data.ConsumeBool())
            table->AddKeyField(added);
    }
    try {
        EncodeAll(database.MakeModelUnit(), encoder);
        EncodeAll(database.MakeBllUnit(), encoder);
        EncodeAll(database.MakeDemo(), encoder);
        EncodeAll(database.MakeProjectUnit(), encoder);
    } catch (const VorlanError&) {
    }
    return 0;
}
