#pragma once

#include <QString>
#include <optional>

namespace vorlan {

// Field type codes of the data-access layer (0 ftUnknown .. 51 ftSingle); the generated code
// names them too.
namespace FieldType {
enum Code : quint8 {
    ftUnknown = 0,
    ftString = 1,
    ftSmallint = 2,
    ftInteger = 3,
    ftWord = 4,
    ftBoolean = 5,
    ftFloat = 6,
    ftCurrency = 7,
    ftBCD = 8,
    ftDate = 9,
    ftTime = 10,
    ftDateTime = 11,
    ftBytes = 12,
    ftVarBytes = 13,
    ftAutoInc = 14,
    ftBlob = 15,
    ftMemo = 16,
    ftGraphic = 17,
    ftWideString = 24,
    ftLargeint = 25,
    ftVariant = 32,
    ftGuid = 35,
    ftTimeStamp = 36,
    ftSingle = 51,
};

constexpr int Count = 52;

// "ftAutoInc" for 14; empty for a code outside 0..51.
QString Name(int code);
// The code of a name ("ftAutoInc" -> 14), exact spelling.
std::optional<quint8> FromName(const QString& name);
} // namespace FieldType

} // namespace vorlan
