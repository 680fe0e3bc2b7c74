#pragma once

#include <QString>

namespace vorlan {

// The updater as shipped beside the generator, and the working copy the update check starts, so
// that the shipped one can itself be replaced by the update.
inline QString UpdaterFileName() {
#ifdef Q_OS_WIN
    return QStringLiteral("Update.exe");
#else
    return QStringLiteral("Update");
#endif
}

inline QString WorkingUpdaterFileName() {
#ifdef Q_OS_WIN
    return QStringLiteral("VorlanUpdate.exe");
#else
    return QStringLiteral("VorlanUpdate");
#endif
}

// The hand-off file the check writes and the updater reads, and the updater's one parameter.
inline QString UpdateXmlFileName() {
    return QStringLiteral("Update.xml");
}

} // namespace vorlan
