/*
 * Parses one INSERT, SELECT, UPDATE or DELETE from a token list into a Statement, starting at a
 * given position, using a Reader that walks the tokens with a single index. Each rule tries
 * keywords, symbols, literals and names in turn, filling the statement's columns, literals, read
 * columns, WHERE tree and ORDER BY terms as it goes. Read reports one of three things: the
 * position after the statement on success, the reserved keyword met where a name was due, or no
 * match. MatchDataStatement builds a fresh Reader for each call.
 */
#include "tds/DataStatements.h"

#include "tds/ReservedWords.h"

namespace vorlan::tds {

namespace {
// A recursive-descent reader over the tokens; every step either takes tokens and says true, or
// takes none and says false.
class Reader {
  public:
    // The reader holds references to the tokens and the statement, so both must outlive it; here
    // it lives only for one MatchDataStatement call.
    Reader(const QList<SqlToken>& tokens, qsizetype at, Statement& statement)
        : FTokens(tokens), FAt(at), FStatement(statement) {}

    DataMatch Read() {
        // A reserved keyword met in place of a name is reported whatever the parse returned.
        // Otherwise, a match gives the position after the statement's last token, and no match
        // gives an empty DataMatch.
        const bool read = Any();
        if (FReserved)
            return {std::nullopt, FReserved};
        if (!read)
            return {};
        return {FAt, std::nullopt};
    }

  private:
    // Only these four leading words start a statement; any other token gives no match.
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
        // The kind is set before the rest is read, so even a partly read statement carries it.
        FStatement.kind = Kind::Insert;
        // INTO may be left out.
        Word("INTO");
        if (!Table())
            return false;
        // DEFAULT VALUES: every column gets what the server gives a column left out.
        if (Word("DEFAULT"))
            return Word("VALUES");
        // Values are counted apart from the columns, so AnswerData can compare the two counts and
        // name which side has more.
        if (!Symbol('(') || !NameList(FStatement.columns) || !Symbol(')') || !Word("VALUES") || !Symbol('('))
            return false;
        do {
            if (!Literal(FStatement.literals))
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
            // After TOP (5) the position is past ')', so the number is two tokens back; after TOP
            // 5 it is one back.
            FStatement.top = FTokens[FAt - (parenthesized ? 2 : 1)].text.toLongLong();
        }
        if (!NameList(FStatement.columns) || !Word("FROM") || !Table() || !Where())
            return false;
        if (!Word("ORDER"))
            return true;
        if (!Word("BY"))
            return false;
        do {
            // ORDER BY columns go into readColumns, so AnswerData checks that they exist and that
            // the SELECT permission is held.
            if (!Column(FStatement.readColumns))
                return false;
            SqlOrderTerm term{FStatement.readColumns.last()};
            // No word or ASC keeps the default ascending order; only DESC sets descending.
            if (!Word("ASC"))
                term.descending = Word("DESC");
            FStatement.order << term;
        } while (Symbol(','));
        return true;
    }

    bool Update() {
        FStatement.kind = Kind::Update;
        if (!Table() || !Word("SET"))
            return false;
        do {
            // Each SET pair adds its column and its literal at the same position, which Given
            // pairs by index.
            if (!Column(FStatement.columns) || !Symbol('=') || !Literal(FStatement.literals))
                return false;
        } while (Symbol(','));
        return Where();
    }

    bool Delete() {
        FStatement.kind = Kind::Delete;
        // FROM may be left out.
        Word("FROM");
        return Table() && Where();
    }

    // An optional WHERE clause.
    bool Where() {
        if (!Word("WHERE"))
            return true;
        // The condition is attached to the statement only once it has parsed fully.
        auto condition = std::make_shared<SqlCondition>();
        if (!Or(*condition))
            return false;
        FStatement.where = condition;
        return true;
    }

    // Conditions joined by OR, which binds after AND, which binds after NOT.
    bool Or(SqlCondition& condition) {
        if (!And(condition))
            return false;
        while (Word("OR")) {
            SqlCondition right;
            if (!And(right))
                return false;
            // Left-associative: a OR b OR c becomes Or(Or(a, b), c), and And builds its chains the
            // same way.
            condition = Joined(SqlCondition::Kind::Or, std::move(condition), std::move(right));
        }
        return true;
    }

    bool And(SqlCondition& condition) {
        if (!Not(condition))
            return false;
        while (Word("AND")) {
            SqlCondition right;
            if (!Not(right))
                return false;
            condition = Joined(SqlCondition::Kind::And, std::move(condition), std::move(right));
        }
        return true;
    }

    // Taking the operands by value lets Or and And pass in their own condition and assign the
    // joined result back to it.
    static SqlCondition Joined(SqlCondition::Kind kind, SqlCondition left, SqlCondition right) {
        SqlCondition joined;
        joined.kind = kind;
        joined.operands.push_back(std::move(left));
        joined.operands.push_back(std::move(right));
        return joined;
    }

    bool Not(SqlCondition& condition) {
        if (!Word("NOT"))
            return Primary(condition);
        condition.kind = SqlCondition::Kind::Not;
        condition.operands.resize(1);
        // NOT applies to whatever follows, including another NOT, so NOT NOT a nests two Not
        // nodes.
        return Not(condition.operands[0]);
    }

    bool Primary(SqlCondition& condition) {
        // A parenthesized group starts again at Or, so OR and AND inside it bind within the group.
        if (Symbol('('))
            return Or(condition) && Symbol(')');
        // Every condition outside a group starts with an operand, either a literal or a column.
        if (!Operand(condition.left))
            return false;
        if (Word("IS")) {
            condition.kind = SqlCondition::Kind::IsNull;
            condition.negated = Word("NOT");
            return Word("NULL");
        }
        // NOT after an operand can only begin NOT LIKE.
        if (Word("NOT")) {
            condition.kind = SqlCondition::Kind::Like;
            condition.negated = true;
            return Word("LIKE") && Operand(condition.right);
        }
        if (Word("LIKE")) {
            condition.kind = SqlCondition::Kind::Like;
            return Operand(condition.right);
        }
        condition.kind = SqlCondition::Kind::Comparison;
        // The operator's tokens are joined into op, so '<' and '>' written together give "<>".
        const qsizetype start = FAt;
        if (!Comparison())
            return false;
        for (qsizetype i = start; i < FAt; ++i)
            condition.op += FTokens[i].text;
        return Operand(condition.right);
    }

    // = <> != < > <= >= !< !>, the two characters of an operator written together.
    bool Comparison() {
        if (Symbol('='))
            return true;
        if (Symbol('<')) {
            // The second character is taken only if it touches the first. So "< >" with a space
            // stops at "<", and the following ">" then fails as an operand.
            if (Adjacent() && !Symbol('='))
                Symbol('>');
            return true;
        }
        if (Symbol('>')) {
            if (Adjacent())
                Symbol('=');
            return true;
        }
        // '!' counts only when '=', '<' or '>' follows it with no gap.
        return Symbol('!') && Adjacent() && (Symbol('=') || Symbol('<') || Symbol('>'));
    }

    bool Operand(SqlOperand& operand) {
        QList<SqlLiteral> literal;
        // A literal is tried first; otherwise the name is read as a column and also recorded in
        // readColumns for the existence and permission checks.
        if (Literal(literal)) {
            operand.literal = literal.first();
            return true;
        }
        if (!Column(FStatement.readColumns))
            return false;
        operand.column = FStatement.readColumns.last();
        return true;
    }

    // 'text', N'text', NULL, 0x... or a number with its sign.
    bool Literal(QList<SqlLiteral>& literals) {
        if (FAt < FTokens.size() && FTokens[FAt].kind == SqlToken::Kind::String) {
            literals << SqlLiteral{SqlLiteral::Kind::String, FTokens[FAt].text, FTokens[FAt].national};
            ++FAt;
            return true;
        }
        if (Word("NULL")) {
            literals << SqlLiteral();
            return true;
        }
        const qsizetype start = FAt;
        QString sign;
        // Only a minus is kept: "+5" gives "5" and "-5" gives "-5".
        if (Symbol('-'))
            sign = QStringLiteral("-");
        else
            Symbol('+');
        if (Number()) {
            const QString& digits = FTokens[FAt - 1].text;
            // A 0x number must stand alone: a sign before it restores the position and fails. The
            // binary literal keeps the digits without 0x, so "0x0A0B" gives "0A0B".
            if (digits.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
                if (start != FAt - 1) {
                    FAt = start;
                    return false;
                }
                literals << SqlLiteral{SqlLiteral::Kind::Binary, digits.mid(2), false};
            } else {
                literals << SqlLiteral{SqlLiteral::Kind::Number, sign + digits, false};
            }
            return true;
        }
        // A sign with no number after it is handed back untaken.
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
            // object keeps the name as written in the statement, for the message about an unknown
            // object.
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
        // Only plain words are checked, so a bracketed reserved word arrives as a QuotedName and
        // reads as a name.
        if (token.kind == SqlToken::Kind::Word && IsReservedKeyword(token.text)) {
            // Recording the token makes Read report it, even though every enclosing rule then
            // returns false.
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
        // False at the first token or past the last; otherwise, whether the next token begins
        // exactly where the previous one ended.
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
