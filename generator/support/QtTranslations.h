#pragma once

#include <QString>
#include <QStringList>

class QTranslator;

namespace vorlan {

// Where a program looks for Qt's own Chinese texts, in order: a translations folder beside the
// executable (an unpacked copy brings its own, laid out as Qt's deployment tools do), then Qt's
// translations folder (an installed copy uses the system's).
QStringList QtTranslationFolders();

// Loads qtbase_zh_CN.qm from the first of folders that holds one and installs it on the application,
// so that standard buttons and dialogs read in Chinese. Returns the translator (owned by the
// application), or nullptr when no folder holds a loadable file.
QTranslator* InstallQtTranslations(const QStringList& folders = QtTranslationFolders());

} // namespace vorlan
