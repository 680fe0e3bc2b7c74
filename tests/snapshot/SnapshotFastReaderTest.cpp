#include "snapshot/SnapshotFastReader.h"

#include "model/FieldType.h"

#include <gtest/gtest.h>

using namespace vorlan;

using namespace FieldType;

// Escapes, unknown members in any place and order, type names and codes: read as JSON reads them.
TEST(ReadWellFormedSnapshot, ReadsWhatJsonSays) {
    const QByteArray json = R"( {"version": [1, {"x": null}, -2.5e3, true, "\u00e9"],
        "tables": [ { "columns": [
            { "remark": "\u59d3\u540d \"quoted\"\r\n\t\/ \ud834\udd1e", "name": "Na\\me", "type": "ftWideString",
              "size": 50, "extra": {"deep": [[], {}]} },
            { "name": "编号", "type": 14 } ],
          "name": "Users", "primaryKey": "编号" },
          { "name": "Empty", "columns": [] } ],
        "database": "Shop" } )";
    const std::optional<SnapshotData> data = ReadWellFormedSnapshot(json);
    ASSERT_TRUE(data);
    EXPECT_EQ(data->database, QStringLiteral("Shop"));
    ASSERT_EQ(data->tables.size(), 2);
    const SnapshotTable& users = data->tables[0];
    EXPECT_EQ(users.name, QStringLiteral("Users"));
    EXPECT_EQ(users.primaryKey, QStringLiteral("编号"));
    ASSERT_EQ(users.columns.size(), 2);
    EXPECT_EQ(users.columns[0].name, QStringLiteral("Na\\me"));
    EXPECT_EQ(users.columns[0].remark, QStringLiteral("姓名 \"quoted\"\r\n\t/ \U0001D11E"));
    EXPECT_EQ(users.columns[0].type, ftWideString);
    EXPECT_EQ(users.columns[0].size, 50);
    EXPECT_EQ(users.columns[1].type, ftAutoInc);
    EXPECT_EQ(users.columns[1].size, 0);
    EXPECT_TRUE(users.columns[1].remark.isEmpty());
    EXPECT_TRUE(data->tables[1].columns.isEmpty());
}

// Everything else is left to the general reader, which reports faults with their place.
TEST(ReadWellFormedSnapshot, LeavesAllElseToTheGeneralReader) {
    const char* column = R"({ "database": "D", "tables": [ { "name": "T", "columns": [ %1 ] } ] })";
    const char* cases[] = {
        R"({ "name": "C", "type": 3.0 })",                   // whole, but not written as one
        R"({ "name": "C", "type": 52 })",                    // outside the codes
        R"({ "name": "C", "type": "ftNothing" })",           // unknown name
        R"({ "name": "C", "type": 1, "size": -4 })",         // negative size
        R"({ "name": "C", "type": 1, "name": "D" })",        // repeated member
        R"({ "n\u0061me": "C", "type": 1 })",                // escaped member name
        R"({ "name": "C", "type": 1, "remark": null })",     // wrong kind
        R"({ "name": "C", "type": 1, "remark": "\ud800" })", // lone surrogate
        "{ \"name\": \"C\xff\", \"type\": 1 }",              // not UTF-8
        "{ \"name\": \"C\tD\", \"type\": 1 }",               // raw control character
        R"({ "type": 1 })",                                  // no name
        R"({ "name": "C", "type": 1, "x": 01 })",            // not JSON
    };
    for (const char* entry : cases)
        EXPECT_FALSE(ReadWellFormedSnapshot(QString::fromUtf8(column).arg(QString::fromUtf8(entry)).toUtf8()))
            << entry;
    EXPECT_FALSE(ReadWellFormedSnapshot(R"({ "database": "D", "tables": [] } x)"));
    EXPECT_FALSE(ReadWellFormedSnapshot("\xef\xbb\xbf{ \"database\": \"D\", \"tables\": [] }"));
    EXPECT_FALSE(ReadWellFormedSnapshot(R"({ "tables": [] })"));
    EXPECT_FALSE(
        ReadWellFormedSnapshot("{ \"database\": \"D\", \"tables\": [], \"x\": " + QByteArray(5000, '[')));
}
