#pragma once

#include "support/UpdateCheck.h"

#include <QStringList>

namespace vorlan::test {

// Records what the update check shows and asks, instead of showing it.
class RecordingHost : public UpdateCheckHost {
  public:
    void ShowMessage(const QString& text) override { messages.append(text); }
    void ShowNotice(const QString& text) override { notices.append(text); }
    void Terminate() override { ++terminations; }
    QStringList messages;
    // Shown with caption "提示" and the information icon.
    QStringList notices;
    int terminations = 0;
};

} // namespace vorlan::test
