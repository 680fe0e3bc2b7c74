#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

namespace vorlan {

// One message box as the program shows it.
struct Prompt {
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
};

// Every message box and folder browser of the program goes through the current prompter, so that
// tests can read and answer them.
class Prompter {
  public:
    virtual ~Prompter() = default;
    // Shows the box without an owner window and returns the button pressed.
    virtual QMessageBox::StandardButton Show(const Prompt& prompt) = 0;
    // A folder browser starting at start; empty when cancelled.
    virtual QString ChooseFolder(QWidget* owner, const QString& start) = 0;
};

// The prompter in use: the real boxes unless a test installed its own.
Prompter& CurrentPrompter();
// Installs prompter (not owned) until it is replaced; nullptr restores the real boxes.
void SetPrompter(Prompter* prompter);

// A fixed message: caption "提示" (warnings, information) or "请问" (questions).
QMessageBox::StandardButton MessageBox(const QString& caption, const QString& text, QMessageBox::Icon icon,
                                       QMessageBox::StandardButtons buttons = QMessageBox::Ok);
// The standard message dialog: the text under the application title, one OK button, no icon.
void ShowMessage(const QString& text);
// The report of an error that ended a command: the application title and the error icon.
void ShowError(const QString& text);

} // namespace vorlan
