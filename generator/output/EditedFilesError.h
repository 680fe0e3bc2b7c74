#pragma once

#include "model/VorlanError.h"

#include <QDir>
#include <QStringList>

namespace vorlan {

// A run that would replace files the user changed since Vorlan last wrote them, refused before it
// wrote anything: the files, relative to the output folder.
class EditedFilesError : public VorlanError {
  public:
    explicit EditedFilesError(const QStringList& files)
        : VorlanError(
              ErrorKind::Output,
              QStringLiteral("These files were changed since Vorlan last wrote them, and nothing was "
                             "written: %1. Run again keeping your edits (--keep-edits) to merge them, "
                             "or with --force to replace them.")
                  .arg(QDir::toNativeSeparators(files.join(QStringLiteral(", "))))),
          FFiles(files) {}
    const QStringList& Files() const { return FFiles; }

  private:
    QStringList FFiles;
};

} // namespace vorlan
