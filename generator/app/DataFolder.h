#pragma once

#include <QString>

namespace vorlan {

// Where the desktop program keeps DBTree.dat and proposes output folders: the program folder, or the
// per-user data folder when the program folder cannot be written (an installed copy). Ends in a
// separator.
QString DataFolder();

} // namespace vorlan
