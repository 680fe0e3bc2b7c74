#pragma once

#include "model/FieldType.h"

namespace vorlan {

// Whether a column of this field type holds bytes (binary, varbinary, image, timestamp, CLR types):
// its value is no text, so no edit of the forms shows it; the query grid still lists it.
inline bool HoldsBytes(quint8 code) {
    constexpr quint8 ftTypedBinary = 21;
    using namespace FieldType;
    return code == ftBytes || code == ftVarBytes || code == ftBlob || code == ftGraphic ||
           code == ftTypedBinary;
}

} // namespace vorlan
