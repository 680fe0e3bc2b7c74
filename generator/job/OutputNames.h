#pragma once

#include "job/GenerationLayers.h"

namespace vorlan {

class TDDatabase;

// Checks, before anything is written, that every name the chosen layers put into a file name makes
// a plain file name on any system the output may reach: the database name (the project file) and
// every table name. Throws VorlanError naming the table or database and what is wrong: a name that
// would leave the output folder, holds a path separator, NUL, a character Windows forbids in file
// names or a control character, is "." or "..", ends in a dot or blank, is a Windows device name, or
// makes a file name longer than 255 bytes. Names that are merely unusual (blanks inside, Chinese,
// quotes) pass.
void CheckOutputNames(const TDDatabase& database, const GenerationLayers& layers);

} // namespace vorlan
