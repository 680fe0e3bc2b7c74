#include "app/RecordingPrompter.h"

namespace vorlan {

RecordingPrompter::RecordingPrompter() {
    SetPrompter(this);
}

RecordingPrompter::~RecordingPrompter() {
    SetPrompter(nullptr);
}

QMessageBox::StandardButton RecordingPrompter::Show(const Prompt& prompt) {
    shown.append(prompt);
    if (whileShown)
        whileShown(prompt);
    return answers.isEmpty() ? QMessageBox::Ok : answers.takeFirst();
}

QString RecordingPrompter::ChooseFolder(QWidget*, const QString& start) {
    foldersAsked.append(start);
    return folders.isEmpty() ? QString() : folders.takeFirst();
}

QStringList RecordingPrompter::Texts() const {
    QStringList texts;
    for (const Prompt& prompt : shown)
        texts.append(prompt.caption + QLatin1Char('|') + prompt.text);
    return texts;
}

} // namespace vorlan
