#pragma once

#include "model/Table_Model.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace vorlan {

// Whether Free Pascal takes the identifiers of the table's units: Delphi accepts any Unicode letter
// in an identifier, Free Pascal only ASCII ones.
bool FpcTakesIdentifiers(const TDTable& table);
bool IsAscii(const QString& text);

// The golden cases (tests/cases) that have a snapshot, and a test name for each.
std::vector<std::string> GoldenCasesWithSnapshot();
std::string CaseTestName(const ::testing::TestParamInfo<std::string>& info);

} // namespace vorlan
