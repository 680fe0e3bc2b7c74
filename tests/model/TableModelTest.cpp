#include "model/FieldType.h"
#include "model/Table_Model.h"
#include "support/ProgramFolder.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace vorlan;

namespace {
TDField* AddColumn(TDTable& table, const QString& name, quint8 type) {
    auto field = std::make_unique<TDField>();
    field->SetTable(&table);
    field->SetFieldName(name);
    field->SetDtype(type);
    return table.AddField(std::move(field));
}

QStringList Names(const QList<TDField*>& fields) {
    QStringList names;
    for (const TDField* field : fields)
        names << field->FieldName();
    return names;
}
} // namespace

TEST(TableModel, NewColumnIsEmptyAndWritingValueClearsNothingElse) {
    TDField field;
    EXPECT_EQ(field.Dtype(), 0);
    EXPECT_FALSE(field.IsNull());
    EXPECT_TRUE(field.FieldName().isEmpty());
    EXPECT_EQ(field.Size(), 0);
    field.SetValue(42);
    EXPECT_EQ(field.Value().toInt(), 42);
    EXPECT_FALSE(field.IsNull());
}

TEST(TableModel, KeyColumnsAreAutoIncrementThenPrimaryKeyInColumnOrder) {
    TDTable table;
    AddColumn(table, QStringLiteral("Code"), FieldType::ftString);
    TDField* id = AddColumn(table, QStringLiteral("ID"), FieldType::ftAutoInc);
    TDField* code = table.Fields().first();
    table.AddKeyField(code);
    table.AddKeyField(id); // identity and primary key: a key once
    AddColumn(table, QStringLiteral("Seq"), FieldType::ftAutoInc);
    EXPECT_EQ(Names(table.Fields()), QStringList({"Code", "ID", "Seq"}));
    EXPECT_EQ(Names(table.KeyFields()), QStringList({"ID", "Code", "Seq"}));
    EXPECT_EQ(table.KeyFields().first(), id); // the same object, not a copy
}

TEST(TableModel, TableWithoutIdentityOrPrimaryKeyHasNoKeys) {
    TDTable table;
    AddColumn(table, QStringLiteral("A"), FieldType::ftInteger);
    AddColumn(table, QStringLiteral("a"), FieldType::ftGuid);
    EXPECT_TRUE(table.KeyFields().isEmpty());
    EXPECT_EQ(Names(table.Fields()), QStringList({"A", "a"}));
}

TEST(TableModel, SecondTableOfANameIsRefused) {
    TDDatabase database(QStringLiteral("Shop"));
    database.SetSavePath(QStringLiteral("/tmp/out"));
    auto first = std::make_unique<TDTable>();
    first->SetTablename(QStringLiteral("T"));
    TDTable* kept = database.AddTable(std::move(first));
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->SavePath(), QStringLiteral("/tmp/out/"));
    auto second = std::make_unique<TDTable>();
    second->SetTablename(QStringLiteral("T"));
    EXPECT_EQ(database.AddTable(std::move(second)), nullptr);
    ASSERT_EQ(database.Tables().size(), 1);
    EXPECT_EQ(database.Tables().first(), kept);
}

TEST(TableModel, SavePathReadsWithOneTrailingSeparator) {
    TDDatabase database(QStringLiteral("Shop"));
    EXPECT_EQ(database.SavePath(), ProgramFolder());
    EXPECT_TRUE(database.SavePath().endsWith(QDir::separator()));
    const QString sep = QDir::separator();
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("/a/b"), QStringLiteral("/a/b") + sep},
        {QStringLiteral("/a/b/"), QStringLiteral("/a/b/")},
        {QString(), sep},
    };
    for (const auto& [stored, read] : cases) {
        database.SetSavePath(stored);
        EXPECT_EQ(database.SavePath(), read) << stored.toStdString();
        EXPECT_EQ(database.SavePath(), read) << "the extended text is kept";
    }
}

TEST(FieldTypeNames, CodesAndNamesRoundTrip) {
    EXPECT_EQ(FieldType::Name(14), QStringLiteral("ftAutoInc"));
    EXPECT_EQ(FieldType::Name(51), QStringLiteral("ftSingle"));
    EXPECT_EQ(FieldType::Name(52), QString());
    for (int code = 0; code < FieldType::Count; ++code)
        EXPECT_EQ(FieldType::FromName(FieldType::Name(code)), code);
    EXPECT_FALSE(FieldType::FromName(QStringLiteral("ftautoinc")).has_value());
}

// Identifiers in model order: the first keeps its own, a later equal one (ignoring letter case, or
// through the entity field F + identifier, or a name the generated code declares) is numbered.
TEST(TableModel, ColumnsAndTablesGetIdentifiersUniqueInTheirScope) {
    TDTable table;
    for (const char* name :
         {"Name", "NAME", "FName", "Order Details", "Order_Details", "Create", "type", "Fx", "x"})
        AddColumn(table, QLatin1String(name), FieldType::ftString);
    QStringList idents;
    for (const TDField* field : table.Fields())
        idents << field->Ident();
    // FName_2 would meet NAME_2's field.
    EXPECT_EQ(idents, (QStringList{"Name", "NAME_2", "FName_3", "Order_Details", "Order_Details_2",
                                   "Create_2", "type", "Fx", "x_2"}));

    TDDatabase database(QStringLiteral("Shop"));
    QStringList tables;
    for (const char* name : {"Person.Address", "Person_Address", "person_address", "Users"}) {
        auto newTable = std::make_unique<TDTable>();
        newTable->SetTablename(QLatin1String(name));
        tables << database.AddTable(std::move(newTable))->Ident();
    }
    EXPECT_EQ(tables, (QStringList{"Person_Address", "Person_Address_2", "person_address_3", "Users"}));
}
