#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace vorlan {

// The About box: the program's icon, name, version and what it is for.
class TAboutBox : public QDialog {
    Q_OBJECT

  public:
    explicit TAboutBox(QWidget* parent = nullptr);

    QLabel* ProgramIcon;
    QLabel* ProductName;
    QLabel* Version;
    QLabel* Comments;
    QPushButton* OKButton;

  protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace vorlan
