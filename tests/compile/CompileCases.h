#pragma once

#include "compile/FpcIdentifiers.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace vorlan {

// The golden cases (tests/cases) that have a snapshot, and a test name for each.
std::vector<std::string> GoldenCasesWithSnapshot();
std::string CaseTestName(const ::testing::TestParamInfo<std::string>& info);

} // namespace vorlan
