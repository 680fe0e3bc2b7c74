#pragma once

#include "model/Table_Model.h"

#include <QList>
#include <QString>

namespace vorlan {

// A column as the catalog reports it; a primary-key column is marked as key after all columns.
struct FixtureColumn {
    QString name;
    quint8 type;
    QString remark;
    bool primaryKey = false;
};

// Adds a table to the database the way the generation job loads one.
TDTable* AddFixtureTable(TDDatabase& database, const QString& name, const QList<FixtureColumn>& columns);

// Names of the files directly in the folder, sorted.
QStringList FilesIn(const QString& folder);

} // namespace vorlan
