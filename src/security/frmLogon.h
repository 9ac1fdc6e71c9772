// The logon dialog and the logon check. A concierge, or the read-only guest viewer, logs on
// here; repeated failures lock the account out, an expired or reset password and the
// first-run account go through the password change, and a good logon is recorded and gets
// the user's personal message-center page. The caller treats the program as logged on when
// App().User.CurrentConcierge is not empty after the dialog.
#pragma once
#include <QDialog>
#include <QtGlobal>
#include <array>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;

namespace brv {

// Checks the typed logon name and password and sets the current user: one of the results of
// logon:: (Logon.h). "GUEST" (as typed, any case) is the guest viewer unless the option
// "GuestDisabled" is on. An active account whose password is its logon name goes through the
// password change first (over `owner`). A password older than the expiry days, or an account
// marked to choose a new password, gives Expired (nobody logged on) unless it is the check of
// the forced change itself (`forcedChange`); one within seven days of it gives ExpiresSoon. Every account found writes an
// audit line, unless `auditLine` is false (a check of a logon that has just been recorded);
// no account found, or an error, records a failed logon with the texts as typed. A password
// changed by the check itself is new: no expiry and no second change follow (`changedHere` set).
// A change the log-off ended leaves nobody logged on (Refused) and writes no audit line. With
// `holdAudit`, the audit line is held (HoldSecurityLogLine): the logon window has it written once
// the logon's own questions and windows are over, and dropped when a log-off ended one of them.
qint32 DoLogon(const QString& logonName, const QString& password, QWidget* owner = nullptr, bool auditLine = true,
              bool forcedChange = false, bool* changedHere = nullptr, bool holdAudit = false);

class frmLogon : public QDialog {
    Q_OBJECT
public:
    // failedAttempts: the count of failed attempts, kept for the whole run (the launcher's
    // registration holds it), so that failures of earlier openings still count.
    explicit frmLogon(QWidget* parent = nullptr, std::shared_ptr<qint16> failedAttempts = {});

    std::array<QLabel*, 4> lblCaption{}; // 0 the logon name, 3 the password
    QLineEdit* txtLogonName;
    QLineEdit* txtPassword;
    QPushButton* cmdOk;
    QPushButton* cmdCancel;
    QPushButton* cmdChangePassword;

    void Form_Load();
    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdChangePassword_Click();

    qint16 failedAttempts() const { return *m_failedAttempts; }

    // Esc and the close box cancel.
    void reject() override { cmdCancel_Click(); }

private:
    // Shows frmChangePW; true when it changed the password.
    bool changePassword(const QString& tag, bool alreadyVerified = false, bool forced = false);
    // The end of a good logon: the record, the first-run check and the personal page; none of it
    // once a log-off has come since `session` (SessionsEnded when the logon's handler began).
    void completeLogon(quint64 session);
    // Closes the database and ends the program (ProgramEnded).
    void endProgram();

    std::shared_ptr<qint16> m_failedAttempts;
};

} // namespace brv
