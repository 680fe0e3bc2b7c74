#pragma once

#include "compile/FpcRun.h"

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace vorlan {

// A project vorlan-gen wrote from a snapshot, with a program of the test's compiled against it, the
// runtime stand-ins of the VCL and of ADO, and run with its .dfm files at hand.
class RuntimeProject {
  public:
    // Generates the whole tree of the snapshot and copies its Pascal sources for the compiler.
    explicit RuntimeProject(const QString& snapshot);

    // Whether the tree was written and copied; why not otherwise.
    bool Ready() const { return FError.isEmpty(); }
    QString Error() const { return FError; }
    // The generated tree, as vorlan-gen wrote it.
    QString Generated() const;

    // Compiles the program (its file name in lower case, in the copied sources) and runs it with
    // the arguments; the result is the compiler's when compiling fails.
    FpcResult CompileAndRun(const QString& programName, const QByteArray& programText,
                            const QStringList& arguments = {}) const;

  private:
    QString Sources() const;
    QString Units() const;

    QTemporaryDir FDir;
    QString FError;
};

} // namespace vorlan
