#include "model/TableChoice.h"

#include "model/VorlanError.h"

#include <gtest/gtest.h>

using namespace vorlan;

TEST(TableChoice, PatternsMatchTheNameOrSchemaAndNameInAnyCase) {
    struct Case {
        QStringList chosen;
        QStringList excluded;
        const char* schema;
        const char* name;
        bool chosenTable;
    };
    const Case cases[] = {
        {{}, {}, "", "Orders", true},
        {{"orders"}, {}, "", "Orders", true},
        {{"dbo.orders"}, {}, "", "Orders", true},
        {{"Sales.*"}, {}, "Sales", "Orders", true},
        {{"Sales.*"}, {}, "", "Orders", false},
        {{"Ord?rs"}, {}, "", "Orders", true},
        {{"Ord?rs"}, {}, "", "Ordrs", false},
        {{"*"}, {"*log"}, "", "AuditLog", false},
        {{"*"}, {"*log"}, "", "Orders", true},
        {{"Orders"}, {"Orders"}, "", "Orders", false},
        {{"Order Details"}, {}, "", "order details", true},
        {{"a[1]"}, {}, "", "A[1]", true},
        {{"a[1]"}, {}, "", "A1", false},
        {{"x/*"}, {}, "", "x/y", true},
        {{"订单*"}, {}, "", "订单明细", true},
        {{"person.*"}, {}, "Person", "Email.Address", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(
            TableChoice(c.chosen, c.excluded).Chooses(QString::fromUtf8(c.schema), QString::fromUtf8(c.name)),
            c.chosenTable)
            << c.chosen.join(u',').toStdString() << " / " << c.excluded.join(u',').toStdString() << " : "
            << c.schema << "." << c.name;
}

TEST(TableChoice, APatternThatMatchesNoTableIsNamedInTheError) {
    const QStringList schemas{QString(), QStringLiteral("Sales")};
    const QStringList names{QStringLiteral("Orders"), QStringLiteral("Customers")};
    TableChoice({QStringLiteral("orders"), QStringLiteral("sales.c*")}, {}).CheckAgainst(schemas, names);
    for (const TableChoice& choice :
         {TableChoice({QStringLiteral("Order")}, {}), TableChoice({}, {QStringLiteral("dbo.Customers")})}) {
        try {
            choice.CheckAgainst(schemas, names);
            ADD_FAILURE() << "no error";
        } catch (const VorlanError& error) {
            EXPECT_TRUE(error.Message().contains(QStringLiteral("matches no table")))
                << error.Message().toStdString();
        }
    }
    EXPECT_THROW(TableChoice({QString()}, {}), VorlanError);
}

// Exclusions that leave no table are a mistake, whether they leave out every table of the database
// or every table chosen; the choice is checked against the tables before any is read.
TEST(TableChoice, ExclusionsThatLeaveNoTableAreAnError) {
    const QStringList schemas{QString(), QStringLiteral("Sales")};
    const QStringList names{QStringLiteral("Orders"), QStringLiteral("Customers")};
    const struct {
        QStringList chosen, excluded;
        const char* error; // empty: the choice leaves a table
    } cases[] = {
        {{}, {QStringLiteral("orders")}, ""},
        {{},
         {QStringLiteral("*")},
         R"(The excluded table patterns ("*") leave out every table of the database: no table is left to generate.)"},
        {{},
         {QStringLiteral("orders"), QStringLiteral("sales.*")},
         R"(The excluded table patterns ("orders", "sales.*") leave out every table of the database: no table is left to generate.)"},
        {{QStringLiteral("Orders")},
         {QStringLiteral("Ord*")},
         R"(The excluded table patterns ("Ord*") leave out every table chosen: no table is left to generate.)"},
        {{QStringLiteral("*")}, {QStringLiteral("Ord*")}, ""},
    };
    for (const auto& c : cases) {
        QString error;
        try {
            TableChoice(c.chosen, c.excluded).CheckAgainst(schemas, names);
        } catch (const VorlanError& thrown) {
            error = thrown.Message();
            EXPECT_EQ(thrown.Kind(), ErrorKind::Other);
        }
        EXPECT_EQ(error, QString::fromUtf8(c.error)) << c.excluded.join(u',').toStdString();
    }
    // A database without tables is no mistake of an empty choice.
    TableChoice().CheckAgainst({}, {});
}

// A choice of tables from a list names them exactly: letter case counts (a case-sensitive database
// may hold both), "*" is a character, and a table of a schema is named "S.T".
TEST(TableChoice, NamedTablesMatchTheirModelNamesExactly) {
    const TableChoice choice = TableChoice::Named(
        {QStringLiteral("orders"), QStringLiteral("a*b"), QStringLiteral("Sales.Customer")});
    EXPECT_TRUE(choice.Chooses(QString(), QStringLiteral("orders")));
    EXPECT_FALSE(choice.Chooses(QString(), QStringLiteral("Orders")));
    EXPECT_TRUE(choice.Chooses(QString(), QStringLiteral("a*b")));
    EXPECT_FALSE(choice.Chooses(QString(), QStringLiteral("axb")));
    EXPECT_TRUE(choice.Chooses(QStringLiteral("Sales"), QStringLiteral("Customer")));
    EXPECT_FALSE(choice.Chooses(QString(), QStringLiteral("Customer")));
    try {
        choice.CheckAgainst({QString(), QString()}, {QStringLiteral("orders"), QStringLiteral("a*b")});
        ADD_FAILURE() << "no error";
    } catch (const VorlanError& error) {
        EXPECT_TRUE(
            error.Message().contains(QStringLiteral("\"Sales.Customer\" is no longer in the database")))
            << error.Message().toStdString();
    }
}
