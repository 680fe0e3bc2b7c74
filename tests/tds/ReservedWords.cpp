#include "tds/ReservedWords.h"

#include "naming/SqlName.h"

namespace vorlan::tds {

bool IsReservedKeyword(const QString& word) {
    // The documented list, kept once ("Reserved Keywords (Transact-SQL)").
    return SqlName::IsReservedKeyword(word);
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
