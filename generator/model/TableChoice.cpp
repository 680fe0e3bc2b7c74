/*
 * Decides which tables a run generates from lists of chosen and excluded patterns. Compile turns
 * wildcard patterns into anchored, case-insensitive expressions, while Named builds exact patterns
 * against model names. Chooses applies exclusions first, then accepts any table when no chosen
 * pattern exists. CheckAgainst checks every pattern against the database's tables and throws
 * VorlanError when a pattern matches nothing or when exclusions leave no table.
 */
#include "model/TableChoice.h"

#include "model/VorlanError.h"

#include <algorithm>

namespace vorlan {

TableChoice::TableChoice(const QStringList& chosen, const QStringList& excluded)
    : FChosen(Compile(chosen)), FExcluded(Compile(excluded)) {}

// "*" is any run of characters and "?" one; every other character, "[" and "/" included, matches
// itself, as table names may hold any of them.
QList<TableChoice::Pattern> TableChoice::Compile(const QStringList& patterns) {
    QList<Pattern> compiled;
    for (const QString& text : patterns) {
        // An empty pattern is rejected when compiled rather than silently matching nothing.
        if (text.isEmpty())
            throw VorlanError(QStringLiteral("An empty table pattern chooses no table."));
        QString expression;
        QString literal;
        for (const QChar c : text) {
            // Ordinary characters collect into a run that is escaped at the next wildcard. For
            // example "Ord*?" becomes the escaped "Ord" followed by ".*" and then ".".
            if (c != u'*' && c != u'?') {
                literal += c;
                continue;
            }
            // Runs are escaped whole, so a character outside the BMP keeps its two halves together.
            expression += QRegularExpression::escape(literal) +
                          (c == u'*' ? QStringLiteral(".*") : QStringLiteral("."));
            literal.clear();
        }
        expression += QRegularExpression::escape(literal);
        // Anchoring means the whole name must match, so "Ord*" matches "Orders" and "ORD" but not
        // "MyOrders". DotMatchesEverything lets a wildcard also cover line breaks.
        compiled.append(
            Pattern{text, QRegularExpression(QRegularExpression::anchoredPattern(expression),
                                             QRegularExpression::CaseInsensitiveOption |
                                                 QRegularExpression::DotMatchesEverythingOption)});
    }
    return compiled;
}

TableChoice TableChoice::Named(const QStringList& modelNames) {
    TableChoice choice;
    // In model-name mode each name is escaped and compiled without the case-insensitive option, so
    // only an exact model name matches.
    choice.FByModelName = true;
    for (const QString& name : modelNames)
        choice.FChosen.append(Pattern{
            name, QRegularExpression(QRegularExpression::anchoredPattern(QRegularExpression::escape(name)))});
    return choice;
}

QString TableChoice::ModelName(const QString& schema, const QString& name) {
    // An empty schema gives the bare name; otherwise the result is "schema.name".
    return schema.isEmpty() ? name : schema + u'.' + name;
}

bool TableChoice::Matches(const Pattern& pattern, const QString& schema, const QString& name) const {
    if (FByModelName)
        return pattern.expression.match(ModelName(schema, name)).hasMatch();
    // A pattern may name the bare table or schema.name, with an empty schema counting as dbo:
    // table Orders without a schema matches both "Orders" and "dbo.Orders".
    const QString qualified = (schema.isEmpty() ? QStringLiteral("dbo") : schema) + u'.' + name;
    return pattern.expression.match(name).hasMatch() || pattern.expression.match(qualified).hasMatch();
}

QStringList TableChoice::ChosenPatterns() const {
    QStringList texts;
    for (const Pattern& pattern : FChosen)
        texts << pattern.text;
    return texts;
}

QStringList TableChoice::ExcludedPatterns() const {
    QStringList texts;
    for (const Pattern& pattern : FExcluded)
        texts << pattern.text;
    return texts;
}

bool TableChoice::Chooses(const QString& schema, const QString& name) const {
    const auto matches = [&](const Pattern& pattern) { return Matches(pattern, schema, name); };
    // Exclusion always wins: a table matched by both lists is left out.
    if (std::any_of(FExcluded.begin(), FExcluded.end(), matches))
        return false;
    return FChosen.isEmpty() || std::any_of(FChosen.begin(), FChosen.end(), matches);
}

void TableChoice::CheckAgainst(const QStringList& schemas, const QStringList& names) const {
    // Every chosen and every excluded pattern must match at least one table. schemas.value(i)
    // gives an empty schema when schemas is shorter than names.
    for (const QList<Pattern>* patterns : {&FChosen, &FExcluded})
        for (const Pattern& pattern : *patterns) {
            bool matched = false;
            for (qsizetype i = 0; i < names.size() && !matched; ++i)
                matched = Matches(pattern, schemas.value(i), names[i]);
            if (matched)
                continue;
            // In model-name mode a miss means a table saved by name has disappeared, so the
            // message says so instead of blaming the pattern.
            if (FByModelName)
                throw VorlanError(
                    QStringLiteral("The table \"%1\" is no longer in the database.").arg(pattern.text));
            throw VorlanError(QStringLiteral("The table pattern \"%1\" matches no table of the database.")
                                  .arg(pattern.text));
        }
    // Without exclusions, each chosen pattern having matched something already guarantees that
    // some table is chosen.
    if (FExcluded.isEmpty())
        return;
    for (qsizetype i = 0; i < names.size(); ++i)
        if (Chooses(schemas.value(i), names[i]))
            return;
    QStringList excluded;
    for (const Pattern& pattern : FExcluded)
        excluded << u'"' + pattern.text + u'"';
    // The wording depends on whether chosen patterns narrowed the tables before the exclusions
    // applied.
    const QString left = FChosen.isEmpty() ? QStringLiteral("of the database") : QStringLiteral("chosen");
    throw VorlanError(
        QStringLiteral(
            "The excluded table patterns (%1) leave out every table %2: no table is left to generate.")
            .arg(excluded.join(QStringLiteral(", ")), left));
}

} // namespace vorlan
