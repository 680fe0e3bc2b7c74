#pragma once

#include <QEventLoop>
#include <QFuture>
#include <QFutureWatcher>

namespace vorlan {

// Waits for a job on the UI thread while window messages are handled, so the window stays
// responsive and other commands can run meanwhile. False when the program is quitting before the
// job ended: the caller then lets go of the job without using it.
template <typename T> bool WaitForJob(const QFuture<T>& job) {
    if (job.isFinished())
        return true;
    QFutureWatcher<T> watcher;
    QEventLoop loop;
    QObject::connect(&watcher, &QFutureWatcherBase::finished, &loop, &QEventLoop::quit);
    watcher.setFuture(job);
    if (!job.isFinished())
        loop.exec();
    return job.isFinished();
}

} // namespace vorlan
