// The change of the logon password. Opened only by the logon: on the user's request, for an
// expired or expiring password, for a password that is still the logon name, and for the
// first-run account (tag "FORCE"). When the logon has just verified the old password
// (alreadyVerified) there is no Cancel and the window can only be
// left by a change; otherwise the old password is checked by logging on again. The result
// is Accepted exactly when the password was changed.
#pragma once
#include <QDialog>
#include <array>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace brv {

class PasswordForm;

class frmChangePW : public QDialog {
    Q_OBJECT
public:
    // The logon name and password as typed at the logon, the tag ("FORCE" or empty), whether
    // the logon has just verified that password, and whether an expired password forces the
    // change (the old password's check then lets the expired password log on).
    frmChangePW(QWidget* parent, const QString& logonName, const QString& password, const QString& tag = {},
                bool alreadyVerified = false, bool forced = false);

    // The form's controls (PasswordForm) and the welcome frame's two captions (4, 5).
    std::array<QLabel*, 6> lblCaption{};
    QLineEdit* txtLogonName;
    QLineEdit* txtPassword;
    QLineEdit* txtNewPassword;
    QLineEdit* txtVerify;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;
    QFrame* picFrame;
    QString Tag;
    bool AlreadyVerified = false;
    bool Forced = false;

    void Form_Activate();
    void cmdOK_Click();
    void cmdCancel_Click();
    // The rules, the old password and the change; true when the password was changed.
    bool VerifyPassword();
    // The close box: refused with a word of why.
    void Form_QueryUnload();

    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    bool refuse(const QString& text, bool emptyVerify);
    QString m_logonName, m_password;
    PasswordForm* m_form;
};

} // namespace brv
