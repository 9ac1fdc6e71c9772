#include "security/frmLogon.h"

#include "app/AppState.h"
#include "app/ErrorBoxes.h"
#include "app/HandoverState.h"
#include "app/OptionState.h"
#include "app/Options.h"
#include "app/UserState.h"
#include "app/modWhereDB.h"
#include "common/modCommonKeys.h"
#include "platform/Launcher.h"
#include "platform/Clock.h"
#include "platform/RunningHandlers.h"
#include "platform/UiService.h"
#include "requests/frmChangePW.h"
#include "security/Logon.h"
#include "security/LogonRecords.h"
#include "security/MessageCenterPage.h"
#include "security/SecurityLog.h"
#include "security/SecurityUi.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <utility>

namespace brv {

namespace {

const QString kFormLogon = QStringLiteral("frmLogon");
const QString kInactive =
    QStringLiteral("Sorry, Your User Profile has been flagged as INACTIVE.\n\nPlease check with your supervisor.");

void message(const QString& text, int style = vb::vbOKOnly, const QString& title = {}) { Ui().msgBox(text, style, title); }

// Whether a log-off came since `since` (SessionsEnded): a change window or question of the
// logon that it ended is nobody's answer, and the logon goes no further: no end of the program,
// no record, no page. The log-off has ended the logon dialog too; the next one follows it.
bool loggedOffSince(quint64 since) { return SessionsEnded() != since; }

// The check's audit line, held until the logon's handler is over (whatever way it ends, the
// program's end included; a line written meanwhile, the password change's, follows it), and
// dropped when a log-off ended the logon meanwhile: then nothing of it came about, and the
// line would say a logon nobody made.
struct AuditWhenDone {
    quint64 since;
    // An account refused at the check (inactive) is what happened, whatever its notice meets.
    void now() { WriteHeldSecurityLogLine(); }
    ~AuditWhenDone() {
        if (loggedOffSince(since)) DropHeldSecurityLogLine();
        else WriteHeldSecurityLogLine();
    }
};

} // namespace

qint32 DoLogon(const QString& logonName, const QString& password, QWidget* owner, bool auditLine, bool forcedChange,
               bool* changedHere, bool holdAudit) {
    AppState& app = App();
    if (changedHere) *changedHere = false;
    if (logonName.toUpper() == "GUEST") {
        if (GetOption(opt::GuestDisabled)) return logon::Inactive;
        SetGuestViewer(App().User);
        app.Options.AuthorizePurgeFlag = true;
        return logon::Ok;
    }
    const QString name = logonName.trimmed();
    try {
        if (const auto row = FindLogonRow(name, password)) {
            const auto audit = [&] {
                if (!auditLine) return;
                const QString line = SecurityLogLine(name, " Successful Logon. User Status: '" + row->Status + "'");
                if (holdAudit) HoldSecurityLogLine(line);
                else WriteSecurityLog(line);
            };
            qint32 result = logon::Ok;
            if (row->Status == "A") {
                SetCurrentUser(App().User, *row);
                // A reset (or locked) password is the logon name: it must be changed at once.
                bool changed = false;
                if (row->UserProfile.trimmed().toUpper() == password.trimmed().toUpper()) {
                    const quint64 since = SessionsEnded();
                    const auto done = OpenModal(win::frmChangePW, owner, {logonName, password, {}, true});
                    // Ended by a log-off: nobody chose anything, and nobody is logged on. The
                    // check's line would say a logon that never came about: none is written.
                    if (loggedOffSince(since)) {
                        ClearCurrentUser(App().User);
                        return logon::Refused;
                    }
                    changed = done && *done == QDialog::Accepted;
                    if (changedHere) *changedHere = changed;
                }
                // A password changed just now, under every rule in force, is new: it neither
                // expires nor is asked for a second time.
                const auto days = app.Options.PasswordExpiryFlag && !changed ? DaysSince(row->LastPWChange) : std::nullopt;
                const qint64 maxDays = app.Options.PasswordMaxDays;
                // A member marked to choose a new password goes through the change an expired
                // password forces.
                if ((row->MustChangePW && !changed) || (days && *days > maxDays)) {
                    if (!forcedChange) {
                        ClearCurrentUser(App().User);
                        result = logon::Expired;
                    }
                } else if (days && *days > maxDays - 7) {
                    result = logon::ExpiresSoon;
                }
            } else {
                ClearCurrentUser(App().User);
                result = logon::Inactive;
            }
            audit();
            return result;
        }
    } catch (const std::exception&) {
        // An error refuses the logon as a wrong password does.
    }
    InsertFailedLogons(name.isEmpty() ? QStringLiteral("S") : QStringLiteral("U"), logonName, password);
    ClearCurrentUser(App().User);
    return logon::Refused;
}

frmLogon::frmLogon(QWidget* parent, std::shared_ptr<qint16> failedAttempts)
    : QDialog(parent), m_failedAttempts(failedAttempts ? std::move(failedAttempts) : std::make_shared<qint16>(0)) {
    setObjectName(kFormLogon);
    setWindowTitle(QStringLiteral("Logon to the Brevane"));

    for (int i : {0, 3}) {
        lblCaption[i] = new QLabel(this);
        lblCaption[i]->setObjectName(QStringLiteral("lblCaption(%1)").arg(i));
    }
    lblCaption[0]->setText(QStringLiteral("Your Logon Name:"));
    lblCaption[3]->setText(QStringLiteral("Your Password:"));
    txtLogonName = new QLineEdit(this);
    txtLogonName->setObjectName("txtLogonName");
    SelectAllOnFocus(txtLogonName);
    txtPassword = NewPasswordBox(this, "txtPassword");
    lblCaption[0]->setBuddy(txtLogonName);
    lblCaption[3]->setBuddy(txtPassword);

    cmdOk = new QPushButton(QStringLiteral("&OK"), this);
    cmdOk->setObjectName("cmdOk");
    cmdOk->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName("cmdCancel");
    cmdCancel->setAutoDefault(false);
    cmdChangePassword = new QPushButton(QStringLiteral("Change &Password"), this);
    cmdChangePassword->setObjectName("cmdChangePassword");
    cmdChangePassword->setAutoDefault(false);

    auto* heading = new QHBoxLayout;
    auto* key = new QLabel(this);
    key->setPixmap(style()->standardIcon(QStyle::SP_ComputerIcon).pixmap(32, 32));
    auto* title = new QLabel(QStringLiteral("The Brevane"), this);
    QFont big = title->font();
    big.setBold(true);
    big.setPointSize(big.pointSize() + 4);
    title->setFont(big);
    heading->addWidget(key);
    heading->addWidget(title, 1);

    auto* fields = new QFormLayout;
    fields->setRowWrapPolicy(QFormLayout::WrapAllRows);
    fields->addRow(lblCaption[0], txtLogonName);
    fields->addRow(lblCaption[3], txtPassword);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(heading);
    layout->addLayout(fields);
    layout->addStretch();
    layout->addLayout(buttons);
    layout->addWidget(cmdChangePassword);
    setTabOrder(txtLogonName, txtPassword);
    setTabOrder(txtPassword, cmdOk);
    setTabOrder(cmdOk, cmdCancel);
    setTabOrder(cmdCancel, cmdChangePassword);

    connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(cmdChangePassword, &QPushButton::clicked, this, [this] { cmdChangePassword_Click(); });

    Form_Load();
}

void frmLogon::Form_Load() {
    ClearCurrentUser(App().User);
    resize(TwipsToPixels(4400), TwipsToPixels(3750));
}

void frmLogon::cmdCancel_Click() {
    App().Handover.SkipNextLogon = true;
    // Whatever a failed step left set, a cancelled logon leaves nobody logged on.
    ClearCurrentUser(App().User);
    done(QDialog::Rejected);
}

void frmLogon::endProgram() {
    CloseDatabase();
    Ui().endProgram(0);
}

bool frmLogon::changePassword(const QString& tag, bool alreadyVerified, bool forced) {
    const auto result =
        OpenModal(win::frmChangePW, this, {txtLogonName->text(), txtPassword->text(), tag, alreadyVerified, forced});
    return result && *result == QDialog::Accepted;
}

void frmLogon::cmdOK_Click() {
    // The OK is the user's doing: a question of the logon that follows (a password that expires
    // soon, the first-run change) does not meet the idle warning of the quiet spell before it.
    App().LastActivityTime = Clock::now();
    const quint64 session = SessionsEnded();
    try {
        AppState& app = App();
        if (txtLogonName->text().trimmed().isEmpty()) {
            message(QStringLiteral("The Logon Name must be complete."), vb::vbInformation, QStringLiteral("Enter Logon Name"));
            txtLogonName->setFocus();
            return;
        }
        if (txtLogonName->text().toUpper() != "GUEST" && txtPassword->text().trimmed().isEmpty()) {
            message(QStringLiteral("The Password must be complete."), vb::vbInformation, QStringLiteral("Enter Password"));
            txtPassword->setFocus();
            return;
        }
        const qint16 before = *m_failedAttempts;
        AuditWhenDone audit{session};
        const qint32 r = DoLogon(txtLogonName->text(), txtPassword->text(), this, true, false, nullptr, true);
        if (loggedOffSince(session)) return;
        switch (r) {
        case logon::Ok:
            break;
        case logon::Inactive:
            audit.now();
            message(kInactive);
            done(QDialog::Rejected);
            return;
        case logon::ExpiresSoon: {
            const int answer =
                Ui().msgBox(QStringLiteral("Your password will expire soon.\nWould you like to change it now?"), vb::vbYesNo);
            // Nobody answered: a log-off ended the question, and this logon with it.
            if (loggedOffSince(session) || (answer != vb::vbYes && answer != vb::vbNo)) return;
            if (answer == vb::vbYes) changePassword({}, true);
            if (loggedOffSince(session)) return;
            break;
        }
        case logon::Expired: {
            message(QStringLiteral("Your password has expired.\nPlease change it now."));
            const bool changed = changePassword({}, false, true);
            if (loggedOffSince(session)) return;
            // Only a changed password lets the user in. Given up, the change leaves nobody logged
            // on: the check's logon line says nothing that came about.
            if (!changed || app.User.CurrentConcierge.isEmpty()) {
                ClearCurrentUser(App().User);
                DropHeldSecurityLogLine();
                endProgram();
                return;
            }
            break;
        }
        default: {
            const qint32 allowed = app.Options.MaxLogonAttempts > 0 ? app.Options.MaxLogonAttempts : 3;
            if (before > allowed - 2 && app.Options.LockOutFlag) {
                InactivateUser(txtLogonName->text());
                message(QStringLiteral("Your User Profile has been flagged as INACTIVE."));
                endProgram();
                return;
            }
            if (before > allowed - 3 && app.Options.LockOutFlag) {
                message(QStringLiteral("One more invalid logon attempt and User Profile will be flagged as INACTIVE."));
                *m_failedAttempts = qint16(before + 1);
                return;
            }
            message(QStringLiteral("Sorry, we are unable to grant you access to\n"
                                   "the update features of the Brevane.\n"
                                   "Perhaps your password has been keyed incorrectly,\n"
                                   "or you have not been enrolled in the Concierge\n"
                                   "Application.\n"
                                   "\n"
                                   "Please retry your password or check with your\n"
                                   "supervisor."));
            txtPassword->setFocus();
            *m_failedAttempts = qint16(before + 1);
            SelectAllText(txtPassword);
            return;
        }
        }
        completeLogon(session);
    } catch (const std::exception& e) {
        // A step that failed leaves nobody logged on; the dialog stays open.
        ClearCurrentUser(App().User);
        ShowFormError("cmdOk_Click", kFormLogon, asProcError(e));
    }
}

void frmLogon::completeLogon(quint64 session) {
    AppState& app = App();
    EnsureWebPagesFolder();
    UpdateLogonDate(App().User);
    // A later step that fails leaves nobody logged on: the logon just recorded ends with it.
    struct Undo {
        bool armed = true;
        ~Undo() {
            if (armed) UpdateLogOffDate();
        }
    } undo;
    *m_failedAttempts = 0;
    // The first-run account keeps the first-run password only until its first logon.
    if (HasFirstRunPassword(app.User.CurrentConciergeID)) {
        changePassword(QStringLiteral("FORCE"));
        // Ended by a log-off: the logon just recorded ends (the guard above), nothing else.
        if (loggedOffSince(session)) return;
        // The change cancelled ends the program: the logon just recorded ends first, and nobody
        // stays logged on; nothing of the logon runs after the end.
        if (HasFirstRunPassword(app.User.CurrentConciergeID)) {
            undo.armed = false;
            UpdateLogOffDate();
            ClearCurrentUser(App().User);
            endProgram();
            return;
        }
    }
    if (app.User.CurrentConcierge != kGuestViewer)
        CreatePersonalMessagePage(app.User.CurrentInitials, app.User.CurrentConcierge);
    undo.armed = false;
    done(QDialog::Accepted);
}

void frmLogon::cmdChangePassword_Click() {
    App().LastActivityTime = Clock::now();
    const quint64 session = SessionsEnded();
    try {
        AppState& app = App();
        if (txtLogonName->text().trimmed().isEmpty()) {
            message(QStringLiteral("Please enter your Logon Name."));
            txtLogonName->setFocus();
            SelectAllText(txtLogonName);
            return;
        }
        if (txtPassword->text().trimmed().isEmpty()) {
            message(QStringLiteral("Please enter your current Password."));
            txtPassword->setFocus();
            SelectAllText(txtPassword);
            return;
        }
        // A password that was its logon name has been changed by the check itself: that is the
        // change asked for.
        bool changedInCheck = false;
        AuditWhenDone audit{session};
        const qint32 r = DoLogon(txtLogonName->text(), txtPassword->text(), this, true, false, &changedInCheck, true);
        if (loggedOffSince(session)) return;
        switch (r) {
        case logon::Ok:
            if (!changedInCheck) changePassword({});
            break;
        case logon::ExpiresSoon:
            changePassword({}, true);
            break;
        case logon::Expired: {
            const bool changed = changePassword({}, false, true);
            if (!changed) ClearCurrentUser(App().User);
            break;
        }
        case logon::Inactive:
            audit.now();
            message(kInactive);
            break;
        default:
            message(QStringLiteral("The Logon Name and Password you have entered \n\n"
                                   "are not valid for accessing The Brevane.  Please try again.  Thank you."));
            return;
        }
        if (loggedOffSince(session)) return;
        if (app.User.CurrentConcierge.isEmpty()) {
            // Nobody was let in (an expired password's change given up): no logon line either.
            DropHeldSecurityLogLine();
            endProgram();
            return;
        }
        completeLogon(session);
    } catch (const std::exception& e) {
        ClearCurrentUser(App().User);
        ShowFormError("cmdChangePassword_Click", kFormLogon, asProcError(e));
    }
}

} // namespace brv

// Qt's meta-object code of this file's classes, compiled with it.
#include "moc_frmLogon.cpp"
