#pragma once

#include <QString>

namespace vorlan::updater {

// Makes every file below Folder writable for its owner, so that the update can replace it. Hidden
// entries are left alone and not entered; symbolic links are not followed.
void ResetAttributes(const QString& Folder);

} // namespace vorlan::updater
