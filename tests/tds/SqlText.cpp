#include "tds/SqlText.h"

#include <cctype>
#include <stdexcept>

namespace vorlan::tds {

namespace {
bool IsWordStart(QChar c) {
    return c.isLetter() || c == u'_' || c == u'@' || c == u'#';
}

bool IsWordPart(QChar c) {
    return IsWordStart(c) || c.isDigit() || c == u'$';
}

// Reads a quoted run from the opening quote at; a doubled closing quote stands for itself.
std::optional<qsizetype> ReadQuoted(const QString& text, qsizetype at, QChar close, QString& value) {
    for (qsizetype i = at + 1; i < text.size(); ++i) {
        if (text[i] != close) {
            value += text[i];
            continue;
        }
        if (i + 1 < text.size() && text[i + 1] == close) {
            value += close;
            ++i;
            continue;
        }
        return i + 1;
    }
    return std::nullopt;
}

// Skips a block comment from its "/*"; they nest.
std::optional<qsizetype> SkipBlockComment(const QString& text, qsizetype at) {
    int depth = 0;
    for (qsizetype i = at; i + 1 < text.size(); ++i) {
        if (text[i] == u'/' && text[i + 1] == u'*') {
            ++depth;
            ++i;
        } else if (text[i] == u'*' && text[i + 1] == u'/') {
            ++i;
            if (--depth == 0)
                return i + 1;
        }
    }
    return std::nullopt;
}

bool SameText(const QString& a, const QString& b, NameCase nameCase) {
    return a.compare(b, nameCase == NameCase::Exact ? Qt::CaseSensitive : Qt::CaseInsensitive) == 0;
}

// A keyword or built-in of a pattern: a word without lower-case letters.
bool IsKeyword(const SqlToken& token) {
    return token.kind == SqlToken::Kind::Word && token.text == token.text.toUpper();
}

bool IsName(const SqlToken& token) {
    return token.kind == SqlToken::Kind::Word || token.kind == SqlToken::Kind::QuotedName;
}

// "(VALUES (0, N'dbo', N'a'), (1, N'dbo', N'b'))" from at.
std::optional<qsizetype> MatchValues(const QList<SqlToken>& tokens, qsizetype at,
                                     QList<ListedTable>& tables) {
    const auto symbol = [&](qsizetype i, char c) { return i < tokens.size() && tokens[i].IsSymbol(c); };
    if (!symbol(at, '(') || at + 1 >= tokens.size() || !tokens[at + 1].IsWord("VALUES"))
        return std::nullopt;
    qsizetype i = at + 2;
    while (true) {
        if (!symbol(i, '(') || i + 6 >= tokens.size() || tokens[i + 1].kind != SqlToken::Kind::Number ||
            !symbol(i + 2, ',') || tokens[i + 3].kind != SqlToken::Kind::String || !symbol(i + 4, ',') ||
            tokens[i + 5].kind != SqlToken::Kind::String || !symbol(i + 6, ')'))
            return std::nullopt;
        bool whole = false;
        const qint64 ordinal = tokens[i + 1].text.toLongLong(&whole);
        if (!whole)
            return std::nullopt;
        tables << ListedTable{ordinal, tokens[i + 3].text, tokens[i + 5].text};
        i += 7;
        if (symbol(i, ')'))
            return i + 1;
        if (!symbol(i, ','))
            return std::nullopt;
        ++i;
    }
}
} // namespace

bool SqlToken::IsWord(const char* word) const {
    return kind == Kind::Word && text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

bool SqlToken::IsSymbol(char symbol) const {
    return kind == Kind::Symbol && text.size() == 1 && text[0] == QLatin1Char(symbol);
}

std::optional<QList<SqlToken>> TokenizeSql(const QString& text, bool placeholders) {
    QList<SqlToken> tokens;
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text[i];
        const QChar next = i + 1 < text.size() ? text[i + 1] : QChar();
        if (c.isSpace()) {
            ++i;
            continue;
        }
        if (c == u'-' && next == u'-') {
            while (i < text.size() && text[i] != u'\n')
                ++i;
            continue;
        }
        if (c == u'/' && next == u'*') {
            const std::optional<qsizetype> end = SkipBlockComment(text, i);
            if (!end)
                return std::nullopt;
            i = *end;
            continue;
        }
        SqlToken token{SqlToken::Kind::Symbol, QString(), false, i, i};
        std::optional<qsizetype> end;
        if ((c == u'N' || c == u'n') && next == u'\'') {
            token.kind = SqlToken::Kind::String;
            token.national = true;
            end = ReadQuoted(text, i + 1, u'\'', token.text);
        } else if (c == u'\'') {
            token.kind = SqlToken::Kind::String;
            end = ReadQuoted(text, i, u'\'', token.text);
        } else if (c == u'[') {
            token.kind = SqlToken::Kind::QuotedName;
            end = ReadQuoted(text, i, u']', token.text);
        } else if (c == u'"') {
            token.kind = SqlToken::Kind::QuotedName;
            end = ReadQuoted(text, i, u'"', token.text);
        } else if (placeholders && c == u'{') {
            token.kind = SqlToken::Kind::Placeholder;
            const qsizetype close = text.indexOf(u'}', i);
            if (close > i) {
                token.text = text.mid(i + 1, close - i - 1);
                end = close + 1;
            }
        } else if (IsWordStart(c)) {
            token.kind = SqlToken::Kind::Word;
            qsizetype j = i;
            while (j < text.size() && IsWordPart(text[j]))
                ++j;
            token.text = text.mid(i, j - i);
            end = j;
        } else if (c == u'0' && (next == u'x' || next == u'X')) {
            // A binary constant: 0x and hexadecimal digits, none for an empty one.
            token.kind = SqlToken::Kind::Number;
            qsizetype j = i + 2;
            while (j < text.size() && isxdigit(text[j].unicode()) && text[j].unicode() < 128)
                ++j;
            token.text = text.mid(i, j - i);
            end = j;
        } else if (c.isDigit()) {
            token.kind = SqlToken::Kind::Number;
            qsizetype j = i;
            while (j < text.size() && (text[j].isDigit() || text[j] == u'.'))
                ++j;
            // An exponent makes a float constant: 1.5E10, 2e-3.
            if (j < text.size() && (text[j] == u'e' || text[j] == u'E')) {
                qsizetype k = j + 1;
                if (k < text.size() && (text[k] == u'+' || text[k] == u'-'))
                    ++k;
                if (k < text.size() && text[k].isDigit()) {
                    while (k < text.size() && text[k].isDigit())
                        ++k;
                    j = k;
                }
            }
            token.text = text.mid(i, j - i);
            end = j;
        } else {
            token.text = c;
            end = i + 1;
        }
        if (!end)
            return std::nullopt;
        token.end = *end;
        tokens << token;
        i = *end;
    }
    return tokens;
}

SqlPattern::SqlPattern(const QString& pattern) {
    std::optional<QList<SqlToken>> tokens = TokenizeSql(pattern, true);
    if (!tokens)
        throw std::logic_error("bad statement pattern: " + pattern.toStdString());
    FTokens = std::move(*tokens);
}

std::optional<qsizetype> SqlPattern::Match(const QList<SqlToken>& tokens, qsizetype at, SqlCaptures& captures,
                                           NameCase nameCase, qsizetype* failedAt) const {
    qsizetype i = at;
    const auto fail = [&](qsizetype position) -> std::optional<qsizetype> {
        if (failedAt)
            *failedAt = position;
        return std::nullopt;
    };
    for (const SqlToken& expected : FTokens) {
        if (expected.kind == SqlToken::Kind::Placeholder && expected.text == QLatin1String("values")) {
            QList<ListedTable> tables;
            const std::optional<qsizetype> end = MatchValues(tokens, i, tables);
            if (!end)
                return fail(i);
            captures.tables << tables;
            i = *end;
            continue;
        }
        if (i >= tokens.size())
            return fail(i);
        const SqlToken& actual = tokens[i];
        bool matches = false;
        switch (expected.kind) {
        case SqlToken::Kind::Placeholder:
            if (expected.text == QLatin1String("name") && IsName(actual)) {
                captures.names << actual.text;
                matches = true;
            } else if (expected.text == QLatin1String("text") && actual.kind == SqlToken::Kind::String) {
                captures.texts << actual.text;
                matches = true;
            } else if (expected.text == QLatin1String("text") && actual.IsWord("NULL")) {
                captures.texts << std::nullopt;
                matches = true;
            }
            break;
        case SqlToken::Kind::Word:
        case SqlToken::Kind::QuotedName:
            if (IsKeyword(expected))
                matches = actual.kind == SqlToken::Kind::Word &&
                          SameText(actual.text, expected.text, NameCase::Insensitive);
            else
                matches = IsName(actual) && SameText(actual.text, expected.text, nameCase);
            break;
        case SqlToken::Kind::String:
            matches = actual.kind == expected.kind && SameText(actual.text, expected.text, nameCase);
            break;
        default:
            matches = actual.kind == expected.kind && actual.text == expected.text;
            break;
        }
        if (!matches)
            return fail(i);
        ++i;
    }
    return i;
}

} // namespace vorlan::tds
