#include "tds/ReservedWords.h"

#include <QSet>

namespace vorlan::tds {

bool IsReservedKeyword(const QString& word) {
    // SQL Server's reserved keywords, as its documentation lists them ("Reserved Keywords
    // (Transact-SQL)"); WITHIN GROUP is two words and counted by its first.
    static const QSet<QString> words = [] {
        const char* const list[] = {"ADD",
                                    "ALL",
                                    "ALTER",
                                    "AND",
                                    "ANY",
                                    "AS",
                                    "ASC",
                                    "AUTHORIZATION",
                                    "BACKUP",
                                    "BEGIN",
                                    "BETWEEN",
                                    "BREAK",
                                    "BROWSE",
                                    "BULK",
                                    "BY",
                                    "CASCADE",
                                    "CASE",
                                    "CHECK",
                                    "CHECKPOINT",
                                    "CLOSE",
                                    "CLUSTERED",
                                    "COALESCE",
                                    "COLLATE",
                                    "COLUMN",
                                    "COMMIT",
                                    "COMPUTE",
                                    "CONSTRAINT",
                                    "CONTAINS",
                                    "CONTAINSTABLE",
                                    "CONTINUE",
                                    "CONVERT",
                                    "CREATE",
                                    "CROSS",
                                    "CURRENT",
                                    "CURRENT_DATE",
                                    "CURRENT_TIME",
                                    "CURRENT_TIMESTAMP",
                                    "CURRENT_USER",
                                    "CURSOR",
                                    "DATABASE",
                                    "DBCC",
                                    "DEALLOCATE",
                                    "DECLARE",
                                    "DEFAULT",
                                    "DELETE",
                                    "DENY",
                                    "DESC",
                                    "DISK",
                                    "DISTINCT",
                                    "DISTRIBUTED",
                                    "DOUBLE",
                                    "DROP",
                                    "DUMP",
                                    "ELSE",
                                    "END",
                                    "ERRLVL",
                                    "ESCAPE",
                                    "EXCEPT",
                                    "EXEC",
                                    "EXECUTE",
                                    "EXISTS",
                                    "EXIT",
                                    "EXTERNAL",
                                    "FETCH",
                                    "FILE",
                                    "FILLFACTOR",
                                    "FOR",
                                    "FOREIGN",
                                    "FREETEXT",
                                    "FREETEXTTABLE",
                                    "FROM",
                                    "FULL",
                                    "FUNCTION",
                                    "GOTO",
                                    "GRANT",
                                    "GROUP",
                                    "HAVING",
                                    "HOLDLOCK",
                                    "IDENTITY",
                                    "IDENTITY_INSERT",
                                    "IDENTITYCOL",
                                    "IF",
                                    "IN",
                                    "INDEX",
                                    "INNER",
                                    "INSERT",
                                    "INTERSECT",
                                    "INTO",
                                    "IS",
                                    "JOIN",
                                    "KEY",
                                    "KILL",
                                    "LEFT",
                                    "LIKE",
                                    "LINENO",
                                    "LOAD",
                                    "MERGE",
                                    "NATIONAL",
                                    "NOCHECK",
                                    "NONCLUSTERED",
                                    "NOT",
                                    "NULL",
                                    "NULLIF",
                                    "OF",
                                    "OFF",
                                    "OFFSETS",
                                    "ON",
                                    "OPEN",
                                    "OPENDATASOURCE",
                                    "OPENQUERY",
                                    "OPENROWSET",
                                    "OPENXML",
                                    "OPTION",
                                    "OR",
                                    "ORDER",
                                    "OUTER",
                                    "OVER",
                                    "PERCENT",
                                    "PIVOT",
                                    "PLAN",
                                    "PRECISION",
                                    "PRIMARY",
                                    "PRINT",
                                    "PROC",
                                    "PROCEDURE",
                                    "PUBLIC",
                                    "RAISERROR",
                                    "READ",
                                    "READTEXT",
                                    "RECONFIGURE",
                                    "REFERENCES",
                                    "REPLICATION",
                                    "RESTORE",
                                    "RESTRICT",
                                    "RETURN",
                                    "REVERT",
                                    "REVOKE",
                                    "RIGHT",
                                    "ROLLBACK",
                                    "ROWCOUNT",
                                    "ROWGUIDCOL",
                                    "RULE",
                                    "SAVE",
                                    "SCHEMA",
                                    "SECURITYAUDIT",
                                    "SELECT",
                                    "SEMANTICKEYPHRASETABLE",
                                    "SEMANTICSIMILARITYDETAILSTABLE",
                                    "SEMANTICSIMILARITYTABLE",
                                    "SESSION_USER",
                                    "SET",
                                    "SETUSER",
                                    "SHUTDOWN",
                                    "SOME",
                                    "STATISTICS",
                                    "SYSTEM_USER",
                                    "TABLE",
                                    "TABLESAMPLE",
                                    "TEXTSIZE",
                                    "THEN",
                                    "TO",
                                    "TOP",
                                    "TRAN",
                                    "TRANSACTION",
                                    "TRIGGER",
                                    "TRUNCATE",
                                    "TRY_CONVERT",
                                    "TSEQUAL",
                                    "UNION",
                                    "UNIQUE",
                                    "UNPIVOT",
                                    "UPDATE",
                                    "UPDATETEXT",
                                    "USE",
                                    "USER",
                                    "VALUES",
                                    "VARYING",
                                    "VIEW",
                                    "WAITFOR",
                                    "WHEN",
                                    "WHERE",
                                    "WHILE",
                                    "WITH",
                                    "WITHIN",
                                    "WRITETEXT"};
        QSet<QString> set;
        for (const char* item : list)
            set.insert(QLatin1String(item));
        return set;
    }();
    return words.contains(word.toUpper());
}

namespace {
bool IsReserved(const SqlToken& token) {
    return token.kind == SqlToken::Kind::Word && IsReservedKeyword(token.text);
}

bool IsPlainName(const SqlToken& token) {
    return (token.kind == SqlToken::Kind::Word && !IsReservedKeyword(token.text)) ||
           token.kind == SqlToken::Kind::QuotedName;
}

// Where a name must stand: after AS, next to a dot, after FROM, JOIN or EXEC.
bool NamePlace(const QList<SqlToken>& tokens, qsizetype i) {
    const SqlToken* before = i > 0 ? &tokens[i - 1] : nullptr;
    const SqlToken* after = i + 1 < tokens.size() ? &tokens[i + 1] : nullptr;
    if (before && (before->IsSymbol('.') || before->IsWord("AS") || before->IsWord("FROM") ||
                   before->IsWord("JOIN") || before->IsWord("EXEC") || before->IsWord("EXECUTE")))
        return true;
    return after && after->IsSymbol('.');
}
} // namespace

std::optional<SqlToken> ReservedKeywordAsName(const QList<SqlToken>& tokens) {
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        // AS alias (a, b, c): the column names of a derived table.
        if (i >= 2 && tokens[i].IsSymbol('(') && IsPlainName(tokens[i - 1]) && tokens[i - 2].IsWord("AS")) {
            for (qsizetype j = i + 1; j < tokens.size() && !tokens[j].IsSymbol(')'); ++j)
                if (IsReserved(tokens[j]))
                    return tokens[j];
        }
        if (IsReserved(tokens[i]) && NamePlace(tokens, i))
            return tokens[i];
    }
    return std::nullopt;
}

} // namespace vorlan::tds
