#pragma once

#include <QString>

namespace vorlan {

// Where the desktop program keeps DBTree.dat and proposes output folders, ending in a separator: the
// program folder of a copy that runs where it was built or unpacked, and the per-user data folder
// of an installed copy or of one whose folder cannot be written.
QString DataFolder();
// Uses folder instead from now on (tests keep their files apart this way).
void UseDataFolder(const QString& folder);

// Note.txt: beside the program, or in the shared data folder of an installed copy.
QString HelpFile();
// Uses file instead from now on (tests open a help file of their own this way).
void UseHelpFile(const QString& file);

} // namespace vorlan
