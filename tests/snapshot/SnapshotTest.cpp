#include "snapshot/Snapshot.h"

#include "model/FieldType.h"
#include "model/VorlanError.h"

#include <gtest/gtest.h>

using namespace vorlan;

namespace {
QString ErrorOf(const char* json) {
    try {
        Snapshot::Parse(json, QStringLiteral("s.json"));
    } catch (const VorlanError& error) {
        return error.Message();
    }
    return QStringLiteral("<accepted>");
}
} // namespace

TEST(Snapshot, LoadsWithTheCallsOfALiveLoad) {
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
    EXPECT_EQ(tables[0]->KeyFields(), QList<TDField*>({fields[0], fields[1]})); // case-sensitive match
    EXPECT_TRUE(tables[1]->KeyFields().isEmpty());
}

TEST(Snapshot, SaveThenLoadGivesTheSameModel) {
    const char* json = R"({ "database": "Shop", "tables": [
        { "name": "T", "primaryKey": "K", "columns": [
            { "name": "ID", "type": 14, "size": 4 }, { "name": "K", "type": 1, "size": 8, "remark": "a\"b\n" } ] },
        { "name": "U", "primaryKey": "ID", "columns": [ { "name": "ID", "type": 14 } ] } ] })";
    auto first = Snapshot::Parse(json, QStringLiteral("s.json"));
    const QByteArray saved = Snapshot::ToJson(*first);
    auto second = Snapshot::Parse(saved, QStringLiteral("saved"));
    EXPECT_EQ(Snapshot::ToJson(*second), saved);
    ASSERT_EQ(second->Tables().size(), 2);
    EXPECT_EQ(second->Tables()[0]->KeyFields().size(), 2);
    EXPECT_EQ(second->Tables()[1]->KeyFields().size(), 1);
}

TEST(Snapshot, BadInputNamesThePlace) {
    const std::pair<const char*, const char*> cases[] = {
        {"{ nope", "s.json: not valid JSON"},
        {"[1]", "s.json: the snapshot must be a JSON object"},
        {R"({ "tables": [] })", "s.json: \"database\" must be a text, not missing"},
        {R"({ "database": "D", "tables": {} })", "s.json: \"tables\" must be a list, not an object"},
        {R"({ "database": "D", "tables": [ 3 ] })", "s.json, table 1: must be an object"},
        {R"({ "database": "D", "tables": [ { "name": "T" } ] })",
         "s.json, table \"T\": \"columns\" must be a list"},
        {R"({ "database": "D", "tables": [ { "name": "T", "primaryKey": 1, "columns": [] } ] })",
         "s.json, table \"T\": \"primaryKey\" must be a text, not a number"},
        {R"({ "database": "D", "tables": [ { "name": "T", "columns": [ { "type": 1 } ] } ] })",
         "s.json, table \"T\", column 1: \"name\" must be a text"},
        {R"({ "database": "D", "tables": [ { "name": "T", "columns": [ { "name": "C", "type": 52 } ] } ] })",
         "s.json, table \"T\", column \"C\": type code 52 is outside 0 to 51"},
        {R"({ "database": "D", "tables": [ { "name": "T", "columns": [ { "name": "C", "type": -1 } ] } ] })",
         "s.json, table \"T\", column \"C\": type code -1 is outside 0 to 51"},
        {R"({ "database": "D", "tables": [ { "name": "T", "columns": [ { "name": "C", "type": 1.5 } ] } ] })",
         "type code 1.5 is outside"},
        {R"({ "database": "D", "tables": [ { "name": "T", "columns": [ { "name": "C", "type": "ftText" } ] } ] })",
         "s.json, table \"T\", column \"C\": unknown type name \"ftText\""},
        {R"({ "database": "D", "tables": [ { "name": "T", "columns": [ { "name": "C" } ] } ] })",
         "column \"C\": \"type\" must be a field type code or name, not missing"},
        {R"({ "database": "D", "tables": [ { "name": "T", "columns": [ { "name": "C", "type": 1, "size": "9" } ] } ] })",
         "column \"C\": \"size\" must be a whole number, not a text"},
        {R"({ "database": "D", "tables": [ { "name": "T", "columns": [ { "name": "C", "type": 1, "remark": null } ] } ] })",
         "column \"C\": \"remark\" must be a text, not null"},
    };
    for (const auto& [json, message] : cases) {
        const QString error = ErrorOf(json);
        EXPECT_TRUE(error.startsWith(QString::fromUtf8(message)) ||
                    error.contains(QString::fromUtf8(message)))
            << json << "\n  gave: " << error.toStdString();
    }
}
