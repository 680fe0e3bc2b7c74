#pragma once

#include <QString>

namespace vorlan {

// The folder of the running executable, ending in a separator.
QString ProgramFolder();

} // namespace vorlan
