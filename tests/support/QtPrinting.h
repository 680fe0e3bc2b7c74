#pragma once

#include <QString>
#include <QStringList>
#include <ostream>

// Readable QString values in failure messages, also inside lists.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
