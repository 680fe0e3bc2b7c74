#include "app/LinkSqlUnit.h"

#include "app/CenterOnScreen.h"
#include "app/JobWait.h"
#include "app/Prompts.h"
#include "app/SharedConnection.h"
#include "app/WindowLook.h"
#include "catalog/CatalogConnection.h"
#include "catalog/DBSql.h"
#include "model/VorlanError.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPushButton>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <memory>

namespace vorlan {

namespace {

const QString SqlServerTemplate = QStringLiteral(
    "Provider=SQLOLEDB.1;Password=$pwd$;Persist Security Info=True;User ID=$user$;Data Source=$servername$");
const QString WindowsTemplate = QStringLiteral(
    "Provider=SQLOLEDB.1;Integrated Security=SSPI;Persist Security Info=False;Data Source=$servername$");

struct Substitution {
    QString placeholder;
    QString value;
};

// All positions are taken from the template before a value goes in, so that a value holding a
// placeholder ("$user$" as a password) is not replaced in its turn.
QString FillTemplate(const QString& text, const QList<Substitution>& substitutions) {
    struct Hit {
        qsizetype at;
        qsizetype length;
        QString value;
    };
    QList<Hit> hits;
    for (const Substitution& substitution : substitutions) {
        const qsizetype at = text.indexOf(substitution.placeholder, 0, Qt::CaseInsensitive);
        if (at >= 0)
            hits.append({at, substitution.placeholder.size(), substitution.value});
    }
    std::sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) { return a.at > b.at; });
    QString filled = text;
    for (const Hit& hit : hits)
        filled.replace(hit.at, hit.length, hit.value);
    return filled;
}

QLabel* RowLabel(const QString& text, int top, QWidget* buddy, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(8, top, 96, 22);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setBuddy(buddy);
    return label;
}

// What connect/test's job found: the connection it opened (none when opening failed), the server's
// databases, and the error that ended it.
struct LinkResult {
    std::unique_ptr<CatalogConnection> connection;
    QStringList databases;
    QString error;
};

LinkResult OpenAndList(const QString& connectionString) {
    LinkResult result;
    try {
        result.connection = std::make_unique<CatalogConnection>(connectionString);
        result.databases = GetDatabases(*result.connection);
    } catch (const VorlanError& error) {
        result.error = error.Message();
    }
    return result;
}

} // namespace

QString SqlLinkString(Authentication authentication, const QString& servername, const QString& user,
                      const QString& pwd) {
    if (authentication == Authentication::Windows)
        return FillTemplate(WindowsTemplate, {{QStringLiteral("$servername$"), servername}});
    return FillTemplate(SqlServerTemplate, {{QStringLiteral("$pwd$"), pwd},
                                            {QStringLiteral("$user$"), user},
                                            {QStringLiteral("$servername$"), servername}});
}

TSQLLinkFrm::TSQLLinkFrm(SharedConnection& con1, QWidget* parent)
    : QDialog(parent, kDialogBorder), Fcon1(con1) {
    setWindowTitle(QStringLiteral("连接到SQL服务器"));
    setFont(WindowFont(QStringLiteral("Tahoma")));
    setFixedSize(393, 228);

    cbbServer = new QComboBox(this);
    cbbServer->setEditable(true);
    // Enter must not turn the typed name into a list entry.
    cbbServer->setInsertPolicy(QComboBox::NoInsert);
    cbbServer->setEditText(QStringLiteral("127.0.0.1"));

    cbbType = new QComboBox(this);
    cbbType->addItems({QStringLiteral("SQL Server身份认证"), QStringLiteral("Windows身份认证")});
    cbbType->setCurrentIndex(static_cast<int>(Authentication::SqlServer));

    edtuser = new QLineEdit(QStringLiteral("sa"), this);
    edtpwd = new QLineEdit(this);
    edtpwd->setEchoMode(QLineEdit::Password);
    edtpwd->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
    cbbDB = new QComboBox(this);

    const QList<QWidget*> rows{cbbServer, cbbType, edtuser, edtpwd, cbbDB};
    const QStringList labels{QStringLiteral("服务器名称："), QStringLiteral("身份验证："),
                             QStringLiteral("登录名："), QStringLiteral("密码："),
                             QStringLiteral("数据库：")};
    for (int row = 0; row < rows.size(); ++row) {
        const int top = 16 + 32 * row;
        RowLabel(labels[row], top, rows[row], this);
        rows[row]->setGeometry(112, top, 264, 22);
    }

    btnlink = new QPushButton(QStringLiteral("连接/测试"), this);
    btnOk = new QPushButton(QStringLiteral("确定"), this);
    btncancel = new QPushButton(QStringLiteral("取消"), this);
    const QList<QPushButton*> buttons{btnlink, btnOk, btncancel};
    for (int i = 0; i < buttons.size(); ++i)
        buttons[i]->setGeometry(112 + 92 * i, 188, 80, 26);
    // Enter anywhere else means OK; a focused button answers Enter itself.
    btnOk->setDefault(true);

    SetKeyboardOrder({cbbServer, cbbType, edtuser, edtpwd, btnlink, cbbDB, btnOk, btncancel});

    connect(cbbType, &QComboBox::currentIndexChanged, this, &TSQLLinkFrm::cbbTypeChange);
    connect(btnlink, &QPushButton::clicked, this, &TSQLLinkFrm::btnlinkClick);
    connect(btnOk, &QPushButton::clicked, this, &TSQLLinkFrm::btnOkClick);
    connect(btncancel, &QPushButton::clicked, this, &QDialog::reject);
}

QString TSQLLinkFrm::FieldsLinkString() const {
    const int type = cbbType->currentIndex();
    if (type < 0)
        return sqllinkstr;
    return SqlLinkString(static_cast<Authentication>(type), cbbServer->currentText(), edtuser->text(),
                         edtpwd->text());
}

void TSQLLinkFrm::btnlinkClick() {
    sqllinkstr = FieldsLinkString();
    Fcon1.Close();
    // Connecting may take up to the login time-out: it runs on a pool thread while the dialog
    // paints but takes no input.
    QFuture<LinkResult> job = QtConcurrent::run(OpenAndList, sqllinkstr);
    {
        const BusyWindow busy(*this);
        FBusy = true;
        const bool ended = WaitForJob(job);
        FBusy = false;
        if (!ended)
            return;
    }
    LinkResult result = job.takeResult();
    if (!result.connection) {
        ShowMessage(result.error);
        return;
    }
    Fcon1.Adopt(std::move(result.connection), sqllinkstr);
    cbbDB->clear();
    cbbDB->addItem(QStringLiteral("所有"));
    cbbDB->setCurrentIndex(-1);
    if (!result.error.isEmpty()) {
        ShowMessage(result.error);
        return;
    }
    cbbDB->addItems(result.databases);
    cbbDB->setCurrentIndex(0);
}

bool TSQLLinkFrm::Linked() const {
    return Fcon1.IsOpen() && !sqllinkstr.isEmpty() && Fcon1.ConnectionString().contains(sqllinkstr);
}

void TSQLLinkFrm::btnOkClick() {
    // Fields changed since the last test would otherwise hand back a name that does not match the
    // string and the databases.
    if (!Linked() || FieldsLinkString() != sqllinkstr)
        btnlinkClick();
    if (Linked())
        accept();
}

void TSQLLinkFrm::cbbTypeChange() {
    const bool sqlServer = cbbType->currentIndex() == static_cast<int>(Authentication::SqlServer);
    edtuser->setEnabled(sqlServer);
    edtpwd->setEnabled(sqlServer);
}

void TSQLLinkFrm::reject() {
    // Escape and the close button wait for a running connect/test like every other input.
    if (!FBusy)
        QDialog::reject();
}

void TSQLLinkFrm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    CenterOnScreen(*this);
}

} // namespace vorlan
