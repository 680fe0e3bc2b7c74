#pragma once

#include <QString>
#include <functional>

namespace vorlan::updater {

class TfrmMain;

// The updater's run: reads Update.xml from folder (the program's own), shows the wizard and runs
// the event loop until the wizard ends the program. When Update.xml cannot be used it says so and
// returns at once, showing no window. `opened` sees the wizard before it shows. Every ending
// returns 0.
int RunUpdater(const QString& folder, const std::function<void(TfrmMain&)>& opened = {});

} // namespace vorlan::updater
