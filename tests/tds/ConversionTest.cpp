/*
 * Runs a table of literals through a fixture server and an ODBC client. Each case inserts one
 * literal into one column of a fixture table. If the insert fails, the test compares the server's
 * message with the expected one. If it succeeds, the test reads the stored value back through the
 * driver and compares it both with the server's own stored copy and with the expected text. All
 * cases share two databases built from one JSON fixture, so each successful insert adds a row that
 * stays, and the read-back picks the newest row. A second test reads a listed row of NOT NULL
 * columns, checking their values and that the driver reports none as nullable.
 */
#include "OdbcClient.h"
#include "tds/FixtureServer.h"

#include <gtest/gtest.h>

using namespace vorlan;
using namespace vorlan::tds;

namespace {
// Shop.V: a key, and a nullable column of each type a case stores into.
const QByteArray Shop = R"({"databases":[{"name":"Shop","tables":[{"name":"V","primaryKey":["ID"],"columns":[
  {"name":"ID","type":"int","identity":true},
  {"name":"i","type":"int"}, {"name":"bi","type":"bigint"}, {"name":"si","type":"smallint"},
  {"name":"ti","type":"tinyint"}, {"name":"b","type":"bit"},
  {"name":"d","type":"decimal","precision":10,"scale":2}, {"name":"n","type":"numeric","precision":4,"scale":0},
  {"name":"m","type":"money"}, {"name":"sm","type":"smallmoney"},
  {"name":"f","type":"float"}, {"name":"r","type":"real"},
  {"name":"dt","type":"date"}, {"name":"t","type":"time","scale":3}, {"name":"dtm","type":"datetime"},
  {"name":"dt2","type":"datetime2","scale":7}, {"name":"sdt","type":"smalldatetime"},
  {"name":"c","type":"char","length":5}, {"name":"vc","type":"varchar","length":5},
  {"name":"vcm","type":"varchar","length":"max"},
  {"name":"nc","type":"nchar","length":3}, {"name":"nv","type":"nvarchar","length":5},
  {"name":"nvm","type":"nvarchar","length":"max"},
  {"name":"tx","type":"text"}, {"name":"ntx","type":"ntext"},
  {"name":"bn","type":"binary","length":3}, {"name":"vb","type":"varbinary","length":4},
  {"name":"vbm","type":"varbinary","length":"max"}, {"name":"img","type":"image"},
  {"name":"g","type":"uniqueidentifier"}, {"name":"dto","type":"datetimeoffset","scale":3},
  {"name":"x","type":"xml"}]}]},
 {"name":"Dmy","dateformat":"dmy","tables":[{"name":"V","columns":[
  {"name":"dtm","type":"datetime"}, {"name":"dt","type":"date"}, {"name":"sdt","type":"smalldatetime"}]}]}]})";

// A literal stored into a column, and the text the driver reads back or SQL Server's message.
struct ConversionCase {
    // Names the fixture database; the loop sends "Shop" cases to the Shop connection and any other
    // text to the Dmy connection.
    const char* database;
    // A column of table V; it is pasted unquoted into both the INSERT and the SELECT text.
    const char* column;
    // SQL text pasted verbatim into VALUES(...), so a string carries its own quotes and N prefix,
    // as in "N'x'", while a bare number or 0x constant goes in as written.
    const char* literal;
    // Either the text read back ("NULL" for a NULL) or the server's message after its "[SQL
    // Server]" marker; a "column|kept" outcome is expanded by Expected into the truncation
    // message.
    const char* outcome;
};

// %1 takes the column and %2 the part of the value that would be kept, both filled by Expected
// from a "column|kept" outcome.
const char* const Truncated = "String or binary data would be truncated in table 'Shop.dbo.V', column '%1'. "
                              "Truncated value: '%2'.";

// Cases run in this order against the same tables, and only successful inserts add rows. In Dmy,
// whose fixture sets dateformat dmy, '04/07/1996' reads day first. In the same database,
// '1996-07-04' into datetime reads as year-day-month (1996-04-07), while date and the T-separated
// form stay ISO. Binary read-backs are lowercase hex, and binary(3) pads 0x0A0B with a zero byte
// to 0a0b00.
const ConversionCase Cases[] = {
    // Integers: blanks are 0, a fraction in a string fails, a number loses it.
    {"Shop", "i", "''", "0"},
    {"Shop", "i", "' 42 '", "42"},
    {"Shop", "i", "'32.38'", "Conversion failed when converting the varchar value '32.38' to data type int."},
    {"Shop", "i", "N'x'", "Conversion failed when converting the nvarchar value 'x' to data type int."},
    {"Shop", "i", "32.38", "32"},
    {"Shop", "i", "-32.98", "-32"},
    {"Shop", "i", "2147483648", "Arithmetic overflow error converting expression to data type int."},
    {"Shop", "i", "'2147483648'",
     "The conversion of the varchar value '2147483648' overflowed an int column."},
    {"Shop", "bi", "''", "0"},
    {"Shop", "bi", "9223372036854775807", "9223372036854775807"},
    {"Shop", "si", "''", "0"},
    {"Shop", "ti", "''", "0"},
    {"Shop", "ti", "300", "Arithmetic overflow error for data type tinyint, value = 300."},
    {"Shop", "ti", "'300'",
     "The conversion of the varchar value '300' overflowed an INT1 column. Use a larger integer column."},
    {"Shop", "b", "'true'", "1"},
    {"Shop", "b", "'FALSE'", "0"},
    {"Shop", "b", "'0'", "0"},
    {"Shop", "b", "7", "1"},
    {"Shop", "b", "0.0", "0"},
    {"Shop", "b", "'yes'", "Conversion failed when converting the varchar value 'yes' to data type bit."},
    // Exact numbers: rounded to the scale; '' is no number.
    {"Shop", "d", "12.345", "12.35"},
    {"Shop", "d", "'-0.5'", "-0.50"},
    {"Shop", "d", "''", "Error converting data type varchar to numeric."},
    {"Shop", "d", "'1,5'", "Error converting data type varchar to numeric."},
    {"Shop", "d", "123456789.5", "Arithmetic overflow error converting numeric to data type numeric."},
    {"Shop", "n", "'12345'", "Arithmetic overflow error converting varchar to data type numeric."},
    {"Shop", "n", "9999.4", "9999"},
    {"Shop", "m", "'32,38'", "3238.0000"},
    {"Shop", "m", "'$1,000.5'", "1000.5000"},
    {"Shop", "m", "''", "0.0000"},
    {"Shop", "m", "12.34567", "12.3457"},
    {"Shop", "m", "'abc'", "Cannot convert a char value to money. The char value has incorrect syntax."},
    {"Shop", "sm", "'32,38'", "3238.0000"},
    {"Shop", "sm", "214748.3648", "Arithmetic overflow error converting numeric to data type smallmoney."},
    {"Shop", "f", "''", "0"},
    {"Shop", "f", "'1.5e3'", "1500"},
    {"Shop", "f", "0.1", "0.10000000000000001"},
    {"Shop", "f", "'x'", "Error converting data type varchar to float."},
    {"Shop", "r", "3.25", "3.25"},
    {"Shop", "r", "0.1", "0.100000001"},
    // Dates: ISO 8601 always, numeric dates in the DATEFORMAT (mdy), yyyy-mm-dd into date as ISO.
    {"Shop", "dtm", "''", "1900-01-01 00:00:00.000"},
    {"Shop", "dtm", "'1996-07-04T10:00:00.000'", "1996-07-04 10:00:00.000"},
    {"Shop", "dtm", "'04/07/1996 10:00:00'", "1996-04-07 10:00:00.000"},
    {"Shop", "dtm", "'1996-07-04'", "1996-07-04 00:00:00.000"},
    {"Shop", "dtm", "'19960704 23:59:59.999'", "1996-07-05 00:00:00.000"},
    {"Shop", "dtm", "'1996-07-04 10:00:00.001'", "1996-07-04 10:00:00.000"},
    {"Shop", "dtm", "'1996-07-04 10:00:00.002'", "1996-07-04 10:00:00.003"},
    {"Shop", "dtm", "'Jul 4 1996 10:30PM'", "1996-07-04 22:30:00.000"},
    {"Shop", "dtm", "'10:15'", "1900-01-01 10:15:00.000"},
    {"Shop", "dtm", "'13/07/1996'",
     "The conversion of a varchar data type to a datetime data type resulted in an out-of-range value."},
    {"Shop", "dtm", "'1700-01-01'",
     "The conversion of a varchar data type to a datetime data type resulted in an out-of-range value."},
    {"Shop", "dtm", "'1996-07-04 10:00:00.1234'",
     "Conversion failed when converting date and/or time from character string."},
    {"Shop", "dtm", "'x'", "Conversion failed when converting date and/or time from character string."},
    {"Shop", "dtm", "1", "1900-01-02 00:00:00.000"},
    {"Shop", "dt", "'1996-07-04'", "1996-07-04"},
    {"Shop", "dt", "''", "1900-01-01"},
    {"Shop", "dt", "'13/07/1996'",
     "Conversion failed when converting date and/or time from character string."},
    {"Shop", "dt", "1", "Operand type clash: int is incompatible with date"},
    {"Shop", "t", "'10:00:00.12345'", "10:00:00.123"},
    {"Shop", "t", "'1996-07-04T10:00:00'", "10:00:00.000"},
    {"Shop", "dt2", "'1996-07-04 10:00:00.1234567'", "1996-07-04 10:00:00.1234567"},
    {"Shop", "dt2", "'9999-12-31 23:59:59.99999999'",
     "Conversion failed when converting date and/or time from character string."},
    {"Shop", "dt2", "'12/31/9999 23:59:59.9999999'", "9999-12-31 23:59:59.9999999"},
    {"Shop", "dto", "'1996-07-04 10:00:00.1234 +08:00'", "1996-07-04 10:00:00.123 +08:00"},
    {"Shop", "dto", "'1996-07-04T01:00:00-05:30'", "1996-07-04 01:00:00.000 -05:30"},
    {"Shop", "dto", "'1996-07-04'", "1996-07-04 00:00:00.000 +00:00"},
    {"Shop", "dto", "'1996-07-04 +15:00'",
     "Conversion failed when converting date and/or time from character string."},
    {"Shop", "x", "NULL", "NULL"},
    {"Shop", "x", "N'<a>值</a>'", "<a>值</a>"},
    {"Shop", "sdt", "'1996-07-04 10:00:29.998'", "1996-07-04 10:00:00"},
    {"Shop", "sdt", "'1996-07-04 10:00:29.999'", "1996-07-04 10:01:00"},
    {"Shop", "sdt", "'2079-06-07'",
     "The conversion of a varchar data type to a smalldatetime data type resulted in an out-of-range value."},
    {"Dmy", "dtm", "'04/07/1996 10:00:00'", "1996-07-04 10:00:00.000"},
    {"Dmy", "dtm", "'1996-07-04'", "1996-04-07 00:00:00.000"},
    {"Dmy", "dt", "'1996-07-04'", "1996-07-04"},
    {"Dmy", "sdt", "'13/07/1996'", "1996-07-13 00:00:00"},
    {"Dmy", "dtm", "'1996-07-04T10:00:00'", "1996-07-04 10:00:00.000"},
    // Text: char pads; blanks past the length go; longer values are refused; '...' is code page
    // 936 text, N'...' keeps every character in nvarchar only.
    {"Shop", "c", "'ab'", "ab   "},
    {"Shop", "vc", "'abc    '", "abc  "},
    {"Shop", "vc", "'abcdef'", "vc|abcde"},
    {"Shop", "vc", "N'中文字'", "vc|中文"},
    {"Shop", "vc", "'中文'", "中文"},
    {"Shop", "vc", "12.5", "12.5"},
    {"Shop", "nv", "'Ω€😀'", "Ω€??"},
    {"Shop", "nv", "N'Ωé'", "Ωé"},
    {"Shop", "nv", "'é'", "é"},
    {"Shop", "nv", "'عé'", "?é"},
    {"Shop", "nv", "N'abcdef'", "nv|abcde"},
    {"Shop", "nc", "N'a'", "a  "},
    {"Shop", "vcm", "N'Ωع中'", "Ω?中"},
    {"Shop", "nvm", "N'😀'", "😀"},
    {"Shop", "tx", "'it''s'", "it's"},
    {"Shop", "ntx", "N'值'", "值"},
    {"Shop", "vc", "NULL", "NULL"},
    // Binary: 0x constants; strings do not convert implicitly.
    {"Shop", "bn", "0x0A0B", "0a0b00"},
    {"Shop", "vb", "0x0A0B", "0a0b"},
    {"Shop", "vb", "0x0102030405", "vb|\x01\x02\x03\x04"},
    {"Shop", "vb", "'ab'",
     "Implicit conversion from data type varchar to varbinary is not allowed. Use the CONVERT function to "
     "run "
     "this query."},
    {"Shop", "vbm", "0x", ""},
    {"Shop", "img", "0xFF00", "ff00"},
    // uniqueidentifier: the 36-character form, braced or not.
    {"Shop", "g", "'6F9619FF-8B86-D011-B42D-00C04FC964FF'", "6F9619FF-8B86-D011-B42D-00C04FC964FF"},
    {"Shop", "g", "'{6f9619ff-8b86-d011-b42d-00c04fc964ff}'", "6F9619FF-8B86-D011-B42D-00C04FC964FF"},
    {"Shop", "g", "'6F9619FF-8B86-D011-B42D-00C04FC964FFxyz'", "6F9619FF-8B86-D011-B42D-00C04FC964FF"},
    {"Shop", "g", "'6F9619FF-8B86-D011-B42D'",
     "Conversion failed when converting from a character string to uniqueidentifier."},
    {"Shop", "g", "1", "Operand type clash: int is incompatible with uniqueidentifier"},
};

// Keeps only the text after the "[SQL Server]" marker by skipping its 12 characters. An empty
// error gives an empty string, which the test then replaces with the value it reads back.
QString ServerMessageOf(const QString& error) {
    return error.mid(error.indexOf(QStringLiteral("[SQL Server]")) + 12);
}

// What a case expects: a value, or a message ("column|kept" for a truncation).
QString Expected(const ConversionCase& c) {
    const QString outcome = QString::fromUtf8(c.outcome);
    // The bar splits a truncation outcome: "vc|abcde" gives column vc and kept value abcde, filled
    // into Truncated.
    const qsizetype bar = outcome.indexOf(u'|');
    // An outcome without a bar, such as "42" or a full server message, is expected as it stands.
    if (bar < 0)
        return outcome;
    return QString::fromUtf8(Truncated).arg(outcome.left(bar), outcome.mid(bar + 1));
}
} // namespace

// Each literal goes into its column by SQL Server's conversion rules and comes back through the
// driver as text; the server's own copy of the row reads the same.
TEST(Conversion, LiteralsIntoEachTypeReadBackThroughTheDriver) {
    // The fixture server keeps its tables in memory; Start returns the port it listens on, which
    // both connections use.
    FixtureServer server(Shop);
    const quint16 port = server.Start();
    // One connection per database, so the Dmy cases run under that database's own DATEFORMAT
    // without any session setting.
    OdbcConnection shop({port, "sa", "pw", "Shop"});
    OdbcConnection dmy({port, "sa", "pw", "Dmy"});
    for (const ConversionCase& c : Cases) {
        const bool inShop = QLatin1String(c.database) == "Shop";
        OdbcConnection& connection = inShop ? shop : dmy;
        const QString column = QString::fromUtf8(c.column);
        // For column i and literal ' 42 ' this gives INSERT INTO V(i) VALUES(' 42 ').
        const QString insert =
            QStringLiteral("INSERT INTO V(%1) VALUES(%2)").arg(column, QString::fromUtf8(c.literal));
        // ErrorOf runs the statement and yields its error text, which is empty when the insert
        // succeeded.
        const QString error = ErrorOf([&] { connection.Execute(insert); });
        QString outcome = ServerMessageOf(error);
        // Only a stored row is read back; a failed insert's outcome stays the server message.
        if (error.isEmpty()) {
            // Shop.V has the identity key ID, so its highest ID is the row just inserted. Dmy.V
            // has no key, so all its rows are read and the last is taken as the newest.
            const QString select = inShop
                                       ? QStringLiteral("SELECT TOP 1 %1 FROM V ORDER BY ID DESC").arg(column)
                                       : QStringLiteral("SELECT %1 FROM V").arg(column);
            const OdbcReply reply = connection.Execute(select);
            // Values gives column 0 of the first result set as text; a missing result set yields
            // an empty list, whose value(0) is empty.
            const QStringList values = Values(reply.results.value(0), 0);
            outcome = inShop ? values.value(0) : values.value(values.size() - 1);
            // Reads the fixture server's own copy of the table. Its last stored row must render as
            // the driver's text, which checks what was stored and not only how the client decodes
            // it.
            const StoredTable stored = server.Rows(QLatin1String(c.database), QStringLiteral("V"));
            // A NULL stored value compares as "NULL", the same text the cases expect for a NULL
            // read back.
            const std::optional<QString> text = stored.Text(stored.rows.size() - 1, column);
            EXPECT_EQ(text.value_or(QStringLiteral("NULL")).toStdString(), outcome.toStdString())
                << "server text of " << c.column << " = " << c.literal;
        }
        // Runs for every case, comparing either the read-back value or the server message with
        // Expected.
        EXPECT_EQ(outcome.toStdString(), Expected(c).toStdString())
            << c.database << ": " << c.column << " = " << c.literal;
    }
}

// NOT NULL columns of the fixed-size types go as those types, not their nullable variants; listed
// rows are typed as literals are.
TEST(Conversion, NotNullColumnsOfFixedTypesReadBack) {
    // Listed row values are JSON numbers or strings, and strings convert like the case literals.
    // The money string "-922,337,203,685,477.5808" drops its commas as the '32,38' case does, and
    // bit "true" reads back as 1.
    const QByteArray fixture = R"({"databases":[{"name":"Shop","tables":[{"name":"F","columns":[
      {"name":"i","type":"int","nullable":false}, {"name":"bi","type":"bigint","nullable":false},
      {"name":"si","type":"smallint","nullable":false}, {"name":"ti","type":"tinyint","nullable":false},
      {"name":"b","type":"bit","nullable":false}, {"name":"m","type":"money","nullable":false},
      {"name":"sm","type":"smallmoney","nullable":false}, {"name":"f","type":"float","nullable":false},
      {"name":"r","type":"real","nullable":false}, {"name":"dtm","type":"datetime","nullable":false},
      {"name":"sdt","type":"smalldatetime","nullable":false}],
      "rows":[{"i":-7,"bi":"9000000000","si":-2,"ti":255,"b":"true","m":"-922,337,203,685,477.5808",
               "sm":"-1.25","f":2.5,"r":"-0.5","dtm":"1753-01-01T00:00:00","sdt":"2079-06-06 23:59"}]}]}]})";
    FixtureServer server(fixture);
    // A table without an identity column or key; the single listed row is all it holds.
    OdbcConnection connection({server.Start(), "sa", "pw", "Shop"});
    const OdbcReply reply = connection.Execute(QStringLiteral("SELECT i,bi,si,ti,b,m,sm,f,r,dtm,sdt FROM F"));
    // ASSERT ends the test unless there is exactly one result set, so reply.results[0] below
    // exists.
    ASSERT_EQ(reply.results.size(), 1);
    const OdbcResult& result = reply.results[0];
    ASSERT_EQ(result.rows.size(), 1);
    QStringList values;
    // A NULL would read as "NULL", which none of the expected values contain.
    for (const std::optional<QString>& value : result.rows[0])
        values << value.value_or(QStringLiteral("NULL"));
    // Fixed-scale types print their full scale: smallmoney -1.25 reads back as -1.2500,
    // smalldatetime 23:59 gains :00 seconds, and datetime gains .000.
    EXPECT_EQ(values, (QStringList{"-7", "9000000000", "-2", "255", "1", "-922337203685477.5808", "-1.2500",
                                   "2.5", "-0.5", "1753-01-01 00:00:00.000", "2079-06-06 23:59:00"}));
    // Every column is declared "nullable":false, so the driver must report each one as not
    // nullable.
    for (const OdbcColumn& column : result.columns)
        EXPECT_FALSE(column.nullable) << column.name.toStdString();
}
