#pragma once

#include <QByteArray>
#include <QStringList>

namespace vorlan {

// What Delphi would refuse in an Object Pascal source in code page 936 before compiling it: a line
// of more than 1023 characters (F2069) and a string literal (a quoted run with its #nn codes) of
// more than 255 bytes (E2056). One text per fault, with its line number.
QStringList PascalTextFaults(const QByteArray& source);

} // namespace vorlan
