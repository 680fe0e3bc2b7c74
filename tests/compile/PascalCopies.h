#pragma once

#include <QString>

namespace vorlan {

// Copies every Pascal source of a generated tree (.pas, .dpr) into target under its path in lower
// case, as Windows finds a file under any spelling of its name (the project says 'MainUnit.pas' for
// Mainunit.pas, a form uses DMunit). Resource directives name files Free Pascal cannot read; they
// are blanked, keeping every line where it was. Throws VorlanError when a file cannot be copied.
void CopyPascalSources(const QString& generated, const QString& target);

// The same copies as the same text in UTF-8, for a program that runs them: Free Pascal knows no
// code page 936, the generator's, so the sources are compiled as UTF-8 (-FcUTF8).
void CopyPascalSourcesAsUtf8(const QString& generated, const QString& target);

} // namespace vorlan
