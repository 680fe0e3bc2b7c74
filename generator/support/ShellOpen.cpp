#include "support/ShellOpen.h"

#include <QProcess>

namespace vorlan {

bool ShellOpen(const QString& Program, const QStringList& Parameters) {
    return QProcess::startDetached(Program, Parameters);
}

} // namespace vorlan
