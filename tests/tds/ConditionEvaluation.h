#pragma once

#include "tds/DataSyntax.h"
#include "tds/Fixture.h"
#include "tds/ValueConversion.h"

namespace vorlan::tds {

// A search condition's value for one row: true, false or unknown (a comparison with NULL), or
// the error that ends the statement (a value that does not convert for a comparison).
enum class Truth { False, True, Unknown };
struct Evaluation {
    Truth truth = Truth::Unknown;
    std::optional<ServerMessage> error;
};

// Evaluates the condition on a row of the table, as the database's collation compares text.
Evaluation Evaluate(const SqlCondition& condition, const FixtureTable& table, const QList<SqlValue>& row,
                    const ConversionContext& context, bool caseSensitive);

} // namespace vorlan::tds
