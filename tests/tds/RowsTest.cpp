/*
 * Runs a FixtureServer loaded with the Shop fixture and drives it over ODBC connections to check
 * its rows from end to end. The tests cover rows shared between connections, rollback, identity
 * drawing, per-session DATEFORMAT, prepared statements, catalog procedures, refused statements,
 * WHERE evaluation and errors in loading fixtures. Statements go in through the driver, and the
 * tests read the results back both from the driver's replies and in process through server.Rows.
 * ServerMessageOf and Column turn driver errors and stored rows into plain strings that can be
 * compared.
 */
#include "OdbcClient.h"
#include "tds/Fixture.h"
#include "tds/FixtureServer.h"

#include <gtest/gtest.h>

using namespace vorlan;
using namespace vorlan::tds;

namespace {
// Users lists two rows; its ID continues after the highest; its Status has a default. Codes has a text key.
const QByteArray Shop = R"({"databases":[{"name":"Shop","tables":[
  {"name":"Users","primaryKey":["ID"],"columns":[
    {"name":"ID","type":"int","identity":true},
    {"name":"Name","type":"nvarchar","length":10,"nullable":false},
    {"name":"City","type":"varchar","length":10},
    {"name":"Born","type":"datetime"},
    {"name":"Stamp","type":"timestamp"},
    {"name":"Total","type":"money","computed":true},
    {"name":"ValidFrom","type":"datetime2","generatedAlways":"rowStart"},
    {"name":"ValidTo","type":"datetime2","generatedAlways":"rowEnd"},
    {"name":"Status","type":"smallint","nullable":false,"default":"1"}],
   "rows":[{"ID":1,"Name":"Ann","City":"Oslo","Born":"1996-07-04T10:00:00.000","Status":3},
           {"ID":5,"Name":"bob","City":null,"Born":"07/04/1997"}]},
  {"name":"Codes","primaryKey":["Code"],"columns":[
    {"name":"Code","type":"char","length":3},{"name":"Note","type":"nvarchar","length":10}],
   "rows":[{"Code":"ab","Note":"x"}]}]}]})";

QString ServerMessageOf(const QString& error) {
    // 12 is the length of "[SQL Server]", so only SQL Server's own text after the driver's prefix
    // is kept.
    return error.mid(error.indexOf(QStringLiteral("[SQL Server]")) + 12);
}

QStringList Column(const StoredTable& table, const QString& column) {
    QStringList values;
    for (qsizetype i = 0; i < table.rows.size(); ++i)
        values << table.Text(i, column).value_or(QStringLiteral("NULL"));
    return values;
}
} // namespace

// What one connection writes the next one reads, and the test reads it back in process; row counts
// are exact; a new fixture brings its own rows.
TEST(Rows, AreSharedByConnectionsAndReadBack) {
    FixtureServer server(Shop);
    const quint16 port = server.Start();
    OdbcConnection first({port, "sa", "pw", "Shop"});
    OdbcConnection second({port, "sa", "pw", "Shop"});
    // The new row draws ID 6, one past the highest listed ID 5, and its Born stays NULL.
    EXPECT_EQ(first.Execute(QStringLiteral("INSERT INTO Users(Name,City) VALUES(N'Cy','Rome')")).rowCounts,
              QList<SQLLEN>{1});
    const OdbcReply read = second.Execute(QStringLiteral("SELECT ID,Name,Born FROM Users ORDER BY ID DESC"));
    EXPECT_EQ(Values(read.results.value(0), 0), (QStringList{"6", "5", "1"}));
    // The listed "07/04/1997" was read as month/day under the default DATEFORMAT, giving July 4.
    EXPECT_EQ(Values(read.results.value(0), 2),
              (QStringList{"NULL", "1997-07-04 00:00:00.000", "1996-07-04 10:00:00.000"}));
    // Under the default collation case and trailing blanks do not count.
    EXPECT_EQ(second.Execute(QStringLiteral("UPDATE Users SET City='Bergen' WHERE Name='ANN  '")).rowCounts,
              QList<SQLLEN>{1});
    // A DELETE that matches nothing reports a row count of 0, not an error.
    EXPECT_EQ(first.Execute(QStringLiteral("DELETE FROM Users WHERE ID=99")).rowCounts, QList<SQLLEN>{0});
    // DELETE without FROM removes bob, the only row whose City is NULL, leaving IDs 1 and 6.
    EXPECT_EQ(first.Execute(QStringLiteral("DELETE Users WHERE City IS NULL")).rowCounts, QList<SQLLEN>{1});

    const StoredTable users = server.Rows(QStringLiteral("Shop"), QStringLiteral("Users"));
    EXPECT_EQ(Column(users, QStringLiteral("ID")), (QStringList{"1", "6"}));
    EXPECT_EQ(Column(users, QStringLiteral("City")), (QStringList{"Bergen", "Rome"}));
    // Row 1 is the inserted row, whose period end was set to the end of time.
    EXPECT_EQ(Column(users, QStringLiteral("ValidTo")).value(1), "9999-12-31 23:59:59.9999999");
    // A column left out takes its default, converted into the column's type.
    EXPECT_EQ(Column(users, QStringLiteral("Status")), (QStringList{"3", "1"}));
    // Each change stamps a new row version.
    EXPECT_NE(Column(users, QStringLiteral("Stamp")).value(0),
              Column(users, QStringLiteral("Stamp")).value(1));

    // Loading the fixture again discards the changes, bringing back ID 5 and dropping 6, and the
    // open connection still works against the new rows.
    server.SetFixture(Shop);
    EXPECT_EQ(Column(server.Rows(QStringLiteral("Shop"), QStringLiteral("Users")), QStringLiteral("ID")),
              (QStringList{"1", "5"}));
    EXPECT_EQ(Values(first.Execute(QStringLiteral("SELECT Name FROM Users WHERE ID=5")).results.value(0), 0),
              QStringList{"bob"});
}

// With autocommit off (as SQLdb's transactions run) a rollback puts the rows back; identity values
// are not given back.
TEST(Rows, RollbackPutsTheRowsBack) {
    FixtureServer server(Shop);
    const quint16 port = server.Start();
    OdbcConnection connection({port, "sa", "pw", "Shop"});
    const auto ids = [&] {
        return Column(server.Rows(QStringLiteral("Shop"), QStringLiteral("Users")), QStringLiteral("ID"));
    };
    // With autocommit off, the insert draws ID 6 and the delete removes ID 1, leaving 5 and 6
    // before the rollback.
    connection.SetAutocommit(false);
    connection.ExecutePrepared(QStringLiteral("INSERT INTO Users(Name) VALUES('x')"));
    connection.ExecutePrepared(QStringLiteral("DELETE FROM Users WHERE ID=1"));
    EXPECT_EQ(ids(), (QStringList{"5", "6"}));
    connection.EndTransaction(false);
    // The rollback brings back rows 1 and 5 but not the identity counter, so the next insert draws
    // 7.
    EXPECT_EQ(ids(), (QStringList{"1", "5"}));
    connection.Execute(QStringLiteral("INSERT INTO Users(Name) VALUES('y')"));
    connection.EndTransaction(true);
    // The commit began the next transaction, which this rollback ends without undoing the first.
    connection.Execute(QStringLiteral("UPDATE Users SET City='z'"));
    connection.EndTransaction(false);
    // The update of every City was rolled back: Oslo for row 1, NULL for 5 and for the committed
    // 7.
    EXPECT_EQ(ids(), (QStringList{"1", "5", "7"}));
    EXPECT_EQ(Column(server.Rows(QStringLiteral("Shop"), QStringLiteral("Users")), QStringLiteral("City")),
              (QStringList{"Oslo", "NULL", "NULL"}));
    connection.SetAutocommit(true);
    // A second connection sees the committed row 7.
    OdbcConnection other({port, "sa", "pw", "Shop"});
    EXPECT_EQ(Values(other.Execute(QStringLiteral("SELECT Name FROM Users WHERE ID=7")).results.value(0), 0),
              QStringList{"y"});
}

// An insert that fails on a NULL, a truncation or a duplicate key has drawn its identity value; one
// that fails converting a value has not.
TEST(Rows, FailedInsertsDrawIdentityValuesAsSqlServerDoes) {
    FixtureServer server(Shop);
    OdbcConnection connection({server.Start(), "sa", "pw", "Shop"});
    // Starting from 5, the NULL failure draws 6 and the truncation 7, while 'soon' fails
    // conversion before any draw, so the successful insert gets 8.
    for (const char* failing :
         {"INSERT INTO Users(City) VALUES('x')", "INSERT INTO Users(Name) VALUES(N'0123456789x')",
          "INSERT INTO Users(Name,Born) VALUES('x','soon')"})
        EXPECT_FALSE(ErrorOf([&] { connection.Execute(QLatin1String(failing)); }).isEmpty()) << failing;
    connection.Execute(QStringLiteral("INSERT INTO Users(Name) VALUES('x')"));
    EXPECT_EQ(Column(server.Rows(QStringLiteral("Shop"), QStringLiteral("Users")), QStringLiteral("ID")),
              (QStringList{"1", "5", "8"}));
}

// SET DATEFORMAT holds for the rest of its session; other sessions keep the database's.
TEST(Rows, SetDateformatHoldsForItsSession) {
    FixtureServer server(Shop);
    const quint16 port = server.Start();
    OdbcConnection dmy({port, "sa", "pw", "Shop"});
    OdbcConnection mdy({port, "sa", "pw", "Shop"});
    // The SET in the same batch already applies to its INSERT, so 04/07 reads as day 4 of July.
    dmy.Execute(QStringLiteral("SET DATEFORMAT dmy; INSERT INTO Users(Name,Born) VALUES('a','04/07/1996')"));
    dmy.Execute(QStringLiteral("INSERT INTO Users(Name,Born) VALUES('b','05/07/1996')"));
    mdy.Execute(QStringLiteral("INSERT INTO Users(Name,Born) VALUES('c','04/07/1996')"));
    // mid(2) skips the two listed rows; the mdy session reads the same text 04/07 as April 7.
    EXPECT_EQ(
        Column(server.Rows(QStringLiteral("Shop"), QStringLiteral("Users")), QStringLiteral("Born")).mid(2),
        (QStringList{"1996-07-04 00:00:00.000", "1996-07-05 00:00:00.000", "1996-04-07 00:00:00.000"}));
    // Only the six three-letter orders are accepted; the text after the prefix must match SQL
    // Server's wording exactly.
    EXPECT_EQ(ServerMessageOf(ErrorOf([&] { dmy.Execute(QStringLiteral("SET DATEFORMAT mmdd")); })),
              "SET DATEFORMAT date order 'mmdd' is invalid.");
}

// SQLdb runs statements prepared: FreeTDS sends them as they are when they have no parameters.
TEST(Rows, PreparedStatementsRunOnTheRows) {
    FixtureServer server(Shop);
    OdbcConnection connection({server.Start(), "sa", "pw", "Shop"});
    // Without parameters the prepared text runs as it is, so the insert draws ID 6.
    EXPECT_EQ(connection.ExecutePrepared(QStringLiteral("INSERT INTO Users(Name) VALUES(N'Dee')")).rowCounts,
              QList<SQLLEN>{1});
    const OdbcReply reply =
        connection.ExecutePrepared(QStringLiteral("SELECT ID, Name FROM Users WHERE ID > 1"));
    ASSERT_EQ(reply.results.size(), 1);
    // ID > 1 picks bob (5) and Dee (6); an N'' literal keeps the column's nvarchar type.
    EXPECT_EQ(Values(reply.results[0], 1), (QStringList{"bob", "Dee"}));
    EXPECT_EQ(reply.results[0].columns.value(1).typeName, "nvarchar");
}

// SQLdb reads a table's keys and indexes with SQLPrimaryKeys and SQLStatistics, which FreeTDS calls
// as the procedures sp_pkeys and sp_statistics by RPC.
TEST(Rows, KeysAndIndexesAnswerTheDriversCatalogCalls) {
    FixtureServer server(Shop);
    OdbcConnection connection({server.Start(), "sa", "pw", "Shop"});
    const OdbcReply keys = connection.PrimaryKeys(QStringLiteral("dbo"), QStringLiteral("Users"));
    ASSERT_EQ(keys.results.size(), 1);
    // Counting from zero, positions 3 and 5 line up with COLUMN_NAME and PK_NAME of the ODBC
    // primary-key result set; the key name is PK_ followed by the table name.
    EXPECT_EQ(Values(keys.results[0], 3), QStringList{"ID"});
    EXPECT_EQ(Values(keys.results[0], 5), QStringList{"PK_Users"});
    const OdbcReply indexes = connection.Statistics(QStringLiteral("dbo"), QStringLiteral("Codes"));
    ASSERT_EQ(indexes.results.size(), 1);
    // The table's own row first, then the key's clustered index.
    EXPECT_EQ(Values(indexes.results[0], 5), (QStringList{"NULL", "PK_Codes"}));
    // Counting from zero, these positions line up with ODBC's INDEX_NAME, TYPE, COLUMN_NAME and
    // NON_UNIQUE; TYPE 0 is the table-statistics row and 1 a clustered index, and NON_UNIQUE 0
    // marks the key unique.
    EXPECT_EQ(Values(indexes.results[0], 6), (QStringList{"0", "1"}));
    EXPECT_EQ(Values(indexes.results[0], 8), (QStringList{"NULL", "Code"}));
    EXPECT_EQ(Values(indexes.results[0], 3), (QStringList{"NULL", "0"}));
}

// A statement and the exact text SQL Server gives after the driver's prefix.
struct RefusalCase {
    const char* sql;
    const char* message;
};

// 'AB ' clashes with the listed 'ab' because case and trailing blanks do not count. Name > 5
// converts Name to int and fails on 'Ann'. The identity, computed, timestamp and GENERATED ALWAYS
// cases are refused before any row is built.
const RefusalCase Refusals[] = {
    {
        "INSERT INTO Codes(Code,Note) VALUES('AB ','y')",
        "Violation of PRIMARY KEY constraint 'PK_Codes'. Cannot insert duplicate key in object 'dbo.Codes'. "
        "The "
        "duplicate key value is (AB ).",
    },
    {"UPDATE Codes SET Code=NULL", "Cannot insert the value NULL into column 'Code', table 'Shop.dbo.Codes'; "
                                   "column does not allow nulls. UPDATE fails."},
    {"INSERT INTO Users(City) VALUES('x')", "Cannot insert the value NULL into column 'Name', table "
                                            "'Shop.dbo.Users'; column does not allow nulls. INSERT fails."},
    {"INSERT INTO Users(ID,Name) VALUES(7,'x')",
     "Cannot insert explicit value for identity column in table 'Users' when IDENTITY_INSERT is set to OFF."},
    {"UPDATE Users SET ID=7", "Cannot update identity column 'ID'."},
    {"INSERT INTO Users(Name,Total) VALUES('x',1)", "The column \"Total\" cannot be modified because it is "
                                                    "either a computed column or is the result of a UNION "
                                                    "operator."},
    {"INSERT INTO Users(Name,Stamp) VALUES('x',0x01)",
     "Cannot insert an explicit value into a timestamp column. Use INSERT with a column list to exclude the "
     "timestamp column, or insert a DEFAULT into the timestamp column."},
    {"UPDATE Users SET Stamp=0x01", "Cannot update a timestamp column."},
    {"INSERT INTO Users(Name,ValidFrom) VALUES('x','2020-01-01')",
     "Cannot insert an explicit value into a GENERATED ALWAYS column in table 'Shop.dbo.Users'. Use INSERT "
     "with a "
     "column list to exclude the GENERATED ALWAYS column, or insert a DEFAULT into GENERATED ALWAYS column."},
    {"UPDATE Users SET ValidTo='2020-01-01'",
     "Cannot update GENERATED ALWAYS columns in table 'Shop.dbo.Users'."},
    // The second row fails after the first changed: neither changes.
    {"UPDATE Users SET Name=N'0123456789x' WHERE ID=5 OR ID=1",
     "String or binary data would be truncated in table 'Shop.dbo.Users', column 'Name'. Truncated value: "
     "'0123456789'."},
    {"UPDATE Users SET City='a' WHERE Name > 5",
     "Conversion failed when converting the nvarchar value 'Ann' to data type int."},
    {"DELETE FROM Users WHERE Born = 'soon'",
     "Conversion failed when converting date and/or time from character "
     "string."},
};

// Statements SQL Server refuses leave every row as it was.
TEST(Rows, RefusedStatementsChangeNothing) {
    FixtureServer server(Shop);
    OdbcConnection connection({server.Start(), "sa", "pw", "Shop"});
    // Flattens every value of both tables into one list of text, so any changed, added or removed
    // row makes the comparison fail.
    const auto snapshot = [&] {
        QStringList rows;
        for (const char* table : {"Users", "Codes"}) {
            const StoredTable stored = server.Rows(QStringLiteral("Shop"), QLatin1String(table));
            for (qsizetype i = 0; i < stored.rows.size(); ++i)
                for (const FixtureColumn& column : stored.columns)
                    rows << stored.Text(i, column.name).value_or(QStringLiteral("NULL"));
        }
        return rows;
    };
    const QStringList before = snapshot();
    // The check runs after each refusal in turn, so a partial change left by one case shows at
    // that case.
    for (const RefusalCase& refusal : Refusals) {
        const QString error = ErrorOf([&] { connection.Execute(QString::fromUtf8(refusal.sql)); });
        EXPECT_EQ(ServerMessageOf(error).toStdString(), refusal.message) << refusal.sql;
        EXPECT_EQ(snapshot(), before) << refusal.sql;
    }
}

// The IDs expected, comma-joined in ID order, or empty when no row matches.
struct WhereCase {
    const char* condition;
    const char* ids;
};

// 'City = NULL' is unknown and picks nothing; 'NOT City = 'Oslo'' is false for Ann and unknown for
// bob's NULL; AND binds before OR, so the unparenthesised form picks Ann by Born alone; 'a' = 'A'
// holds under the case-insensitive collation.
const WhereCase Conditions[] = {
    {"ID = '5'", "5"},
    {"ID <> 5", "1"},
    {"ID !< 5", "5"},
    {"ID !> 1", "1"},
    {"ID >= 1.5", "5"},
    {"City = NULL", ""},
    {"NOT City = 'Oslo'", ""},
    {"City IS NULL", "5"},
    {"City IS NOT NULL AND (1=1)", "1"},
    {"Name LIKE 'A%'", "1"},
    {"Name LIKE '_o_'", "5"},
    {"Name LIKE '[a-b]%' AND NOT Name LIKE 'b%'", "1"},
    {"Name NOT LIKE '[^b]%'", "5"},
    {"Born < '1997-01-01' OR City = 'x' AND ID = 5", "1"},
    {"(Born < '1997-01-01' OR City = 'x') AND ID = 5", ""},
    {"Born = '07/04/1997'", "5"},
    {"NOT (ID = 1 OR City IS NULL)", ""},
    {"1 = 0 OR 'a' = 'A'", "1,5"},
};

// WHERE as SQL Server evaluates it: conversions to the type of higher precedence, NULL unknown,
// LIKE patterns, NOT before AND before OR.
TEST(Rows, WhereClausesPickRowsAsSqlServerDoes) {
    FixtureServer server(Shop);
    OdbcConnection connection({server.Start(), "sa", "pw", "Shop"});
    for (const WhereCase& c : Conditions) {
        const QString sql =
            QStringLiteral("SELECT ID FROM Users WHERE %1 ORDER BY ID").arg(QString::fromUtf8(c.condition));
        QStringList ids;
        const QString error = ErrorOf([&] { ids = Values(connection.Execute(sql).results.value(0), 0); });
        // A failing statement gives its error text in place of the IDs, so a case can expect an
        // error as well.
        EXPECT_EQ(error.isEmpty() ? ids.join(u',').toStdString() : error.toStdString(), c.ids) << c.condition;
    }
    // Ascending ORDER BY puts NULL first, so bob's NULL City comes before Oslo.
    EXPECT_EQ(
        Values(
            connection.Execute(QStringLiteral("SELECT TOP 1 Name FROM Users ORDER BY City")).results.value(0),
            0),
        QStringList{"bob"});
}

// Listed rows are typed into their columns when the fixture loads; a bad one is refused by name, as
// are a DATEFORMAT and a code page SQL Server does not have.
TEST(Rows, BadListedRowsAreRefused) {
    // Wraps one table's JSON in a database S and returns the load error text.
    const auto refusal = [](const char* table) {
        return ErrorOf([&] {
            Fixture::FromJson(QStringLiteral(R"({"databases":[{"name":"S","tables":[%1]}]})")
                                  .arg(QLatin1String(table))
                                  .toUtf8());
        });
    };
    // Row numbers count from 1, and conversion and truncation errors end with SQL Server's error
    // number in parentheses.
    EXPECT_EQ(refusal(R"({"name":"T","columns":[{"name":"A","type":"int"}],"rows":[{"A":"x"}]})"),
              "Bad fixture: database \"S\": table \"T\": row 1: Conversion failed when converting the "
              "nvarchar value "
              "'x' to data type int. (245)");
    EXPECT_EQ(refusal(R"({"name":"T","columns":[{"name":"A","type":"int"}],"rows":[{"B":1}]})"),
              "Bad fixture: database \"S\": table \"T\": row 1: no column \"B\"");
    EXPECT_EQ(
        refusal(
            R"({"name":"T","primaryKey":["A"],"columns":[{"name":"A","type":"int"}],"rows":[{"A":1},{"A":1}]})"),
        "Bad fixture: database \"S\": table \"T\": rows: Violation of PRIMARY KEY constraint 'PK_T'. Cannot "
        "insert duplicate key in object 'dbo.T'. The duplicate key value is (1).");
    EXPECT_EQ(
        refusal(
            R"({"name":"T","columns":[{"name":"A","type":"binary","length":2}],"rows":[{"A":"0x0A0B0C"}]})"),
        "Bad fixture: database \"S\": table \"T\": row 1: String or binary data would be truncated in table "
        "'S.dbo.T', column 'A'. Truncated value: '\n\x0B'. (2628)");
    const auto database = [](const char* members) {
        return ErrorOf([&] {
            Fixture::FromJson(
                QStringLiteral(R"({"databases":[{"name":"S",%1}]})").arg(QLatin1String(members)).toUtf8());
        });
    };
    EXPECT_EQ(database(R"("dateformat":"mmddyy")"),
              "Bad fixture: database \"S\": \"dateformat\" is mdy, dmy, ymd, ydm, myd or dym");
    EXPECT_EQ(database(R"("codePage":1)"), "Bad fixture: database \"S\": no code page 1");
    // Dates in listed rows follow the database's DATEFORMAT.
    const Fixture dmy = Fixture::FromJson(
        R"({"databases":[{"name":"S","dateformat":"dmy","tables":[{"name":"T","columns":[{"name":"A","type":"datetime"}],
            "rows":[{"A":"04/07/1996"}]}]}]})");
    // Under dmy, 04/07/1996 must land on the same day number as 1996-07-04.
    EXPECT_EQ(std::get<SqlDateTime>(dmy.databases[0].tables[0].rows[0][0]).days,
              std::get<SqlDateTime>(Fixture::FromJson(R"({"databases":[{"name":"S","tables":[{"name":"T",
                  "columns":[{"name":"A","type":"datetime"}],"rows":[{"A":"1996-07-04T00:00:00"}]}]}]})")
                                        .databases[0]
                                        .tables[0]
                                        .rows[0][0])
                  .days);
}
