#pragma once

#include <QList>
#include <QString>
#include <optional>
#include <vector>

namespace vorlan::tds {

// A literal of a data statement as written.
struct SqlLiteral {
    enum class Kind { Null, String, Number, Binary };
    Kind kind = Kind::Null;
    // String: the text unquoted; Number: the digits with their sign ("-3.5", "1E3"); Binary: the
    // hexadecimal digits after 0x.
    QString text;
    // N'...'.
    bool national = false;
};

// One side of a comparison: a literal or a column as written.
struct SqlOperand {
    std::optional<SqlLiteral> literal;
    QString column;
};

// A search condition of a WHERE clause.
struct SqlCondition {
    enum class Kind { Comparison, IsNull, Like, And, Or, Not };
    Kind kind = Kind::Comparison;
    // Comparison: = <> != < > <= >= !< !>.
    QString op;
    SqlOperand left;
    SqlOperand right;
    // IS NOT NULL, NOT LIKE.
    bool negated = false;
    // And, Or: both sides; Not: the one negated.
    std::vector<SqlCondition> operands;
};

struct SqlOrderTerm {
    QString column;
    bool descending = false;
};

} // namespace vorlan::tds
