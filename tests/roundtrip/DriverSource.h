#pragma once

#include "roundtrip/TablePlan.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace vorlan::roundtrip {

// The parts of the generated project the round-trip program is made of.
struct ProjectParts {
    // The units the program uses, in the project's order.
    QStringList units;
    // The project's Application.CreateForm lines, in order.
    QStringList createForms;
};

// The project file's units and forms (its identifiers as the compiled copies spell them).
ProjectParts PartsOfProject(const QString& projectText);

// The round-trip program (UTF-8 Object Pascal): it creates every form as the project does, points
// the data module at the server, then plays the user on each planned table.
QString DriverSource(const ProjectParts& parts, const QList<TablePlan>& plans);

} // namespace vorlan::roundtrip
