#pragma once

#include "model/FieldType.h"
#include "model/Table_Model.h"

namespace vorlan {

// Whether a column of this field type holds bytes (binary, varbinary, image, timestamp, CLR types):
// its value is no text, so no edit of the forms shows it; the query grid still lists it.
inline bool HoldsBytes(quint8 code) {
    constexpr quint8 ftTypedBinary = 21;
    using namespace FieldType;
    return code == ftBytes || code == ftVarBytes || code == ftBlob || code == ftGraphic ||
           code == ftTypedBinary;
}

// Whether the server fills the column (identity, computed, rowversion, period): it is never written.
inline bool FilledByServer(const TDField& field) {
    return field.Dtype() == FieldType::ftAutoInc || field.Computed();
}

// Whether the add and modify forms give the column an edit or a picker: not when the server fills
// it, when it holds bytes, or for a GUID (the add form makes a GUID key itself).
inline bool HasFormControl(const TDField& field) {
    return !FilledByServer(field) && !HoldsBytes(field.Dtype()) && field.Dtype() != FieldType::ftGuid;
}

} // namespace vorlan
