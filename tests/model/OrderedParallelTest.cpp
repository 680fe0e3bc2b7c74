#include "model/OrderedParallel.h"

#include "model/GeneratedFile.h"
#include "model/Snapshot.h"
#include "model/Table_Model.h"
#include "model/VorlanError.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
constexpr int kItems = 40;
constexpr int kFailing = 23;

QString Name(int item) {
    return QStringLiteral("T%1").arg(item, 2, 10, QLatin1Char('0'));
}

// Items before the failing one have all their files, later ones none.
void ExpectWrittenUpTo(const QString& folder, const QString& prefix, int failing) {
    for (int item = 0; item < kItems; ++item) {
        const bool exists =
            QFileInfo(QDir(folder).filePath(prefix + Name(item) + QStringLiteral(".pas"))).isFile();
        EXPECT_EQ(exists, item < failing) << item;
    }
}
} // namespace

TEST(ForEachInOrder, AFileThatCannotBeWrittenStopsTheRunThere) {
    QTemporaryDir output;
    QStringList tables;
    for (int item = 0; item < kItems; ++item)
        tables << QStringLiteral(R"({ "name": "%1", "columns": [ { "name": "ID", "type": 3 } ] })")
                      .arg(Name(item));
    const auto database = Snapshot::Parse(
        QStringLiteral(R"({ "database": "Shop", "tables": [ %1 ] })").arg(tables.join(u',')).toUtf8(),
        QStringLiteral("fixture"));
    database->SetSavePath(output.path());
    // A folder where a table's unit should go cannot be opened as a file.
    ASSERT_TRUE(QDir(output.path())
                    .mkpath(QStringLiteral("Model/DZModel") + Name(kFailing) + QStringLiteral(".pas")));
    try {
        database->MakeModelUnit();
        FAIL() << "no error";
    } catch (const VorlanError& error) {
        EXPECT_TRUE(error.Message().contains(QStringLiteral("DZModel") + Name(kFailing)))
            << error.Message().toStdString();
    }
    ExpectWrittenUpTo(output.path() + QStringLiteral("/Model"), QStringLiteral("DZModel"), kFailing);
}

TEST(ForEachInOrder, AnItemThatFailsHasItsEarlierFilesWrittenAndStopsTheRest) {
    QTemporaryDir output;
    const AnsiEncoder encoding;
    try {
        ForEachInOrder(kItems, [&](qsizetype item) {
            const QString name = Name(int(item));
            GeneratedFile::SaveText(GeneratedFile::PathIn(output.path(), name + QStringLiteral(".pas")), name,
                                    encoding);
            if (item == kFailing)
                throw VorlanError(QStringLiteral("item failed"));
            GeneratedFile::SaveText(GeneratedFile::PathIn(output.path(), name + QStringLiteral(".dfm")), name,
                                    encoding);
        });
        FAIL() << "no error";
    } catch (const VorlanError& error) {
        EXPECT_EQ(error.Message(), QStringLiteral("item failed"));
    }
    ExpectWrittenUpTo(output.path(), QString(), kFailing + 1);
    for (int item = 0; item < kItems; ++item)
        EXPECT_EQ(QFileInfo(QDir(output.path()).filePath(Name(item) + QStringLiteral(".dfm"))).isFile(),
                  item < kFailing)
            << item;
}
