#include "job/EmitFiles.h"

#include "output/FileBytes.h"

#include <QFuture>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent/qtconcurrenttask.h>
#include <algorithm>
#include <atomic>
#include <deque>
#include <exception>
#include <utility>
#include <vector>

namespace vorlan {

namespace {
// A run of parts, built and encoded: their files in order, and the error that ended the run
// after them, if any.
struct EncodedRun {
    std::vector<std::pair<QString, QByteArray>> files;
    std::exception_ptr error;
};
} // namespace

void EmitFiles(const FileList& files, const AnsiEncoder& encoder, FileSink& sink) {
    for (const QString& folder : files.Folders())
        sink.MakeFolder(folder);
    const qsizetype parts = files.PartCount();
    const int processors = QThread::idealThreadCount();
    // Parts are built in runs of up to four, so that small parts do not each pay for a task of
    // their own, while many parts still give every processor runs to build.
    const qsizetype runLength = std::clamp<qsizetype>(parts / (64 * processors), 1, 4);
    std::atomic<bool> stopped = false;
    // Errors never leave the builders: they travel in the results, and surface in order.
    const auto build = [&](qsizetype first) {
        EncodedRun run;
        try {
            for (qsizetype part = first; part < std::min(first + runLength, parts) && !stopped; ++part)
                for (const GeneratedFile& file : files.BuildPart(part))
                    run.files.emplace_back(file.path, FileBytes(file, encoder));
        } catch (...) {
            run.error = std::current_exception();
        }
        return run;
    };
    // A pool of its own (so that a caller on a pool thread cannot starve it) builds a few runs
    // ahead of the one this thread writes next, the newest first: this thread builds the run it
    // needs itself when the pool has not started it, so both keep busy. A run's bytes are dropped
    // once written, so memory stays small however many parts there are.
    QThreadPool builders;
    builders.setMaxThreadCount(std::max(1, processors - 1));
    // With one processor, this thread builds each run itself, just before writing it.
    const size_t ahead = processors > 1 ? 2 * size_t(processors) : 0;
    std::deque<QFuture<EncodedRun>> queued;
    qsizetype next = 0;
    const auto fill = [&] {
        for (; next < parts && queued.size() < ahead; next += runLength)
            queued.push_back(QtConcurrent::task([&build, first = next] { return build(first); })
                                 .onThreadPool(builders)
                                 .withPriority(int(next / runLength))
                                 .spawn());
    };
    try {
        for (fill(); !queued.empty() || next < parts; fill()) {
            EncodedRun run;
            if (queued.empty()) {
                run = build(next);
                next += runLength;
            } else {
                run = queued.front().result();
                queued.pop_front();
            }
            for (const auto& [path, bytes] : run.files)
                sink.Put(path, bytes);
            if (run.error)
                std::rethrow_exception(run.error);
        }
    } catch (...) {
        // The runs after a failure are not written; those under way end at their next part.
        stopped = true;
        throw;
    }
}

} // namespace vorlan
