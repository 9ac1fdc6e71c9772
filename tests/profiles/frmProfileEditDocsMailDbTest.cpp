// The profile editor's indicator mail sent for real: the editor composes it, the desk's mail
// dialog shows it, the user sends, and a local SMTP server (aiosmtpd, with a test certificate
// authority made for the run) receives recipient, subject and body.
#include "ProfileFixture.h"
#include "common/modCommon.h"
#include "mail/MailAccount.h"
#include "mail/frmMail.h"
#include "platform/Clock.h"
#include "profiles/frmProfileEdit.h"
#include "support/LocalSmtpServer.h"

#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPlainTextEdit>

using namespace brv;
using brv::test::kPassword;
using brv::test::kUser;

// Sends an indicator mail over a real SMTP connection, from the editor's button to the text the
// server stores. The order matters: the server must run before the account is filled, since the
// account needs its port, and account, type address and indicator must be stored before the button
// is clicked. The mail dialog is opened modally by that click, so its answer is queued first. The
// fixture adds nothing of its own and just gives the test its suite name.
class ProfileEditMailTest : public test::ProfileFixture {};

TEST_F(ProfileEditMailTest, TheIndicatorMailReachesTheServer) {
    test::TestCertificates certs;
    ASSERT_TRUE(certs.make());
    test::SmtpServer server("starttls", certs);
    ASSERT_GT(server.port, 0);
    MailAccount account;
    account.server = "localhost";
    account.port = server.port;
    account.security = MailSecurity::StartTls;
    account.user = kUser;
    account.sender = "concierge@hotel.example";
    account.caFile = certs.ca;
    ASSERT_TRUE(SaveMailAccount(SettingsFilePath(), account, kPassword));

    addType("Allergy", 1);
    execute("UPDATE ProfileTS SET EmailAddress = 'kitchen@example.org' WHERE PreferenceType = 'Allergy'");
    const qint32 id = addProfile("Ann", "Able");
    addValue(id, "Allergy", "nuts", 1);
    ProfileEditRequest request;
    request.profileId = id;
    frmProfileEdit f(request);
    f.cboProfileType[1]->setCurrentIndex(f.cboProfileType[1]->findText("Allergy"));

    // Plays the user: checks the recipient the editor filled in, presses Send and passes on the
    // result the dialog set. It returns a value, so it uses EXPECT_NE with an early return where
    // an ASSERT would not compile.
    ui->modalHandlers.push_back([](QDialog* d) {
        auto* mail = qobject_cast<frmMail*>(d);
        EXPECT_NE(mail, nullptr);
        if (!mail) return 0;
        EXPECT_EQ(mail->txtTo->text(), "kitchen@example.org");
        mail->cmdSend_Click();
        return d->result();
    });
    f.cmdCreateEmail_Click();
    // A failure to connect or log in would normally show up as a message box, so its text is
    // printed if there is one.
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join('\n').toStdString();

    const QList<QJsonObject> got = server.messages();
    ASSERT_EQ(got.size(), 1);
    EXPECT_EQ(got[0]["rcpt_tos"].toArray().toVariantList(), QVariantList{"kitchen@example.org"});
    EXPECT_EQ(got[0]["subject"].toString(), "The Brevane:  Profile Notes - Ann Able");
    // The composed text is "\n\nAllergy:\n   nuts"; the server sees each LF as CRLF, the indent
    // survives, and no line break is added at the end.
    EXPECT_EQ(got[0]["body"].toString(), "\r\n\r\nAllergy:\r\n   nuts");
}
