#include "CatalogServer.h"
#include "catalog/CatalogLoader.h"

#include <gtest/gtest.h>

using namespace vorlan;

namespace {
struct Loaded {
    std::string text;
    // Requests the server served for LoadTables alone.
    qint64 requests = 0;
};

Loaded Load(const CatalogServer& server, CatalogWay way) {
    const auto connection = server.Connect(QStringLiteral("Shop"));
    const qint64 before = server.RequestsServed();
    SnapshotData data;
    LoadTables(*connection, QStringLiteral("Shop"), data, way);
    return {SnapshotText(data), server.RequestsServed() - before};
}

// Geo's ]x.Pla]ces: CLR columns under names that need quoting, a hierarchyid key, and a described
// geometry column; dbo.Plain: no CLR column.
QJsonObject ClrFixture(const char* collation) {
    const QJsonArray tables{
        QJsonObject{{"name", "Pla]ces"},
                    {"schema", "Geo's ]x"},
                    {"primaryKey", QJsonArray{"No'de"}},
                    {"columns",
                     QJsonArray{Column("No'de", "hierarchyid"),
                                Column("Sha]pe", "geometry", {{"description", "轮廓"}}),
                                Column("Area", "geography"), Column("Name", "nvarchar", {{"length", 40}})}}},
        Table("Plain",
              {Column("ID", "int", {{"identity", true}}), Column("Code", "varbinary", {{"length", 892}})},
              {"ID"}),
    };
    return FixtureWith(QStringLiteral("Shop"), tables, collation);
}
} // namespace

// hierarchyid is the varbinary(892) that carries it, geometry and geography varbinary(max), whichever
// way the catalog is read. The table-by-table way asks the catalog for the type of each CLR column
// (the driver does not name it), and only for those.
TEST(ClrColumns, BothWaysMapHierarchyIdGeometryAndGeographyAlike) {
    for (const char* collation : {"CI", "CS"}) {
        SCOPED_TRACE(collation);
        const CatalogServer server(ClrFixture(collation));
        const Loaded byTable = Load(server, CatalogWay::TableByTable);
        const Loaded bulk = Load(server, CatalogWay::Bulk);
        EXPECT_EQ(bulk.text, byTable.text);
        EXPECT_EQ(bulk.text, "database Shop\n"
                             "table [Geo's ]x.Pla]ces] key [No'de]\n"
                             "  [No'de] ftVarBytes size 892 remark [] not null\n"
                             "  [Sha]pe] ftBlob size 0 remark [轮廓]\n"
                             "  [Area] ftBlob size 0 remark []\n"
                             "  [Name] ftWideString size 40 remark []\n"
                             "table [Plain] key [ID]\n"
                             "  [ID] ftAutoInc size 4 remark [] not null\n"
                             "  [Code] ftVarBytes size 892 remark []");
        // The list of tables; per table the probe, the key, the columns' facts and a description per
        // column; per CLR column its type.
        EXPECT_EQ(byTable.requests, 1 + (3 + 4 + 3) + (3 + 2));
        EXPECT_EQ(bulk.requests, 2);
    }
}
