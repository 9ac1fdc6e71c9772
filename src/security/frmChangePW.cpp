/*
 * Shows the dialog that changes a logon password, and carries out the change. The constructor
 * places a PasswordForm under a welcome frame, and Form_Activate then fills the boxes and decides
 * whether the frame and Cancel are seen. OK runs VerifyPassword, which goes from checks on the
 * typed text, through a logon with the old password, to the update itself. A refusal leaves the
 * window open for another try, except for an inactive user, whose window ends as rejected. The
 * dialog is accepted only after VerifyPassword returns true.
 */
#include "security/frmChangePW.h"

#include "app/AppState.h"
#include "app/ErrorBoxes.h"
#include "app/OptionState.h"
#include "platform/UiService.h"
#include "security/Logon.h"
#include "security/Passwords.h"
#include "security/PasswordFormUi.h"
#include "security/SecurityLog.h"
#include "security/frmLogon.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace brv {

namespace {

// Serves both as the object name and as the form name given to the error box.
const QString kForm = QStringLiteral("frmChangePW");
const QString kUnableToChange = QStringLiteral("Sorry, we are unable to change  your password.\n"
                                               "Perhaps your old password has been keyed incorrectly,\n"
                                               "or you have not been enrolled in the Concierge\n"
                                               "Application.\n"
                                               "\n"
                                               "Please retry your password or check with your\n"
                                               "supervisor");

} // namespace

// Name and password are kept in members apart from the boxes, so VerifyPassword can later tell
// whether the user has typed something else over them.
frmChangePW::frmChangePW(QWidget* parent, const QString& logonName, const QString& password, const QString& tag,
                         bool alreadyVerified, bool forced)
    : QDialog(parent), Tag(tag), AlreadyVerified(alreadyVerified), Forced(forced), m_logonName(logonName),
      m_password(password) {
    setObjectName(kForm);
    setWindowTitle(QStringLiteral("Change Your Password"));

    // The form makes the boxes and buttons; the public members set below are further pointers to
    // the same controls.
    m_form = new PasswordForm(this, {true, 3, QStringLiteral("Your Old Password:")});
    // This assignment fills slots 0 to 3 and sets 4 and 5 to null, so the two captions of the
    // welcome frame must be created after it.
    lblCaption = {m_form->logonNameCaption, m_form->newCaption, m_form->verifyCaption, m_form->currentCaption};
    txtLogonName = m_form->txtLogonName;
    txtPassword = m_form->txtPassword;
    txtNewPassword = m_form->txtNewPassword;
    txtVerify = m_form->txtVerify;
    cmdOK = m_form->cmdOK;
    cmdCancel = m_form->cmdCancel;

    // The welcome frame above the form: the heading and the word to the user below it.
    picFrame = new QFrame(this);
    picFrame->setObjectName("picFrame");
    picFrame->setFrameShape(QFrame::StyledPanel);
    lblCaption[4] = new QLabel(QStringLiteral("Welcome to the Brevane"), picFrame);
    lblCaption[4]->setObjectName("lblCaption(4)");
    lblCaption[5] = new QLabel(
        QStringLiteral("Please key in your personal Password and verify the new password.  Thank you."), picFrame);
    lblCaption[5]->setObjectName("lblCaption(5)");
    QFont big = lblCaption[4]->font();
    big.setBold(true);
    big.setPointSize(big.pointSize() + 3);
    lblCaption[4]->setFont(big);
    lblCaption[5]->setWordWrap(true);
    auto* frameLayout = new QVBoxLayout(picFrame);
    frameLayout->addWidget(lblCaption[4]);
    frameLayout->addWidget(lblCaption[5], 1);
    picFrame->hide();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(picFrame);
    layout->addWidget(m_form, 1);
    resize(420, 300);

    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });

    // Has to come last: it writes to the boxes, a frame caption, Cancel and the frame, which must
    // all exist by now.
    Form_Activate();
}

void frmChangePW::Form_Activate() {
    txtLogonName->setText(m_logonName);
    txtPassword->setText(m_password);
    if (Tag == "FORCE")
        lblCaption[5]->setText(QStringLiteral("You must change your password the first time you use the Brevane. "
                                              "Please change your password below."));
    // Hiding Cancel also changes what Esc does, because reject() looks at this button.
    if (AlreadyVerified) cmdCancel->hide();
    picFrame->setVisible(AlreadyVerified || Tag == "FORCE");
}

// Focus goes to the first box still to be filled: the logon name when none was passed in,
// otherwise the new password.
void frmChangePW::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    (txtLogonName->text().isEmpty() ? txtLogonName : txtNewPassword)->setFocus();
}

// When VerifyPassword returns false it has already told the user or ended the window, so nothing
// more is done here. The tag is cleared because the demand it stands for has been met.
void frmChangePW::cmdOK_Click() {
    if (!VerifyPassword()) return;
    Tag.clear();
    done(QDialog::Accepted);
}

// Without the FORCE tag the window just closes as rejected. With it the user is asked first, with
// No as the default button, and any answer but Yes keeps the window open.
void frmChangePW::cmdCancel_Click() {
    if (Tag != "FORCE") {
        done(QDialog::Rejected);
        return;
    }
    const int answer = Ui().msgBox(QStringLiteral("You MUST change the default password before you continue. If you\r\n"
                                                  "CANCEL the program will close.\r\n"
                                                  "\r\n"
                                                  "Are you sure you wish to CANCEL?"),
                                   vb::vbQuestion | vb::vbYesNo | vb::vbDefaultButton2, QStringLiteral("Exit Concierge?"));
    if (answer != vb::vbYes) return;
    // The logon that asked for the change ends the program, once its own record is closed.
    done(QDialog::Rejected);
}

void frmChangePW::Form_QueryUnload() {
    Ui().msgBox(kPasswordCloseRefused);
}

// The event is ignored and not passed to QDialog, whose own handler would call reject() and so
// could end the window through Cancel.
void frmChangePW::closeEvent(QCloseEvent* event) {
    event->ignore();
    Form_QueryUnload();
}

// isVisibleTo asks whether the button itself was hidden, whatever the state of the window.
// cmdCancel_Click ends with done(), so it does not come back here.
void frmChangePW::reject() {
    // Esc is Cancel where there is one.
    if (cmdCancel->isVisibleTo(this)) cmdCancel_Click();
    else Form_QueryUnload();
}

// The result is false in every case, so VerifyPassword can show the reason and return in one
// statement. The new password stays in its box; the verification is emptied on request.
bool frmChangePW::refuse(const QString& text, bool emptyVerify) {
    Ui().msgBox(text);
    if (emptyVerify) txtVerify->clear();
    txtNewPassword->setFocus();
    return false;
}

// The text rules come before DoLogon because a failed logon there is recorded: a mere typing slip
// in the new password must not leave such a record.
bool frmChangePW::VerifyPassword() {
    try {
        const AppState& app = App();
        const QString logonName = txtLogonName->text();
        const QString oldPassword = txtPassword->text();
        const QString newPassword = txtNewPassword->text();
        // Trimming serves this test for blanks; the password is compared and passed on as typed.
        if (newPassword.trimmed().isEmpty() || txtVerify->text().trimmed().isEmpty())
            return refuse(QStringLiteral("Please enter your new password and verify it."), false);
        if (newPassword == logonName)
            return refuse(QStringLiteral("Your password may not be the same as your Logon Name."), false);
        if (newPassword == oldPassword)
            return refuse(QStringLiteral("Your new password may not be the same as your current password."), false);
        if (newPassword.contains('&') || newPassword.contains('|'))
            return refuse(QStringLiteral("Your new password may not contain the following characters: & or |."), false);
        // The length limit applies only when strong passwords are off. It counts the trimmed text:
        // 10 characters pass, 11 are refused.
        if (app.Options.StrongPasswordsFlag) {
            if (const QString problem = StrongPasswordProblem(newPassword, logonName); !problem.isEmpty())
                return refuse(problem, true);
        } else if (newPassword.trimmed().size() > 10) {
            return refuse(QStringLiteral("Your new password may not contain more than 10 characters"), true);
        }
        if (txtVerify->text() != newPassword)
            return refuse(kPasswordsDiffer, false);
        // When this is skipped, UpdatePassword still receives the old password and can answer
        // NotMatched.
        if (!AlreadyVerified) {
            // The first-run account's change follows the logon that has just recorded it: the
            // same name and password are checked again without a second logon line.
            const bool justLoggedOn = Tag == "FORCE" && logonName == m_logonName && oldPassword == m_password;
            // Inside a logon whose line waits to be known (a change it asked for), this line takes
            // its place: one logon line, written only when the logon comes about.
            const qint32 r = DoLogon(logonName, oldPassword, this, !justLoggedOn, Forced, nullptr, SecurityLogLineHeld());
            // Another password would not help an inactive user, so the window ends here. Returning
            // false keeps cmdOK_Click from accepting it afterwards.
            if (r == logon::Inactive) {
                Ui().msgBox(QStringLiteral("Sorry, Your User Profile has been flagged as INACTIVE.\n\n"
                                           "Please check with your supervisor."));
                done(QDialog::Rejected);
                return false;
            }
            // Expired and ExpiresSoon also mean that the old password matched, so the change may
            // go on. With Forced set, DoLogon reports an expired password as Ok and keeps the
            // current user, whom the waiting logon needs.
            if (r != logon::Ok && r != logon::Expired && r != logon::ExpiresSoon) return refuse(kUnableToChange, false);
        }
        // Asked only once the old password has been accepted, and only under the strong password
        // option.
        if (app.Options.StrongPasswordsFlag && CheckPreviousPassword(logonName, oldPassword, newPassword))
            return refuse(QStringLiteral("Your new password must NOT be the same as any of your FOUR previous passwords."),
                          true);
        switch (UpdatePassword(logonName, oldPassword, newPassword)) {
        case PasswordUpdate::Changed:
            return true;
        case PasswordUpdate::NotMatched:
            return refuse(kUnableToChange, false);
        // No message is shown in this case; the window stays open with the focus on the new
        // password.
        case PasswordUpdate::Failed:
            txtNewPassword->setFocus();
            return false;
        }
        return false;
    } catch (const std::exception& e) {
        // An error counts as no change: the window stays open and cmdOK_Click does not accept it.
        ShowFormError("VerifyPassword", kForm, asProcError(e));
        return false;
    }
}

} // namespace brv

// Qt's meta-object code of this file's classes, compiled with it.
#include "moc_frmChangePW.cpp"
