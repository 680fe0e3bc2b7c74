#include "updater/Prompts.h"

namespace vorlan::updater {

namespace {

class BoxPrompter : public Prompter {
  public:
    QMessageBox::StandardButton Show(const Prompt& prompt) override {
        QMessageBox box(prompt.icon, prompt.caption, prompt.text, prompt.buttons, prompt.owner);
        // Texts may carry names from Update.xml, such as the caller's path: never markup.
        box.setTextFormat(Qt::PlainText);
        return static_cast<QMessageBox::StandardButton>(box.exec());
    }
};

BoxPrompter realBoxes;
Prompter* current = nullptr;

} // namespace

Prompter& CurrentPrompter() {
    return current ? *current : realBoxes;
}

void SetPrompter(Prompter* prompter) {
    current = prompter;
}

void ShowNotice(const QString& text) {
    CurrentPrompter().Show({nullptr, QStringLiteral("提示"), text, QMessageBox::Warning, QMessageBox::Ok});
}

bool AskYesNo(QWidget* owner, const QString& caption, const QString& text) {
    return CurrentPrompter().Show({owner, caption, text, QMessageBox::Question,
                                   QMessageBox::Yes | QMessageBox::No}) == QMessageBox::Yes;
}

} // namespace vorlan::updater
