#include "app/BatDispUnit.h"

#include "app/CenterOnScreen.h"
#include "app/DataFolder.h"
#include "app/Prompts.h"
#include "app/WindowLook.h"
#include "job/RunRecord.h"
#include "model/TableChoice.h"
#include "model/VorlanError.h"
#include "output/WriteRecord.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QGroupBox>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

namespace vorlan {

namespace {

QLabel* Caption(const QString& text, int left, int top, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(left, top, 88, 22);
    return label;
}

} // namespace

bool OutputFolderPasses(const QString& text) {
#ifdef Q_OS_WIN
    QString path = text;
    if (path.startsWith(QStringLiteral("\\\\?\\")))
        path = path.mid(4);
    if (path.size() < 2 || path[1] != u':')
        return false;
    const QChar letter = path[0].toUpper();
    if (letter < u'A' || letter > u'Z')
        return false;
    for (const QFileInfo& drive : QDir::drives()) {
        if (drive.absoluteFilePath().startsWith(letter, Qt::CaseInsensitive))
            return true;
    }
    return false;
#else
    return QDir::isAbsolutePath(text) && !text.startsWith(QStringLiteral("//")) &&
           !text.startsWith(QStringLiteral("\\\\"));
#endif
}

Tbatdispfrm::Tbatdispfrm(QWidget* parent) : QDialog(parent, kDialogBorder) {
    setWindowTitle(QStringLiteral("代码批量生成"));
    setFont(WindowFont(QStringLiteral("宋体")));
    setFixedSize(683, 382);

    auto* databaseGroup = new QGroupBox(QStringLiteral("选择数据库"), this);
    databaseGroup->setGeometry(8, 8, 330, 92);
    Caption(QStringLiteral("当前服务器："), 16, 24, databaseGroup);
    lblCurrentServer = new QLabel(databaseGroup);
    lblCurrentServer->setGeometry(104, 24, 210, 22);
    cbbdbname = new QComboBox(databaseGroup);
    cbbdbname->setGeometry(104, 56, 210, 22);
    Caption(QStringLiteral("选择数据库："), 16, 56, databaseGroup)->setBuddy(cbbdbname);

    auto* optionsGroup = new QGroupBox(QStringLiteral("生成选项"), this);
    optionsGroup->setGeometry(346, 8, 329, 92);
    chkmodel = new QCheckBox(QStringLiteral("生成实体层"), optionsGroup);
    chkBll = new QCheckBox(QStringLiteral("生成逻辑层"), optionsGroup);
    chkui = new QCheckBox(QStringLiteral("生成UI层"), optionsGroup);
    const QList<QCheckBox*> boxes{chkmodel, chkBll, chkui};
    for (int i = 0; i < boxes.size(); ++i) {
        boxes[i]->setChecked(true);
        boxes[i]->setGeometry(16 + 104 * i, 28, 96, 22);
    }
    chkKeepEdits = new QCheckBox(QStringLiteral("保留手工修改"), optionsGroup);
    chkKeepEdits->setGeometry(16, 58, 200, 22);

    auto* tablesGroup = new QGroupBox(QStringLiteral("选择数据表"), this);
    tablesGroup->setGeometry(8, 106, 667, 170);
    lstTables = new QListWidget(tablesGroup);
    lstTables->setGeometry(16, 22, 540, 136);
    btnAllTables = new QPushButton(QStringLiteral("全选"), tablesGroup);
    btnAllTables->setGeometry(568, 22, 85, 26);
    btnNoTables = new QPushButton(QStringLiteral("全不选"), tablesGroup);
    btnNoTables->setGeometry(568, 56, 85, 26);

    auto* folderGroup = new QGroupBox(QStringLiteral("保存位置"), this);
    folderGroup->setGeometry(8, 282, 667, 56);
    Directorypath = new QLineEdit(folderGroup);
    Directorypath->setGeometry(112, 22, 508, 22);
    Caption(QStringLiteral("工程输出目录："), 16, 22, folderGroup)->setBuddy(Directorypath);
    btnBrowse = new QToolButton(folderGroup);
    btnBrowse->setText(QStringLiteral("..."));
    btnBrowse->setGeometry(624, 21, 32, 24);

    btnok = new QPushButton(QStringLiteral("生成"), this);
    btnok->setGeometry(496, 346, 85, 28);
    // A button box gives the close button the platform's own caption.
    auto* closeBox = new QDialogButtonBox(QDialogButtonBox::Close, this);
    closeBox->setGeometry(590, 346, 85, 28);
    btnclose = closeBox->button(QDialogButtonBox::Close);
    // Enter anywhere else means "生成"; a focused button answers Enter itself.
    btnok->setDefault(true);

    SetKeyboardOrder({cbbdbname, chkmodel, chkBll, chkui, chkKeepEdits, lstTables, btnAllTables, btnNoTables,
                      Directorypath, btnBrowse, btnok, btnclose});

    connect(cbbdbname, &QComboBox::currentIndexChanged, this, &Tbatdispfrm::cbbdbnameChange);
    connect(btnBrowse, &QToolButton::clicked, this, &Tbatdispfrm::BrowseClick);
    connect(btnAllTables, &QPushButton::clicked, this, [this] { CheckAllTables(true); });
    connect(btnNoTables, &QPushButton::clicked, this, [this] { CheckAllTables(false); });
    connect(btnok, &QPushButton::clicked, this, &Tbatdispfrm::btnokClick);
    connect(btnclose, &QPushButton::clicked, this, &QDialog::reject);
}

void Tbatdispfrm::cbbdbnameChange() {
    Directorypath->setText(DataFolder() + cbbdbname->currentText());
    lstTables->clear();
    if (!TablesOf || cbbdbname->currentText().isEmpty())
        return;
    for (const QString& table : TablesOf(cbbdbname->currentText())) {
        auto* item = new QListWidgetItem(table, lstTables);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
    }
    ApplyRecordedSettings();
}

void Tbatdispfrm::ApplyRecordedSettings() {
    std::optional<WriteRecord> record;
    try {
        record = WriteRecord::Load(Directorypath->text());
    } catch (const VorlanError&) {
        // A record that cannot be read proposes nothing; the run reports it.
        return;
    }
    if (!record)
        return;
    const QJsonObject& settings = record->settings;
    const QString database =
        settings.value(QLatin1String("source")).toObject().value(QLatin1String("database")).toString();
    if (database.compare(cbbdbname->currentText(), Qt::CaseInsensitive) != 0)
        return;
    if (const std::optional<GenerationLayers> layers = RecordedLayers(*record)) {
        chkmodel->setChecked(layers->model);
        chkBll->setChecked(layers->bll);
        chkui->setChecked(layers->ui);
    }
    const TableChoice choice = RecordedTables(settings);
    for (int row = 0; row < lstTables->count(); ++row) {
        // The tree names a table T in dbo and S.T in another schema.
        const QString name = lstTables->item(row)->text();
        const qsizetype dot = name.indexOf(u'.');
        const bool chosen =
            dot < 0 ? choice.Chooses(QString(), name) : choice.Chooses(name.left(dot), name.mid(dot + 1));
        lstTables->item(row)->setCheckState(chosen ? Qt::Checked : Qt::Unchecked);
    }
}

void Tbatdispfrm::CheckAllTables(bool checked) {
    for (int row = 0; row < lstTables->count(); ++row)
        lstTables->item(row)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

QStringList Tbatdispfrm::CheckedTables() const {
    QStringList checked;
    for (int row = 0; row < lstTables->count(); ++row)
        if (lstTables->item(row)->checkState() == Qt::Checked)
            checked << lstTables->item(row)->text();
    return checked;
}

QStringList Tbatdispfrm::ChosenTables() const {
    const QStringList checked = CheckedTables();
    return checked.size() == lstTables->count() ? QStringList() : checked;
}

void Tbatdispfrm::btnokClick() {
    const QString folder = Directorypath->text();
    if (!OutputFolderPasses(folder)) {
        MessageBox(QStringLiteral("提示"), QStringLiteral("请选择输出路径"), QMessageBox::Warning);
        return;
    }
    if (cbbdbname->currentText().isEmpty()) {
        MessageBox(QStringLiteral("提示"), QStringLiteral("请选择数据库"), QMessageBox::Warning);
        return;
    }
    // A database whose tables are all unchecked would generate nothing.
    if (lstTables->count() > 0 && CheckedTables().isEmpty()) {
        MessageBox(QStringLiteral("提示"), QStringLiteral("请选择数据表"), QMessageBox::Warning);
        return;
    }
    // A folder that cannot be made is reported by the generation job, which writes into it.
    QDir().mkpath(folder);
    if (MessageBox(QStringLiteral("请问"), QStringLiteral("确定要生成吗？"), QMessageBox::Question,
                   QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok)
        accept();
}

GenerationLayers Tbatdispfrm::Layers() const {
    return {chkmodel->isChecked(), chkBll->isChecked(), chkui->isChecked()};
}

void Tbatdispfrm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    CenterOnScreen(*this);
    cbbdbnameChange();
}

void Tbatdispfrm::BrowseClick() {
    const QString folder = CurrentPrompter().ChooseFolder(this, Directorypath->text());
    if (!folder.isEmpty()) {
        Directorypath->setText(QDir::toNativeSeparators(folder));
        ApplyRecordedSettings();
    }
}

} // namespace vorlan
