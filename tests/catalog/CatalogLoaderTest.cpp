#include "catalog/CatalogLoader.h"

#include "CatalogServer.h"
#include "catalog/CatalogStatements.h"
#include "catalog/ColumnTypeMap.h"
#include "model/FieldType.h"
#include "model/VorlanError.h"

#include <gtest/gtest.h>
#include <iostream>

using namespace vorlan;
using namespace vorlan::FieldType;

namespace {
struct Outcome {
    SnapshotData data;
    // Empty when the load succeeded.
    QString error;
    QList<std::pair<qsizetype, qsizetype>> progress;
    // Requests the server served for LoadTables alone.
    qint64 requests = 0;
};

// onLoaded(count) runs after each progress report, to change the server's fixture mid-load.
Outcome Load(const CatalogServer& server, const QString& database, CatalogWay way,
             const std::function<void(qsizetype)>& onLoaded = {}, const TableChoice& choice = {}) {
    Outcome outcome;
    const auto connection = server.Connect(database);
    const qint64 before = server.RequestsServed();
    try {
        LoadTables(
            *connection, database, outcome.data, way,
            [&](qsizetype loaded, qsizetype total) {
                outcome.progress.append({loaded, total});
                if (onLoaded)
                    onLoaded(loaded);
            },
            choice);
    } catch (const VorlanError& error) {
        EXPECT_EQ(error.Kind(), ErrorKind::Connection);
        outcome.error = error.Message();
        if (outcome.error.isEmpty())
            outcome.error = QStringLiteral("<empty message>");
    }
    outcome.requests = server.RequestsServed() - before;
    return outcome;
}

// Loads the database both ways, expects the same outcome, and returns the bulk way's.
Outcome LoadBothWays(const QJsonObject& fixture, const QString& database = QStringLiteral("Shop")) {
    const CatalogServer server(fixture);
    const Outcome byTable = Load(server, database, CatalogWay::TableByTable);
    Outcome bulk = Load(server, database, CatalogWay::Bulk);
    EXPECT_EQ(SnapshotText(bulk.data), SnapshotText(byTable.data));
    EXPECT_EQ(bulk.error, byTable.error);
    EXPECT_EQ(bulk.progress, byTable.progress);
    return bulk;
}

const SnapshotTable* Find(const SnapshotData& data, const QString& name) {
    for (const SnapshotTable& table : data.tables)
        if (table.name == name)
            return &table;
    return nullptr;
}

// "T000", "T001", ...: names that sort as they are numbered.
QString Numbered(qsizetype i) {
    return QStringLiteral("T%1").arg(i, 3, 10, QLatin1Char('0'));
}

// Tables with a key column and a described one.
QJsonArray NumberedTables(qsizetype count, qsizetype failing = -1) {
    QJsonArray tables;
    for (qsizetype i = 0; i < count; ++i) {
        QJsonObject table =
            Table(Numbered(i),
                  {Column(QStringLiteral("ID"), QStringLiteral("int"), {{QStringLiteral("identity"), true}}),
                   Column(QStringLiteral("Name"), QStringLiteral("nvarchar"),
                          {{QStringLiteral("length"), 20},
                           {QStringLiteral("description"), QStringLiteral("名称 %1").arg(i)}})},
                  {QStringLiteral("ID")});
        if (i == failing)
            table.insert(QStringLiteral("fail"), QStringLiteral("Table %1 is damaged.").arg(Numbered(i)));
        tables.append(table);
    }
    return tables;
}

struct TypeCase {
    const char* declared;
    QJsonObject column;
    FieldTypeAndSize expected;
};

QJsonObject Typed(const char* type, const QJsonObject& extras = {}) {
    QJsonObject column = extras;
    column.insert(QStringLiteral("type"), QString::fromUtf8(type));
    return column;
}

const QJsonObject kIdentity{{QStringLiteral("identity"), true}};
QJsonObject Length(int length) {
    return {{QStringLiteral("length"), length}};
}
QJsonObject Precision(int precision, int scale) {
    return {{QStringLiteral("precision"), precision}, {QStringLiteral("scale"), scale}};
}
QJsonObject Scale(int scale) {
    return {{QStringLiteral("scale"), scale}};
}
} // namespace

// Every type the server may report, each in a table of its own, read both ways.
TEST(CatalogLoader, EveryTypeMapsToItsCodeAndSize) {
    const QList<TypeCase> cases = {
        {"int identity", Typed("int", kIdentity), {ftAutoInc, 4}},
        {"bigint identity", Typed("bigint", kIdentity), {ftAutoInc, 8}},
        {"int", Typed("int"), {ftInteger, 4}},
        {"bigint", Typed("bigint"), {ftLargeint, 8}},
        {"smallint", Typed("smallint"), {ftSmallint, 2}},
        {"tinyint", Typed("tinyint"), {ftWord, 1}},
        {"bit", Typed("bit"), {ftBoolean, 1}},
        {"decimal(10,2)", Typed("decimal", Precision(10, 2)), {ftBCD, 9}},
        {"decimal", Typed("decimal"), {ftBCD, 9}},
        {"numeric(5,0)", Typed("numeric", Precision(5, 0)), {ftBCD, 5}},
        {"numeric(38,6)", Typed("numeric", Precision(38, 6)), {ftBCD, 17}},
        {"money", Typed("money"), {ftCurrency, 8}},
        {"smallmoney", Typed("smallmoney"), {ftCurrency, 4}},
        {"float", Typed("float"), {ftFloat, 8}},
        {"real", Typed("real"), {ftFloat, 4}},
        {"date", Typed("date"), {ftDate, 3}},
        {"time", Typed("time"), {ftTime, 5}},
        {"time(0)", Typed("time", Scale(0)), {ftTime, 3}},
        {"time(3)", Typed("time", Scale(3)), {ftTime, 4}},
        {"datetime", Typed("datetime"), {ftDateTime, 8}},
        {"datetime2", Typed("datetime2"), {ftDateTime, 8}},
        {"datetime2(2)", Typed("datetime2", Scale(2)), {ftDateTime, 6}},
        {"smalldatetime", Typed("smalldatetime"), {ftDateTime, 4}},
        {"char(10)", Typed("char", Length(10)), {ftString, 10}},
        {"char", Typed("char"), {ftString, 1}},
        {"varchar(50)", Typed("varchar", Length(50)), {ftString, 50}},
        {"varchar(8000)", Typed("varchar", Length(8000)), {ftString, 8000}},
        {"varchar(max)", Typed("varchar", Length(-1)), {ftMemo, 0}},
        {"nchar(8)", Typed("nchar", Length(8)), {ftWideString, 8}},
        {"nvarchar(50)", Typed("nvarchar", Length(50)), {ftWideString, 50}},
        {"nvarchar(4000)", Typed("nvarchar", Length(4000)), {ftWideString, 4000}},
        {"nvarchar(max)", Typed("nvarchar", Length(-1)), {ftMemo, 0}},
        {"text", Typed("text"), {ftMemo, 0}},
        {"ntext", Typed("ntext"), {ftMemo, 0}},
        {"binary(16)", Typed("binary", Length(16)), {ftBytes, 16}},
        {"varbinary(100)", Typed("varbinary", Length(100)), {ftVarBytes, 100}},
        {"varbinary(max)", Typed("varbinary", Length(-1)), {ftBlob, 0}},
        {"image", Typed("image"), {ftBlob, 0}},
        {"uniqueidentifier", Typed("uniqueidentifier"), {ftGuid, 16}},
        {"xml", Typed("xml"), {ftMemo, 0}},
        {"sql_variant", Typed("sql_variant"), {ftVariant, 0}},
        {"timestamp", Typed("timestamp"), {ftBytes, 8}},
        {"datetimeoffset", Typed("datetimeoffset"), {ftDateTime, 10}},
        {"datetimeoffset(0)", Typed("datetimeoffset", Scale(0)), {ftDateTime, 8}},
        // CLR types as the varbinary that carries them.
        {"hierarchyid", Typed("hierarchyid"), {ftVarBytes, 892}},
        {"geometry", Typed("geometry"), {ftBlob, 0}},
        {"geography", Typed("geography"), {ftBlob, 0}},
    };
    QJsonArray tables;
    for (qsizetype i = 0; i < cases.size(); ++i) {
        QJsonObject column = cases[i].column;
        column.insert(QStringLiteral("name"), QStringLiteral("C"));
        tables.append(Table(Numbered(i), {column}));
    }
    const Outcome outcome = LoadBothWays(FixtureWith(QStringLiteral("Shop"), tables));
    ASSERT_EQ(outcome.error, QString());
    ASSERT_EQ(outcome.data.tables.size(), cases.size());
    for (qsizetype i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].declared);
        ASSERT_EQ(outcome.data.tables[i].columns.size(), 1);
        const SnapshotColumn& column = outcome.data.tables[i].columns.first();
        EXPECT_EQ(FieldType::Name(column.type), FieldType::Name(cases[i].expected.type));
        EXPECT_EQ(column.size, cases[i].expected.size);
    }
}

// The key columns the model gets: identity columns and the first primary-key column.
TEST(CatalogLoader, KeysAreIdentityColumnsAndTheFirstPrimaryKeyColumnBesideTheWholePrimaryKey) {
    const QJsonObject id = Column(QStringLiteral("ID"), QStringLiteral("int"), kIdentity);
    const QJsonObject a = Column(QStringLiteral("A"), QStringLiteral("int"));
    const QJsonObject b = Column(QStringLiteral("B"), QStringLiteral("nvarchar"), Length(10));
    const QJsonObject c = Column(QStringLiteral("C"), QStringLiteral("uniqueidentifier"));
    const QJsonArray tables = {
        Table(QStringLiteral("CompositeKey"), {a, b, c}, {QStringLiteral("A"), QStringLiteral("B")}),
        Table(QStringLiteral("CompositeKeyInOtherOrder"), {a, b, c},
              {QStringLiteral("B"), QStringLiteral("A")}),
        Table(QStringLiteral("GuidKey"), {a, c}, {QStringLiteral("C")}),
        Table(QStringLiteral("IdentityAndOtherKey"), {id, b}, {QStringLiteral("B")}),
        Table(QStringLiteral("IdentityKey"), {id, b}, {QStringLiteral("ID")}),
        Table(QStringLiteral("IdentityNoKey"), {b, id}),
        Table(QStringLiteral("NoKey"), {a, b}),
    };
    const Outcome outcome = LoadBothWays(FixtureWith(QStringLiteral("Shop"), tables));
    ASSERT_EQ(outcome.error, QString());
    // Key columns (identity columns and the first primary-key column), then the primary key in key
    // order.
    const std::tuple<const char*, QStringList, QStringList> expected[] = {
        {"CompositeKey", {"A"}, {"A", "B"}},
        {"CompositeKeyInOtherOrder", {"B"}, {"B", "A"}},
        {"GuidKey", {"C"}, {"C"}},
        {"IdentityAndOtherKey", {"ID", "B"}, {"B"}},
        {"IdentityKey", {"ID"}, {"ID"}},
        {"IdentityNoKey", {"ID"}, {}},
        {"NoKey", {}, {}},
    };
    const auto model = BuildModel(outcome.data);
    ASSERT_EQ(model->Tables().size(), std::size(expected));
    for (qsizetype i = 0; i < model->Tables().size(); ++i) {
        const TDTable* table = model->Tables()[i];
        const auto& [name, keyFields, primaryKey] = expected[i];
        SCOPED_TRACE(table->Tablename().toStdString());
        EXPECT_EQ(table->Tablename(), QString::fromUtf8(name));
        QStringList keys, primary;
        for (const TDField* field : table->KeyFields())
            keys << field->FieldName();
        for (const TDField* field : table->PrimaryKey())
            primary << field->FieldName();
        EXPECT_EQ(keys, keyFields);
        EXPECT_EQ(primary, primaryKey);
    }
    EXPECT_EQ(Find(outcome.data, QStringLiteral("IdentityNoKey"))->primaryKey, QStringList());
}

// Names that need quoting everywhere they go (the database's too), descriptions present, absent and
// Chinese.
TEST(CatalogLoader, NamesNeedingQuotesAndDescriptions) {
    const auto described = [](const char* name, const char* description) {
        return Column(QString::fromUtf8(name), QStringLiteral("nvarchar"),
                      {{QStringLiteral("length"), 20},
                       {QStringLiteral("description"), QString::fromUtf8(description)}});
    };
    const QJsonArray tables = {
        Table(QStringLiteral("Order Lines"),
              {described("Line No", "行号"), Column(QStringLiteral("Plain"), QStringLiteral("int"))},
              {QStringLiteral("Line No")}),
        Table(QStringLiteral("Bracket]s [x]"), {described("a]]b", "]] and ["), described("[c]", "")},
              {QStringLiteral("[c]")}),
        Table(QStringLiteral("O'Brien's"),
              {described("it's", "it's 'quoted'"), described("--x", "/* no */ -- comment")},
              {QStringLiteral("it's")}),
        Table(QStringLiteral("客户 资料"),
              {described("姓名", "客户的姓名；可为空"), described("备注?", "{fn now()} ?")},
              {QStringLiteral("姓名")}),
    };
    const QString database = QStringLiteral("客户 ]库");
    const Outcome outcome = LoadBothWays(FixtureWith(database, tables), database);
    ASSERT_EQ(outcome.error, QString());
    EXPECT_EQ(SnapshotText(outcome.data),
              "database 客户 ]库\n"
              "table [Bracket]s [x]] key [[c]]\n"
              "  [a]]b] ftWideString size 20 remark []] and []\n"
              "  [[c]] ftWideString size 20 remark [] not null\n"
              "table [O'Brien's] key [it's]\n"
              "  [it's] ftWideString size 20 remark [it's 'quoted'] not null\n"
              "  [--x] ftWideString size 20 remark [/* no */ -- comment]\n"
              "table [Order Lines] key [Line No]\n"
              "  [Line No] ftWideString size 20 remark [行号] not null\n"
              "  [Plain] ftInteger size 4 remark []\n"
              "table [客户 资料] key [姓名]\n"
              "  [姓名] ftWideString size 20 remark [客户的姓名；可为空] not null\n"
              "  [备注?] ftWideString size 20 remark [{fn now()} ?]");
}

namespace {
QJsonObject InSchema(QJsonObject table, const char* schema) {
    table.insert(QStringLiteral("schema"), QString::fromUtf8(schema));
    return table;
}

QJsonObject Described(const char* name, const char* type, const char* description, QJsonObject extras = {}) {
    extras.insert(QStringLiteral("description"), QString::fromUtf8(description));
    return Column(QString::fromUtf8(name), QString::fromUtf8(type), extras);
}

// Five schemas, dbo among them, with a table name in two schemas, descriptions outside dbo,
// composite and identity keys outside dbo, and schema names that need quoting.
QJsonArray SchemaTables() {
    const QJsonObject id = Column(QStringLiteral("ID"), QStringLiteral("int"), kIdentity);
    return {
        Table(QStringLiteral("Address"), {id, Described("City", "nvarchar", "城市", Length(30))},
              {QStringLiteral("ID")}),
        InSchema(Table(QStringLiteral("Address"),
                       {Described("AddressID", "int", "地址", kIdentity),
                        Described("Line", "nvarchar", "Sales' line", Length(60))},
                       {QStringLiteral("AddressID")}),
                 "Person"),
        InSchema(Table(QStringLiteral("OrderLine"),
                       {Column(QStringLiteral("OrderID"), QStringLiteral("int")),
                        Column(QStringLiteral("LineNo"), QStringLiteral("smallint")),
                        Described("Qty", "int", "数量")},
                       {QStringLiteral("OrderID"), QStringLiteral("LineNo")}),
                 "Sales"),
        InSchema(Table(QStringLiteral("Employee"),
                       {Column(QStringLiteral("RowID"), QStringLiteral("bigint"), kIdentity),
                        Described("Node", "hierarchyid", "组织节点"),
                        Column(QStringLiteral("Name"), QStringLiteral("nvarchar"), Length(40))},
                       {QStringLiteral("Node")}),
                 "Human Resources"),
        InSchema(Table(QStringLiteral("Log.Entry"), {Described("At", "datetime2", "时间")}), "x].y's"),
        Table(QStringLiteral("AWBuildVersion"), {Column(QStringLiteral("Version"), QStringLiteral("int"))}),
    };
}
} // namespace

// Tables of every schema load, in order of name, then schema; a table of dbo keeps its plain name.
TEST(CatalogLoader, TablesOfEverySchemaLoadWithTheirKeysAndDescriptions) {
    const Outcome outcome = LoadBothWays(FixtureWith(QStringLiteral("Shop"), SchemaTables()));
    ASSERT_EQ(outcome.error, QString());
    EXPECT_EQ(SnapshotText(outcome.data), "database Shop\n"
                                          "table [Address] key [ID]\n"
                                          "  [ID] ftAutoInc size 4 remark [] not null\n"
                                          "  [City] ftWideString size 30 remark [城市]\n"
                                          "table [Person.Address] key [AddressID]\n"
                                          "  [AddressID] ftAutoInc size 4 remark [地址] not null\n"
                                          "  [Line] ftWideString size 60 remark [Sales' line]\n"
                                          "table [AWBuildVersion] key []\n"
                                          "  [Version] ftInteger size 4 remark []\n"
                                          "table [Human Resources.Employee] key [Node]\n"
                                          "  [RowID] ftAutoInc size 8 remark [] not null\n"
                                          "  [Node] ftVarBytes size 892 remark [组织节点] not null\n"
                                          "  [Name] ftWideString size 40 remark []\n"
                                          "table [x].y's.Log.Entry] key []\n"
                                          "  [At] ftDateTime size 8 remark [时间]\n"
                                          "table [Sales.OrderLine] key [OrderID], [LineNo]\n"
                                          "  [OrderID] ftInteger size 4 remark [] not null\n"
                                          "  [LineNo] ftSmallint size 2 remark [] not null\n"
                                          "  [Qty] ftInteger size 4 remark [数量]");
    ASSERT_EQ(outcome.data.tables.size(), 6);
    EXPECT_EQ(outcome.data.tables[0].schema, QString()) << "dbo is kept as no schema";
    EXPECT_EQ(outcome.data.tables[1].schema, "Person");
    EXPECT_EQ(outcome.data.tables[1].name, "Address");
    EXPECT_EQ(outcome.data.tables[4].schema, "x].y's");
    EXPECT_EQ(outcome.data.tables[4].name, "Log.Entry");
}

// Under a case-sensitive collation the statements still run (system names in catalog case), user
// names match exactly, and tables that differ only in letter case are two tables.
TEST(CatalogLoader, CaseSensitiveDatabaseLoadsTheSame) {
    QJsonObject fixture = FixtureWith(QStringLiteral("Shop"), SchemaTables());
    const Outcome insensitive = LoadBothWays(fixture);
    QJsonArray databases = fixture.value(QStringLiteral("databases")).toArray();
    QJsonObject shop = databases[0].toObject();
    shop.insert(QStringLiteral("collation"), QStringLiteral("CS"));
    databases[0] = shop;
    fixture.insert(QStringLiteral("databases"), databases);
    const Outcome sensitive = LoadBothWays(fixture);
    ASSERT_EQ(sensitive.error, QString());
    EXPECT_EQ(sensitive.data.tables.size(), insensitive.data.tables.size());
    for (const SnapshotTable& table : insensitive.data.tables)
        EXPECT_TRUE(Find(sensitive.data, table.name)) << table.ModelName().toStdString();

    QJsonArray tables = SchemaTables();
    tables.append(Table(QStringLiteral("address"), {Column(QStringLiteral("id"), QStringLiteral("int"))}));
    tables.append(InSchema(
        Table(QStringLiteral("Address"), {Column(QStringLiteral("Id"), QStringLiteral("int"))}), "person"));
    shop.insert(QStringLiteral("tables"), tables);
    databases[0] = shop;
    fixture.insert(QStringLiteral("databases"), databases);
    const Outcome twins = LoadBothWays(fixture);
    ASSERT_EQ(twins.error, QString());
    QStringList names;
    for (const SnapshotTable& table : twins.data.tables)
        names << table.ModelName();
    // Exact order, as a binary collation compares: upper case before lower case.
    EXPECT_EQ(names,
              (QStringList{"AWBuildVersion", "Person.Address", "Address", "person.Address",
                           "Human Resources.Employee", "x].y's.Log.Entry", "Sales.OrderLine", "address"}));
}

// A table the login sees but may not select from is not loaded silently: the tables before it
// are, then the server's own error names it.
TEST(CatalogLoader, TableWithoutSelectPermissionEndsTheLoadWithTheServersError) {
    QJsonArray tables = NumberedTables(5);
    QJsonObject hidden = tables[3].toObject();
    hidden.insert(QStringLiteral("noSelect"), true);
    hidden.insert(QStringLiteral("schema"), QStringLiteral("Secret"));
    tables[3] = hidden;
    const Outcome outcome = LoadBothWays(FixtureWith(QStringLiteral("Shop"), tables));
    EXPECT_TRUE(outcome.error.contains(QStringLiteral(
        "The SELECT permission was denied on the object 'T003', database 'Shop', schema 'Secret'.")))
        << outcome.error.toStdString();
    ASSERT_EQ(outcome.data.tables.size(), 3);
    EXPECT_EQ(outcome.data.tables.last().name, Numbered(2));
}

TEST(CatalogLoader, DatabaseWithoutTablesGivesNoTables) {
    const Outcome outcome = LoadBothWays(FixtureWith(QStringLiteral("Shop"), {}));
    EXPECT_EQ(outcome.error, QString());
    EXPECT_EQ(outcome.data.database, QStringLiteral("Shop"));
    EXPECT_TRUE(outcome.data.tables.isEmpty());
    EXPECT_TRUE(outcome.progress.isEmpty());
}

// The bulk way asks once for the tables and once per 100 tables; the table-by-table way asks per
// table and column.
TEST(CatalogLoader, BulkWayUsesOneBatchPerHundredTables) {
    for (const qsizetype count : {qsizetype(1), qsizetype(100), qsizetype(101), qsizetype(250)}) {
        SCOPED_TRACE(count);
        const CatalogServer server(FixtureWith(QStringLiteral("Shop"), NumberedTables(count)));
        const Outcome bulk = Load(server, QStringLiteral("Shop"), CatalogWay::Bulk);
        const Outcome byTable = Load(server, QStringLiteral("Shop"), CatalogWay::TableByTable);
        ASSERT_EQ(bulk.error, QString());
        EXPECT_EQ(SnapshotText(bulk.data), SnapshotText(byTable.data));
        const qint64 batches = (count + CatalogStatements::BulkTables - 1) / CatalogStatements::BulkTables;
        EXPECT_EQ(bulk.requests, 1 + batches);
        // Per table: the probe, the key, the columns' facts and a description per column.
        EXPECT_EQ(byTable.requests, 1 + count * 5);
        std::cout << count << " tables: bulk " << bulk.requests << " requests, table by table "
                  << byTable.requests << "\n";
        QList<std::pair<qsizetype, qsizetype>> expected;
        for (qsizetype i = 1; i <= count; ++i)
            expected.append({i, count});
        EXPECT_EQ(bulk.progress, expected);
    }
}

// Only the chosen tables are read: a choice of a few out of many costs what those few cost, both
// ways; a pattern that matches none of the database's tables ends the load before anything is read.
TEST(CatalogLoader, OnlyTheChosenTablesAreRead) {
    QJsonArray tables = NumberedTables(250);
    QJsonObject other = tables[7].toObject();
    other.insert(QStringLiteral("schema"), QStringLiteral("Sales"));
    tables[7] = other;
    const CatalogServer server(FixtureWith(QStringLiteral("Shop"), tables));
    // T001 by name, Sales.T007 by its schema in another letter case, t200 chosen but excluded.
    const TableChoice choice({Numbered(1), QStringLiteral("sales.*"), Numbered(200).toLower()},
                             {QStringLiteral("dbo.*200")});
    const Outcome bulk = Load(server, QStringLiteral("Shop"), CatalogWay::Bulk, {}, choice);
    const Outcome byTable = Load(server, QStringLiteral("Shop"), CatalogWay::TableByTable, {}, choice);
    ASSERT_EQ(bulk.error, QString());
    QStringList names;
    for (const SnapshotTable& table : bulk.data.tables)
        names << table.ModelName();
    EXPECT_EQ(names, (QStringList{Numbered(1), QStringLiteral("Sales.") + Numbered(7)}));
    EXPECT_EQ(SnapshotText(bulk.data), SnapshotText(byTable.data));
    EXPECT_EQ(bulk.requests, 2);
    EXPECT_EQ(byTable.requests, 1 + 2 * 5);
    EXPECT_EQ(bulk.progress, (QList<std::pair<qsizetype, qsizetype>>{{1, 2}, {2, 2}}));

    // A mistyped pattern is the user's error, not the server's.
    const auto connection = server.Connect(QStringLiteral("Shop"));
    const qint64 before = server.RequestsServed();
    SnapshotData data;
    try {
        LoadTables(*connection, QStringLiteral("Shop"), data, CatalogWay::Bulk, {},
                   TableChoice({Numbered(1)}, {QStringLiteral("T9??")}));
        ADD_FAILURE() << "no error";
    } catch (const VorlanError& error) {
        EXPECT_EQ(error.Kind(), ErrorKind::Other);
        EXPECT_TRUE(error.Message().contains(QStringLiteral("\"T9??\" matches no table")))
            << error.Message().toStdString();
    }
    EXPECT_EQ(server.RequestsServed() - before, 1);
    EXPECT_TRUE(data.tables.isEmpty());
}

// A table that cannot be read ends the load with its own message; the tables before it are loaded.
TEST(CatalogLoader, FailingTableEndsTheLoadAfterTheTablesBeforeIt) {
    struct Case {
        qsizetype tables;
        qsizetype failing;
    };
    // In the first batch, and in the second after a whole first batch.
    for (const Case c : {Case{5, 2}, Case{250, 150}}) {
        SCOPED_TRACE(c.failing);
        const Outcome outcome =
            LoadBothWays(FixtureWith(QStringLiteral("Shop"), NumberedTables(c.tables, c.failing)));
        EXPECT_TRUE(outcome.error.contains(QStringLiteral("Table %1 is damaged.").arg(Numbered(c.failing))))
            << outcome.error.toStdString();
        ASSERT_EQ(outcome.data.tables.size(), c.failing);
        EXPECT_EQ(outcome.data.tables.last().name, Numbered(c.failing - 1));
        EXPECT_EQ(outcome.data.tables.last().columns.size(), 2);
        EXPECT_EQ(outcome.progress.size(), c.failing);
    }
}

TEST(CatalogLoader, TablesThatCannotBeListedEndTheLoadWithTheServersMessage) {
    QJsonObject fixture = FixtureWith(QStringLiteral("Shop"), NumberedTables(3));
    QJsonArray databases = fixture.value(QStringLiteral("databases")).toArray();
    QJsonObject shop = databases.first().toObject();
    shop.insert(QStringLiteral("failTables"), QStringLiteral("Shop is being restored."));
    databases[0] = shop;
    fixture.insert(QStringLiteral("databases"), databases);
    const Outcome outcome = LoadBothWays(fixture);
    EXPECT_TRUE(outcome.error.contains(QStringLiteral("Shop is being restored.")))
        << outcome.error.toStdString();
    EXPECT_EQ(outcome.data.database, QStringLiteral("Shop"));
    EXPECT_TRUE(outcome.data.tables.isEmpty());
}

// A batch that fails while its tables can still be read one by one (the server's trouble has
// passed by then): the load goes on table by table to the end of that batch, then in bulk again.
TEST(CatalogLoader, TablesOfAFailedBatchAreReadOneByOneAndLaterBatchesInBulk) {
    const QJsonObject healthy = FixtureWith(QStringLiteral("Shop"), NumberedTables(250));
    const QJsonObject troubled = FixtureWith(QStringLiteral("Shop"), NumberedTables(250, 150));
    const CatalogServer server(healthy);
    const auto troubleForAWhile = [&](qsizetype loaded) {
        if (loaded == 100)
            server.SetFixture(troubled);
        if (loaded == 150)
            server.SetFixture(healthy);
    };
    const Outcome byTable = Load(server, QStringLiteral("Shop"), CatalogWay::TableByTable, troubleForAWhile);
    const Outcome bulk = Load(server, QStringLiteral("Shop"), CatalogWay::Bulk, troubleForAWhile);
    ASSERT_EQ(bulk.error, QString());
    EXPECT_EQ(bulk.data.tables.size(), 250);
    EXPECT_EQ(SnapshotText(bulk.data), SnapshotText(byTable.data));
    EXPECT_EQ(bulk.progress, byTable.progress);
    // The tables, three batches, and the second batch's 100 tables one by one.
    EXPECT_EQ(bulk.requests, 1 + 3 + 100 * 5);
}

// A table dropped between listing and reading: the bulk way does not find it, and the
// table-by-table way names it.
TEST(CatalogLoader, TableGoneAfterListingIsNamedByItsError) {
    QJsonArray tables = NumberedTables(250);
    const QJsonObject listed = FixtureWith(QStringLiteral("Shop"), tables);
    tables.removeAt(150);
    const QJsonObject dropped = FixtureWith(QStringLiteral("Shop"), tables);
    const CatalogServer server(listed);
    const auto drop = [&](qsizetype loaded) {
        if (loaded == 100)
            server.SetFixture(dropped);
    };
    const Outcome byTable = Load(server, QStringLiteral("Shop"), CatalogWay::TableByTable, drop);
    server.SetFixture(listed);
    const Outcome bulk = Load(server, QStringLiteral("Shop"), CatalogWay::Bulk, drop);
    EXPECT_TRUE(bulk.error.contains(QStringLiteral("T150"))) << bulk.error.toStdString();
    EXPECT_EQ(bulk.error, byTable.error);
    EXPECT_EQ(bulk.data.tables.size(), 150);
    EXPECT_EQ(SnapshotText(bulk.data), SnapshotText(byTable.data));
}
