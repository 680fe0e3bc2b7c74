/*
 * Builds the program's six windows for tests in start-up order and hands the main form pointers to
 * the other five. Tests then find, select and print nodes of the main form's dbtree by their
 * column-0 texts. WhenModal queues an action that runs only once a given dialog is the active
 * modal widget. The destructor frees the windows in reverse of creation, the main form last.
 */
#include "app/ProgramWindows.h"

#include "app/DataFolder.h"

#include <QApplication>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace vorlan {

ProgramWindows::ProgramWindows(const QString& dataFolder) {
    QApplication::setApplicationName(QStringLiteral("Vorlan"));
    // Set before the first form is constructed, so every window is created with dataFolder already
    // in use.
    UseDataFolder(dataFolder);
    Mainform = std::make_unique<TMainform>();
    AboutBox = std::make_unique<TAboutBox>();
    AuthorForm = std::make_unique<TAuthorForm>();
    batdispfrm = std::make_unique<Tbatdispfrm>();
    // Needs Mainform's con1, so Mainform must be created first.
    SQLLinkFrm = std::make_unique<TSQLLinkFrm>(Mainform->con1);
    ProgressForm = std::make_unique<TProgressForm>();
    Mainform->SetWindows(AboutBox.get(), AuthorForm.get(), batdispfrm.get(), SQLLinkFrm.get(),
                         ProgressForm.get());
}

// Reverse of creation, so SQLLinkFrm, built on Mainform's con1, is destroyed before Mainform.
ProgramWindows::~ProgramWindows() {
    ProgressForm.reset();
    SQLLinkFrm.reset();
    batdispfrm.reset();
    AuthorForm.reset();
    AboutBox.reset();
    Mainform.reset();
}

QTreeWidgetItem* ProgramWindows::Node(const QStringList& path) const {
    QTreeWidgetItem* node = nullptr;
    for (const QString& text : path) {
        QTreeWidgetItem* found = nullptr;
        // The first step searches the top-level items, each later step the children of the
        // previous match; for {"a","b"}, "b" is looked up only under the top-level "a". An empty
        // path returns nullptr.
        const int count = node ? node->childCount() : Mainform->dbtree->topLevelItemCount();
        for (int index = 0; index < count && !found; ++index) {
            QTreeWidgetItem* candidate = node ? node->child(index) : Mainform->dbtree->topLevelItem(index);
            // With duplicate texts the first match in child order wins.
            if (candidate->text(0) == text)
                found = candidate;
        }
        if (!found)
            return nullptr;
        node = found;
    }
    return node;
}

QTreeWidgetItem* ProgramWindows::Select(const QStringList& path) const {
    QTreeWidgetItem* node = Node(path);
    // A missing node records a failure without aborting, so callers still get nullptr and must
    // check it.
    EXPECT_NE(node, nullptr) << path.join(QLatin1Char('/')).toStdString();
    if (node)
        Mainform->dbtree->setCurrentItem(node);
    return node;
}

QString ProgramWindows::Outline() const {
    QString text;
    std::function<void(const QTreeWidgetItem*, int)> add = [&](const QTreeWidgetItem* node, int depth) {
        // Two spaces per level: a child of a top-level node becomes "  text\n".
        text += QString(depth * 2, QLatin1Char(' ')) + node->text(0) + QLatin1Char('\n');
        for (int child = 0; child < node->childCount(); ++child)
            add(node->child(child), depth + 1);
    };
    for (int index = 0; index < Mainform->dbtree->topLevelItemCount(); ++index)
        add(Mainform->dbtree->topLevelItem(index), 0);
    return text;
}

void WhenModal(QWidget* dialog, const std::function<void()>& action) {
    // The dialog is the timer's context: when it is never shown, the action dies with it instead of
    // running in a later test.
    QTimer::singleShot(0, dialog, [dialog, action] {
        // A zero-delay timer fires at the next event loop, normally the dialog's exec; if another
        // widget is modal instead, the failure is recorded and the action is skipped.
        EXPECT_EQ(QApplication::activeModalWidget(), dialog) << "the dialog is not shown";
        if (QApplication::activeModalWidget() == dialog)
            action();
    });
}

} // namespace vorlan
