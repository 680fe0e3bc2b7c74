#include "model/FieldType.h"
#include "model/Table_Model.h"
#include "output/AnsiEncoder.h"
#include "support/Golden.h"
#include "support/TableFixture.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace vorlan;
using namespace vorlan::FieldType;

// The key methods follow the model's key order, whatever it is: here the identity column before
// the primary key that comes first among the columns, a fixed-char key without a type name of its
// own (a snapshot or a live load would give the primary key first).
TEST(BllUnit, KeyMethodsFollowTheModelsKeyOrder) {
    TDDatabase database(QStringLiteral("Shop"));
    const TDTable* table =
        AddFixtureTable(database, QStringLiteral("Badge"), {{"Code", 23, "", true}, {"Seq", ftAutoInc, ""}});
    ASSERT_EQ(table->KeyFields().size(), 2);
    ASSERT_EQ(table->KeyFields()[0]->FieldName(), QStringLiteral("Seq"));
    QByteArray bytes;
    AnsiEncoder().Append(bytes, table->MakeBllUnit(), AnsiEncoder::LineEnds::CrLf);
    EXPECT_TRUE(MatchesFile(QStringLiteral(VORLAN_TESTS_DIR "/units/expected/BLLBadge.pas"), bytes));
}
