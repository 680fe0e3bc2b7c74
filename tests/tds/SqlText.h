#pragma once

#include <QList>
#include <QString>
#include <optional>
#include <utility>

namespace vorlan::tds {

// One token of T-SQL text.
struct SqlToken {
    enum class Kind {
        // A keyword or a plain name: SELECT, l, @table_name, @@spid.
        Word,
        // [name] or "name", unquoted: text holds the name.
        QuotedName,
        // 'text' or N'text', unquoted: text holds the value.
        String,
        Number,
        // Any other character: ( ) , . ; = * and the like.
        Symbol,
        // Patterns only: {name}, {text} or {values}.
        Placeholder,
    };
    Kind kind;
    QString text;
    bool national = false;
    // Where the token is in the text, for quoting a statement back.
    qsizetype begin = 0;
    qsizetype end = 0;

    bool IsWord(const char* word) const;
    bool IsSymbol(char symbol) const;
};

// The tokens of the text, comments left out; none when a quote or comment is not closed. Braces
// make placeholders only where patterns allow them.
std::optional<QList<SqlToken>> TokenizeSql(const QString& text, bool placeholders = false);

// A table of a VALUES list: its ordinal, its schema and its name.
struct ListedTable {
    qint64 ordinal = 0;
    QString schema;
    QString name;

    bool operator==(const ListedTable&) const = default;
};

// What the placeholders of a pattern matched, in order of appearance.
struct SqlCaptures {
    QStringList names;
    // NULL as none.
    QList<std::optional<QString>> texts;
    QList<QList<ListedTable>> tables;
};

// How names compare: without letter case, as under a case-insensitive collation, or exactly.
enum class NameCase { Insensitive, Exact };

// A statement's shape, written as T-SQL with placeholders: {name} for a name ([x] or x), {text}
// for a string literal or NULL, {values} for "(VALUES (0, N'dbo', N'a'), (1, N'dbo', N'b'))".
// A word of the pattern without lower-case letters is a keyword or built-in (SELECT, OBJECT_ID,
// NVARCHAR): it compares without regard to case and only with an unquoted word. Any other word,
// and a [quoted] name, is a name of the catalog (sys, columns, object_id, an alias): it matches
// the name plain or quoted, compared as nameCase says; so do string literals. Spacing and comments
// do not count.
class SqlPattern {
  public:
    explicit SqlPattern(const QString& pattern);

    // Matches the tokens from position at; gives the position after the match. On a mismatch,
    // failedAt (when given) is the position of the first token that did not match.
    std::optional<qsizetype> Match(const QList<SqlToken>& tokens, qsizetype at, SqlCaptures& captures,
                                   NameCase nameCase = NameCase::Insensitive,
                                   qsizetype* failedAt = nullptr) const;

  private:
    QList<SqlToken> FTokens;
};

} // namespace vorlan::tds
