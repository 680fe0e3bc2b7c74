#pragma once

#include <QString>
#include <QStringList>

namespace vorlan {

// Starts Program with its arguments as a process of its own, in the current folder, without a
// shell reading the arguments. Returns whether it started.
bool ShellOpen(const QString& Program, const QStringList& Parameters);

} // namespace vorlan
