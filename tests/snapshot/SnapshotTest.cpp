/*
 * Tests pinning Snapshot::Parse, which reads snapshot JSON bytes into a database model of tables
 * and fields and throws VorlanError on any fault, and Snapshot::ToJson, which writes a model back
 * as JSON. Most tests either read a model's names, types, sizes and keys, or compare a whole error
 * message, which starts with the file name given to Parse and then the place: table and column by
 * name, or by 1-based number when the name is not yet known. The round-trip tests parse, save,
 * parse the saved bytes and save again, and require the two saves to be equal byte for byte. The
 * helpers below build inputs and turn a throw into a comparable string.
 */
#include "snapshot/Snapshot.h"

#include "model/FieldType.h"
#include "model/VorlanError.h"

#include <gtest/gtest.h>

using namespace vorlan;

namespace {
// Returns the message of the VorlanError that Parse throws, or a marker when Parse returns. The
// marker differs from every expected message here, since those all start with the file name. Any
// other exception type is not caught and fails the test.
QString ErrorOf(const QByteArray& json) {
    try {
        // "s.json" is the file name every expected message below starts with; the parsed model is
        // dropped because only the throw matters here.
        Snapshot::Parse(json, QStringLiteral("s.json"));
    } catch (const VorlanError& error) {
        return error.Message();
    }
    return QStringLiteral("<accepted>");
}

// Bytes as written, NUL bytes included.
template <size_t N> QByteArray Bytes(const char (&text)[N]) {
    // N counts the literal's closing NUL, so N - 1 keeps every written byte, inner NULs included.
    // For example, Bytes("a\0b") has N = 4 and gives 3 bytes, where building from a const char*
    // would stop at the first NUL.
    return QByteArray(text, N - 1);
}

// A snapshot of one table "T" whose one column entry is given.
QByteArray WithColumn(const QByteArray& entry) {
    // The entry starts at column 60 of this one-line prefix, so the columns in expected messages
    // depend on it. In { "name": "C", "type": 1, "type": 2 } the second "type" begins 26
    // characters in, at column 86, as the repeated-member test expects.
    return R"({ "database": "D", "tables": [ { "name": "T", "columns": [ )" + entry + " ] } ] }";
}

// Presumes at least one table with at least one column, as WithColumn builds; the reference lives
// only as long as the database it was taken from.
const TDField& OnlyColumn(const TDDatabase& database) {
    return *database.Tables().at(0)->Fields().at(0);
}
} // namespace

// A snapshot read from JSON must give the model a live load gives: tables in the order first read,
// fields in column order, and back pointers from fields to their table.
TEST(Snapshot, LoadsWithTheCallsOfALiveLoad) {
    // The input holds a second table "B" and two columns "Code" and "code" that differ only in
    // letter case, to test which one the key picks.
    auto database = Snapshot::Parse(R"({ "database": "Shop", "tables": [
        { "name": "B", "primaryKey": "Code", "columns": [
            { "name": "ID", "type": "ftAutoInc" }, { "name": "Code", "type": 24, "size": 10, "remark": "编码" },
            { "name": "code", "type": 1 } ] },
        { "name": "A", "columns": [ { "name": "X", "type": 3 } ] },
        { "name": "B", "columns": [ { "name": "Other", "type": 3 } ] } ] })",
                                    QStringLiteral("s.json"));
    EXPECT_EQ(database->DBNAME(), QStringLiteral("Shop"));
    const QList<TDTable*> tables = database->Tables();
    ASSERT_EQ(tables.size(), 2); // the second "B" is ignored, as a live load ignores it
    EXPECT_EQ(tables[0]->Tablename(), QStringLiteral("B"));
    EXPECT_EQ(tables[1]->Tablename(), QStringLiteral("A"));
    const QList<TDField*> fields = tables[0]->Fields();
    ASSERT_EQ(fields.size(), 3);
    EXPECT_EQ(fields[1]->Remark(), QStringLiteral("编码"));
    EXPECT_EQ(fields[1]->Size(), 10);
    EXPECT_EQ(fields[1]->Table(), tables[0]);
    EXPECT_EQ(fields[0]->Dtype(), FieldType::ftAutoInc);
    // ID is in KeyFields although primaryKey names only Code: its type, ftAutoInc, puts it there
    // as well. "code" (type 1) is passed over because key names match with case.
    EXPECT_EQ(tables[0]->KeyFields(), QList<TDField*>({fields[0], fields[1]})); // case-sensitive match
    // A has neither a primaryKey nor an auto-increment column, so it has no key fields.
    EXPECT_TRUE(tables[1]->KeyFields().isEmpty());
}

// Saving must be a fixed point after one parse. The saved bytes are not compared with the input,
// because ToJson writes its own layout: sorted members and four-space indents, as the written-form
// tests show.
TEST(Snapshot, SaveThenLoadGivesTheSameModel) {
    const char* json = R"({ "database": "Shop", "tables": [
        { "name": "T", "primaryKey": "K", "columns": [
            { "name": "ID", "type": 14, "size": 4 }, { "name": "K", "type": 1, "size": 8, "remark": "a\"b\n" } ] },
        { "name": "U", "primaryKey": "ID", "columns": [ { "name": "ID", "type": 14 } ] } ] })";
    // T names K as its key and also has ID of type 14; U names its only column, ID, which is of
    // type 14.
    auto first = Snapshot::Parse(json, QStringLiteral("s.json"));
    const QByteArray saved = Snapshot::ToJson(*first);
    auto second = Snapshot::Parse(saved, QStringLiteral("saved"));
    // Comparing the second save with the first, not with json, keeps the test free of member order
    // and white space in the input.
    EXPECT_EQ(Snapshot::ToJson(*second), saved);
    ASSERT_EQ(second->Tables().size(), 2);
    // T yields 2 key fields, the type-14 ID and K, while U yields 1: its ID is both key and
    // auto-increment column and is counted once.
    EXPECT_EQ(second->Tables()[0]->KeyFields().size(), 2);
    EXPECT_EQ(second->Tables()[1]->KeyFields().size(), 1);
}

// Escapes, other tools' members ("x-...") of any kind in any place and order, type names and codes,
// the edges of the number ranges, white space of every kind.
TEST(Snapshot, ReadsWhatTheJsonSays) {
    auto database = Snapshot::Parse(
        " {\"x-version\": [1, {\"x\": null, \"y\": [[], {}]}, -2.5e3, true, false, \"\\u00e9\"],\r\n"
        "\t\"tables\": [ { \"columns\": [\n"
        "  { \"remark\": \"\\u59d3\\u540d \\\"q\\\"\\/ \\ud834\\udd1e\", \"n\\u0061me\": \"Na\\\\me\","
        "    \"type\": \"ftWideString\", \"size\": 2147483647, \"x-extra\": {\"type\": 99} },\n"
        "  { \"name\": \"编号\", \"type\": 51, \"size\": -2147483648 },\n"
        "  { \"name\": \"Z\", \"type\": 0, \"size\": -0 } ],\n"
        "  \"name\": \"Users\", \"primaryKey\": \"编号\" },\n"
        "  { \"name\": \"Empty\", \"columns\": [] } ],\n"
        "\"database\": \"Shop\" } \n",
        QStringLiteral("s.json"));
    EXPECT_EQ(database->DBNAME(), QStringLiteral("Shop"));
    ASSERT_EQ(database->Tables().size(), 2);
    const TDTable& users = *database->Tables()[0];
    EXPECT_EQ(users.Tablename(), QStringLiteral("Users"));
    ASSERT_EQ(users.Fields().size(), 3);
    const TDField& first = *users.Fields()[0];
    EXPECT_EQ(first.FieldName(), QStringLiteral("Na\\me"));
    EXPECT_EQ(first.Remark(), QStringLiteral("姓名 \"q\"/ \U0001D11E"));
    EXPECT_EQ(first.Dtype(), FieldType::ftWideString);
    EXPECT_EQ(first.Size(), 2147483647);
    EXPECT_EQ(users.Fields()[1]->Dtype(), FieldType::ftSingle);
    // Written as -2147483647 - 1 because 2147483648 does not fit an int, so negating that literal
    // would give a wider type.
    EXPECT_EQ(users.Fields()[1]->Size(), -2147483647 - 1);
    // Type code 0 maps to ftUnknown and is accepted, being the low end of the 0 to 51 range.
    EXPECT_EQ(users.Fields()[2]->Dtype(), FieldType::ftUnknown);
    EXPECT_EQ(users.Fields()[2]->Size(), 0);
    // No column here is of type 14, so KeyFields is the named key column alone.
    EXPECT_EQ(users.KeyFields(), QList<TDField*>({users.Fields()[1]}));
    EXPECT_TRUE(database->Tables()[1]->Fields().isEmpty());
}

// Remarks are column descriptions: line breaks, tabs and any other character stay as they are.
TEST(Snapshot, RemarksKeepEveryCharacter) {
    // The remark holds an escaped NUL, which a remark accepts although names refuse it, together
    // with DEL and U+2028, all of which must come back unchanged.
    auto database = Snapshot::Parse(
        WithColumn(R"({ "name": "C", "type": 1, "remark": "a\r\nb\tc\u0000d\u001f\u007f\u2028e" })"),
        QStringLiteral("s.json"));
    EXPECT_EQ(OnlyColumn(*database).Remark(), QStringLiteral("a\r\nb\tc") + QChar(0) + u'd' + QChar(0x1F) +
                                                  QChar(0x7F) + QChar(0x2028) + u'e');
}

// U+FEFF is an ordinary character in a text, escaped or not, at its start or inside; a UTF-8
// byte-order mark before the JSON is skipped, as editors on Windows write one.
TEST(Snapshot, ByteOrderMarkIsACharacterInTexts) {
    // Each case is written into every text of the snapshot. It is parsed once as it stands and
    // once behind a leading mark, so both the kept marks and the skipped one are checked.
    const QString bom(QChar(0xFEFF));
    const struct {
        const char* written;
        QString read;
    } cases[] = {
        {R"(\uFEFF)", bom},
        {R"(\ufeffX)", bom + u'X'},
        {R"(X\uFEFFY)", u'X' + bom + u'Y'},
        {"\xEF\xBB\xBF", bom},
        {"\xEF\xBB\xBFX", bom + u'X'},
        {"X\xEF\xBB\xBF", u'X' + bom},
        {"\xEF\xBB\xBF\xEF\xBB\xBF", bom + bom},
    };
    for (const auto& [written, read] : cases) {
        const QByteArray text(written);
        // The primaryKey text equals the column name, so a KeyFields size of 1 shows that the key
        // matched a name containing U+FEFF.
        const QByteArray json = R"({ "database": ")" + text + R"(", "tables": [ { "name": ")" + text +
                                R"(", "primaryKey": ")" + text + R"(", "columns": [ { "name": ")" + text +
                                R"(", "type": 1, "remark": ")" + text + R"(" } ] } ] })";
        // The second file starts with a mark before the opening brace; only that one is skipped,
        // while marks inside the texts, raw or escaped, stay as characters.
        for (const QByteArray& file : {json, "\xEF\xBB\xBF" + json}) {
            auto database = Snapshot::Parse(file, QStringLiteral("s.json"));
            const TDTable& table = *database->Tables().at(0);
            EXPECT_EQ(database->DBNAME(), read) << written;
            EXPECT_EQ(table.Tablename(), read) << written;
            EXPECT_EQ(OnlyColumn(*database).FieldName(), read) << written;
            EXPECT_EQ(OnlyColumn(*database).Remark(), read) << written;
            EXPECT_EQ(table.KeyFields().size(), 1) << written;
        }
    }
    // Only one mark, only at the very start.
    EXPECT_EQ(ErrorOf("\xEF\xBB\xBF\xEF\xBB\xBF{}"),
              "s.json: not valid JSON at line 1, column 1: unexpected \"\\ufeff\"");
    // A mark after a space is no longer at the very start of the file, so it is refused at column
    // 2 as an unexpected character.
    EXPECT_EQ(ErrorOf(" \xEF\xBB\xBF{}"),
              "s.json: not valid JSON at line 1, column 2: unexpected \"\\ufeff\"");
}

// Anything that is not RFC 8259 JSON is refused where it is, by line and column (in characters).
TEST(Snapshot, RefusesWhatIsNotJsonWithLineAndColumn) {
    const std::pair<QByteArray, const char*> cases[] = {
        // Escapes and surrogates.
        {R"({"x": "\x41"})", R"(line 1, column 8: "\x" is not a JSON escape)"},
        {R"({"x": "\'"})", R"(line 1, column 8: "\'" is not a JSON escape)"},
        {R"({"x": "\u12G4"})", R"(line 1, column 8: "\u12G4" is not a JSON escape (\u and four hex digits))"},
        {R"({"x": "\u12"})", R"(line 1, column 8: "\u12" is not a JSON escape (\u and four hex digits))"},
        {R"({"x": "T\ud800"})", R"(line 1, column 9: lone surrogate "\ud800")"},
        {R"({"x": "\udc00\ud800"})", R"(line 1, column 8: lone surrogate "\udc00")"},
        {R"({"x": "\ud800\u0041"})", R"(line 1, column 8: lone surrogate "\ud800")"},
        {R"({"x\ud800": 1})", R"(line 1, column 4: lone surrogate "\ud800")"},
        // Raw control characters and bytes that are not UTF-8, in a text or elsewhere.
        {Bytes("{\"x\": \"a\tb\"}"),
         "line 1, column 9: control character U+0009 in a text; write it as an escape"},
        {Bytes("{\"x\": \"a\0b\"}"),
         "line 1, column 9: control character U+0000 in a text; write it as an escape"},
        {Bytes("{\"x\": \"a\nb\"}"),
         "line 1, column 9: control character U+000A in a text; write it as an escape"},
        {Bytes("{\"x\": \"a\xFF\"}"), "line 1, column 9: bytes that are not UTF-8 (0xFF)"},
        {Bytes("{\"x\": \"\xC0\x80\"}"), "line 1, column 8: bytes that are not UTF-8 (0xC0)"},
        {Bytes("{\"x\": \"\xED\xA0\x80\"}"), "line 1, column 8: bytes that are not UTF-8 (0xED)"},
        {Bytes("{\"x\": \"\xF4\x90\x80\x80\"}"), "line 1, column 8: bytes that are not UTF-8 (0xF4)"},
        {Bytes("{\"x\": \"\xE5\xA7\"}"), "line 1, column 8: bytes that are not UTF-8 (0xE5)"},
        {Bytes("{\"x\": 1}\x80"), "line 1, column 9: bytes that are not UTF-8 (0x80)"},
        {Bytes("{\"x\": \"abc}"), "line 1, column 7: a text that is never closed"},
        // Numbers and words.
        {R"({"x": 1.})", R"(line 1, column 7: malformed or out-of-range number "1.")"},
        {R"({"x": .5})", R"(line 1, column 7: unexpected ".5")"},
        {R"({"x": 01})", R"(line 1, column 7: malformed or out-of-range number "01")"},
        {R"({"x": -})", R"(line 1, column 7: malformed or out-of-range number "-")"},
        {R"({"x": +1})", R"(line 1, column 7: unexpected "+1")"},
        {R"({"x": 1e})", R"(line 1, column 7: malformed or out-of-range number "1e")"},
        {R"({"x": 1e400})", R"(line 1, column 7: malformed or out-of-range number "1e400")"},
        {R"({"x": 123456789012345678901234567890})",
         R"(line 1, column 7: malformed or out-of-range number "123456789012345678901234567890")"},
        {R"({"x": 0x10})", R"(line 1, column 7: malformed or out-of-range number "0x10")"},
        {R"({"x": nul})", R"(line 1, column 7: unknown word "nul" (JSON has true, false and null))"},
        {R"({"x": True})", R"(line 1, column 7: unexpected "True")"},
        {R"({"x": falsey})", R"(line 1, column 7: unknown word "falsey" (JSON has true, false and null))"},
        {R"({"x": 'a'})", R"(line 1, column 7: unexpected "'a'")"},
        // Structure.
        {R"({"x": [1,]})", R"(line 1, column 10: a comma before "]")"},
        {R"({"x": 1,})", R"(line 1, column 9: a comma before "}")"},
        {R"({"x": [1 2]})", R"(line 1, column 10: unexpected "2")"},
        {R"({"x" 1})", R"(line 1, column 6: unexpected "1")"},
        {R"({"x": [,1]})", R"(line 1, column 8: unexpected ",")"},
        {R"({"x": [1}})", R"(line 1, column 9: unexpected "}")"},
        {R"({x: 1})", R"(line 1, column 2: unexpected "x")"},
        {R"({"x": 1} x)", R"(line 1, column 10: more follows the snapshot object)"},
        {R"({"x": 1}})", R"(line 1, column 9: more follows the snapshot object)"},
        {R"({"x": 1}{})", R"(line 1, column 9: more follows the snapshot object)"},
        {R"({"x": [1, 2)", R"(line 1, column 12: the file ends too early)"},
        {R"({"x": [1, 2])", R"(line 1, column 13: the file ends too early)"},
        {R"({"x": tru)", R"(line 1, column 10: the file ends too early)"},
        {"", "line 1, column 1: there is no JSON value"},
        {" \r\n\t", "line 2, column 2: there is no JSON value"},
        // Lines end at line feeds; columns count characters, not bytes.
        {"{\r\n  \"名前\": \"値\",\r\n  \"x\": [1,]\r\n}", R"(line 3, column 11: a comma before "]")"},
        {"{\n\"名前\": \"\\q\"}", R"(line 2, column 8: "\q" is not a JSON escape)"},
    };
    // The loop adds the file name and "not valid JSON at " to each expected tail, so the cases
    // list only the place and the fault.
    for (const auto& [json, message] : cases)
        EXPECT_EQ(ErrorOf(json), QStringLiteral("s.json: not valid JSON at ") + QString::fromUtf8(message))
            << json.toStdString();
}

TEST(Snapshot, RefusesAMemberWrittenTwiceAndDeepNesting) {
    const std::pair<QByteArray, const char*> cases[] = {
        {R"({"database": "D", "database": "E", "tables": []})",
         R"(a member written twice at line 1, column 19: "database")"},
        {R"({"name": 1, "n\u0061me": 2})", R"(a member written twice at line 1, column 13: "name")"},
        {R"({"x": {"a": 1, "b": {"a": 2}, "a": 3}})", R"(a member written twice at line 1, column 31: "a")"},
        {R"({"x": {"a\u0000": 1, "a\u0000": 2}})",
         R"(a member written twice at line 1, column 22: "a\u0000")"},
        {WithColumn(R"({ "name": "C", "type": 1, "type": 2 })"),
         R"(a member written twice at line 1, column 86: "type")"},
        {"{\"x\": " + QByteArray(300, '[') + QByteArray(300, ']') + "}",
         "nested too deep at line 1, column 262: more than 256 objects and lists"},
    };
    // Only "s.json: " is added here: these faults are not syntax errors, so their messages carry
    // no "not valid JSON at".
    for (const auto& [json, message] : cases)
        EXPECT_EQ(ErrorOf(json), QStringLiteral("s.json: ") + QString::fromUtf8(message))
            << json.toStdString();

    // 256 levels are read, other tools' members included.
    const QByteArray deepest =
        R"({"database": "D", "tables": [], "x-deep": )" + QByteArray(255, '[') + QByteArray(255, ']') + "}";
    EXPECT_EQ(ErrorOf(deepest), QStringLiteral("<accepted>"));
    // Among many members, a repeated one is still found.
    QByteArray many = R"({"database": "D", "tables": [])";
    // Builds 100 distinct "x-" members, "x-m0" to "x-m99", so that repetition is looked for among
    // many names and not just a few.
    for (int i = 0; i < 100; ++i)
        many += ", \"x-m" + QByteArray::number(i) + "\": " + QByteArray::number(i);
    EXPECT_EQ(ErrorOf(many + "}"), QStringLiteral("<accepted>"));
    // Members starting "x-" are otherwise passed over, but their names still take part in the
    // repetition check, so a second "x-m42" is refused.
    EXPECT_TRUE(
        ErrorOf(many + R"(, "x-m42": 0})").contains(QLatin1String("a member written twice at line 1")))
        << many.toStdString();
}

// The JSON is checked whole before its content: a later syntax fault wins over an earlier bad member;
// then the snapshot's own members are checked, then its tables in order.
TEST(Snapshot, FaultsAreToldInOrder) {
    // Case one holds a bad database, a bad type and a trailing comma; the comma wins because
    // syntax is checked over the whole file first. Case two reports "database" before the table's
    // bad type, though it is written last. Case three stops at table T's first column before table
    // U, which lacks "columns". Cases four and five report an unknown member before any other
    // fault of its object or its nested objects.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"database": 5, "tables": [ { "name": "T", "columns": [ {"name": "C", "type": 99} ] }, ]})",
         R"(s.json: not valid JSON at line 1, column 88: a comma before "]")"},
        {R"({"tables": [ { "name": "T", "columns": [ {"name": "C", "type": 99} ] } ], "database": 5})",
         R"(s.json: "database" must be a text, not a number)"},
        {R"({"database": "D", "tables": [ { "name": "T", "columns": [ 1 ] }, { "name": "U" } ]})",
         R"(s.json, table "T", column 1: must be an object, not a number)"},
        {R"({"tables": [ { "name": "T", "columns": [ {"name": "C", "type": 99} ] } ], "database": "D", "Tabels": 1})",
         R"(s.json: unknown member "Tabels"; did you mean "tables"?)"},
        {R"({"database": "D", "tables": [ { "name": "T", "columns": [ {"name": "C", "type": 99} ], "sise": 1 } ]})",
         R"(s.json, table "T": unknown member "sise")"},
    };
    for (const auto& [json, message] : cases)
        EXPECT_EQ(ErrorOf(json), QString::fromUtf8(message)) << json;
}

// The place is "table 1" when a table is not an object or has no name yet. Messages given without
// their place are matched anywhere in the error. Letter case in type names matters: "ftText" is
// unknown.
TEST(Snapshot, BadInputNamesThePlace) {
    const std::pair<const char*, const char*> cases[] = {
        {"{ nope", "s.json: not valid JSON"},
        {"[1]", "s.json: the snapshot must be a JSON object"},
        {"\"text\"", "s.json: the snapshot must be a JSON object"},
        {R"({ "tables": [] })", "s.json: \"database\" must be a text, not missing"},
        {R"({ "database": "D", "tables": {} })", "s.json: \"tables\" must be a list, not an object"},
        {R"({ "database": "D", "tables": [ 3 ] })", "s.json, table 1: must be an object"},
        {R"({ "database": "D", "tables": [ { "name": "T" } ] })",
         "s.json, table \"T\": \"columns\" must be a list"},
        {R"({ "database": "D", "tables": [ { "name": "T", "primaryKey": 1, "columns": [] } ] })",
         "s.json, table \"T\": \"primaryKey\" must be a text or a list of texts, not a number"},
        {R"({ "database": "D", "tables": [ { "name": "T", "columns": [ { "type": 1 } ] } ] })",
         "s.json, table \"T\", column 1: \"name\" must be a text"},
        {R"({ "database": "D", "tables": [ { "name": "T", "columns": [ { "name": "C", "type": 52 } ] } ] })",
         "s.json, table \"T\", column \"C\": type code 52 is outside 0 to 51"},
        {R"({ "database": "D", "tables": [ { "name": "T", "columns": [ { "name": "C", "type": -1 } ] } ] })",
         "s.json, table \"T\", column \"C\": type code -1 is outside 0 to 51"},
        {R"({ "database": "D", "tables": [ { "name": "T", "columns": [ { "name": "C", "type": 1.5 } ] } ] })",
         "type code 1.5 is not written as a whole number"},
        {R"({ "database": "D", "tables": [ { "name": "T", "columns": [ { "name": "C", "type": "ftText" } ] } ] })",
         "s.json, table \"T\", column \"C\": unknown type name \"ftText\""},
        {R"({ "database": "D", "tables": [ { "name": "T", "columns": [ { "name": "C" } ] } ] })",
         "column \"C\": \"type\" must be a field type code or name, not missing"},
        {R"({ "database": "D", "tables": [ { "name": "T", "columns": [ { "name": "C", "type": 1, "size": "9" } ] } ] })",
         "column \"C\": \"size\" must be a whole number, not a text"},
        {R"({ "database": "D", "tables": [ { "name": "T", "columns": [ { "name": "C", "type": 1, "remark": null } ] } ] })",
         "column \"C\": \"remark\" must be a text, not null"},
    };
    // An expected text passes if it starts the error or occurs anywhere in it, so cases may give a
    // whole message or just its tail.
    for (const auto& [json, message] : cases) {
        const QString error = ErrorOf(json);
        EXPECT_TRUE(error.startsWith(QString::fromUtf8(message)) ||
                    error.contains(QString::fromUtf8(message)))
            << json << "\n  gave: " << error.toStdString();
    }
}

// A member the format does not know is refused, not passed over (a misspelt "primaryKey" would leave
// the table without its key), with the member it was likely meant to be: one equal but for letter
// case or a few edits away. Unknown members are told before the other faults of their object.
TEST(Snapshot, RefusesUnknownMembersNamingThePlace) {
    // Wraps table members into a snapshot of exactly one table, so an unknown member's place is
    // that table.
    const auto table = [](const QByteArray& members) {
        return R"({ "database": "D", "tables": [ { )" + members + R"( } ] })";
    };
    // A valid column "Id" comes first, so the faulty column is column 2. It is named by its "name"
    // once that has been read, and as "column 2" when "name" itself is the unknown member.
    const auto column = [&](const QByteArray& members) {
        return table(R"("name": "Orders", "columns": [ { "name": "Id", "type": 3 }, { )" + members + " } ]");
    };
    const std::pair<QByteArray, const char*> cases[] = {
        {R"({ "database": "D", "tables": [], "Tables": [] })",
         R"(s.json: unknown member "Tables"; did you mean "tables"?)"},
        {R"({ "database": "D", "tabels": [] })",
         R"(s.json: unknown member "tabels"; did you mean "tables"?)"},
        {R"({ "database": "D", "tables": [], "version": 2 })", R"(s.json: unknown member "version")"},
        {R"({ "database": 1, "tables": [], "dtabase": "D" })",
         R"(s.json: unknown member "dtabase"; did you mean "database"?)"},
        {table(R"("name": "Orders", "primarykey": "Id", "columns": [])"),
         R"(s.json, table "Orders": unknown member "primarykey"; did you mean "primaryKey"?)"},
        {table(R"("name": "Orders", "shema": "Sales", "columns": [])"),
         R"(s.json, table "Orders": unknown member "shema"; did you mean "schema"?)"},
        {table(R"("name": "Orders", "schema": "Sales", "colums": [])"),
         R"(s.json, table "Sales.Orders": unknown member "colums"; did you mean "columns"?)"},
        {table(R"("nmae": "Orders", "columns": [])"),
         R"(s.json, table 1: unknown member "nmae"; did you mean "name"?)"},
        {table(R"("name": "Orders", "columns": [], "keys": ["Id"])"),
         R"(s.json, table "Orders": unknown member "keys")"},
        {column(R"("name": "Total", "type": 3, "remarks": "")"),
         R"(s.json, table "Orders", column "Total": unknown member "remarks"; did you mean "remark"?)"},
        {column(R"("name": "Total", "type": 3, "Nullable": false)"),
         R"(s.json, table "Orders", column "Total": unknown member "Nullable"; did you mean "nullable"?)"},
        {column(R"("name": "Total", "type": 3, "hasdefualt": true)"),
         R"(s.json, table "Orders", column "Total": unknown member "hasdefualt"; did you mean "hasDefault"?)"},
        {column(R"("name": "Total", "tpye": 3)"),
         R"(s.json, table "Orders", column "Total": unknown member "tpye"; did you mean "type"?)"},
        {column(R"("name": "Total", "type": 3, "sz": 4)"),
         R"(s.json, table "Orders", column "Total": unknown member "sz")"},
        {column(R"("Name": "Total", "type": 3)"),
         R"(s.json, table "Orders", column 2: unknown member "Name"; did you mean "name"?)"},
        {column(R"("name": "Total", "type": 3, "default": "0")"),
         R"(s.json, table "Orders", column "Total": unknown member "default")"},
        // Only names starting "x-" are kept for other tools.
        {column(R"("name": "Total", "type": 3, "X-note": 1)"),
         R"(s.json, table "Orders", column "Total": unknown member "X-note")"},
        {column(R"("name": "Total", "type": 3, "x": 1)"),
         R"(s.json, table "Orders", column "Total": unknown member "x")"},
        {column(R"("name": "Total", "type": 3, "a\nb": 1, "c": 2)"),
         R"(s.json, table "Orders", column "Total": unknown member "a\u000ab")"},
        {column(R"("name": "Total", "type": 99, "nulable": true)"),
         R"(s.json, table "Orders", column "Total": unknown member "nulable"; did you mean "nullable"?)"},
    };
    // The expected messages hold the whole place, so the table's model name, such as
    // "Sales.Orders" once "schema" is read, is checked as well.
    for (const auto& [json, message] : cases)
        EXPECT_EQ(ErrorOf(json), QString::fromUtf8(message)) << json.toStdString();
}

// Members named "x-..." hold other tools' data: passed over in every object, whatever they hold,
// unknown names inside them included.
TEST(Snapshot, PassesOverOtherToolsMembers) {
    // "x-" alone counts as a member for other tools. "x-primarykey" must not set a key, and
    // "x-nullable": true must not override "nullable": false.
    auto database = Snapshot::Parse(
        R"({ "x-tool": {"version": 2}, "database": "D", "tables": [
             { "x-": null, "name": "Orders", "primaryKey": "Id", "x-primarykey": "Total", "columns": [
               { "name": "Id", "type": 3, "x-remarks": ["a", {"b": 1}] },
               { "name": "Total", "type": 6, "x-nullable": true, "nullable": false } ] } ] })",
        QStringLiteral("s.json"));
    ASSERT_EQ(database->Tables().size(), 1);
    const TDTable& orders = *database->Tables()[0];
    // Id is of type 3, not auto-increment, so the only key field is the one named by primaryKey.
    EXPECT_EQ(orders.KeyFields(), QList<TDField*>({orders.Fields()[0]}));
    ASSERT_EQ(orders.Fields().size(), 2);
    EXPECT_FALSE(orders.Fields()[1]->Nullable());
}

// Numbers are read as written: never a double squeezed into an integer.
TEST(Snapshot, TypeAndSizeAreWholeNumbersInRange) {
    // Numbers are judged by how they are written. 1e20, 3.0 and -0.0 have whole values but are
    // refused as not written whole. Values beyond the 64-bit range are still reported with their
    // digits as written. A type given as text is looked up as a name with case, so "14" and
    // "ftautoinc" are unknown names.
    const std::pair<const char*, const char*> cases[] = {
        {R"({ "name": "C", "type": 99 })", "type code 99 is outside 0 to 51"},
        {R"({ "name": "C", "type": 9223372036854775808 })",
         "type code 9223372036854775808 is outside 0 to 51"},
        {R"({ "name": "C", "type": -9223372036854775808 })",
         "type code -9223372036854775808 is outside 0 to 51"},
        {R"({ "name": "C", "type": 1e20 })", "type code 1e20 is not written as a whole number"},
        {R"({ "name": "C", "type": 3.0 })", "type code 3.0 is not written as a whole number"},
        {R"({ "name": "C", "type": -0.0 })", "type code -0.0 is not written as a whole number"},
        {R"({ "name": "C", "type": "14" })", "unknown type name \"14\""},
        {R"({ "name": "C", "type": "ftautoinc" })", "unknown type name \"ftautoinc\""},
        {R"({ "name": "C", "type": true })", "\"type\" must be a field type code or name, not a boolean"},
        {R"({ "name": "C", "type": [14] })", "\"type\" must be a field type code or name, not a list"},
        {R"({ "name": "C", "type": 1, "size": 1e20 })", "size 1e20 is not written as a whole number"},
        {R"({ "name": "C", "type": 1, "size": 1.5 })", "size 1.5 is not written as a whole number"},
        {R"({ "name": "C", "type": 1, "size": 2147483648 })",
         "size 2147483648 is outside -2147483648 to 2147483647"},
        {R"({ "name": "C", "type": 1, "size": -2147483649 })",
         "size -2147483649 is outside -2147483648 to 2147483647"},
        {R"({ "name": "C", "type": 1, "size": 18446744073709551615 })",
         "size 18446744073709551615 is outside -2147483648 to 2147483647"},
        {R"({ "name": "C", "type": 1, "size": null })", "\"size\" must be a whole number, not null"},
    };
    // Every problem follows the same place, because WithColumn always builds table T and each
    // entry names its column C.
    for (const auto& [entry, problem] : cases)
        EXPECT_EQ(ErrorOf(WithColumn(entry)),
                  QStringLiteral("s.json, table \"T\", column \"C\": ") + QString::fromUtf8(problem))
            << entry;
}

// Names are taken as the catalog gives them: line breaks, tabs and every other control character
// are read and written back exactly. NUL alone is refused, with the place; a name in a message is
// shown escaped.
TEST(Snapshot, NamesKeepControlCharactersButNotNul) {
    // Each name is used as database, table name, schema, primaryKey and column name, so a single
    // case covers every name slot. Control characters other than NUL, such as DEL, U+0085 and
    // U+2028, are all expected to be kept.
    const struct {
        const char* written;
        QString read;
    } names[] = {
        {R"(a\r\nb)", QStringLiteral("a\r\nb")},
        {R"(\tlead)", QStringLiteral("\tlead")},
        {R"(x\u0001\u001f\u007fy)", u'x' + QString(QChar(0x01)) + QChar(0x1F) + QChar(0x7F) + u'y'},
        {R"(\n)", QStringLiteral("\n")},
        {R"(p\u2028q\u0085)", u'p' + QString(QChar(0x2028)) + u'q' + QChar(0x85)},
        {R"(\b\f\/\"\\)", QStringLiteral("\b\f/\"\\")},
    };
    for (const auto& [written, read] : names) {
        const QByteArray name(written);
        const QByteArray json = R"({ "database": ")" + name + R"(", "tables": [ { "name": ")" + name +
                                R"(", "schema": ")" + name + R"(", "primaryKey": ")" + name +
                                R"(", "columns": [ { "name": ")" + name + R"(", "type": 1 } ] } ] })";
        auto database = Snapshot::Parse(json, QStringLiteral("s.json"));
        const TDTable& table = *database->Tables().at(0);
        EXPECT_EQ(database->DBNAME(), read) << written;
        EXPECT_EQ(table.Schema(), read) << written;
        // The schema here is never "dbo", so the model name is schema, a dot, then the name:
        // "a\r\nb.a\r\nb" for the first case.
        EXPECT_EQ(table.Tablename(), read + u'.' + read) << written;
        EXPECT_EQ(OnlyColumn(*database).FieldName(), read) << written;
        EXPECT_EQ(table.KeyFields().size(), 1) << written;
        // Saving and parsing again must keep the control characters, so ToJson has to write them
        // in a form Parse reads back to the same characters.
        const QByteArray saved = Snapshot::ToJson(*database);
        auto again = Snapshot::Parse(saved, QStringLiteral("saved"));
        EXPECT_EQ(Snapshot::ToJson(*again), saved) << written;
        EXPECT_EQ(again->DBNAME(), read) << written;
        EXPECT_EQ(again->Tables().at(0)->Tablename(), table.Tablename()) << written;
        EXPECT_EQ(again->Tables().at(0)->Schema(), read) << written;
        EXPECT_EQ(OnlyColumn(*again).FieldName(), read) << written;
        EXPECT_EQ(again->Tables().at(0)->KeyFields().size(), 1) << written;
    }

    const std::pair<const char*, const char*> refused[] = {
        {R"({ "database": "D\u0000", "tables": [] })",
         R"(s.json: "database" must not hold the character NUL: "D\u0000")"},
        {R"({ "database": "D", "tables": [ { "name": "T\n\u0000", "columns": [] } ] })",
         R"(s.json, table 1: "name" must not hold the character NUL: "T\u000a\u0000")"},
        {R"({ "database": "D", "tables": [ { "name": "T\n", "schema": "\u0000", "columns": [] } ] })",
         R"(s.json, table "T\u000a": "schema" must not hold the character NUL: "\u0000")"},
        {R"({ "database": "D", "tables": [ { "name": "T\t", "primaryKey": "\u0000K", "columns": [] } ] })",
         R"(s.json, table "T\u0009": "primaryKey" must not hold the character NUL: "\u0000K")"},
        {R"({ "database": "D", "tables": [ { "name": "T", "columns": [ { "name": "C\u0000\"", "type": 1 } ] } ] })",
         R"(s.json, table "T", column 1: "name" must not hold the character NUL: "C\u0000\"")"},
        {R"({ "database": "D", "tables": [ { "name": "T\r", "schema": "S\n", "columns": [ { "name": "C\u001f", "type": 99 } ] } ] })",
         R"(s.json, table "S\u000a.T\u000d", column "C\u001f": type code 99 is outside 0 to 51)"},
    };
    for (const auto& [json, message] : refused)
        EXPECT_EQ(ErrorOf(json), QString::fromUtf8(message)) << json;
}

// Members come in any order: a column's fault names its table even when the table's name follows.
TEST(Snapshot, FaultsNameTheTableWhateverTheOrder) {
    // The column is read before its table's name, yet the message names table T. The place is
    // therefore filled in from the whole table object, not from the members already read.
    EXPECT_EQ(
        ErrorOf(
            R"({ "tables": [ { "columns": [ { "type": 99, "name": "C" } ], "name": "T" } ], "database": "D" })"),
        QStringLiteral("s.json, table \"T\", column \"C\": type code 99 is outside 0 to 51"));
}

// A table outside dbo is the model table "schema.name"; the same name in two schemas makes two
// tables, schemas differ in letter case, and "dbo" written out is the plain name.
TEST(Snapshot, TablesOfOtherSchemasRoundTrip) {
    // Only "dbo" spelled exactly so means no schema: "DBO" gives the model name "DBO.T". Schemas
    // "sales" and "Sales" give two tables. Dots are not split, so schema "a.b" with name "x.y"
    // becomes "a.b.x.y".
    const char* json = R"({ "database": "Shop", "tables": [
        { "name": "T", "columns": [ { "name": "A", "type": 1 } ] },
        { "name": "T", "schema": "sales", "primaryKey": "K", "columns": [ { "name": "K", "type": 3 } ] },
        { "schema": "Sales", "name": "T", "columns": [] },
        { "name": "Orders", "schema": "dbo", "columns": [] },
        { "name": "x.y", "schema": "a.b", "columns": [] },
        { "name": "T", "schema": "DBO", "columns": [] } ] })";
    auto first = Snapshot::Parse(json, QStringLiteral("s.json"));
    const struct {
        const char* modelName;
        const char* schema;
    } expected[] = {{"T", ""},      {"sales.T", "sales"}, {"Sales.T", "Sales"},
                    {"Orders", ""}, {"a.b.x.y", "a.b"},   {"DBO.T", "DBO"}};
    const QList<TDTable*> tables = first->Tables();
    ASSERT_EQ(tables.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(tables[qsizetype(i)]->Tablename(), QString::fromUtf8(expected[i].modelName));
        EXPECT_EQ(tables[qsizetype(i)]->Schema(), QString::fromUtf8(expected[i].schema));
    }
    // The key is looked up in the "sales" table's own columns: K there, not among the columns of
    // the plain table T.
    EXPECT_EQ(tables[1]->KeyFields().size(), 1);

    // The round trip must keep each table's model name and schema, so saved tables have to carry
    // "schema" and not the joined model name.
    const QByteArray saved = Snapshot::ToJson(*first);
    auto second = Snapshot::Parse(saved, QStringLiteral("saved"));
    EXPECT_EQ(Snapshot::ToJson(*second), saved);
    ASSERT_EQ(second->Tables().size(), tables.size());
    for (qsizetype i = 0; i < tables.size(); ++i) {
        EXPECT_EQ(second->Tables()[i]->Tablename(), tables[i]->Tablename());
        EXPECT_EQ(second->Tables()[i]->Schema(), tables[i]->Schema());
    }
}

// The written form: a dbo table as before, a table of another schema with its own name and "schema".
TEST(Snapshot, WritesTheSchemaBesideTheTablesOwnName) {
    auto database = Snapshot::Parse(R"({ "database": "D", "tables": [
        { "name": "T", "primaryKey": "K", "columns": [ { "name": "K", "type": 3, "size": 4, "remark": "r" } ] },
        { "name": "T", "schema": "S", "columns": [] } ] })",
                                    QStringLiteral("s.json"));
    // The expected layout indents by four spaces, sorts members by name, and ends with a newline.
    // It writes "primaryKey": "" for a table without a key and an empty list as brackets on two
    // lines. It writes "schema" only for a schema other than dbo, while the name stays the table's
    // own name.
    EXPECT_EQ(Snapshot::ToJson(*database), QByteArray(R"({
    "database": "D",
    "tables": [
        {
            "columns": [
                {
                    "name": "K",
                    "remark": "r",
                    "size": 4,
                    "type": 3
                }
            ],
            "name": "T",
            "primaryKey": "K"
        },
        {
            "columns": [
            ],
            "name": "T",
            "primaryKey": "",
            "schema": "S"
        }
    ]
}
)"));
}

// A dbo table "S.T" and the table T of schema S are one model name: the first one read stays.
TEST(Snapshot, ADottedDboNameAndASchemaTableAreOneTable) {
    // Both entries come to the model name "S.T"; the second one read is dropped whole, columns
    // included.
    const QByteArray dotted = R"({ "name": "S.T", "columns": [ { "name": "A", "type": 1 } ] })";
    const QByteArray ofSchema =
        R"({ "name": "T", "schema": "S", "columns": [ { "name": "B", "type": 1 } ] })";
    const struct {
        QByteArray firstEntry, secondEntry;
        const char* schema;
        const char* column;
    } cases[] = {{dotted, ofSchema, "", "A"}, {ofSchema, dotted, "S", "B"}};
    for (const auto& [firstEntry, secondEntry, schema, column] : cases) {
        auto database =
            Snapshot::Parse(R"({ "database": "D", "tables": [ )" + firstEntry + ", " + secondEntry + " ] }",
                            QStringLiteral("s.json"));
        // With either order only one table remains; its schema and its column show which entry was
        // read first.
        ASSERT_EQ(database->Tables().size(), 1);
        const TDTable& table = *database->Tables()[0];
        EXPECT_EQ(table.Tablename(), QStringLiteral("S.T"));
        EXPECT_EQ(table.Schema(), QString::fromUtf8(schema));
        EXPECT_EQ(OnlyColumn(*database).FieldName(), QString::fromUtf8(column));
        // A saved dotted dbo table has no "schema", so re-reading gives the same model name with
        // an empty schema.
        auto again = Snapshot::Parse(Snapshot::ToJson(*database), QStringLiteral("saved"));
        EXPECT_EQ(again->Tables().at(0)->Tablename(), QStringLiteral("S.T"));
        EXPECT_EQ(again->Tables().at(0)->Schema(), QString::fromUtf8(schema));
    }
}

// "schema" is a name like the table's; what follows it names the table by its model name.
TEST(Snapshot, BadSchemaNamesThePlace) {
    // Faults found before a valid schema is known name the table "T". Those after it name "S.T",
    // even when the columns come before "schema" in the object. An empty schema is refused; "dbo"
    // leaves the name plain.
    const std::pair<const char*, const char*> cases[] = {
        {R"("schema": 1, "columns": [])", R"(table "T": "schema" must be a text, not a number)"},
        {R"("schema": null, "columns": [])", R"(table "T": "schema" must be a text, not null)"},
        {R"("schema": ["S"], "columns": [])", R"(table "T": "schema" must be a text, not a list)"},
        {R"("schema": "", "columns": [])", R"(table "T": "schema" must not be empty; leave it out for dbo)"},
        {R"("schema": "S\u0000", "columns": [])",
         R"(table "T": "schema" must not hold the character NUL: "S\u0000")"},
        {R"("schema": "S", "primaryKey": 1, "columns": [])",
         R"(table "S.T": "primaryKey" must be a text or a list of texts, not a number)"},
        {R"("columns": [ { "name": "C", "type": 99 } ], "schema": "S")",
         R"(table "S.T", column "C": type code 99 is outside 0 to 51)"},
        {R"("schema": "dbo", "columns": {})", R"(table "T": "columns" must be a list, not an object)"},
    };
    for (const auto& [members, message] : cases) {
        const QByteArray json =
            R"({ "database": "D", "tables": [ { "name": "T", )" + QByteArray(members) + " } ] }";
        EXPECT_EQ(ErrorOf(json), QStringLiteral("s.json, ") + QString::fromUtf8(message))
            << json.toStdString();
    }
}

// A key of several columns: AddKeyField for the first alone, as for a key of one column, so the
// key columns are what they were; the primary key holds every column in key order, not column order.
TEST(Snapshot, PrimaryKeyOfSeveralColumnsInKeyOrder) {
    // The test expects KeyFields to be the type-14 ID plus the first column named in the key, each
    // once. PrimaryKey must list every named column in key order. "line" differs from "Line" only
    // in case and is never picked. ["ID"] gives ID once, and "" gives no primary key, leaving ID
    // alone in KeyFields.
    const struct {
        const char* primaryKey;
        QStringList keyFields, primaryKeyNames;
    } cases[] = {
        {R"("Line")", {"ID", "Line"}, {"Line"}},
        {R"(["Line"])", {"ID", "Line"}, {"Line"}},
        {R"(["Order", "Line"])", {"ID", "Order"}, {"Order", "Line"}},
        {R"(["Line", "ID", "Order"])", {"ID", "Line"}, {"Line", "ID", "Order"}},
        {R"(["ID"])", {"ID"}, {"ID"}},
        {R"("")", {"ID"}, {}},
    };
    // A one-name text and a one-element list must give the same model, and each form must save to
    // a fixed point.
    for (const auto& [primaryKey, keyFields, primaryKeyNames] : cases) {
        const QByteArray json = R"({ "database": "D", "tables": [ { "name": "T", "primaryKey": )" +
                                QByteArray(primaryKey) + R"(, "columns": [
            { "name": "ID", "type": 14 }, { "name": "Order", "type": 3 }, { "name": "Line", "type": 3 },
            { "name": "line", "type": 3 } ] } ] })";
        auto database = Snapshot::Parse(json, QStringLiteral("s.json"));
        const TDTable& table = *database->Tables().at(0);
        QStringList keys, primary;
        for (const TDField* field : table.KeyFields())
            keys << field->FieldName();
        for (const TDField* field : table.PrimaryKey())
            primary << field->FieldName();
        EXPECT_EQ(keys, keyFields) << primaryKey;
        EXPECT_EQ(primary, primaryKeyNames) << primaryKey;
        const QByteArray saved = Snapshot::ToJson(*database);
        EXPECT_EQ(Snapshot::ToJson(*Snapshot::Parse(saved, QStringLiteral("saved"))), saved) << primaryKey;
    }
}

// A primary key names columns of its own table, each once, exactly as the table's names compare.
TEST(Snapshot, RefusesAPrimaryKeyThatIsNoKeyOfTheTable) {
    // Key names are matched with case and exactly, so "a" and "A\n" name no column. Entries are
    // numbered from 1. An empty list is refused, whereas a plain "" means no key in the test
    // above. A name given twice is refused, and NUL is refused as in other names.
    const std::pair<const char*, const char*> cases[] = {
        {R"("X")", R"("primaryKey" names "X", which is no column of the table)"},
        {R"("a")", R"("primaryKey" names "a", which is no column of the table)"},
        {R"(["A", "b"])", R"("primaryKey" names "b", which is no column of the table)"},
        {R"(["A\n"])", R"("primaryKey" names "A\u000a", which is no column of the table)"},
        {R"([])", R"("primaryKey" must not be an empty list; leave it out for a table without a key)"},
        {R"(["A", ""])", R"("primaryKey" entry 2 must not be empty)"},
        {R"(["A", 1])", R"("primaryKey" entry 2 must be a text, not a number)"},
        {R"([null])", R"("primaryKey" entry 1 must be a text, not null)"},
        {R"([["A"]])", R"("primaryKey" entry 1 must be a text, not a list)"},
        {R"(["A", "B", "A"])", R"("primaryKey" names "A" twice)"},
        {R"(["B\u0000"])", R"("primaryKey" must not hold the character NUL: "B\u0000")"},
        {R"(true)", R"("primaryKey" must be a text or a list of texts, not a boolean)"},
        {R"({"A": 1})", R"("primaryKey" must be a text or a list of texts, not an object)"},
    };
    for (const auto& [primaryKey, problem] : cases) {
        const QByteArray json =
            R"({ "database": "D", "tables": [ { "name": "T", "schema": "S", "primaryKey": )" +
            QByteArray(primaryKey) +
            R"(, "columns": [ { "name": "A", "type": 3 }, { "name": "B", "type": 3 } ] } ] })";
        EXPECT_EQ(ErrorOf(json), QStringLiteral("s.json, table \"S.T\": ") + QString::fromUtf8(problem))
            << primaryKey;
    }
    // A fault of a column is told before a key that names no column.
    EXPECT_EQ(ErrorOf(R"({ "database": "D", "tables": [ { "name": "T", "primaryKey": "X",
                           "columns": [ { "name": "A", "type": 99 } ] } ] })"),
              QStringLiteral("s.json, table \"T\", column \"A\": type code 99 is outside 0 to 51"));
}

// What the server says of a column: read into the model when given, its default when left out.
TEST(Snapshot, ReadsTheColumnsServerFacts) {
    // Defaults when a fact is left out: nullable true, computed false and hasDefault false. ToJson
    // must write a fact only where it differs from its default: "nullable": false, or "computed"
    // and "hasDefault" when true.
    const struct {
        const char* members;
        bool nullable, computed, hasDefault;
    } cases[] = {
        {"", true, false, false},
        {R"(, "nullable": false)", false, false, false},
        {R"(, "nullable": true, "computed": false, "hasDefault": false)", true, false, false},
        {R"(, "computed": true)", true, true, false},
        {R"(, "hasDefault": true, "nullable": false)", false, false, true},
        {R"(, "hasDefault": true, "computed": true, "nullable": false)", false, true, true},
    };
    for (const auto& [members, nullable, computed, hasDefault] : cases) {
        auto database = Snapshot::Parse(
            WithColumn(R"({ "name": "C", "type": 3)" + QByteArray(members) + " }"), QStringLiteral("s.json"));
        const TDField& column = OnlyColumn(*database);
        EXPECT_EQ(column.Nullable(), nullable) << members;
        EXPECT_EQ(column.Computed(), computed) << members;
        EXPECT_EQ(column.HasDefault(), hasDefault) << members;
        const QByteArray saved = Snapshot::ToJson(*database);
        // Checking only whether the member text appears works because a fact at its default must
        // be left out entirely.
        EXPECT_EQ(saved.contains("\"nullable\": false"), !nullable) << members;
        EXPECT_EQ(saved.contains("\"computed\""), computed) << members;
        EXPECT_EQ(saved.contains("\"hasDefault\""), hasDefault) << members;
        // Re-reading the saved form must restore the facts, whether they were written out or left
        // to their defaults.
        const auto reloaded = Snapshot::Parse(saved, QStringLiteral("saved"));
        const TDField& again = OnlyColumn(*reloaded);
        EXPECT_EQ(again.Nullable(), nullable) << members;
        EXPECT_EQ(again.Computed(), computed) << members;
        EXPECT_EQ(again.HasDefault(), hasDefault) << members;
    }

    // Facts must be JSON booleans; 0, "false", null, a list or an object are each refused with the
    // kind that was found.
    const std::pair<const char*, const char*> refused[] = {
        {R"("nullable": 0)", R"("nullable" must be true or false, not a number)"},
        {R"("nullable": "false")", R"("nullable" must be true or false, not a text)"},
        {R"("computed": null)", R"("computed" must be true or false, not null)"},
        {R"("computed": [true])", R"("computed" must be true or false, not a list)"},
        {R"("hasDefault": 1)", R"("hasDefault" must be true or false, not a number)"},
        {R"("hasDefault": {})", R"("hasDefault" must be true or false, not an object)"},
    };
    for (const auto& [member, problem] : refused)
        EXPECT_EQ(ErrorOf(WithColumn(R"({ "name": "C", "type": 3, )" + QByteArray(member) + " }")),
                  QStringLiteral("s.json, table \"T\", column \"C\": ") + QString::fromUtf8(problem))
            << member;
}

// The written form of a key of several columns and of the facts that differ from their defaults.
TEST(Snapshot, WritesAKeyOfSeveralColumnsAndTheServersFacts) {
    // A's key entry is later than B's, and the columns mix default and non-default facts, so the
    // expected text below shows key order and which facts are written.
    auto database = Snapshot::Parse(R"({ "database": "D", "tables": [
        { "name": "T", "primaryKey": ["B", "A"], "columns": [
            { "name": "A", "type": 3, "size": 4, "nullable": false, "hasDefault": true },
            { "name": "B", "type": 3, "size": 4, "nullable": false, "computed": false },
            { "name": "V", "type": 12, "size": 8, "computed": true, "nullable": true } ] } ] })",
                                    QStringLiteral("s.json"));
    // The key list is written in key order, B before A, not in column order. An empty remark is
    // still written as "". Facts at their defaults, such as "computed": false and "nullable":
    // true, are omitted.
    EXPECT_EQ(Snapshot::ToJson(*database), QByteArray(R"({
    "database": "D",
    "tables": [
        {
            "columns": [
                {
                    "hasDefault": true,
                    "name": "A",
                    "nullable": false,
                    "remark": "",
                    "size": 4,
                    "type": 3
                },
                {
                    "name": "B",
                    "nullable": false,
                    "remark": "",
                    "size": 4,
                    "type": 3
                },
                {
                    "computed": true,
                    "name": "V",
                    "remark": "",
                    "size": 8,
                    "type": 12
                }
            ],
            "name": "T",
            "primaryKey": [
                "B",
                "A"
            ]
        }
    ]
}
)"));
}
