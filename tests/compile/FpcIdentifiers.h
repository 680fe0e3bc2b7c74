#pragma once

#include "model/Table_Model.h"

namespace vorlan {

// Whether Free Pascal takes the identifiers of the table's units: Delphi accepts any Unicode letter
// in an identifier, Free Pascal only ASCII ones.
bool FpcTakesIdentifiers(const TDTable& table);
bool IsAscii(const QString& text);

} // namespace vorlan
