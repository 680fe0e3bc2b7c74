#include "OdbcClient.h"
#include "tds/FixtureServer.h"

#include <gtest/gtest.h>

using namespace vorlan;
using namespace vorlan::tds;

namespace {
// A table of dbo, one of another schema with names that need brackets, one the login may not
// select from; and the same dbo table under a case-sensitive collation.
const QByteArray Shop = R"({"databases":[
  {"name":"Shop","tables":[
    {"name":"Users","primaryKey":["ID"],"columns":[
      {"name":"ID","type":"int","identity":true},
      {"name":"Name","type":"nvarchar","length":50},
      {"name":"Note","type":"ntext"}]},
    {"name":"Order Details","schema":"Sales Data","primaryKey":["Line No"],"columns":[
      {"name":"Order ID","type":"int","identity":true},
      {"name":"Line No","type":"int"},
      {"name":"Schema","type":"varchar","length":20},
      {"name":"RowCount","type":"bigint"},
      {"name":"it's","type":"nvarchar","length":10},
      {"name":"a]b","type":"decimal","precision":10,"scale":2},
      {"name":"数量","type":"nvarchar","length":10}]},
    {"name":"Secret","noSelect":true,"columns":[{"name":"A","type":"int"}]}]},
  {"name":"ShopCS","collation":"CS","tables":[
    {"name":"Users","primaryKey":["ID"],"columns":[
      {"name":"ID","type":"int","identity":true},
      {"name":"Name","type":"nvarchar","length":50}]}]}]})";

// What a batch did, in short: "changed" and each row count, "columns" and the result's column
// names, or the server's message.
QString Outcome(OdbcConnection& connection, const QString& sql) {
    OdbcReply reply;
    const QString error = ErrorOf([&] { reply = connection.Execute(sql); });
    if (!error.isEmpty())
        return error.mid(error.indexOf(QStringLiteral("[SQL Server]")) + 12);
    QStringList parts;
    for (const OdbcResult& result : reply.results) {
        QStringList names;
        for (const OdbcColumn& column : result.columns)
            names << column.name;
        parts << QStringLiteral("columns ") + names.join(u',');
        if (!result.rows.isEmpty())
            parts << QStringLiteral("rows");
    }
    for (const SQLLEN count : reply.rowCounts)
        parts << QStringLiteral("changed %1").arg(count);
    return parts.join(QStringLiteral("; "));
}

struct DataCase {
    const char* database;
    const char* sql;
    const char* outcome;
};

const char* const MoreColumns =
    "There are more columns in the INSERT statement than values specified in the VALUES clause. The number "
    "of "
    "values in the VALUES clause must match the number of columns specified in the INSERT statement.";
const char* const FewerColumns =
    "There are fewer columns in the INSERT statement than values specified in the VALUES clause. The number "
    "of "
    "values in the VALUES clause must match the number of columns specified in the INSERT statement.";

const DataCase Cases[] = {
    // The shapes the logic units build, and their spelling variants, run in order on the rows they
    // store.
    {"Shop", "Insert into Users(Name,Note)values('it''s',N'值')", "changed 1"},
    {"Shop", "INSERT [Users] ([Name]) VALUES (NULL)", "changed 1"},
    {"Shop", "insert into dbo.Users(name) values(-1)", "changed 1"},
    {"Shop",
     "Insert into [Sales Data].[Order Details]([Line No],[Schema],[RowCount],[it's],[a]]b],[数量])"
     "values(1,'a',-2,'b''',3.5,N'值')",
     "changed 1"},
    {"Shop", "Select ID,Name,Note From Users Where ID=1", "columns ID,Name,Note; rows"},
    {"Shop",
     "Select Top 5 id,NAME From Users where(ID=1)and(Name='x')Or(Name IS NOT NULL) Order by Name DESC, ID",
     "columns id,NAME; rows"},
    {"Shop",
     "Select  [Order ID],[数量],[a]]b] From [Sales Data].[Order Details] where not [Schema] like N'%x' and "
     "[Line No]<>2 and [it's]>=-1 or [RowCount] is null",
     // The row's nvarchar value converts to int, the type of higher precedence, and cannot.
     "Conversion failed when converting the nvarchar value 'b'' to data type int."},
    {"Shop", "SELECT TOP (3) [Line No] FROM [Sales Data].[Order Details] WHERE [Line No]!=1 AND 2<=[Line No]",
     "columns Line No"},
    {"Shop", "Update Users Set Name='a',Note=NULL Where ID=7", "changed 0"},
    {"Shop", "Update [Sales Data].[Order Details] Set [Line No]=1,[RowCount]=2 Where [Order ID]=3",
     "changed 0"},
    // "it's" and "-1" sort before 'm'; NULL compares as unknown.
    {"Shop", "Delete  From Users Where Name<'m'", "changed 2"},
    {"Shop", "Delete From Users", "changed 1"},
    {"Shop", "DELETE Users WHERE ID > 3", "changed 0"},
    {"Shop", "Insert into Users(Name)values('a'); Delete From [Sales Data].[Order Details]",
     "changed 1; changed 1"},
    {"Shop", "Insert into Secret(A)values(1)", "changed 1"},
    {"Shop", "Insert into Users default values", "changed 1"},
    // What SQL Server refuses.
    {"Shop", "Insert into Users(ID,Name)values(1,'a')",
     "Cannot insert explicit value for identity column in table 'Users' when IDENTITY_INSERT is set to OFF."},
    {"Shop", "Update Users Set id=2 Where Name='a'", "Cannot update identity column 'ID'."},
    {"Shop", "Insert into Users(Name,Note)values('a')", MoreColumns},
    {"Shop", "Insert into Users(Name)values('a','b')", FewerColumns},
    {"Shop", "Insert into [Sales Data].[Order Details] DEFAULT VALUES",
     "Cannot insert the value NULL into column 'Line No', table 'Shop.Sales Data.Order Details'; column does "
     "not allow nulls. INSERT fails."},
    {"Shop", "Select Nme From Users", "Invalid column name 'Nme'."},
    {"Shop", "Delete From Users Where Nme=1", "Invalid column name 'Nme'."},
    {"Shop", "Select Name From Users Order by Nme", "Invalid column name 'Nme'."},
    {"Shop", "Update Users Set Name='a' Where [Order ID]=1", "Invalid column name 'Order ID'."},
    {"Shop", "Select Name From Orders", "Invalid object name 'Orders'."},
    {"Shop", "Delete From Sales.Users", "Invalid object name 'Sales.Users'."},
    {"Shop", "Select [Line No] From [Order Details]", "Invalid object name 'Order Details'."},
    {"Shop", "Insert into [Sales Data].[Order Details](Schema)values(1)",
     "Incorrect syntax near the keyword 'Schema'."},
    {"Shop", "Update [Sales Data].[Order Details] Set RowCount=1",
     "Incorrect syntax near the keyword 'RowCount'."},
    {"Shop", "Select [Line No] From [Sales Data].[Order Details] where(Schema='x')",
     "Incorrect syntax near the keyword 'Schema'."},
    {"Shop", "Delete From [Sales Data].Order Details", "Incorrect syntax near the keyword 'Order'."},
    {"Shop", "Delete  From Where ID=1", "Incorrect syntax near the keyword 'Where'."},
    {"Shop", "Insert into Users(Name)values('a'); Select Key From Users",
     "Incorrect syntax near the keyword 'Key'."},
    {"Shop", "Select A From Secret",
     "The SELECT permission was denied on the object 'Secret', database 'Shop', schema 'dbo'."},
    {"Shop", "Delete From Secret Where A=1",
     "The SELECT permission was denied on the object 'Secret', database 'Shop', schema 'dbo'."},
    {"Shop", "Select * From Users", "The fixture server does not know this statement: Select * From Users"},
    {"Shop", "Update Users Set  Where ID=1", "Incorrect syntax near the keyword 'Where'."},
    {"Shop", "Update Users Set Name='a' Where ID=",
     "The fixture server does not know this statement: Update Users "
     "Set Name='a' Where ID="},
    // Under a case-sensitive collation names compare exactly; keywords never do.
    {"ShopCS", "insert INTO Users(Name) VALUES('a')", "changed 1"},
    {"ShopCS", "select ID from dbo.Users where Name is null", "columns ID"},
    {"ShopCS", "Select id From Users", "Invalid column name 'id'."},
    {"ShopCS", "Update Users Set Name='a' Where NAME='b'", "Invalid column name 'NAME'."},
    {"ShopCS", "Delete From users", "Invalid object name 'users'."},
    {"ShopCS", "Select ID From DBO.Users", "Invalid object name 'DBO.Users'."},
};
} // namespace

TEST(DataStatements, AreCheckedAgainstTheTableAsSqlServerChecksThem) {
    FixtureServer server(Shop);
    const quint16 port = server.Start();
    OdbcConnection shop({port, "sa", "pw", "Shop"});
    OdbcConnection shopCs({port, "sa", "pw", "ShopCS"});
    for (const DataCase& c : Cases) {
        OdbcConnection& connection = QLatin1String(c.database) == "Shop" ? shop : shopCs;
        EXPECT_EQ(Outcome(connection, QString::fromUtf8(c.sql)).toStdString(), c.outcome)
            << c.database << ": " << c.sql;
    }
}

// A SELECT describes the table's columns as "select *" does: type, nullability, identity.
TEST(DataStatements, SelectDescribesTheColumnsAsked) {
    FixtureServer server(Shop);
    OdbcConnection connection({server.Start(), "sa", "pw", "Shop"});
    const OdbcReply reply = connection.Execute(QStringLiteral(
        "Select [a]]b],[Order ID],[数量] From [Sales Data].[Order Details] Where [Line No]=1"));
    ASSERT_EQ(reply.results.size(), 1);
    const OdbcResult& result = reply.results[0];
    EXPECT_TRUE(result.rows.isEmpty());
    ASSERT_EQ(result.columns.size(), 3);
    EXPECT_EQ(result.columns[0].typeName, "decimal");
    EXPECT_EQ(result.columns[0].precision, 10);
    EXPECT_EQ(result.columns[0].scale, 2);
    EXPECT_TRUE(result.columns[0].nullable);
    EXPECT_EQ(result.columns[1].typeName, "int");
    EXPECT_TRUE(result.columns[1].autoUnique);
    EXPECT_FALSE(result.columns[1].nullable);
    EXPECT_EQ(result.columns[2].typeName, "nvarchar");
    EXPECT_EQ(result.columns[2].length, 10);
}
