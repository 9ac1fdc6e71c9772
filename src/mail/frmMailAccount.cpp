/*
 * Edits the mail account kept in the settings file. The constructor builds the controls, connects
 * them and then has Form_Load fill them from the file; OK gathers them into a new MailAccount, has
 * it checked and saves it. The enciphered password is carried along unread and not shown: the
 * password box starts empty, and what is typed there is passed to the save separately. A problem
 * or a failed save leaves the dialog open with the entries as they were.
 */
#include "mail/frmMailAccount.h"

#include "common/modCommon.h"
#include "mail/MailAccount.h"
#include "platform/UiService.h"

#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace brv {

namespace {
const QString kTitleMailAccount = QStringLiteral("Mail Account");

// The index follows the order in which the constructor fills cboSecurity, and Form_Load uses the
// same numbers; all three have to change together. Any index other than 1, including -1 for no
// selection, gives StartTls.
MailSecurity securityAt(int index) { return index == 1 ? MailSecurity::Tls : MailSecurity::StartTls; }
} // namespace

frmMailAccount::frmMailAccount(QWidget* parent) : QDialog(parent) {
    setObjectName("frmMailAccount");
    setWindowTitle(kTitleMailAccount);

    auto box = [this](const char* name) {
        auto* b = new QLineEdit(this);
        b->setObjectName(name);
        return b;
    };
    txtServer = box("txtServer");
    txtPort = box("txtPort");
    // The validator limits typing but lets unfinished input such as an empty box stand, so
    // cmdOK_Click still has to deal with a port that is no number.
    txtPort->setValidator(new QIntValidator(1, 65535, txtPort));
    txtPort->setMaximumWidth(txtPort->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 12);
    cboSecurity = new QComboBox(this);
    cboSecurity->setObjectName("cboSecurity");
    cboSecurity->addItems({QStringLiteral("STARTTLS"), QStringLiteral("TLS")});
    txtUser = box("txtUser");
    txtPassword = box("txtPassword");
    txtPassword->setEchoMode(QLineEdit::Password);
    txtSender = box("txtSender");
    txtCAFile = box("txtCAFile");
    txtCAFile->setPlaceholderText(QStringLiteral("the system's certificates"));
    cmdBrowse = new QPushButton(QStringLiteral("..."), this);
    cmdBrowse->setObjectName("cmdBrowse");
    cmdBrowse->setAutoDefault(false);
    cmdBrowse->setMaximumWidth(cmdBrowse->fontMetrics().horizontalAdvance(QStringLiteral("...")) + 24);
    lblNote = new QLabel(QStringLiteral("Mail is sent only over an encrypted connection to a server whose certificate "
                                        "is trusted."),
                         this);
    lblNote->setObjectName("lblNote");
    lblNote->setWordWrap(true);

    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName("cmdOK");
    // Enter in a text box therefore saves, while the other two buttons are kept from becoming the
    // default.
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName("cmdCancel");
    cmdCancel->setAutoDefault(false);

    auto* portLine = new QHBoxLayout;
    portLine->addWidget(txtPort);
    portLine->addWidget(new QLabel(QStringLiteral("Security:"), this));
    portLine->addWidget(cboSecurity);
    portLine->addStretch();
    auto* caLine = new QHBoxLayout;
    caLine->addWidget(txtCAFile, 1);
    caLine->addWidget(cmdBrowse);
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Mail server:"), txtServer);
    fields->addRow(QStringLiteral("Port:"), portLine);
    fields->addRow(QStringLiteral("User name:"), txtUser);
    fields->addRow(QStringLiteral("Password:"), txtPassword);
    fields->addRow(QStringLiteral("Sender address:"), txtSender);
    fields->addRow(QStringLiteral("CA file:"), caLine);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(lblNote);
    layout->addStretch();
    layout->addLayout(buttons);
    resize(440, 300);

    connect(cboSecurity, &QComboBox::currentIndexChanged, this, [this] { cboSecurity_Click(); });
    connect(cmdBrowse, &QPushButton::clicked, this, [this] { cmdBrowse_Click(); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });

    // Comes last, because it writes to the controls created above and its change of the security
    // mode already runs the connected slot.
    Form_Load();
}

void frmMailAccount::Form_Load() {
    const MailAccount a = LoadMailAccount(SettingsFilePath());
    txtServer->setText(a.server);
    txtPort->setText(QString::number(a.port));
    // Set before the combo box, whose change signal runs cboSecurity_Click at once. With the index
    // already new, the old and new usual ports are the same and the loaded port stays. Otherwise a
    // TLS account stored with the usual STARTTLS port would have that port replaced on loading.
    m_securityIndex = a.security == MailSecurity::Tls ? 1 : 0;
    cboSecurity->setCurrentIndex(m_securityIndex);
    txtUser->setText(a.user);
    txtSender->setText(a.sender);
    txtCAFile->setText(a.caFile);
    // Kept as read, so that saving without a typed password can hand the same enciphered text
    // back.
    m_storedPassword = a.encipheredPassword;
    m_passwordStored = !a.encipheredPassword.isEmpty();
    txtPassword->clear();
    txtPassword->setPlaceholderText(m_passwordStored ? QStringLiteral("(stored; type to replace it)") : QString());
}

void frmMailAccount::cboSecurity_Click() {
    // A port left at the other mode's usual number follows the mode.
    const int previous = DefaultMailPort(securityAt(m_securityIndex));
    // Until this line m_securityIndex still holds the mode before the change, which is why the
    // previous port is worked out first. A port of the user's own, say 2525, matches neither test
    // below and is left alone; an empty box gets the new mode's usual port.
    m_securityIndex = cboSecurity->currentIndex();
    if (txtPort->text().trimmed() == QString::number(previous) || txtPort->text().trimmed().isEmpty())
        txtPort->setText(QString::number(DefaultMailPort(securityAt(m_securityIndex))));
}

void frmMailAccount::cmdBrowse_Click() {
    const QString current = txtCAFile->text().trimmed();
    // The file box starts in the folder of the current CA file, if there is one. An empty answer
    // leaves the entry unchanged.
    const QString file = Ui().getOpenFileName(QStringLiteral("CA File"),
                                              current.isEmpty() ? QString() : QFileInfo(current).absolutePath(),
                                              QStringLiteral("Certificates (*.pem *.crt *.cer);;All files (*)"));
    if (!file.isEmpty()) txtCAFile->setText(file);
}

void frmMailAccount::cmdOK_Click() {
    MailAccount a;
    a.server = txtServer->text().trimmed();
    bool ok = false;
    a.port = txtPort->text().trimmed().toInt(&ok);
    // An empty or unreadable port becomes 0, which lies outside the 1 to 65535 that the validator
    // allows.
    if (!ok) a.port = 0;
    a.security = securityAt(cboSecurity->currentIndex());
    // Taken exactly as typed, unlike the server, sender and CA file, which lose the blanks around
    // them.
    a.user = txtUser->text();
    a.sender = txtSender->text().trimmed();
    a.caFile = txtCAFile->text().trimmed();
    a.encipheredPassword = m_storedPassword;
    const QString typed = txtPassword->text();
    // The flag says whether a new password was typed; a stored one travels in the account itself,
    // so the check can take both into account.
    const QString problem = MailAccountProblem(a, !typed.isEmpty());
    if (!problem.isEmpty()) {
        Ui().msgBox(problem, vb::vbExclamation, kTitleMailAccount);
        return;
    }
    // On failure the dialog stays open with the typed password still in its box, so the user can
    // try again.
    if (!SaveMailAccount(SettingsFilePath(), a, typed)) {
        Ui().msgBox(QStringLiteral("The mail account could not be saved in ") + SettingsFilePath() + u'.',
                    vb::vbExclamation, kTitleMailAccount);
        return;
    }
    // Empties the box before closing, so that the typed password does not stay in the control for
    // as long as the dialog object lives.
    txtPassword->clear();
    done(QDialog::Accepted);
}

void frmMailAccount::cmdCancel_Click() {
    // Cancel drops a typed password in the same way; the settings file is not touched.
    txtPassword->clear();
    done(QDialog::Rejected);
}

} // namespace brv

// Qt's meta-object code of this file's classes, compiled with it.
#include "moc_frmMailAccount.cpp"
