#pragma once

#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace vorlan {

// The tables a run generates: those whose name matches a pattern of the chosen ones (every table
// when none is given) and no pattern of the excluded ones, which win. Patterns are globs ("*" any
// run of characters, "?" one), matched without regard to letter case against a table's own name T
// and against S.T, its schema S (dbo included) before it.
class TableChoice {
  public:
    // Every table.
    TableChoice() = default;
    TableChoice(const QStringList& chosen, const QStringList& excluded);
    // Exactly the tables of these model names ("T" for dbo, "S.T" otherwise), letter case and all,
    // as a list of the database's tables names them.
    static TableChoice Named(const QStringList& modelNames);

    bool Chooses(const QString& schema, const QString& name) const;
    // The patterns as given, and whether they are model names (Named).
    QStringList ChosenPatterns() const;
    QStringList ExcludedPatterns() const;
    bool ByModelName() const { return FByModelName; }
    // Chooses every table, whatever their names.
    bool ChoosesEvery() const { return FChosen.isEmpty() && FExcluded.isEmpty(); }
    // Throws VorlanError (ErrorKind::Other) for a choice that cannot be meant for these tables: one
    // naming the first pattern that matches none of them, so that a mistyped name is not taken for
    // an empty choice, or one saying that the excluded patterns leave none of them. schemas[i] is
    // the schema of names[i] (empty for dbo).
    void CheckAgainst(const QStringList& schemas, const QStringList& names) const;

  private:
    struct Pattern {
        QString text;
        QRegularExpression expression;
    };
    static QList<Pattern> Compile(const QStringList& patterns);
    static QString ModelName(const QString& schema, const QString& name);
    bool Matches(const Pattern& pattern, const QString& schema, const QString& name) const;

    QList<Pattern> FChosen;
    QList<Pattern> FExcluded;
    // Set for a choice by model names: matched exactly against a table's model name.
    bool FByModelName = false;
};

} // namespace vorlan
