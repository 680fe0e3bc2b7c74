#pragma once

#include "job/GenerationLayers.h"

namespace vorlan {

class TDDatabase;

// Checks, before anything is written, that the file names the chosen layers make from names are
// plain file names on any system the output may reach. They are made from Pascal identifiers
// (PascalIdent): the database's identifier names the project file, each table's (TDTable::Ident)
// is part of its units' and forms' file names. Throws VorlanError naming the table or database and what is
// wrong: a project file named as a Windows device ("CON.dpr"), or a file name longer than 255
// bytes. Any other name passes: line breaks, "/", ".." and the like become "_" in an identifier.
void CheckOutputNames(const TDDatabase& database, const GenerationLayers& layers);

} // namespace vorlan
