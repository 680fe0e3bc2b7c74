#include "app/Prompts.h"

#include <QApplication>
#include <QFileDialog>

namespace vorlan {

namespace {

class BoxPrompter : public Prompter {
  public:
    QMessageBox::StandardButton Show(const Prompt& prompt) override {
        QMessageBox box(prompt.icon, prompt.caption, prompt.text, prompt.buttons);
        // Texts from servers and files (version texts, errors) are shown as they are, never as markup.
        box.setTextFormat(Qt::PlainText);
        return static_cast<QMessageBox::StandardButton>(box.exec());
    }
    QString ChooseFolder(QWidget* owner, const QString& start) override {
        return QFileDialog::getExistingDirectory(owner, QString(), start);
    }
};

BoxPrompter realBoxes;
Prompter* current = nullptr;

// The application title, "Vorlan", set at start-up.
QString ApplicationTitle() {
    return QApplication::applicationName();
}

} // namespace

Prompter& CurrentPrompter() {
    return current ? *current : realBoxes;
}

void SetPrompter(Prompter* prompter) {
    current = prompter;
}

QMessageBox::StandardButton MessageBox(const QString& caption, const QString& text, QMessageBox::Icon icon,
                                       QMessageBox::StandardButtons buttons) {
    return CurrentPrompter().Show({caption, text, icon, buttons});
}

void ShowMessage(const QString& text) {
    CurrentPrompter().Show({ApplicationTitle(), text, QMessageBox::NoIcon});
}

void ShowError(const QString& text) {
    CurrentPrompter().Show({ApplicationTitle(), text, QMessageBox::Critical});
}

} // namespace vorlan
