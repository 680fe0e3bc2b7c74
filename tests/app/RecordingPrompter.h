#pragma once

#include "app/Prompts.h"

#include <QList>
#include <QString>
#include <functional>

namespace vorlan {

// Installs itself as the program's prompter for its lifetime: records every message box and folder
// browser, and answers them from queues (OK, and an empty folder, when a queue is empty).
class RecordingPrompter : public Prompter {
  public:
    RecordingPrompter();
    ~RecordingPrompter() override;

    QMessageBox::StandardButton Show(const Prompt& prompt) override;
    QString ChooseFolder(QWidget* owner, const QString& start) override;

    // The boxes shown so far, in order.
    QList<Prompt> shown;
    // The starting folders of the browsers opened so far.
    QList<QString> foldersAsked;
    // The next answers, taken from the front.
    QList<QMessageBox::StandardButton> answers;
    QList<QString> folders;
    // Runs while a box is up, before it is answered (for example to look at the windows then).
    std::function<void(const Prompt&)> whileShown;

    // "caption|text" of each box shown, for comparisons that show what differs.
    QStringList Texts() const;
};

} // namespace vorlan
