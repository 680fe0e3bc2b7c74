#pragma once

#include "tds/SqlValue.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace vorlan::tds {

// A result column as COLMETADATA describes it.
struct ResultColumn {
    QString name;
    quint16 flags = 0;
    // TYPE_INFO as sent, with the table name that text, ntext and image columns carry.
    QByteArray typeInfo;
    // UserType: timestamp's, else 0.
    quint32 userType = 0;
};

// A value of a result column, in the column's own type.
using ResultValue = SqlValue;

struct ResultSet {
    QList<ResultColumn> columns;
    QList<QList<ResultValue>> rows;
};

// The server's collation, Chinese_PRC_CI_AS, as the five bytes TDS carries.
QByteArray ServerCollation();

// The columns the server's own results use; their rows can hold values.
namespace ResultColumns {
ResultColumn Int(const QString& name, bool nullable);
ResultColumn SmallInt(const QString& name, bool nullable);
ResultColumn TinyInt(const QString& name, bool nullable);
ResultColumn NVarChar(const QString& name, int length, bool nullable);
ResultColumn VarChar(const QString& name, int length, bool nullable);
// sysname: nvarchar(128).
ResultColumn SysName(const QString& name, bool nullable);
ResultColumn Variant(const QString& name);
} // namespace ResultColumns

} // namespace vorlan::tds
