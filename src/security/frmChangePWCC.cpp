/*
 * Shows the dialog that changes the current user's password for viewing card numbers, and carries
 * out the change. Form_Activate tests whether the logon name still works as that password; if so
 * it fills the current password in unseen, otherwise it shows the box for it. OK reads that box in
 * both cases, checks it, applies the rules for the new password and then updates. A refusal or an
 * error leaves the window open, while Cancel and Esc end it as rejected.
 */
#include "security/frmChangePWCC.h"

#include "app/AppState.h"
#include "app/ErrorBoxes.h"
#include "app/OptionState.h"
#include "app/UserState.h"
#include "common/DeskPictures.h"
#include "platform/UiService.h"
#include "security/Passwords.h"
#include "security/PasswordFormUi.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace brv {

namespace {
// Serves both as the object name and as the form name given to the error box.
const QString kFormChangePWCC = QStringLiteral("frmChangePWCC");
const QString kNoMatch = QStringLiteral(
    "The Current Password does not match the password we have on file.  If you have forgotten your password please "
    "contact a staff member with Administration priveleges and request that your passwords (will include your "
    "Brevane logon password) be reset.  Thank you.");
} // namespace

// The caption slots are filled from two sources: 0 and 3 are made here, while 1, 2 and 4 point at
// labels of the PasswordForm.
frmChangePWCC::frmChangePWCC(QWidget* parent) : QDialog(parent) {
    setObjectName(kFormChangePWCC);
    setWindowTitle(QStringLiteral("Change Your CC Viewer Password"));

    lblCaption[0] = new QLabel(
        QStringLiteral("Please key in your Password for viewing Credit Card Numbers and verify the new password.  Thank you."),
        this);
    lblCaption[0]->setObjectName("lblCaption(0)");
    lblCaption[3] = new QLabel(QStringLiteral("Note: this Password may not be the same as the password you use to logon "
                                              "to The Brevane.  It will be used to track the history of every credit card "
                                              "number you view."),
                               this);
    lblCaption[3]->setObjectName("lblCaption(3)");
    lblCaption[0]->setWordWrap(true);
    lblCaption[3]->setWordWrap(true);
    QFont bold = lblCaption[0]->font();
    bold.setBold(true);
    lblCaption[0]->setFont(bold);
    imgLogo = new QLabel(this);
    imgLogo->setObjectName("imgLogo");
    imgLogo->setPixmap(DeskIcon(Picture::About).pixmap(48, 48));
    imgLogo->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    m_form = new PasswordForm(this, {false, 4, QStringLiteral("Your Current Password:")});
    lblCaption[1] = m_form->newCaption;
    lblCaption[2] = m_form->verifyCaption;
    lblCaption[4] = m_form->currentCaption;
    txtPassword = m_form->txtPassword;
    txtNewPassword = m_form->txtNewPassword;
    txtVerify = m_form->txtVerify;
    cmdOK = m_form->cmdOK;
    cmdCancel = m_form->cmdCancel;

    // Hidden until the window knows whether the current password must be typed.
    lblCaption[4]->hide();
    // Hidden is the starting state; Form_Activate shows the caption and the box again when the
    // password has to be typed.
    txtPassword->hide();

    auto* words = new QVBoxLayout;
    words->addWidget(lblCaption[0]);
    words->addWidget(lblCaption[3]);
    auto* top = new QHBoxLayout;
    top->addWidget(imgLogo);
    top->addLayout(words, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_form, 1);
    resize(460, 300);

    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });

    // Must follow the creation of the controls, since it shows or fills the current password box.
    Form_Activate();
}

// The logon name is tried as if it were the card-view password. A blank name is not tried at all
// and counts as no match, so the box for the current password appears.
void frmChangePWCC::Form_Activate() {
    const QString logonName = App().User.CurrentUserProfile;
    m_isLogonName = !logonName.trimmed().isEmpty() && GetCCPassword(logonName, App().User);
    if (!m_isLogonName) {
        lblCaption[4]->show();
        txtPassword->show();
    } else {
        // The current password is the logon name: it goes in unseen.
        txtPassword->setText(logonName.toUpper());
    }
}

// A hidden box cannot take the focus, so the new password gets it when the current one was filled
// in unseen.
void frmChangePWCC::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    (m_isLogonName ? txtNewPassword : txtPassword)->setFocus();
}

void frmChangePWCC::cmdCancel_Click() { done(QDialog::Rejected); }

void frmChangePWCC::Form_QueryUnload() {
    Ui().msgBox(kPasswordCloseRefused);
}

// The event is ignored and not passed to QDialog, whose own handler would call reject(), which is
// Cancel here.
void frmChangePWCC::closeEvent(QCloseEvent* event) {
    event->ignore();
    Form_QueryUnload();
}

// Each caller names the box to correct. The verification is kept unless the caller asks for it to
// be emptied.
void frmChangePWCC::refuse(const QString& text, QLineEdit* focus, bool emptyVerify) {
    Ui().msgBox(text);
    if (emptyVerify) txtVerify->clear();
    focus->setFocus();
}

// The current password is checked first, so the rules about the new one are reached only by
// someone who has passed that check.
void frmChangePWCC::cmdOK_Click() {
    try {
        const AppState& app = App();
        const QString logonName = app.User.CurrentUserProfile;
        const QString current = txtPassword->text();
        const QString newPassword = txtNewPassword->text();
        if (!GetCCPassword(current, App().User)) return refuse(kNoMatch, txtPassword);
        // The two blank checks are separate so that the focus lands in the box that is empty.
        if (newPassword.trimmed().isEmpty()) return refuse(QStringLiteral("Please enter your new password."), txtNewPassword);
        if (txtVerify->text().trimmed().isEmpty())
            return refuse(QStringLiteral("Please verify your new password."), txtVerify);
        if (newPassword == logonName)
            return refuse(QStringLiteral("Your password may not be the same as your Logon Name."), txtNewPassword, true);
        // Also matters when the current password was filled in unseen, in capitals: for the logon
        // name "jsmith", a new "jsmith" is caught by the check above and "JSMITH" by this one.
        if (newPassword == current)
            return refuse(QStringLiteral("Your new password may not be the same as your current password."), txtNewPassword,
                          true);
        // Tests the new password as a logon password: a match means both passwords would be the
        // same, which is refused.
        if (GetAppPassword(newPassword, App().User))
            return refuse(QStringLiteral("Your password may not be the same as your Brevane Password."), txtNewPassword,
                          true);
        // The previous passwords are looked up only when the strength rules found nothing, so the
        // user sees one reason at a time. With the option off, neither check is made.
        if (app.Options.StrongPasswordsFlag) {
            QString problem = StrongPasswordProblem(newPassword, logonName);
            if (problem.isEmpty() && CheckPreviousPasswordCC(newPassword, App().User))
                problem = QStringLiteral("Your new password must NOT be the same as any of your FOUR previous passwords.");
            if (!problem.isEmpty()) return refuse(problem, txtNewPassword, true);
        }
        // Compared exactly as typed, without trimming. Both boxes keep their text after this
        // refusal.
        if (txtVerify->text() != newPassword)
            return refuse(kPasswordsDiffer, txtNewPassword);
        // The update takes the current password again and may still answer NotMatched, which is
        // told with the same words as the check at the top.
        switch (UpdatePasswordCC(current, newPassword, App().User)) {
        case PasswordUpdate::Changed:
            done(QDialog::Accepted);
            return;
        case PasswordUpdate::NotMatched:
            return refuse(kNoMatch, txtPassword);
        // No message is shown in this case; the window stays open for another try.
        case PasswordUpdate::Failed:
            txtNewPassword->setFocus();
            return;
        }
    } catch (const std::exception& e) {
        // done() has not been called when an error arrives here from a check or the update, so the
        // window stays open with what was typed.
        ShowFormError("cmdOK_Click", kFormChangePWCC, asProcError(e));
    }
}

} // namespace brv

// Qt's meta-object code of this file's classes, compiled with it.
#include "moc_frmChangePWCC.cpp"
