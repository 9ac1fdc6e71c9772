/*
 * Lets the user edit a message and sends it on a worker thread while the window stays painted. The
 * controls hold the recipient, subject and text, and message() gathers them with the attachment
 * list fixed at construction. A send checks the recipients, then the account, offering its dialog
 * when it is not set up, then the password, and only then starts the thread. While m_sending is
 * set, the buttons, Escape and the close box have no effect. Since the window can be destroyed
 * during a box or the wait, its members are used afterwards only once a QPointer shows that it
 * still exists.
 */
#include "mail/frmMail.h"

#include "common/TextBoxes.h"
#include "common/modCommon.h"
#include "mail/MailAccount.h"
#include "mail/MailUi.h"
#include "mail/SmtpMail.h"
#include "platform/Clock.h"
#include "platform/UiService.h"
#include "security/modCryption.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QPointer>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <thread>

namespace brv {

namespace {
const QString kTitle = QStringLiteral("Send Mail");
} // namespace

frmMail::frmMail(QWidget* parent, const MailMessage& message) : QDialog(parent), m_attachments(message.attachments) {
    setObjectName("frmMail");
    setWindowTitle(kTitle);

    auto label = [this](const char* name, const QString& caption) {
        auto* l = new QLabel(caption, this);
        l->setObjectName(name);
        return l;
    };
    lblTo = label("lblTo", QStringLiteral("&To:"));
    txtTo = new QLineEdit(message.to, this);
    txtTo->setObjectName("txtTo");
    lblTo->setBuddy(txtTo);
    lblSubject = label("lblSubject", QStringLiteral("&Subject:"));
    txtSubject = new QLineEdit(message.subject, this);
    txtSubject->setObjectName("txtSubject");
    lblSubject->setBuddy(txtSubject);
    lblAttachments = label("lblAttachments", QStringLiteral("Attached:"));
    lstAttachments = new QListWidget(this);
    lstAttachments->setObjectName("lstAttachments");
    // The list shows bare file names, with the full path as a tooltip. It is for display: what is
    // sent comes from m_attachments.
    for (const QString& path : m_attachments) {
        auto* item = new QListWidgetItem(QFileInfo(path).fileName(), lstAttachments);
        item->setToolTip(path);
    }
    // Room for up to three files; a message without files shows no list.
    if (!m_attachments.isEmpty()) {
        const int shown = int(std::min<qsizetype>(3, m_attachments.size()));
        // With a row hint of 17, two files and a frame of 1, the height is 17 * 2 + 2 * 1 + 4 =
        // 40. The hint needs an existing row, hence the test for files above.
        lstAttachments->setFixedHeight(lstAttachments->sizeHintForRow(0) * shown + 2 * lstAttachments->frameWidth() + 4);
    }
    lstAttachments->setVisible(!m_attachments.isEmpty());
    lblAttachments->setVisible(!m_attachments.isEmpty());

    txtBody = new PlainTextBox(this);
    txtBody->setObjectName("txtBody");
    // The editor works with plain LF breaks; MailBodyText puts CR LF back when the message is
    // sent.
    QString body = message.body;
    body.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    txtBody->setPlainText(body);
    lblStatus = label("lblStatus", QString());

    cmdSend = new QPushButton(QStringLiteral("S&end"), this);
    cmdSend->setObjectName("cmdSend");
    // Push buttons in a dialog are auto-default unless told otherwise, and Enter in To or Subject
    // could then press one and send a half-written message.
    cmdSend->setAutoDefault(false);
    cmdAccount = new QPushButton(QStringLiteral("&Account..."), this);
    cmdAccount->setObjectName("cmdAccount");
    cmdAccount->setAutoDefault(false);
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName("cmdCancel");
    cmdCancel->setAutoDefault(false);

    auto* fields = new QGridLayout;
    fields->addWidget(lblTo, 0, 0);
    fields->addWidget(txtTo, 0, 1);
    fields->addWidget(lblSubject, 1, 0);
    fields->addWidget(txtSubject, 1, 1);
    fields->addWidget(lblAttachments, 2, 0, Qt::AlignTop);
    fields->addWidget(lstAttachments, 2, 1);
    fields->setColumnStretch(1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdAccount);
    buttons->addWidget(lblStatus, 1);
    buttons->addWidget(cmdSend);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(txtBody, 1);
    layout->addLayout(buttons);
    resize(560, 420);

    connect(cmdSend, &QPushButton::clicked, this, [this] { cmdSend_Click(); });
    connect(cmdAccount, &QPushButton::clicked, this, [this] { cmdAccount_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    // The recipient is the usual thing to change: it takes the focus, selected.
    txtTo->setFocus();
    txtTo->selectAll();
}

MailMessage frmMail::message() const {
    return {txtTo->text(), txtSubject->text(), txtBody->toPlainText(), m_attachments};
}

// Leaving the sending state also clears the status text.
void frmMail::setSending(bool sending) {
    m_sending = sending;
    for (QWidget* w : std::initializer_list<QWidget*>{txtTo, txtSubject, lstAttachments, txtBody, cmdSend, cmdAccount, cmdCancel})
        w->setEnabled(!sending);
    lblStatus->setText(sending ? QStringLiteral("Sending the message ...") : QString());
}

void frmMail::cmdSend_Click() {
    if (m_sending) return;
    const MailMessage outgoing = message();
    const Recipients recipients = ParseRecipients(outgoing.to);
    if (!recipients.problem.isEmpty()) {
        // The window may be destroyed while the box is open, so the focus is set only if it is
        // still there.
        const QPointer<frmMail> open(this);
        Ui().msgBox(recipients.problem, vb::vbExclamation, kTitle);
        if (!open) return;
        txtTo->setFocus();
        txtTo->selectAll();
        return;
    }

    MailAccount account = LoadMailAccount(SettingsFilePath());
    if (!MailAccountSetUp(account)) {
        const QPointer<frmMail> open(this);
        Ui().msgBox(QStringLiteral("The mail account is not set up yet: please enter its settings."), vb::vbInformation,
                    kTitle);
        // The order matters: the window is tested before it serves as the owner of the account
        // dialog, and again after that dialog closes.
        if (!open || !EditMailAccount(this) || !open) return;
        // The dialog saves to the settings file and hands nothing back, so the account is read
        // again.
        account = LoadMailAccount(SettingsFilePath());
        if (!MailAccountSetUp(account)) return;
    }
    const QString password = DecryptText(account.encipheredPassword);
    if (password.isEmpty()) {
        Ui().msgBox(QStringLiteral("The password of the mail account could not be read: please enter it again under "
                                   "Account."),
                    vb::vbExclamation, kTitle);
        return;
    }

    // The server may take a while: the window stays painted, without taking input, while a
    // thread of its own talks to it. The window may be ended meanwhile (the idle log-off ends
    // windows): nothing of a window gone is read, and a failure is told while its user is
    // there (after a log-off it belongs to the user who left, and the desk shows it to nobody).
    setSending(true);
    const QPointer<frmMail> alive(this);
    // The worker uses these locals by reference and touches no member of the window, so it can
    // finish even if the window is destroyed. The locals stay valid because this function does not
    // return before the join.
    MailSendResult result;
    QEventLoop wait;
    const QDateTime date = Clock::now();
    std::thread worker([&] {
        result = SendMail(account, password, outgoing, date);
        // Queued, so quit runs in the thread of the event loop. If SendMail returns before exec
        // has started, the call waits in the queue and is not lost.
        QMetaObject::invokeMethod(&wait, &QEventLoop::quit, Qt::QueuedConnection);
    });
    wait.exec(QEventLoop::ExcludeUserInputEvents);
    // After the join the result is complete and may be read here. Should the loop end early, this
    // line still waits for SendMail.
    worker.join();
    if (alive) setSending(false);

    if (!result.sent) {
        Ui().msgBox(QStringLiteral("The message was not sent.\n\n") + result.reason, vb::vbExclamation, kTitle);
        return;
    }
    if (alive) accept();
}

void frmMail::cmdAccount_Click() {
    // The outcome is not needed, because each send loads the account afresh.
    if (!m_sending) EditMailAccount(this);
}

void frmMail::cmdCancel_Click() {
    // Calls done directly: reject() is overridden to come here, so calling it would recurse
    // without end.
    if (!m_sending) done(QDialog::Rejected);
}

// Escape reaches a dialog through reject(), and so obeys the same rule as the Cancel button.
void frmMail::reject() { cmdCancel_Click(); }

void frmMail::closeEvent(QCloseEvent* event) {
    // Ignoring the event keeps the window open until the transfer has ended.
    if (m_sending) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

} // namespace brv

// Qt's meta-object code of this file's classes, compiled with it.
#include "moc_frmMail.cpp"
