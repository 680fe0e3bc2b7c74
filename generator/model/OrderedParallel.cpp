#include "OrderedParallel.h"

#include "GeneratedFile.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace {
struct ItemResult {
    std::vector<GeneratedFile::PendingFile> files;
    std::exception_ptr error;
};

class OrderedRun {
  public:
    OrderedRun(qsizetype count, const std::function<void(qsizetype)>& work)
        : FWork(work), FResults(size_t(count)) {}

    void Run() {
        // The calling thread writes, and works on items itself while the next one is not ready.
        const qsizetype threads = std::clamp<qsizetype>(qsizetype(std::thread::hardware_concurrency()), 1,
                                                        qsizetype(FResults.size()));
        // Only a few items wait to be written, so memory stays small however many there are.
        FWindow = 8 * threads;
        std::vector<std::jthread> workers;
        for (qsizetype t = 1; t < threads; ++t)
            workers.emplace_back([this] { Work(); });
        try {
            for (size_t item = 0; item < FResults.size(); ++item)
                Write(item);
        } catch (...) {
            Stop();
            throw;
        }
        // Wakes the workers still waiting for room, so that they see there is no work left.
        Stop();
    }

  private:
    void Work() {
        for (;;) {
            size_t item;
            {
                std::unique_lock lock(FMutex);
                FSpace.wait(lock, [this] {
                    if (FStopped || FNext >= FResults.size())
                        return true;
                    FFull = FFull || FNext >= FWritten + FWindow;
                    return !FFull;
                });
                if (FStopped || FNext >= FResults.size())
                    return;
                item = FNext++;
            }
            ItemResult result = Produce(item);
            std::lock_guard lock(FMutex);
            FResults[item] = std::move(result);
            // Only the item due next is awaited.
            if (item == FWritten)
                FReady.notify_one();
        }
    }

    ItemResult Produce(size_t item) {
        ItemResult result;
        GeneratedFile::Collector collector;
        try {
            FWork(qsizetype(item));
        } catch (...) {
            result.error = std::current_exception();
        }
        result.files = collector.Take();
        return result;
    }

    void Write(size_t item) {
        ItemResult result;
        {
            std::unique_lock lock(FMutex);
            while (!FResults[item].has_value()) {
                if (FNext < FResults.size() && FNext < FWritten + FWindow) {
                    const size_t mine = FNext++;
                    lock.unlock();
                    ItemResult produced = Produce(mine);
                    lock.lock();
                    FResults[mine] = std::move(produced);
                    continue;
                }
                FReady.wait(lock, [&] { return FResults[item].has_value(); });
            }
            result = std::move(*FResults[item]);
            FResults[item].reset();
        }
        GeneratedFile::WritePending(result.files);
        if (result.error)
            std::rethrow_exception(result.error);
        std::lock_guard lock(FMutex);
        ++FWritten;
        // Workers resume only when half the window is free again, not for every item written.
        if (FFull && FNext <= FWritten + FWindow / 2) {
            FFull = false;
            FSpace.notify_all();
        }
    }

    void Stop() {
        std::lock_guard lock(FMutex);
        FStopped = true;
        FSpace.notify_all();
    }

    const std::function<void(qsizetype)>& FWork;
    std::vector<std::optional<ItemResult>> FResults;
    std::mutex FMutex;
    // The writer waits for its next item to be ready; workers wait for room in the window.
    std::condition_variable FReady;
    std::condition_variable FSpace;
    size_t FNext = 0;
    size_t FWritten = 0;
    size_t FWindow = 1;
    // The window was full: workers wait until half of it is written.
    bool FFull = false;
    bool FStopped = false;
};
} // namespace

void ForEachInOrder(qsizetype count, const std::function<void(qsizetype)>& work) {
    if (count <= 0)
        return;
    OrderedRun(count, work).Run();
}
