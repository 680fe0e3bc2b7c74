#pragma once

#include <QString>

namespace vorlan {

// Delphi refuses a string literal of more than 255 elements (E2056) and a line of more than 1023
// characters (F2069). Every string literal of the Object Pascal source that may be longer (a
// quoted run with its #nn codes, counted in bytes of the code page, two per character outside
// ASCII) is cut into pieces of at most 255 bytes, joined by "+" and a line break, as Delphi's own
// documentation advises. Shorter literals, comments and the rest of the text stay as they are.
QString WithShortLiterals(QString source);

} // namespace vorlan
