#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

namespace vorlan::updater {

// One message box of the updater.
struct Prompt {
    // The window that owns the box, or none.
    QWidget* owner = nullptr;
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
};

// Every message box of the updater goes through the current prompter, so that tests can read and
// answer them.
class Prompter {
  public:
    virtual ~Prompter() = default;
    // Shows the box and returns the button pressed.
    virtual QMessageBox::StandardButton Show(const Prompt& prompt) = 0;
};

// The prompter in use: the real boxes unless a test installed its own.
Prompter& CurrentPrompter();
// Installs prompter (not owned) until it is replaced; nullptr restores the real boxes.
void SetPrompter(Prompter* prompter);

// A fixed message without owner window, caption "提示".
void ShowNotice(const QString& text);
// A Yes/No question owned by owner; true for Yes.
bool AskYesNo(QWidget* owner, const QString& caption, const QString& text);

} // namespace vorlan::updater
