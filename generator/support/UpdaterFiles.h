#pragma once

#include <QString>

namespace vorlan {

// A program's file name on this system.
inline QString ExecutableFileName(const QString& program) {
#ifdef Q_OS_WIN
    return program + QStringLiteral(".exe");
#else
    return program;
#endif
}

// The updater as shipped beside the generator, and the working copy the update check starts, so
// that the shipped one can itself be replaced by the update.
inline QString UpdaterFileName() {
    return ExecutableFileName(QStringLiteral("Update"));
}

inline QString WorkingUpdaterFileName() {
    return ExecutableFileName(QStringLiteral("VorlanUpdate"));
}

// The hand-off file the check writes and the updater reads, and the updater's one parameter.
inline QString UpdateXmlFileName() {
    return QStringLiteral("Update.xml");
}

} // namespace vorlan
