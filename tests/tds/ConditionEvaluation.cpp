/*
 * Evaluates a WHERE-style condition on one fixture row with SQL's three-valued logic. Each operand
 * is a literal typed from its text or a column whose declared type and row value are paired. AND
 * and OR are folded over their operands, NOT inverts only known truths, IS NULL looks at the value
 * alone, and LIKE turns both sides into text. Every other comparison goes through CompareTyped. A
 * conversion error stops evaluation and comes back as Unknown with the message.
 */
#include "tds/ConditionEvaluation.h"

#include "tds/ValueComparison.h"

namespace vorlan::tds {

namespace {
Truth Of(bool value) {
    return value ? Truth::True : Truth::False;
}

TypedValue ValueOf(const SqlOperand& operand, const FixtureTable& table, const QList<SqlValue>& row,
                   const ConversionContext& context) {
    // A literal gets its type from its text, with the code page for text literals.
    if (operand.literal)
        return TypeLiteral(*operand.literal, *context.codePage);
    // Expects the row to hold its values in the order of table.columns and the column to exist in
    // the table.
    const qsizetype index = table.ColumnIndex(operand.column);
    return {table.columns[index].declared, row[index]};
}

// Turns the sign of a comparison's order into the operator's result; any operator not matched
// above is treated as >= or !<.
bool Holds(const QString& op, int order) {
    if (op == QLatin1String("="))
        return order == 0;
    if (op == QLatin1String("<>") || op == QLatin1String("!="))
        return order != 0;
    if (op == QLatin1String("<"))
        return order < 0;
    if (op == QLatin1String(">"))
        return order > 0;
    if (op == QLatin1String("<=") || op == QLatin1String("!>"))
        return order <= 0;
    // >= and !<.
    return order >= 0;
}

// Both sides of LIKE as text; a side that is not text converts to nvarchar.
std::optional<QString> AsText(const TypedValue& value, const ConversionContext& context,
                              std::optional<ServerMessage>& error) {
    if (IsNull(value.value))
        return std::nullopt;
    if (const auto* text = std::get_if<QString>(&value.value))
        return *text;
    // -1 is nvarchar with no length limit, so no value is cut here.
    const Conversion converted = Convert(value, {SqlType::NVarChar, -1}, context);
    if (converted.error) {
        error = converted.error;
        return std::nullopt;
    }
    return std::get<QString>(converted.value);
}
} // namespace

Evaluation Evaluate(const SqlCondition& condition, const FixtureTable& table, const QList<SqlValue>& row,
                    const ConversionContext& context, bool caseSensitive) {
    switch (condition.kind) {
    case SqlCondition::Kind::And:
    case SqlCondition::Kind::Or: {
        const bool conjunction = condition.kind == SqlCondition::Kind::And;
        bool unknown = false;
        // The first operand that decides the result ends the loop: False for AND, True for OR, and
        // later operands are not evaluated. AND of Unknown then False is False, while AND of True
        // then Unknown is Unknown.
        for (const SqlCondition& operand : condition.operands) {
            const Evaluation value = Evaluate(operand, table, row, context, caseSensitive);
            // An operand's error ends the whole condition before any later operand runs.
            if (value.error)
                return value;
            if (value.truth == Truth::Unknown)
                unknown = true;
            else if ((value.truth == Truth::True) != conjunction)
                return {Of(!conjunction), std::nullopt};
        }
        return {unknown ? Truth::Unknown : Of(conjunction), std::nullopt};
    }
    case SqlCondition::Kind::Not: {
        Evaluation value = Evaluate(condition.operands.front(), table, row, context, caseSensitive);
        // NOT of Unknown stays Unknown, and an error passes through unchanged.
        if (!value.error && value.truth != Truth::Unknown)
            value.truth = Of(value.truth == Truth::False);
        return value;
    }
    case SqlCondition::Kind::IsNull: {
        const bool null = IsNull(ValueOf(condition.left, table, row, context).value);
        // IS NULL never yields Unknown; negated turns it into IS NOT NULL.
        return {Of(null != condition.negated), std::nullopt};
    }
    case SqlCondition::Kind::Like: {
        std::optional<ServerMessage> error;
        const std::optional<QString> text =
            AsText(ValueOf(condition.left, table, row, context), context, error);
        const std::optional<QString> pattern =
            AsText(ValueOf(condition.right, table, row, context), context, error);
        if (error)
            return {Truth::Unknown, error};
        // A NULL on either side makes LIKE Unknown with no error, the default Evaluation.
        if (!text || !pattern)
            return {};
        return {Of(Like(*text, *pattern, caseSensitive) != condition.negated), std::nullopt};
    }
    case SqlCondition::Kind::Comparison:
        // Comparisons leave the switch and run after it.
        break;
    }
    const ComparisonOutcome compared =
        CompareTyped(ValueOf(condition.left, table, row, context),
                     ValueOf(condition.right, table, row, context), condition.op, context, caseSensitive);
    if (compared.error)
        return {Truth::Unknown, compared.error};
    // No order means a side was NULL, so the comparison is Unknown.
    if (!compared.order)
        return {};
    return {Of(Holds(condition.op, *compared.order)), std::nullopt};
}

} // namespace vorlan::tds
