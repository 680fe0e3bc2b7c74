#include "updater/KiloText.h"

#include <cmath>

namespace vorlan::updater {

QString KiloText(qint64 bytes) {
    // Dividing by 1024 is exact in a double, and nearbyint rounds halves to even by default.
    return QString::number(qint64(std::nearbyint(double(bytes) / 1024.0)));
}

} // namespace vorlan::updater
