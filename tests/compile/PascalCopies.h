#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

namespace vorlan {

// Copies every Pascal source of a generated tree (.pas, .dpr) into target under its path in lower
// case, as Windows finds a file under any spelling of its name (the project says 'MainUnit.pas' for
// Mainunit.pas, a form uses DMunit). Resource directives name files Free Pascal cannot read; they
// are blanked, keeping every line where it was; convert, when given, then changes each file's bytes.
// Throws VorlanError when a file cannot be copied.
void CopyPascalSources(const QString& generated, const QString& target,
                       const std::function<QByteArray(const QByteArray&)>& convert = {});

} // namespace vorlan
