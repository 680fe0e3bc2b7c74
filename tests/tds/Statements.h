#pragma once

#include "tds/SqlText.h"

#include <QList>
#include <QString>
#include <optional>

namespace vorlan::tds {

// A statement the fixture server knows, with the names it was given.
struct Statement {
    enum class Kind {
        // Select Name FROM Master..SysDatabases Order BY Name
        Databases,
        // Select Name FROM [D]..SysObjects Where XType='U' Order BY Name
        Tables,
        // select * from [T] where 1=2
        ColumnProbe,
        // SELECT value FROM ::fn_listextendedproperty('MS_Description', 'User', 'dbo', 'table', N'T', ...)
        ExtendedProperty,
        // sp_pkeys @table_name=N'T'
        PrimaryKeys,
        // The three statements of the bulk batch: columns, first key columns, descriptions.
        BulkColumns,
        BulkKeys,
        BulkDescriptions,
        // USE [D]
        Use,
        // Any SET statement: answered with a plain DONE.
        Set,
    };
    Kind kind = Kind::Set;
    // The statement as sent, for messages.
    QString text;
    // Tables, Use: the database; ColumnProbe, PrimaryKeys: the table.
    QString name;
    // ExtendedProperty: the seven arguments (property name, then type and name of each level);
    // PrimaryKeys: table_name, table_owner, table_qualifier.
    QList<std::optional<QString>> arguments;
    // The bulk statements: the VALUES list of tables.
    QList<ListedTable> tables;
};

// A batch read into statements, or the first statement the server does not know.
struct ParsedBatch {
    QList<Statement> statements;
    std::optional<QString> unknown;
};

ParsedBatch ParseBatch(const QString& sql);

} // namespace vorlan::tds
