#pragma once

#include "model/Table_Model.h"

#include <QList>
#include <QString>
#include <memory>

namespace vorlan {

// The content of a schema snapshot, read and checked, before it becomes a model.
struct SnapshotColumn {
    QString name;
    quint8 type = 0;
    qint32 size = 0;
    QString remark;
};

struct SnapshotTable {
    // The table's own name, without its schema.
    QString name;
    // Its schema; empty for dbo.
    QString schema;
    QString primaryKey;
    QList<SnapshotColumn> columns;

    // The name the model, the tree and messages give the table: T for dbo.T, "S.T" otherwise.
    QString ModelName() const;
};

struct SnapshotData {
    QString database;
    QList<SnapshotTable> tables;
};

// Builds the model with the calls of a live load: per table AddTable, per column AddField, and
// AddKeyField for the column named by the table's primary key. A second table of a name stays out.
std::unique_ptr<TDDatabase> BuildModel(const SnapshotData& data);

} // namespace vorlan
