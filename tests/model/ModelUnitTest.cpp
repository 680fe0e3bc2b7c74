#include "model/Snapshot.h"
#include "model/Table_Model.h"
#include "model/VorlanError.h"
#include "support/Golden.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
const char* kShop = R"({ "database": "Shop", "tables": [
  { "name": "Users", "primaryKey": "ID", "columns": [
      { "name": "ID", "type": "ftAutoInc", "size": 4 },
      { "name": "Name", "type": 1, "size": 50, "remark": "User name" } ] },
  { "name": "Empty", "columns": [] },
  { "name": "订单", "primaryKey": "RowGuid", "columns": [
      { "name": "RowGuid", "type": "ftGuid", "size": 16 },
      { "name": "编号", "type": 14, "remark": "订单编号" },
      { "name": "Note", "type": 24, "remark": "Customer's note\r\nsecond line\t€" },
      { "name": "Pad", "type": 1, "remark": "  " },
      { "name": "Price", "type": 7, "remark": "价格 \u200b\u00ad 𝄞\u202e" } ] } ] })";

std::unique_ptr<TDDatabase> Shop(const QString& folder) {
    auto database = Snapshot::Parse(kShop, QStringLiteral("shop fixture"));
    database->SetSavePath(folder);
    return database;
}
} // namespace

TEST(ModelUnit, WritesBaseAndEntityUnitsExactly) {
    QTemporaryDir out;
    auto database = Shop(out.path() + QStringLiteral("/deeper/still"));
    database->MakeModelUnit();
    const QString model = out.path() + QStringLiteral("/deeper/still/Model/");
    EXPECT_EQ(QDir(model).entryList(QDir::Files, QDir::Name),
              QStringList({QStringLiteral("BaseModel.pas"), QStringLiteral("DZModelEmpty.pas"),
                           QStringLiteral("DZModelUsers.pas"), QStringLiteral("DZModel订单.pas")}));
    EXPECT_TRUE(
        MatchesGolden(QStringLiteral("model/BaseModel.pas"), model + QStringLiteral("BaseModel.pas")));
    EXPECT_TRUE(
        MatchesGolden(QStringLiteral("model/DZModelUsers.pas"), model + QStringLiteral("DZModelUsers.pas")));
    EXPECT_TRUE(
        MatchesGolden(QStringLiteral("model/DZModelEmpty.pas"), model + QStringLiteral("DZModelEmpty.pas")));
    EXPECT_TRUE(
        MatchesGolden(QStringLiteral("model/DZModelChinese.pas"), model + QStringLiteral("DZModel订单.pas")));
}

TEST(ModelUnit, DatabaseWithoutTablesWritesOnlyTheBaseUnit) {
    QTemporaryDir out;
    auto database = Snapshot::Parse(R"({ "database": "Nothing", "tables": [] })", QStringLiteral("fixture"));
    database->SetSavePath(out.path());
    EXPECT_TRUE(database->MakeModelUnit().isEmpty());
    EXPECT_EQ(QDir(out.path() + QStringLiteral("/Model")).entryList(QDir::Files),
              QStringList{QStringLiteral("BaseModel.pas")});
    EXPECT_TRUE(MatchesGolden(QStringLiteral("model/BaseModel.pas"),
                              out.path() + QStringLiteral("/Model/BaseModel.pas")));
}

TEST(ModelUnit, RerunOverwritesAndLeavesUnitsOfGoneTables) {
    QTemporaryDir out;
    const QString users = out.path() + QStringLiteral("/Model/DZModelUsers.pas");
    const QString stale = out.path() + QStringLiteral("/Model/DZModelGone.pas");
    QDir().mkpath(out.path() + QStringLiteral("/Model"));
    for (const QString& path : {users, stale}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(5000, 'x'));
    }
    Shop(out.path())->MakeModelUnit();
    EXPECT_TRUE(MatchesGolden(QStringLiteral("model/DZModelUsers.pas"), users));
    EXPECT_EQ(QFileInfo(stale).size(), 5000);
}

TEST(ModelUnit, UnwritableFolderStopsWithTheSystemsReason) {
    QTemporaryDir out;
    // A plain file where the Model folder belongs.
    QFile blocker(out.path() + QStringLiteral("/Model"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    try {
        Shop(out.path())->MakeModelUnit();
        FAIL() << "expected an error";
    } catch (const VorlanError& error) {
        EXPECT_TRUE(error.Message().contains(QStringLiteral("Model"))) << error.what();
        EXPECT_TRUE(error.Message().contains(QStringLiteral("File exists")) ||
                    error.Message().contains(QStringLiteral("Not a directory")))
            << error.what();
    }
}
