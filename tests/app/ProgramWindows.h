#pragma once

#include "app/About.h"
#include "app/AboutAuthor.h"
#include "app/BatDispUnit.h"
#include "app/LinkSqlUnit.h"
#include "app/MainUnit.h"
#include "app/ProgressUnit.h"
#include "support/QtPrinting.h"

#include <QString>
#include <QTreeWidgetItem>
#include <functional>
#include <memory>

namespace vorlan {

// The program's six windows as start-up creates them, keeping DBTree.dat and default output
// folders in dataFolder.
class ProgramWindows {
  public:
    explicit ProgramWindows(const QString& dataFolder);
    ~ProgramWindows();

    std::unique_ptr<TMainform> Mainform;
    std::unique_ptr<TAboutBox> AboutBox;
    std::unique_ptr<TAuthorForm> AuthorForm;
    std::unique_ptr<Tbatdispfrm> batdispfrm;
    std::unique_ptr<TSQLLinkFrm> SQLLinkFrm;
    std::unique_ptr<TProgressForm> ProgressForm;

    // The node reached from the root by these texts; nullptr when there is none.
    QTreeWidgetItem* Node(const QStringList& path) const;
    // Selects the node as a click would; fails the test when it is not there.
    QTreeWidgetItem* Select(const QStringList& path) const;
    // One line per node, indented by depth: "text".
    QString Outline() const;
};

// Runs action inside the dialog's event loop, once the dialog is shown modally.
void WhenModal(QWidget* dialog, const std::function<void()>& action);

} // namespace vorlan
