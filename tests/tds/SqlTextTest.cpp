#include "tds/SqlText.h"

#include "catalog/CatalogStatements.h"
#include "tds/Statements.h"

#include <gtest/gtest.h>

using namespace vorlan;
using namespace vorlan::tds;

TEST(SqlText, QuotesCommentsAndWords) {
    const std::optional<QList<SqlToken>> tokens = TokenizeSql(QStringLiteral(
        "select [a]]b], \"c\"\"d\", N'it''s; 表', 'x' -- a comment ; [\n/* outer /* inner */ ' */ @p=12.5"));
    ASSERT_TRUE(tokens);
    QStringList texts;
    for (const SqlToken& token : *tokens)
        texts << token.text;
    EXPECT_EQ(texts,
              (QStringList{"select", "a]b", ",", "c\"d", ",", "it's; 表", ",", "x", "@p", "=", "12.5"}));
    EXPECT_EQ((*tokens)[1].kind, SqlToken::Kind::QuotedName);
    EXPECT_EQ((*tokens)[5].kind, SqlToken::Kind::String);
    EXPECT_TRUE((*tokens)[5].national);
    EXPECT_FALSE((*tokens)[7].national);
    for (const char* unclosed : {"select [a", "select 'a''", "select N'a", "/* a /* b */", "select \"a"})
        EXPECT_FALSE(TokenizeSql(QString::fromUtf8(unclosed))) << unclosed;
}

// Binary constants and numbers with an exponent are one token each.
TEST(SqlText, BinaryAndFloatConstants) {
    const std::optional<QList<SqlToken>> tokens = TokenizeSql(QStringLiteral("0x0aFF 0x 1.5E10 2e-3 3.25e"));
    ASSERT_TRUE(tokens);
    QStringList texts;
    for (const SqlToken& token : *tokens)
        texts << QString::number(int(token.kind)) + u':' + token.text;
    const QString number = QString::number(int(SqlToken::Kind::Number));
    const QString word = QString::number(int(SqlToken::Kind::Word));
    EXPECT_EQ(texts, (QStringList{number + ":0x0aFF", number + ":0x", number + ":1.5E10", number + ":2e-3",
                                  number + ":3.25", word + ":e"}));
}

TEST(SqlText, BatchesReadIntoStatements) {
    using Kind = Statement::Kind;
    const QString odd = QStringLiteral("O'dd ]name; 表");
    const CatalogTable oddTable{QStringLiteral("S.c'h]"), odd};
    const struct {
        QString sql;
        QList<Kind> kinds;
        QString name;
    } cases[] = {
        {CatalogStatements::Databases(), {Kind::Databases}, {}},
        {CatalogStatements::Tables(odd), {Kind::Tables}, odd},
        {CatalogStatements::ColumnProbe(oddTable), {Kind::ColumnProbe}, odd},
        {CatalogStatements::FieldRemark(oddTable, QStringLiteral("C")), {Kind::ExtendedProperty}, {}},
        {CatalogStatements::PrimaryKey(oddTable), {Kind::PrimaryKeys}, odd},
        {QStringLiteral("EXEC sp_pkeys [O'dd ]]name; 表], NULL"), {Kind::PrimaryKeys}, odd},
        {QStringLiteral("execute SP_PKEYS @table_owner = 'dbo', @table_name = Users"),
         {Kind::PrimaryKeys},
         "Users"},
        {QStringLiteral("USE ") + CatalogStatements::Bracketed(odd), {Kind::Use}, odd},
        {QStringLiteral("USE \"a\"\"b\""), {Kind::Use}, "a\"b"},
        {QStringLiteral("set textsize 2147483647 SET TRANSACTION ISOLATION LEVEL READ COMMITTED;"),
         {Kind::Set, Kind::Set},
         {}},
        {QStringLiteral("SELECT * FROM [A] WHERE 1 = 2;;select * from b where 1=2"),
         {Kind::ColumnProbe, Kind::ColumnProbe},
         "A"},
        {QStringLiteral("  -- nothing\n"), {}, {}},
    };
    for (const auto& c : cases) {
        const ParsedBatch batch = ParseBatch(c.sql);
        EXPECT_FALSE(batch.unknown) << c.sql.toStdString() << ": "
                                    << batch.unknown.value_or(QString()).toStdString();
        QList<Kind> kinds;
        for (const Statement& statement : batch.statements)
            kinds << statement.kind;
        EXPECT_EQ(kinds, c.kinds) << c.sql.toStdString();
        if (!batch.statements.isEmpty()) {
            EXPECT_EQ(batch.statements[0].name, c.name) << c.sql.toStdString();
        }
    }
}

TEST(SqlText, ArgumentsAndTablesKeepTheirText) {
    const QString table = QStringLiteral("Us'er]s");
    const QString column = QStringLiteral("Na''me");
    const QString schema = QStringLiteral("S'c]h");
    const ParsedBatch remark = ParseBatch(CatalogStatements::FieldRemark({schema, table}, column));
    ASSERT_EQ(remark.statements.size(), 1);
    EXPECT_EQ(remark.statements[0].arguments,
              (QList<std::optional<QString>>{"MS_Description", "SCHEMA", schema, "TABLE", table, "COLUMN",
                                             column}));

    const ParsedBatch probe = ParseBatch(CatalogStatements::ColumnProbe({schema, table}));
    ASSERT_EQ(probe.statements.size(), 1);
    EXPECT_EQ(probe.statements[0].schema, schema);
    EXPECT_EQ(probe.statements[0].name, table);
    EXPECT_EQ(ParseBatch(QStringLiteral("select * from [T] where 1=2")).statements.value(0).schema, "dbo");

    const ParsedBatch owned = ParseBatch(CatalogStatements::PrimaryKey({schema, table}));
    ASSERT_EQ(owned.statements.size(), 1);
    EXPECT_EQ(owned.statements[0].arguments, (QList<std::optional<QString>>{table, schema, std::nullopt}));

    const ParsedBatch keys = ParseBatch(QStringLiteral("sp_pkeys N'T', NULL, [Shop]"));
    ASSERT_EQ(keys.statements.size(), 1);
    EXPECT_EQ(keys.statements[0].arguments, (QList<std::optional<QString>>{"T", std::nullopt, "Shop"}));

    const QList<CatalogTable> tables{{QStringLiteral("dbo"), QStringLiteral("A")},
                                     {QStringLiteral("x.y"), QStringLiteral("b'c]")},
                                     {QStringLiteral("架构"), QStringLiteral("表 x")}};
    const ParsedBatch bulk = ParseBatch(CatalogStatements::BulkColumns(tables));
    ASSERT_FALSE(bulk.unknown) << bulk.unknown->toStdString();
    ASSERT_EQ(bulk.statements.size(), 4);
    EXPECT_EQ(bulk.statements[0].kind, Statement::Kind::BulkColumns);
    EXPECT_EQ(bulk.statements[1].kind, Statement::Kind::BulkKeys);
    EXPECT_EQ(bulk.statements[2].kind, Statement::Kind::BulkDescriptions);
    EXPECT_EQ(bulk.statements[3].kind, Statement::Kind::BulkNoSelect);
    for (const Statement& statement : bulk.statements)
        EXPECT_EQ(statement.tables, (QList<ListedTable>{{0, tables[0].schema, tables[0].name},
                                                        {1, tables[1].schema, tables[1].name},
                                                        {2, tables[2].schema, tables[2].name}}));
}

TEST(SqlText, UnknownStatementsAreQuoted) {
    const struct {
        QString sql;
        QString unknown;
    } cases[] = {
        {QStringLiteral("select * from [T] where 1=2 and 3=3"),
         QStringLiteral("select * from [T] where 1=2 and 3=3")},
        {QStringLiteral("USE [Shop]; drop table [T] ; select 1"), QStringLiteral("drop table [T]")},
        {QStringLiteral("sp_pkeys @table_name=N'T', @bogus=1"),
         QStringLiteral("sp_pkeys @table_name=N'T', @bogus=1")},
        {QStringLiteral("sp_pkeys @table_owner=N'dbo'"), QStringLiteral("sp_pkeys @table_owner=N'dbo'")},
        {QStringLiteral("sp_pkeys N'T' N'dbo'"), QStringLiteral("sp_pkeys N'T' N'dbo'")},
        {QStringLiteral("sp_pkeys N'T',"), QStringLiteral("sp_pkeys N'T',")},
        {QStringLiteral("SET"), QStringLiteral("SET")},
        {QStringLiteral("select * from [T where 1=2"), QStringLiteral("select * from [T where 1=2")},
        {QStringLiteral("SELECT value FROM sys.fn_listextendedproperty('MS_Description', 'User')"),
         QStringLiteral("SELECT value FROM sys.fn_listextendedproperty('MS_Description', 'User')")},
    };
    for (const auto& c : cases) {
        const ParsedBatch batch = ParseBatch(c.sql);
        EXPECT_EQ(batch.unknown, c.unknown) << c.sql.toStdString();
    }
}

// SQL Server refuses a batch that uses a reserved keyword, unbracketed, as a name (error 156), however
// lenient the rest of the fixture is.
TEST(SqlText, ReservedKeywordsAsNamesFailTheBatch) {
    const struct {
        const char* sql;
        const char* keyword;
    } cases[] = {
        {"SELECT c.precision AS Precision FROM sys.columns AS c", "precision"},
        {"SELECT c.[precision] AS Precision FROM sys.columns AS c", "Precision"},
        {"SELECT 1 FROM (VALUES (0, N'a')) AS l(Ordinal, Key)", "Key"},
        {"SELECT * FROM dbo.User WHERE 1=2", "User"},
        {"SELECT * FROM Order WHERE 1=2", "Order"},
        {"SELECT * FROM [x].[y]; EXEC Table", "Table"},
        {"USE master; SELECT Schema.name FROM sys.schemas AS Schema", "Schema"},
    };
    for (const auto& c : cases) {
        const ParsedBatch batch = ParseBatch(QString::fromUtf8(c.sql));
        ASSERT_TRUE(batch.reservedKeyword) << c.sql;
        EXPECT_EQ(batch.reservedKeyword->text, QLatin1String(c.keyword)) << c.sql;
        EXPECT_TRUE(batch.statements.isEmpty()) << "nothing of the batch runs: " << c.sql;
    }
    for (const char* fine :
         {"SELECT c.[precision] AS [Precision] FROM sys.columns AS c WHERE c.name IS NOT NULL",
          "SELECT * FROM [dbo].[User] WHERE 1=2", "SELECT \"Order\".x AS \"Key\" FROM t"})
        EXPECT_FALSE(ParseBatch(QString::fromUtf8(fine)).reservedKeyword) << fine;
}

// Every statement the catalog sends, with names that need quoting, passes the keyword check and
// is known to the fixture.
TEST(SqlText, EveryCatalogStatementIsAccepted) {
    const CatalogTable table{QStringLiteral("Order"), QStringLiteral("Key")};
    const QString column = QStringLiteral("Precision");
    for (const QString& sql :
         {CatalogStatements::Databases(), CatalogStatements::Tables(QStringLiteral("Select")),
          CatalogStatements::ColumnProbe(table), CatalogStatements::FieldRemark(table, column),
          CatalogStatements::PrimaryKey(table), CatalogStatements::ColumnTypeName(table, column),
          CatalogStatements::ColumnFacts(table), CatalogStatements::BulkColumns({table, table})}) {
        const ParsedBatch batch = ParseBatch(sql);
        EXPECT_FALSE(batch.reservedKeyword) << sql.toStdString();
        EXPECT_FALSE(batch.unknown) << sql.toStdString();
        EXPECT_FALSE(batch.statements.isEmpty()) << sql.toStdString();
    }
}
