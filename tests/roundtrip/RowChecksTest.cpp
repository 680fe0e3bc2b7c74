/*
 * Checks RowChecks on hand-built plans: each case passes the rows a second connection reads before
 * and after one user step, and expects a non-empty fault exactly when the step changed more, or
 * other, than it had to. The plans bypass PlanTable: they locate rows by column 0 and modify
 * column 1.
 */
#include "roundtrip/TableRows.h"

#include <gtest/gtest.h>

using namespace vorlan;
using namespace vorlan::roundtrip;

namespace {
// Orders(ID identity, Total money, ShippedAt datetime): the user adds 32,38 and a date, then
// changes Total.
struct OrdersPlan {
    // plan.served and every ColumnTrip point into this member, so an OrdersPlan must stay where it
    // was built; a copy's plan would still point at the original.
    tds::FixtureTable served;
    TablePlan plan;

    OrdersPlan() {
        served.name = QStringLiteral("Orders");
        served.primaryKey = {QStringLiteral("ID")};
        served.columns = {{QStringLiteral("ID"), {tds::SqlType::Int}, true, false, {}},
                          {QStringLiteral("Total"), {tds::SqlType::Money}, false, true, {}},
                          {QStringLiteral("ShippedAt"), {tds::SqlType::DateTime}, false, true, {}}};
        plan.served = &served;
        for (const tds::FixtureColumn& column : served.columns)
            plan.columns.append({nullptr, &column,
                                 PlanColumn(column, column.name == QLatin1String("ShippedAt"), false),
                                 std::nullopt});
        // Rows are found by ID, column 0; the change step edits Total, column 1.
        plan.locate = {0};
        plan.modify = 1;
    }
};

// T gives a non-NULL cell and Null a NULL one, in the text form the checks compare.
std::optional<QString> T(const char* text) {
    return QString::fromUtf8(text);
}
const std::optional<QString> Null;
} // namespace

TEST(RowChecks, FindWhatAStepChangedBeyondWhatItMust) {
    const OrdersPlan orders;
    const TablePlan& plan = orders.plan;
    const Row seed{T("1"), Null, Null};
    // Cells are text as a second connection reads them: money with four decimals, datetime with
    // milliseconds, so 32,38 as typed is expected back as 32.3800.
    const Row added{T("2"), T("32.3800"), T("1996-07-04 10:00:00.000")};
    struct Case {
        const char* what;
        QString fault;
        bool found;
    };
    // As the cases use them, Changed takes the rows before and after, the index of the row
    // changed, the column changed (-1 for none) and its new value; Deleted takes the index of the
    // row removed. 3238.0000 is 32,38 read with the comma as a separator and 1996-04-07 is 4 July
    // read month first: both differ from the planned text, so a fault is expected.
    const Case cases[] = {
        {"the row added as typed", RowChecks::Added({seed}, {seed, added}, plan), false},
        {"32,38 stored as 3238", RowChecks::Added({seed}, {seed, {T("2"), T("3238.0000"), added[2]}}, plan),
         true},
        {"the day read month first",
         RowChecks::Added({seed}, {seed, {T("2"), added[1], T("1996-04-07 10:00:00.000")}}, plan), true},
        {"another row changed by adding",
         RowChecks::Added({seed}, {{T("1"), T("0.0000"), Null}, added}, plan), true},
        {"only the column changed",
         RowChecks::Changed({seed, added}, {seed, {T("2"), T("1234.5000"), added[2]}}, 1, 1, T("1234.5000"),
                            plan),
         false},
        {"a NULL saved back as 0",
         RowChecks::Changed({seed, added}, {{T("1"), T("1234.5000"), T("1900-01-01 00:00:00.000")}, added}, 0,
                            1, T("1234.5000"), plan),
         true},
        {"the other row changed too",
         RowChecks::Changed({seed, added}, {{T("1"), T("1.0000"), Null}, {T("2"), T("1.0000"), added[2]}}, 1,
                            1, T("1.0000"), plan),
         true},
        {"exactly the row deleted", RowChecks::Deleted({seed, added}, {seed}, 1, plan), false},
        {"every row deleted", RowChecks::Deleted({seed, added}, {}, 1, plan), true},
        {"nothing changed without a key", RowChecks::Unchanged({seed, added}, {seed, added}, plan), false},
    };
    // An empty fault means the check passed; on a mismatch the case's name and fault text are
    // printed.
    for (const Case& c : cases)
        EXPECT_EQ(!c.fault.isEmpty(), c.found) << c.what << ": " << c.fault.toStdString();
}

// LineItem(ID identity, Price money, LineTotal computed, RowVer rowversion): the server fills the
// last two; an UPDATE of a row gives it a new row version and leaves the computed value to the server.
TEST(RowChecks, AnUpdateRenewsTheRowVersionOnlyOfTheRowChanged) {
    tds::FixtureTable served;
    served.name = QStringLiteral("LineItem");
    served.primaryKey = {QStringLiteral("ID")};
    // RowVer is a rowversion and LineTotal a computed column, both filled by the server.
    served.columns = {{QStringLiteral("ID"), {tds::SqlType::Int}, true, false, {}},
                      {QStringLiteral("Price"), {tds::SqlType::Money}, false, false, {}},
                      {QStringLiteral("LineTotal"), {tds::SqlType::Money}, false, true, {}, true},
                      {QStringLiteral("RowVer"), {tds::SqlType::Timestamp}, false, false, {}}};
    TablePlan plan;
    plan.served = &served;
    for (const tds::FixtureColumn& column : served.columns)
        plan.columns.append({nullptr, &column, PlanColumn(column, false, false), std::nullopt});
    plan.locate = {0};
    plan.modify = 1;
    // Row versions read as 16 hex digits; the added row's LineTotal is NULL, which passes because
    // the computed value is not compared after adding.
    const Row seed{T("1"), T("1.0000"), T("1.0000"), T("0000000000000001")};
    const Row added{T("2"), T("32.3800"), Null, T("0000000000000002")};
    struct Case {
        const char* what;
        QString fault;
        bool found;
    };
    // Changing row 1 must give it a version other than its old one (2 to 3) and leave row 0's
    // version (1) and the computed LineTotal as they were; saving with no column changed (-1) may
    // still renew the version.
    const Case cases[] = {
        {"a new version for the row changed",
         RowChecks::Changed({seed, added}, {seed, {T("2"), T("1234.5000"), Null, T("0000000000000003")}}, 1,
                            1, T("1234.5000"), plan),
         false},
        {"the version kept by an UPDATE",
         RowChecks::Changed({seed, added}, {seed, {T("2"), T("1234.5000"), Null, added[3]}}, 1, 1,
                            T("1234.5000"), plan),
         true},
        {"the computed value written",
         RowChecks::Changed({seed, added},
                            {seed, {T("2"), T("1234.5000"), T("0.0000"), T("0000000000000003")}}, 1, 1,
                            T("1234.5000"), plan),
         true},
        {"another row's version renewed",
         RowChecks::Changed({seed, added},
                            {{T("1"), T("1.0000"), T("1.0000"), T("0000000000000004")},
                             {T("2"), T("1234.5000"), Null, T("0000000000000003")}},
                            1, 1, T("1234.5000"), plan),
         true},
        {"saved unchanged, with a new version",
         RowChecks::Changed({seed, added}, {seed, {T("2"), T("32.3800"), Null, T("0000000000000003")}}, 1, -1,
                            std::nullopt, plan),
         false},
        {"the computed value not compared after adding", RowChecks::Added({seed}, {seed, added}, plan),
         false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(!c.fault.isEmpty(), c.found) << c.what << ": " << c.fault.toStdString();
}
