#include "model/HashTable.h"

#include <gtest/gtest.h>

using namespace vorlan;

namespace {
// Counts its own destructions, to check who frees what.
struct Counted {
    explicit Counted(int* deaths) : Deaths(deaths) {}
    ~Counted() { ++*Deaths; }
    int* Deaths;
};
} // namespace

TEST(HashTable, HashOfMatchesKnownValues) {
    EXPECT_EQ(THashTable<Counted>::HashOf(QStringLiteral("abc")), 2043u);
    EXPECT_EQ(THashTable<Counted>::HashOf(QStringLiteral("ID")), 352u);
    EXPECT_EQ(THashTable<Counted>::HashOf(QString()), 0u);
    // Rotation, not shift: bits leaving the top come back at the bottom.
    EXPECT_EQ(THashTable<Counted>::HashOf(QStringLiteral("abcdefghijklmnopqrstuvwxyz")), 3331675469u);
}

TEST(HashTable, DuplicateKeysAreKeptAndTheNewestWins) {
    int deaths = 0;
    {
        THashTable<Counted> map;
        map.SetSize(100);
        auto* first = new Counted(&deaths);
        auto* second = new Counted(&deaths);
        map.Put(QStringLiteral("A"), first);
        map.Put(QStringLiteral("A"), second);
        EXPECT_EQ(map.Keys(), QStringList({QStringLiteral("A"), QStringLiteral("A")}));
        EXPECT_EQ(map.Get(QStringLiteral("A")), second);
        EXPECT_EQ(map.Items(), QList<Counted*>({second, second}));
    }
    EXPECT_EQ(deaths, 2);
}

TEST(HashTable, KeysAreCaseSensitiveAndKeepInsertionOrder) {
    int deaths = 0;
    THashTable<Counted> map;
    map.SetSize(10);
    const QStringList keys{QStringLiteral("ID"), QStringLiteral("Id"), QStringLiteral("abc"),
                           QStringLiteral("")};
    QList<Counted*> objects;
    for (const QString& key : keys) {
        objects << new Counted(&deaths);
        map.Put(key, objects.last());
    }
    EXPECT_EQ(map.Keys(), keys);
    EXPECT_EQ(map.Items(), objects);
    EXPECT_EQ(map.Get(QStringLiteral("iD")), nullptr);
}

TEST(HashTable, ModifyRemoveAndClear) {
    int deaths = 0;
    THashTable<Counted> map;
    map.SetSize(1); // one chain: every operation walks past other keys
    auto* a = new Counted(&deaths);
    auto* b = new Counted(&deaths);
    map.Put(QStringLiteral("a"), a);
    map.Put(QStringLiteral("b"), b);

    EXPECT_FALSE(map.Modify(QStringLiteral("missing"), nullptr));
    map.Remove(QStringLiteral("missing"));
    EXPECT_EQ(map.Keys().size(), 2);
    EXPECT_EQ(deaths, 0);

    Counted replacement(&deaths);
    EXPECT_TRUE(map.Modify(QStringLiteral("a"), &replacement));
    EXPECT_EQ(deaths, 0); // the previous object is not freed by Modify
    EXPECT_EQ(map.Get(QStringLiteral("a")), &replacement);
    map.Modify(QStringLiteral("a"), a);

    map.Remove(QStringLiteral("a"));
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(map.Keys(), QStringList{QStringLiteral("b")});
    EXPECT_EQ(map.Get(QStringLiteral("b")), b);

    map.Clear();
    EXPECT_EQ(deaths, 2);
    EXPECT_TRUE(map.Keys().isEmpty());
    EXPECT_EQ(map.BucketCount(), 1);
    map.Put(QStringLiteral("entry without object"), nullptr);
    EXPECT_EQ(map.Get(QStringLiteral("entry without object")), nullptr);
}
