#pragma once

#include <QApplication>
#include <QEventLoop>
#include <QFuture>
#include <QFutureWatcher>
#include <QPointer>
#include <QWidget>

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

// Keeps a window disabled under a wait cursor for its lifetime, so that it still paints while a job
// runs but takes no input. Input that arrived meanwhile is dropped before the window is enabled
// again, so no click or key acts late. Nested uses leave the window to the outermost one.
class BusyWindow {
  public:
    explicit BusyWindow(QWidget& window)
        : FWindow(&window), FFocus(QApplication::focusWidget()),
          FOwner(!window.testAttribute(Qt::WA_ForceDisabled)) {
        if (!FOwner)
            return;
        window.setEnabled(false);
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~BusyWindow() {
        if (!FOwner)
            return;
        QCoreApplication::processEvents();
        QApplication::restoreOverrideCursor();
        if (!FWindow)
            return;
        FWindow->setEnabled(true);
        if (FFocus && FFocus->isEnabled())
            FFocus->setFocus();
    }
    BusyWindow(const BusyWindow&) = delete;
    BusyWindow& operator=(const BusyWindow&) = delete;

  private:
    QPointer<QWidget> FWindow;
    QPointer<QWidget> FFocus;
    bool FOwner;
};

} // namespace vorlan
