// Takes the README's pictures of the desktop program: the real windows, a server on the TDS
// fixture server added through the connection dialog, grabbed as the screen shows them.
// Usage: vorlan-screenshots OUTPUT_FOLDER (run under Xvfb by scripts/screenshots.sh).

#include "app/FixtureSql.h"
#include "app/ProgramWindows.h"
#include "app/Prompts.h"
#include "app/RecordingPrompter.h"
#include "support/QtTranslations.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <cstdio>

namespace {

const QByteArray kServer = R"({
  "login": {"user": "sa", "password": "pw"},
  "databases": [
    {"name": "Shop", "tables": [
      {"name": "Customers", "columns": [{"name": "ID", "type": "int", "identity": true}]},
      {"name": "Order Details", "columns": [{"name": "OrderID", "type": "int"}]},
      {"name": "Orders", "columns": [{"name": "ID", "type": "int", "identity": true}]},
      {"name": "Products", "columns": [{"name": "ID", "type": "int", "identity": true}]}]},
    {"name": "人事管理", "tables": [
      {"name": "员工", "columns": [{"name": "编号", "type": "int"}]},
      {"name": "部门", "columns": [{"name": "编号", "type": "int"}]}]}
  ]})";

bool Save(QWidget* window, const QString& path) {
    if (!window->grab().save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    vorlan::InstallQtTranslations();
    if (argc != 2) {
        std::fprintf(stderr, "usage: vorlan-screenshots OUTPUT_FOLDER\n");
        return 2;
    }
    const QString output = QString::fromLocal8Bit(argv[1]);
    QTemporaryDir data;
    vorlan::FixtureSql server(kServer);
    vorlan::RecordingPrompter prompter;
    vorlan::ProgramWindows program(data.path());
    vorlan::TMainform& main = *program.Mainform;
    main.show();
    // Xvfb runs no window manager to maximise the window.
    main.resize(900, 520);
    if (!QTest::qWaitForWindowExposed(&main))
        return 1;

    vorlan::WhenModal(program.SQLLinkFrm.get(), [&] {
        program.SQLLinkFrm->cbbServer->setEditText(server.ServerName());
        program.SQLLinkFrm->edtpwd->setText(QStringLiteral("pw"));
        QTest::mouseClick(program.SQLLinkFrm->btnlink, Qt::LeftButton);
        QTest::qWait(200);
        Save(program.SQLLinkFrm.get(), output + QStringLiteral("/connection-dialog.png"));
        QTest::mouseClick(program.SQLLinkFrm->btnOk, Qt::LeftButton);
    });
    main.Item_adddbClick();
    program.Select({vorlan::kRootText, server.ServerName(), QStringLiteral("Shop")});
    QTest::qWait(200);
    bool saved = Save(&main, output + QStringLiteral("/main-window.png")) &&
                 QFileInfo::exists(output + QStringLiteral("/connection-dialog.png"));

    vorlan::WhenModal(program.batdispfrm.get(), [&] {
        QTest::qWait(200);
        saved = Save(program.batdispfrm.get(), output + QStringLiteral("/batch-dialog.png")) && saved;
        // The folder button opens the real folder chooser, in Chinese like every standard dialog.
        vorlan::SetPrompter(nullptr);
        bool chooserSaved = false;
        QTimer::singleShot(300, [&] {
            if (auto* chooser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                chooser->resize(640, 400);
                QTest::qWait(200);
                chooserSaved = Save(chooser, output + QStringLiteral("/folder-chooser.png"));
                chooser->reject();
            }
        });
        QTest::mouseClick(program.batdispfrm->btnBrowse, Qt::LeftButton);
        vorlan::SetPrompter(&prompter);
        saved = chooserSaved && saved;
        program.batdispfrm->reject();
    });
    main.Item_CodebatchClick();
    return saved ? 0 : 1;
}
