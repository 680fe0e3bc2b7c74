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
    // Whether the main form is among them (it is not when a table's unit cannot be compiled).
    bool mainForm = false;
};

// The project file's units and forms, leaving out the units Free Pascal cannot compile (those named
// in uncompiled, and any name not in ASCII) and, when it uses any of them, the main form.
ProjectParts PartsOfProject(const QString& projectText, const QStringList& uncompiled);

// The round-trip program (UTF-8 Object Pascal): it creates every form as the project does, points
// the data module at the server, then plays the user on each planned table.
QString DriverSource(const ProjectParts& parts, const QList<TablePlan>& plans);

} // namespace vorlan::roundtrip
