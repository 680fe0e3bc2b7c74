#pragma once

#include "job/GenerationLayers.h"

#include <QDialog>
#include <QString>
#include <QStringList>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;

namespace vorlan {

// Whether the output folder text names a folder generation may write into: on Windows a present
// drive ("C:", optionally after "\\?\"), elsewhere an absolute path; never a network path.
bool OutputFolderPasses(const QString& text);

// The batch generation dialog: the database to generate, its tables, the output folder and the
// layers. The main window fills lblCurrentServer and cbbdbname and sets TablesOf before showing it
// and, after OK, reads cbbdbname's and Directorypath's texts, Layers() and ChosenTables().
class Tbatdispfrm : public QDialog {
    Q_OBJECT

  public:
    explicit Tbatdispfrm(QWidget* parent = nullptr);

    QLabel* lblCurrentServer;
    QComboBox* cbbdbname;
    QLineEdit* Directorypath;
    // Opens the folder browser at Directorypath's text.
    QToolButton* btnBrowse;
    QPushButton* btnok;
    QPushButton* btnclose;
    // Kept from one use of the dialog to the next.
    QCheckBox* chkmodel;
    QCheckBox* chkBll;
    QCheckBox* chkui;
    // "保留手工修改": merge the user's edits into the files of earlier runs; unchecked at first.
    QCheckBox* chkKeepEdits;
    // The chosen database's tables, each with a check box, all checked when the database is chosen.
    QListWidget* lstTables;
    QPushButton* btnAllTables;
    QPushButton* btnNoTables;
    // The tables of a database as the tree lists them.
    std::function<QStringList(const QString& database)> TablesOf;

    // The output folder becomes the program's folder plus the database name; the tables and layers
    // of the last run there of that database are proposed.
    void cbbdbnameChange();
    void btnokClick();
    // The layers ticked now.
    GenerationLayers Layers() const;
    // The tables checked now; empty when every table is, so that the whole database is generated.
    QStringList ChosenTables() const;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void BrowseClick();
    // Checks the tables and layers the last run in the output folder recorded, when it generated
    // the chosen database.
    void ApplyRecordedSettings();
    void CheckAllTables(bool checked);
    QStringList CheckedTables() const;
};

} // namespace vorlan
