#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace vorlan {

// The author window: who makes the program and the plan of its further stages.
class TAuthorForm : public QDialog {
    Q_OBJECT

  public:
    explicit TAuthorForm(QWidget* parent = nullptr);

    QPlainTextEdit* mmoAuthor;
    QLabel* lblPlan;
    QPlainTextEdit* mmoPlan;
    QPushButton* btnclose;

  protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace vorlan
