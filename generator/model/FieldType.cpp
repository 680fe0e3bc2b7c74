/*
 * Maps field type codes to their names and back through one table indexed by code, so a name's
 * position in kNames is its code; Name reads the entry at that position and FromName finds the
 * position of a name.
 */
#include "model/FieldType.h"

#include <array>

namespace vorlan {

namespace {
// The index is the code, so the order must follow the numbering of FieldType::Code: "ftAutoInc"
// sits at 14, "ftWideString" at 24 and "ftGuid" at 35.
constexpr std::array<const char*, FieldType::Count> kNames = {
    "ftUnknown",      "ftString",      "ftSmallint", "ftInteger",       "ftWord",
    "ftBoolean",      "ftFloat",       "ftCurrency", "ftBCD",           "ftDate",
    "ftTime",         "ftDateTime",    "ftBytes",    "ftVarBytes",      "ftAutoInc",
    "ftBlob",         "ftMemo",        "ftGraphic",  "ftFmtMemo",       "ftParadoxOle",
    "ftDBaseOle",     "ftTypedBinary", "ftCursor",   "ftFixedChar",     "ftWideString",
    "ftLargeint",     "ftADT",         "ftArray",    "ftReference",     "ftDataSet",
    "ftOraBlob",      "ftOraClob",     "ftVariant",  "ftInterface",     "ftIDispatch",
    "ftGuid",         "ftTimeStamp",   "ftFMTBcd",   "ftFixedWideChar", "ftWideMemo",
    "ftOraTimeStamp", "ftOraInterval", "ftLongWord", "ftShortint",      "ftByte",
    "ftExtended",     "ftConnection",  "ftParams",   "ftStream",        "ftTimeStampOffset",
    "ftObject",       "ftSingle",
};
} // namespace

QString FieldType::Name(int code) {
    // Checked before indexing: -1 or 52 gives an empty string.
    if (code < 0 || code >= Count)
        return {};
    return QString::fromLatin1(kNames[code]);
}

std::optional<quint8> FieldType::FromName(const QString& name) {
    // A linear scan over the 52 names, case-sensitive, so "ftautoinc" yields nullopt.
    for (int code = 0; code < Count; ++code)
        if (name == QLatin1String(kNames[code]))
            return quint8(code);
    return std::nullopt;
}

} // namespace vorlan
