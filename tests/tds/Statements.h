#pragma once

#include "tds/DataSyntax.h"
#include "tds/SqlText.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

namespace vorlan::tds {

// A statement the fixture server knows, with the names it was given.
struct Statement {
    enum class Kind {
        // SELECT name FROM master.sys.databases ORDER BY name
        Databases,
        // SELECT s.name AS SchemaName, t.name AS TableName FROM [D].sys.tables AS t JOIN ...
        Tables,
        // SELECT * FROM [S].[T] WHERE 1=2, or with the table alone (schema dbo)
        ColumnProbe,
        // SELECT value FROM sys.fn_listextendedproperty(N'MS_Description', N'SCHEMA', N'S', ...)
        ExtendedProperty,
        // EXEC sp_pkeys @table_name = N'T', @table_owner = N'S'
        PrimaryKeys,
        // EXEC sp_statistics @table_name = N'T', @table_owner = N'S', ... (SQLStatistics)
        Statistics,
        // SELECT TYPE_NAME(c.user_type_id) AS TypeName FROM sys.columns AS c WHERE c.object_id =
        // OBJECT_ID(QUOTENAME(N'S') + N'.' + QUOTENAME(N'T')) AND c.name = N'C'
        ColumnTypeName,
        // SELECT c.name AS ColumnName, <nullable, filled by the server, default> FROM sys.columns AS c
        // WHERE c.object_id = OBJECT_ID(QUOTENAME(N'S') + N'.' + QUOTENAME(N'T')) ORDER BY c.column_id
        ColumnFacts,
        // The four statements of the bulk batch: columns with their facts, key columns, descriptions, and
        // the tables the login may not select from.
        BulkColumns,
        BulkKeys,
        BulkDescriptions,
        BulkNoSelect,
        // USE [D]
        Use,
        // Any SET statement: answered with a plain DONE.
        Set,
        // The statements of the generated logic units, on a table named T, [T], S.T or [S].[T]:
        // INSERT [INTO] T (c, ...) VALUES (literal, ...)
        Insert,
        // SELECT [TOP n] c, ... FROM T [WHERE condition] [ORDER BY c [ASC|DESC], ...]
        Select,
        // UPDATE T SET c = literal, ... [WHERE condition]
        Update,
        // DELETE [FROM] T [WHERE condition]
        Delete,
    };
    Kind kind = Kind::Set;
    // The statement as sent, for messages, and its tokens.
    QString text;
    QList<SqlToken> tokens;
    // The shape it matched, for a second look under a case-sensitive collation; none for the
    // statements matched by hand.
    const SqlPattern* pattern = nullptr;
    // Tables, Use: the database; ColumnProbe, PrimaryKeys and the logic units' statements: the
    // table.
    QString name;
    // ColumnProbe and the logic units' statements: the schema, dbo when none is given.
    QString schema;
    // The logic units' statements: the table as SQL Server's messages name it ("S.T" or "T").
    QString object;
    // Insert: the column list; Select: the select list; Update: the columns set.
    QStringList columns;
    // Insert: how many values.
    qsizetype values = 0;
    // Insert: the values; Update: the value of each column set.
    QList<SqlLiteral> literals;
    // Select, Update, Delete: the WHERE condition; none without one.
    std::shared_ptr<const SqlCondition> where;
    // Select: TOP n.
    std::optional<qint64> top;
    // Select: the ORDER BY columns.
    QList<SqlOrderTerm> order;
    // The columns that the WHERE and ORDER BY clauses read, as written.
    QStringList readColumns;
    // ExtendedProperty: the seven arguments (property name, then type and name of each level);
    // PrimaryKeys: table_name, table_owner, table_qualifier; Statistics: those, then index_name,
    // is_unique and accuracy; ColumnTypeName: schema, table, column; ColumnFacts: schema, table.
    QList<std::optional<QString>> arguments;
    // The bulk statements: the VALUES list of tables.
    QList<ListedTable> tables;
};

// A batch read into statements; or the reserved keyword it uses as a name, which fails the whole
// batch as a syntax error; or the first statement the server does not know.
struct ParsedBatch {
    QList<Statement> statements;
    std::optional<SqlToken> reservedKeyword;
    std::optional<QString> unknown;
};

ParsedBatch ParseBatch(const QString& sql);

} // namespace vorlan::tds
