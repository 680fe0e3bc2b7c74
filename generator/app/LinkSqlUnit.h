#pragma once

#include <QDialog>
#include <QString>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace vorlan {

class SharedConnection;

// The entries of the authentication list, in list order.
enum class Authentication { SqlServer = 0, Windows = 1 };

// The server's OLE DB connection string from the template of the authentication kind. Each
// placeholder is found in the template alone, its first occurrence in any letter case, and the value
// goes in verbatim; a value is never searched for a later placeholder. Windows authentication takes
// the server name only.
QString SqlLinkString(Authentication authentication, const QString& servername, const QString& user,
                      const QString& pwd);

// The connection dialog: builds a server's connection string from the fields, tests it through the
// main window's shared connection and lists the server's databases after "所有". After OK the caller
// reads cbbServer's text, sqllinkstr and cbbDB's entries from the second on.
class TSQLLinkFrm : public QDialog {
    Q_OBJECT

  public:
    explicit TSQLLinkFrm(SharedConnection& con1, QWidget* parent = nullptr);

    QComboBox* cbbServer;
    QComboBox* cbbType;
    QLineEdit* edtuser;
    QLineEdit* edtpwd;
    QComboBox* cbbDB;
    QPushButton* btnlink;
    QPushButton* btnOk;
    QPushButton* btncancel;
    // The string of the most recent connect/test; kept between uses of the dialog.
    QString sqllinkstr;

    void btnlinkClick();
    void btnOkClick();
    void cbbTypeChange();
    void reject() override;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    // The string the fields give now; sqllinkstr when no authentication kind is selected.
    QString FieldsLinkString() const;
    // con1 is open on the string of the most recent connect/test.
    bool Linked() const;

    SharedConnection& Fcon1;
    // A connect/test is running.
    bool FBusy = false;
};

} // namespace vorlan
