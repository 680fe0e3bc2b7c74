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

// A table of a VALUES list: its ordinal and its name.
using ListedTable = std::pair<qint64, QString>;

// What the placeholders of a pattern matched, in order of appearance.
struct SqlCaptures {
    QStringList names;
    // NULL as none.
    QList<std::optional<QString>> texts;
    QList<QList<ListedTable>> tables;
};

// A statement's shape, written as T-SQL with placeholders: {name} for a name ([x] or x), {text}
// for a string literal or NULL, {values} for "(VALUES (0, N'a'), (1, N'b'))". Words compare
// without regard to case; spacing and comments do not count.
class SqlPattern {
  public:
    explicit SqlPattern(const QString& pattern);

    // Matches the tokens from position at; gives the position after the match.
    std::optional<qsizetype> Match(const QList<SqlToken>& tokens, qsizetype at, SqlCaptures& captures) const;

  private:
    QList<SqlToken> FTokens;
};

} // namespace vorlan::tds
