#pragma once

#include "model/Table_Model.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

namespace vorlan {

// The content of a schema snapshot, read and checked, before it becomes a model.
struct SnapshotColumn {
    QString name;
    quint8 type = 0;
    qint32 size = 0;
    QString remark;
    // As the server defines the column: NULL allowed, filled by the server (computed, rowversion, a
    // GENERATED ALWAYS period column), a default.
    bool nullable = true;
    bool computed = false;
    bool hasDefault = false;
};

struct SnapshotTable {
    // The table's own name, without its schema.
    QString name;
    // Its schema; empty for dbo.
    QString schema;
    // The primary key's columns in key order; empty without one.
    QStringList primaryKey;
    QList<SnapshotColumn> columns;

    // The name the model, the tree and messages give the table: T for dbo.T, "S.T" otherwise.
    QString ModelName() const;
};

struct SnapshotData {
    QString database;
    QList<SnapshotTable> tables;
};

// Builds the model with the calls of a live load: per table AddTable, per column AddField, and
// AddKeyField for the first column of the table's primary key; then AddPrimaryKeyField for each of
// its columns in key order. A second table of a name stays out.
std::unique_ptr<TDDatabase> BuildModel(const SnapshotData& data);

} // namespace vorlan
