/*
 * Splits a batch of SQL into the statements the fixture server answers. ParseBatch tokenizes the
 * text and rejects the batch when a reserved keyword is used as a name. It then walks the tokens,
 * skipping semicolons, and hands each position to MatchStatement, which tries in turn the fixed
 * shapes, the data statements, the catalog procedures and SET. A match counts only when it ends at
 * a semicolon, at the end of the tokens or at a word that starts a statement, so statements need
 * no semicolons between them. Each matcher fills the Statement it is given.
 */
#include "tds/Statements.h"

#include "tds/DataStatements.h"
#include "tds/ReservedWords.h"

namespace vorlan::tds {

namespace {
// Pairs a statement kind with its pattern; the order of Shapes decides which kind a text gets when
// more than one pattern could match.
struct Shape {
    Statement::Kind kind;
    SqlPattern pattern;
};

// The bulk batch's tables as the derived table l(Ordinal, SchemaName, TableName), and the object
// each names.
const QString Listed = QStringLiteral("FROM {values} AS l(Ordinal, SchemaName, TableName)");
// QUOTENAME brackets schema and table separately, so OBJECT_ID reads them as a two-part name
// whatever characters they hold.
const QString ListedObject =
    QStringLiteral("OBJECT_ID(QUOTENAME(l.SchemaName) + N'.' + QUOTENAME(l.TableName))");

// A column's facts over sys.columns AS c: IsNullable, IsComputed, HasDefault.
const QString Facts = QStringLiteral(
    "CONVERT(INT, c.is_nullable) AS IsNullable, "
    "CASE WHEN c.is_computed = 1 OR c.system_type_id = 189 "
    "OR ISNULL(COLUMNPROPERTY(c.object_id, c.name, 'GeneratedAlwaysType'), 0) <> 0 THEN 1 ELSE 0 END "
    "AS IsComputed, CASE WHEN c.default_object_id <> 0 THEN 1 ELSE 0 END AS HasDefault");

// Built once on first call and kept for the whole run, which keeps the pattern pointers stored in
// each Statement valid after ParseBatch returns.
const QList<Shape>& Shapes() {
    // BulkColumns names a CLR column (system_type_id 240) by its user type, since TYPE_NAME of 240
    // is NULL; it leaves out hidden columns and, in a table that has a column set, the sparse
    // columns.
    static const QList<Shape> shapes{
        {Statement::Kind::Databases,
         SqlPattern(QStringLiteral("SELECT name FROM master.sys.databases ORDER BY name"))},
        {Statement::Kind::Tables,
         SqlPattern(
             QStringLiteral("SELECT s.name AS SchemaName, t.name AS TableName FROM {name}.sys.tables AS t "
                            "JOIN {name}.sys.schemas AS s ON s.schema_id = t.schema_id "
                            "ORDER BY t.name, s.name"))},
        {Statement::Kind::ColumnProbe, SqlPattern(QStringLiteral("SELECT * FROM {name}.{name} WHERE 1 = 2"))},
        {Statement::Kind::ColumnProbe, SqlPattern(QStringLiteral("SELECT * FROM {name} WHERE 1 = 2"))},
        {Statement::Kind::ExtendedProperty,
         SqlPattern(QStringLiteral("SELECT value FROM sys.fn_listextendedproperty({text}, {text}, {text}, "
                                   "{text}, {text}, {text}, {text})"))},
        {Statement::Kind::ColumnTypeName,
         SqlPattern(
             QStringLiteral("SELECT TYPE_NAME(c.user_type_id) AS TypeName FROM sys.columns AS c "
                            "WHERE c.object_id = OBJECT_ID(QUOTENAME({text}) + N'.' + QUOTENAME({text})) "
                            "AND c.name = {text}"))},
        {Statement::Kind::ColumnFacts,
         SqlPattern(QStringLiteral("SELECT c.name AS ColumnName, ") + Facts +
                    QStringLiteral(" FROM sys.columns AS c WHERE c.object_id = OBJECT_ID(QUOTENAME({text}) + "
                                   "N'.' + QUOTENAME({text})) ORDER BY c.column_id"))},
        {Statement::Kind::Use, SqlPattern(QStringLiteral("USE {name}"))},
        {Statement::Kind::BulkColumns,
         SqlPattern(QStringLiteral(
                        "SELECT l.Ordinal, c.name AS ColumnName, TYPE_NAME(CASE WHEN c.system_type_id = 240 "
                        "THEN c.user_type_id ELSE c.system_type_id END) AS TypeName, "
                        "c.system_type_id AS SystemTypeId, c.max_length AS MaxLength, "
                        "c.[precision] AS [Precision], c.scale AS Scale, "
                        "CONVERT(INT, c.is_identity) AS IsIdentity, ") +
                    Facts + u' ' + Listed + QStringLiteral(" JOIN sys.columns AS c ON c.object_id = ") +
                    ListedObject +
                    QStringLiteral(" WHERE ISNULL(COLUMNPROPERTY(c.object_id, c.name, 'IsHidden'), 0) = 0 "
                                   "AND NOT (c.is_sparse = 1 AND EXISTS (SELECT 1 FROM sys.columns AS s "
                                   "WHERE s.object_id = c.object_id AND s.is_column_set = 1)) "
                                   "ORDER BY l.Ordinal, c.column_id"))},
        {Statement::Kind::BulkKeys,
         SqlPattern(QStringLiteral("SELECT l.Ordinal, c.name AS ColumnName ") + Listed +
                    QStringLiteral(" JOIN sys.indexes AS i ON i.object_id = ") + ListedObject +
                    QStringLiteral(
                        " AND i.is_primary_key = 1 "
                        "JOIN sys.index_columns AS ic ON ic.object_id = i.object_id "
                        "AND ic.index_id = i.index_id "
                        "JOIN sys.columns AS c ON c.object_id = ic.object_id AND c.column_id = ic.column_id "
                        "ORDER BY l.Ordinal, ic.key_ordinal"))},
        {Statement::Kind::BulkDescriptions,
         SqlPattern(
             QStringLiteral("SELECT l.Ordinal, c.name AS ColumnName, "
                            "CONVERT(NVARCHAR(4000), p.value) AS Description ") +
             Listed +
             QStringLiteral(
                 " JOIN sys.extended_properties AS p ON p.class = 1 AND p.name = N'MS_Description' "
                 "AND p.major_id = ") +
             ListedObject +
             QStringLiteral(" AND p.minor_id > 0 "
                            "JOIN sys.columns AS c ON c.object_id = p.major_id AND c.column_id = p.minor_id "
                            "ORDER BY l.Ordinal, c.column_id"))},
        {Statement::Kind::BulkNoSelect,
         SqlPattern(
             QStringLiteral("SELECT l.Ordinal ") + Listed +
             QStringLiteral(" WHERE ISNULL(HAS_PERMS_BY_NAME(QUOTENAME(l.SchemaName) + N'.' + "
                            "QUOTENAME(l.TableName), N'OBJECT', N'SELECT'), 0) = 0 ORDER BY l.Ordinal"))},
    };
    return shapes;
}

// Words that begin a statement, and so end the one before when no semicolon does.
bool StartsStatement(const SqlToken& token) {
    // sp_pkeys and sp_statistics are listed so that a procedure called without EXEC also ends the
    // statement before it.
    static const char* const words[] = {"SELECT",   "SET",    "USE",      "EXEC",         "EXECUTE", "INSERT",
                                        "UPDATE",   "DELETE", "DECLARE",  "IF",           "BEGIN",   "COMMIT",
                                        "ROLLBACK", "WHILE",  "PRINT",    "RETURN",       "CREATE",  "ALTER",
                                        "DROP",     "WITH",   "sp_pkeys", "sp_statistics"};
    for (const char* word : words)
        if (token.IsWord(word))
            return true;
    return false;
}

bool EndsStatement(const QList<SqlToken>& tokens, qsizetype at) {
    // Running off the end counts as an end, so the last statement of a batch needs no semicolon.
    return at >= tokens.size() || tokens[at].IsSymbol(';') || StartsStatement(tokens[at]);
}

// SET and whatever follows up to the end of the statement.
std::optional<qsizetype> MatchSet(const QList<SqlToken>& tokens, qsizetype at, Statement& statement) {
    if (!tokens[at].IsWord("SET"))
        return std::nullopt;
    qsizetype i = at + 1;
    // Takes every token up to a semicolon or a starting word, so "SET NOCOUNT ON SELECT ..." stops
    // before SELECT.
    while (!EndsStatement(tokens, i))
        ++i;
    // SET followed at once by its end, as in "SET;", is no match.
    if (i == at + 1)
        return std::nullopt;
    statement.kind = Statement::Kind::Set;
    return i;
}

// [EXEC[UTE]] of a catalog procedure with its parameters by name or position: sp_pkeys with
// @table_name, @table_owner and @table_qualifier; sp_statistics with those, @index_name,
// @is_unique and @accuracy.
std::optional<qsizetype> MatchProcedure(const QList<SqlToken>& tokens, qsizetype at, Statement& statement) {
    // EXEC or EXECUTE is optional, since the procedure word alone also starts a statement.
    qsizetype i = at;
    if (tokens[i].IsWord("EXEC") || tokens[i].IsWord("EXECUTE"))
        ++i;
    if (i >= tokens.size() || (!tokens[i].IsWord("sp_pkeys") && !tokens[i].IsWord("sp_statistics")))
        return std::nullopt;
    const bool statistics = tokens[i].IsWord("sp_statistics");
    ++i;
    static const char* const parameters[] = {"@table_name", "@table_owner", "@table_qualifier",
                                             "@index_name", "@is_unique",   "@accuracy"};
    // sp_pkeys takes the first three names of the list, sp_statistics all six; a named parameter
    // beyond that count is not found and fails the match.
    const int count = statistics ? 6 : 3;
    statement.arguments = QList<std::optional<QString>>(count, std::nullopt);
    // Marks each slot already filled, so a parameter given twice fails.
    bool given[6] = {false, false, false, false, false, false};
    for (int position = 0; !EndsStatement(tokens, i); ++position) {
        // An unnamed value goes to the slot of its position among all arguments: in "sp_pkeys
        // N'T', @table_qualifier = N'Q', N'S'" the third value lands in slot 2, already given, and
        // fails.
        int index = position;
        if (tokens[i].kind == SqlToken::Kind::Word && tokens[i].text.startsWith(u'@')) {
            index = -1;
            for (int p = 0; p < count; ++p)
                if (tokens[i].IsWord(parameters[p]))
                    index = p;
            if (index < 0 || i + 1 >= tokens.size() || !tokens[i + 1].IsSymbol('='))
                return std::nullopt;
            i += 2;
        }
        // index is checked against count before given is read, which keeps the lookup within its
        // six entries; a fourth positional value to sp_pkeys fails here.
        if (index >= count || given[index] || i >= tokens.size())
            return std::nullopt;
        const SqlToken& value = tokens[i++];
        // A string, a bracketed name or any bare word but NULL is kept as its token text; NULL
        // leaves the slot empty, and a token of any other kind fails.
        if (value.kind == SqlToken::Kind::String || value.kind == SqlToken::Kind::QuotedName ||
            (value.kind == SqlToken::Kind::Word && !value.IsWord("NULL")))
            statement.arguments[index] = value.text;
        else if (!value.IsWord("NULL"))
            return std::nullopt;
        given[index] = true;
        // A comma needs another argument after it, so a trailing comma fails; without a comma the
        // statement must end here.
        if (i < tokens.size() && tokens[i].IsSymbol(',')) {
            if (EndsStatement(tokens, ++i))
                return std::nullopt;
        } else if (!EndsStatement(tokens, i)) {
            return std::nullopt;
        }
    }
    // @table_name is required, and the table it gives becomes statement.name.
    if (!statement.arguments[0])
        return std::nullopt;
    statement.kind = statistics ? Statement::Kind::Statistics : Statement::Kind::PrimaryKeys;
    statement.name = *statement.arguments[0];
    return i;
}

// The statement from position at and where it ends; none when the server does not know it, and
// then the reserved keyword it uses as a name, if that is why.
std::optional<qsizetype> MatchStatement(const QList<SqlToken>& tokens, qsizetype at, Statement& statement,
                                        std::optional<SqlToken>& reservedKeyword) {
    // A shape whose match is followed by more tokens is skipped, not failed, so the next shape
    // still gets a try.
    for (const Shape& shape : Shapes()) {
        SqlCaptures captures;
        const std::optional<qsizetype> end = shape.pattern.Match(tokens, at, captures);
        if (!end || !EndsStatement(tokens, *end))
            continue;
        statement.kind = shape.kind;
        statement.pattern = &shape.pattern;
        statement.name = captures.names.value(0);
        // [S].[T] captures two names and a table alone one, which gets schema dbo; name is the
        // last capture either way.
        if (shape.kind == Statement::Kind::ColumnProbe) {
            statement.schema = captures.names.size() == 2 ? captures.names[0] : QStringLiteral("dbo");
            statement.name = captures.names.last();
        }
        statement.arguments = captures.texts;
        // value(0) leaves tables empty when the shape captured no list of tables.
        statement.tables = captures.tables.value(0);
        return end;
    }
    const DataMatch data = MatchDataStatement(tokens, at, statement);
    // A reserved keyword used as a name stops matching at once; ParseBatch then drops the whole
    // batch.
    if (data.reservedKeyword) {
        reservedKeyword = data.reservedKeyword;
        return std::nullopt;
    }
    if (data.end && EndsStatement(tokens, *data.end))
        return data.end;
    // The reset discards whatever the data match left in statement, so the procedure and SET
    // matchers start from defaults.
    statement = Statement();
    if (const std::optional<qsizetype> end = MatchProcedure(tokens, at, statement))
        return end;
    return MatchSet(tokens, at, statement);
}

// The text of the statement from the token at up to its semicolon.
QString StatementText(const QString& sql, const QList<SqlToken>& tokens, qsizetype from, qsizetype to) {
    if (from >= to)
        return QString();
    // Spans from the first token's start to the last token's end, so surrounding whitespace and
    // the semicolon are left out.
    return sql.mid(tokens[from].begin, tokens[to - 1].end - tokens[from].begin);
}
} // namespace

ParsedBatch ParseBatch(const QString& sql) {
    ParsedBatch batch;
    const std::optional<QList<SqlToken>> tokens = TokenizeSql(sql);
    if (!tokens) {
        // Text the tokenizer cannot read is reported whole, trimmed, as the unknown statement.
        batch.unknown = sql.trimmed();
        return batch;
    }
    // This check covers the whole batch before any statement is matched, so such a batch yields no
    // statements.
    batch.reservedKeyword = ReservedKeywordAsName(*tokens);
    if (batch.reservedKeyword)
        return batch;
    qsizetype i = 0;
    while (i < tokens->size()) {
        if ((*tokens)[i].IsSymbol(';')) {
            ++i;
            continue;
        }
        Statement statement;
        const std::optional<qsizetype> end = MatchStatement(*tokens, i, statement, batch.reservedKeyword);
        // A reserved keyword found while matching also fails the batch; statements already matched
        // are discarded.
        if (batch.reservedKeyword) {
            batch.statements.clear();
            return batch;
        }
        if (!end) {
            // The unknown text runs to the next semicolon or the end; statements matched before it
            // stay in the batch.
            qsizetype stop = i;
            while (stop < tokens->size() && !(*tokens)[stop].IsSymbol(';'))
                ++stop;
            batch.unknown = StatementText(sql, *tokens, i, stop);
            return batch;
        }
        statement.text = StatementText(sql, *tokens, i, *end);
        statement.tokens = tokens->mid(i, *end - i);
        batch.statements << statement;
        // Continues at end, where a semicolon is skipped and a starting word begins the next
        // statement.
        i = *end;
    }
    return batch;
}

} // namespace vorlan::tds
