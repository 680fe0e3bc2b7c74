#include "CatalogServer.h"
#include "catalog/CatalogLoader.h"

#include <gtest/gtest.h>

using namespace vorlan;

namespace {
// The model's view of the facts: key columns, primary key, and per column what the server says.
std::string ModelText(const SnapshotData& data) {
    const auto model = BuildModel(data);
    QStringList lines;
    for (const TDTable* table : model->Tables()) {
        QStringList keys, primaryKey;
        for (const TDField* field : table->KeyFields())
            keys << field->FieldName();
        for (const TDField* field : table->PrimaryKey())
            primaryKey << field->FieldName();
        lines << QStringLiteral("%1 keys [%2] primary key [%3]")
                     .arg(table->Tablename(), keys.join(u','), primaryKey.join(u','));
        for (const TDField* field : table->Fields())
            lines << QStringLiteral("  %1%2%3%4")
                         .arg(field->FieldName(), field->Nullable() ? QString() : QStringLiteral(" not null"),
                              field->Computed() ? QStringLiteral(" computed") : QString(),
                              field->HasDefault() ? QStringLiteral(" default") : QString());
    }
    return lines.join(u'\n').toStdString();
}

struct Loaded {
    SnapshotData data;
    qint64 requests = 0;
};

Loaded Load(const CatalogServer& server, CatalogWay way) {
    const auto connection = server.Connect(QStringLiteral("Shop"));
    const qint64 before = server.RequestsServed();
    Loaded loaded;
    LoadTables(*connection, QStringLiteral("Shop"), loaded.data, way);
    loaded.requests = server.RequestsServed() - before;
    return loaded;
}

// Order Line: a key of two columns of different types, in another order than the columns', beside
// an identity; a computed column, a rowversion, a period pair, defaults on a NOT NULL and a
// nullable column. Log: no key, every column plain.
QJsonObject FactsFixture(const char* collation) {
    const QJsonArray tables{
        Table("Order Line",
              {Column("RowID", "bigint", {{"identity", true}}), Column("LineNo", "smallint"),
               Column("OrderNo", "nvarchar", {{"length", 10}}),
               Column("Total", "money", {{"computed", true}}), Column("Version", "timestamp"),
               Column("ValidFrom", "datetime2", {{"generatedAlways", "rowStart"}, {"nullable", false}}),
               Column("ValidTo", "datetime2", {{"generatedAlways", "rowEnd"}, {"nullable", false}}),
               Column("Status", "int", {{"nullable", false}, {"default", 1}}),
               Column("Note", "nvarchar", {{"length", 20}, {"default", "n/a"}}),
               Column("Remark", "nvarchar", {{"length", 20}})},
              {"OrderNo", "LineNo"}),
        Table("Log", {Column("At", "datetime", {{"nullable", false}}), Column("Text", "ntext")}),
    };
    return FixtureWith(QStringLiteral("Shop"), tables, collation);
}
} // namespace

// Both ways read every key column in key order and each column's nullability, whether the server
// fills it and whether it has a default, and give the same model; under either collation.
TEST(ColumnFacts, BothWaysReadTheKeyAndTheServersFactsOfEachColumn) {
    for (const char* collation : {"CI", "CS"}) {
        SCOPED_TRACE(collation);
        const CatalogServer server(FactsFixture(collation));
        const Loaded byTable = Load(server, CatalogWay::TableByTable);
        const Loaded bulk = Load(server, CatalogWay::Bulk);
        EXPECT_EQ(SnapshotText(bulk.data), SnapshotText(byTable.data));
        EXPECT_EQ(ModelText(bulk.data), ModelText(byTable.data));
        EXPECT_EQ(ModelText(bulk.data), "Log keys [] primary key []\n"
                                        "  At not null\n"
                                        "  Text\n"
                                        "Order Line keys [RowID,OrderNo] primary key [OrderNo,LineNo]\n"
                                        "  RowID not null\n"
                                        "  LineNo not null\n"
                                        "  OrderNo not null\n"
                                        "  Total computed\n"
                                        "  Version computed\n"
                                        "  ValidFrom not null computed\n"
                                        "  ValidTo not null computed\n"
                                        "  Status not null default\n"
                                        "  Note default\n"
                                        "  Remark");
        // The facts cost the bulk way nothing more; table by table one statement per table.
        EXPECT_EQ(bulk.requests, 2);
        EXPECT_EQ(byTable.requests, 1 + (3 + 2) + (3 + 10));
    }
}
