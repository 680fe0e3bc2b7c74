#include "model/Table_Model.h"
#include "snapshot/Snapshot.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vorlan;

// A primary key on a persisted computed column: the key functions find records by it, but Add and
// Update never write it, since the server refuses any value for it.
TEST(BllUnit, AComputedKeyColumnIsAKeyThatIsNeverWritten) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("snapshot.json"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"({"database":"Shop","tables":[{"name":"Tag","primaryKey":"TagKey","columns":[
        {"name":"TagKey","type":24,"size":20,"nullable":false,"computed":true},
        {"name":"Name","type":24,"size":20,"nullable":false}]}]})");
    file.close();
    const auto database = Snapshot::Load(path);
    const QString bll = database->Tables().front()->MakeBllUnit();

    EXPECT_TRUE(bll.contains(QStringLiteral("Function DeleteModel(TagKey:Widestring):boolean;Overload;")));
    EXPECT_TRUE(bll.contains(QStringLiteral("Delete  From Tag Where TagKey='+'N'+QuotedStr(TagKey);")));
    EXPECT_TRUE(bll.contains(QStringLiteral("Sqlstr:=Sqlstr+'Name,';")));
    EXPECT_FALSE(bll.contains(QStringLiteral("Sqlstr:=Sqlstr+'TagKey,';")));
    EXPECT_TRUE(bll.contains(QStringLiteral("'Name='+Value.Name.ValueToString+' Where TagKey=")));
    EXPECT_FALSE(bll.contains(QStringLiteral("'TagKey='+Value")));
}
