#pragma once

#include <QString>
#include <QStringList>

namespace vorlan {

// One run of the vorlan-gen built beside these tests.
struct GenRun {
    int exitCode;
    QString out, err;
};

GenRun VorlanGen(const QStringList& arguments);

} // namespace vorlan
