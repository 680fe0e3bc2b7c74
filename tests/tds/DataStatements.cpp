#include "tds/DataStatements.h"

#include "tds/ReservedWords.h"

namespace vorlan::tds {

namespace {
// A recursive-descent reader over the tokens; every step either takes tokens and says true, or
// takes none and says false.
class Reader {
  public:
    Reader(const QList<SqlToken>& tokens, qsizetype at, Statement& statement)
        : FTokens(tokens), FAt(at), FStatement(statement) {}

    DataMatch Read() {
        const bool read = Any();
        if (FReserved)
            return {std::nullopt, FReserved};
        if (!read)
            return {};
        return {FAt, std::nullopt};
    }

  private:
    bool Any() {
        if (Word("INSERT"))
            return Insert();
        if (Word("SELECT"))
            return Select();
        if (Word("UPDATE"))
            return Update();
        if (Word("DELETE"))
            return Delete();
        return false;
    }

    bool Insert() {
        FStatement.kind = Kind::Insert;
        Word("INTO");
        if (!Table() || !Symbol('(') || !NameList(FStatement.columns) || !Symbol(')') || !Word("VALUES") ||
            !Symbol('('))
            return false;
        do {
            if (!Literal())
                return false;
            ++FStatement.values;
        } while (Symbol(','));
        return Symbol(')');
    }

    bool Select() {
        FStatement.kind = Kind::Select;
        if (Word("TOP")) {
            const bool parenthesized = Symbol('(');
            if (!Number() || (parenthesized && !Symbol(')')))
                return false;
        }
        if (!NameList(FStatement.columns) || !Word("FROM") || !Table() || !Where())
            return false;
        if (!Word("ORDER"))
            return true;
        if (!Word("BY"))
            return false;
        do {
            if (!Column(FStatement.readColumns))
                return false;
            if (!Word("ASC"))
                Word("DESC");
        } while (Symbol(','));
        return true;
    }

    bool Update() {
        FStatement.kind = Kind::Update;
        if (!Table() || !Word("SET"))
            return false;
        do {
            if (!Column(FStatement.columns) || !Symbol('=') || !Literal())
                return false;
        } while (Symbol(','));
        return Where();
    }

    bool Delete() {
        FStatement.kind = Kind::Delete;
        Word("FROM");
        return Table() && Where();
    }

    // An optional WHERE clause.
    bool Where() { return !Word("WHERE") || Condition(); }

    bool Condition() {
        do {
            if (!Term())
                return false;
        } while (Word("AND") || Word("OR"));
        return true;
    }

    bool Term() {
        Word("NOT");
        if (Symbol('('))
            return Condition() && Symbol(')');
        if (!Operand())
            return false;
        if (Word("IS")) {
            Word("NOT");
            return Word("NULL");
        }
        if (Word("NOT"))
            return Word("LIKE") && Operand();
        if (Word("LIKE"))
            return Operand();
        return Comparison() && Operand();
    }

    // = <> != < > <= >= !< !>, the two characters of an operator written together.
    bool Comparison() {
        if (Symbol('='))
            return true;
        if (Symbol('<')) {
            if (Adjacent() && !Symbol('='))
                Symbol('>');
            return true;
        }
        if (Symbol('>')) {
            if (Adjacent())
                Symbol('=');
            return true;
        }
        return Symbol('!') && Adjacent() && (Symbol('=') || Symbol('<') || Symbol('>'));
    }

    bool Operand() { return Literal() || Column(FStatement.readColumns); }

    // 'text', N'text', NULL or a number with its sign.
    bool Literal() {
        if (FAt < FTokens.size() && FTokens[FAt].kind == SqlToken::Kind::String) {
            ++FAt;
            return true;
        }
        if (Word("NULL"))
            return true;
        const qsizetype start = FAt;
        if (!Symbol('-'))
            Symbol('+');
        if (Number())
            return true;
        FAt = start;
        return false;
    }

    bool Number() {
        if (FAt >= FTokens.size() || FTokens[FAt].kind != SqlToken::Kind::Number)
            return false;
        ++FAt;
        return true;
    }

    bool NameList(QStringList& names) {
        do {
            if (!Column(names))
                return false;
        } while (Symbol(','));
        return true;
    }

    // A one- or two-part table name; schema dbo when it has one part.
    bool Table() {
        QString first;
        if (!Name(first))
            return false;
        if (!Symbol('.')) {
            FStatement.schema = QStringLiteral("dbo");
            FStatement.name = FStatement.object = first;
            return true;
        }
        if (!Name(FStatement.name))
            return false;
        FStatement.schema = first;
        FStatement.object = first + u'.' + FStatement.name;
        return true;
    }

    bool Column(QStringList& names) {
        QString name;
        if (!Name(name))
            return false;
        names << name;
        return true;
    }

    // A plain or bracketed name; a reserved keyword in its place ends the reading as a syntax error.
    bool Name(QString& name) {
        if (FAt >= FTokens.size())
            return false;
        const SqlToken& token = FTokens[FAt];
        if (token.kind == SqlToken::Kind::Word && IsReservedKeyword(token.text)) {
            FReserved = token;
            return false;
        }
        if (token.kind != SqlToken::Kind::Word && token.kind != SqlToken::Kind::QuotedName)
            return false;
        name = token.text;
        ++FAt;
        return true;
    }

    bool Word(const char* word) {
        if (FAt >= FTokens.size() || !FTokens[FAt].IsWord(word))
            return false;
        ++FAt;
        return true;
    }

    bool Peek(char symbol) const { return FAt < FTokens.size() && FTokens[FAt].IsSymbol(symbol); }

    bool Symbol(char symbol) {
        if (!Peek(symbol))
            return false;
        ++FAt;
        return true;
    }

    // Whether the next token follows the last one taken without a gap.
    bool Adjacent() const {
        return FAt < FTokens.size() && FAt > 0 && FTokens[FAt].begin == FTokens[FAt - 1].end;
    }

    using Kind = Statement::Kind;
    const QList<SqlToken>& FTokens;
    qsizetype FAt;
    Statement& FStatement;
    std::optional<SqlToken> FReserved;
};
} // namespace

DataMatch MatchDataStatement(const QList<SqlToken>& tokens, qsizetype at, Statement& statement) {
    return Reader(tokens, at, statement).Read();
}

} // namespace vorlan::tds
