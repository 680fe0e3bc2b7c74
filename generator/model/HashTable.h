#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>
#include <cassert>

namespace vorlan {

// Text-keyed map of owned objects with a fixed bucket count and the keys in insertion order.
// Put never looks for an existing entry: a key put twice has two entries and two lines in Keys,
// and lookups find the newer one. Every consumer walks the map through Keys, so insertion order
// is output order.
template <class T> class THashTable {
  public:
    THashTable() = default;
    THashTable(const THashTable&) = delete;
    THashTable& operator=(const THashTable&) = delete;
    ~THashTable() { Clear(); }

    static quint32 HashOf(const QString& key) {
        quint32 h = 0;
        for (QChar c : key)
            h = ((h << 2) | (h >> 30)) ^ c.unicode();
        return h;
    }

    // Sets the bucket count; must be at least 1 and is set once, before any other use.
    void SetSize(int size) {
        assert(size >= 1);
        FBuckets.fill(nullptr, size);
    }
    int BucketCount() const { return FBuckets.size(); }

    void Put(const QString& key, T* object) {
        Item*& head = FBuckets[BucketOf(key)];
        head = new Item{head, key, object};
        FKeys.append(key);
    }

    T* Get(const QString& key) const {
        const Item* item = Find(key);
        return item ? item->Value : nullptr;
    }

    // Replaces the object of an entry without freeing the previous one.
    bool Modify(const QString& key, T* object) {
        Item* item = Find(key);
        if (!item)
            return false;
        item->Value = object;
        return true;
    }

    void Remove(const QString& key) {
        for (Item** link = &FBuckets[BucketOf(key)]; *link; link = &(*link)->Next) {
            if ((*link)->Key == key) {
                Item* item = *link;
                *link = item->Next;
                delete item->Value;
                delete item;
                FKeys.removeAt(FKeys.indexOf(key));
                return;
            }
        }
    }

    void Clear() {
        for (Item*& head : FBuckets) {
            while (head) {
                Item* next = head->Next;
                delete head->Value;
                delete head;
                head = next;
            }
        }
        FKeys.clear();
    }

    const QStringList& Keys() const { return FKeys; }

    // The walk of every consumer: Get of each key in Keys order.
    QList<T*> Items() const {
        QList<T*> items;
        items.reserve(FKeys.size());
        for (const QString& key : FKeys)
            items.append(Get(key));
        return items;
    }

  private:
    struct Item {
        Item* Next;
        QString Key;
        T* Value;
    };

    int BucketOf(const QString& key) const {
        assert(!FBuckets.isEmpty());
        return int(HashOf(key) % quint32(FBuckets.size()));
    }

    Item* Find(const QString& key) const {
        for (Item* item = FBuckets[BucketOf(key)]; item; item = item->Next)
            if (item->Key == key)
                return item;
        return nullptr;
    }

    QVector<Item*> FBuckets;
    QStringList FKeys;
};

} // namespace vorlan
