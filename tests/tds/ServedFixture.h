#pragma once

#include "tds/RowStore.h"

#include <QMutex>
#include <atomic>
#include <memory>

namespace vorlan::tds {

// The fixture the sessions serve with its rows, and the count of requests they served, shared
// between the thread that owns the server and the one that serves.
class ServedFixture {
  public:
    explicit ServedFixture(Fixture fixture)
        : FStore(std::make_shared<RowStore>(std::make_shared<const Fixture>(std::move(fixture)))) {}

    // The fixture as it is now; a request keeps the one it started with.
    std::shared_ptr<const Fixture> Current() const { return Store()->SharedFixture(); }

    // The fixture with the rows as the sessions left them; a batch keeps the one it started with.
    std::shared_ptr<RowStore> Store() const {
        const QMutexLocker lock(&FMutex);
        return FStore;
    }

    // A new fixture, its rows as it lists them.
    void Replace(Fixture fixture) {
        auto replacement = std::make_shared<RowStore>(std::make_shared<const Fixture>(std::move(fixture)));
        const QMutexLocker lock(&FMutex);
        FStore = std::move(replacement);
    }

    void CountRequest() { FServed.fetch_add(1); }
    int Served() const { return FServed.load(); }

  private:
    mutable QMutex FMutex;
    std::shared_ptr<RowStore> FStore;
    std::atomic<int> FServed{0};
};

} // namespace vorlan::tds
