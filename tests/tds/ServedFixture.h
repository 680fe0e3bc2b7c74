#pragma once

#include "tds/Fixture.h"

#include <QMutex>
#include <atomic>
#include <memory>

namespace vorlan::tds {

// The fixture the sessions serve and the count of requests they served, shared between the thread
// that owns the server and the one that serves.
class ServedFixture {
  public:
    explicit ServedFixture(Fixture fixture) : FFixture(std::make_shared<const Fixture>(std::move(fixture))) {}

    // The fixture as it is now; a request keeps the one it started with.
    std::shared_ptr<const Fixture> Current() const {
        const QMutexLocker lock(&FMutex);
        return FFixture;
    }

    void Replace(Fixture fixture) {
        auto replacement = std::make_shared<const Fixture>(std::move(fixture));
        const QMutexLocker lock(&FMutex);
        FFixture = std::move(replacement);
    }

    void CountRequest() { FServed.fetch_add(1); }
    int Served() const { return FServed.load(); }

  private:
    mutable QMutex FMutex;
    std::shared_ptr<const Fixture> FFixture;
    std::atomic<int> FServed{0};
};

} // namespace vorlan::tds
