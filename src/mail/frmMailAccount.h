// The user's mail account: server, port, security (STARTTLS or TLS), user name, password,
// sender address and an optional CA file. The stored password is never shown: the password
// box starts empty, and leaving it empty keeps the stored one. The result is Accepted when
// the account was saved.
#pragma once
#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace brv {

class frmMailAccount : public QDialog {
    Q_OBJECT
public:
    explicit frmMailAccount(QWidget* parent = nullptr);

    QLineEdit* txtServer;
    QLineEdit* txtPort;
    QComboBox* cboSecurity;
    QLineEdit* txtUser;
    QLineEdit* txtPassword;
    QLineEdit* txtSender;
    QLineEdit* txtCAFile;
    QPushButton* cmdBrowse;
    QLabel* lblNote;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;

    void Form_Load();
    void cboSecurity_Click();
    void cmdBrowse_Click();
    void cmdOK_Click();
    void cmdCancel_Click();

private:
    bool m_passwordStored = false;
    QString m_storedPassword; // enciphered, as the settings file keeps it
    int m_securityIndex = 0;
};

} // namespace brv
