#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

namespace vorlan::tds {

// Calls back on the thread of its creation when the process gets SIGTERM or SIGINT: the handler only
// writes to a pipe, and the event loop reads it. One instance per process.
class TerminationSignals : public QObject {
  public:
    explicit TerminationSignals(std::function<void()> received);
    ~TerminationSignals() override;

  private:
    std::function<void()> FReceived;
    QSocketNotifier* FNotifier = nullptr;
};

} // namespace vorlan::tds
