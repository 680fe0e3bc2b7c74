#pragma once

#include <QString>

namespace vorlan::updater {

// bytes / 1024 rounded to the nearest integer, halves to the even one, as decimal text.
QString KiloText(qint64 bytes);

} // namespace vorlan::updater
