// The mail of a PDF as the print windows hand it to the desk's mail dialog.
#include "mail/PdfMail.h"
#include "mail/frmMail.h"
#include "platform/MailService.h"
#include "support/DeskFixture.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

using namespace brv;

namespace {

// Checks the message that PdfMailMessage prepares for a PDF and the way ComposeMail shows it in
// the mail dialog. The subject comes from the heading in the database, the recipient from an
// installed address lookup, or a placeholder where no lookup is possible. Both the lookup and the
// composer are installed functions, so the order of installing and calling matters.
class PdfMailTest : public test::DeskFixture {
protected:
    void setHeading(const QString& line) {
        execute("UPDATE GlobalString SET StringValue = ? WHERE StringName = ?", {line, "ConfirmationLine1"});
    }
};

} // namespace

TEST_F(PdfMailTest, ThePlaceholderUntilTheGuestsAddressCanBeFound) {
    const QString pdf = "/work/Guest Confirmation.pdf";
    setHeading("The Grand Hotel Orvenna");
    // Has to run before the lookup is installed below, or the placeholder would not appear for a
    // valid profile id.
    MailMessage m = PdfMailMessage(pdf, 1204);
    EXPECT_EQ(m.to, "Receipient") << "no lookup installed yet";
    EXPECT_EQ(m.subject, "From:  The Grand Hotel Orvenna");
    EXPECT_EQ(m.body, " \r\n");
    EXPECT_EQ(m.attachments, QStringList{pdf});

    QList<qint32> asked;
    SetEmailAddressLookup([&](qint32 id) {
        asked.append(id);
        return id == 1204 ? QString("guest@example.com") : QString();
    });
    EXPECT_EQ(PdfMailMessage(pdf, 1204).to, "guest@example.com");
    EXPECT_EQ(PdfMailMessage(pdf, 77).to, "") << "a profile without an address";
    EXPECT_EQ(PdfMailMessage(pdf, 0).to, "Receipient") << "no profile";
    EXPECT_EQ(PdfMailMessage(pdf, -3).to, "Receipient");
    // The ids 0 and -3 never reach the lookup; they are settled beforehand as no profile.
    EXPECT_EQ(asked, (QList<qint32>{1204, 77}));

    setHeading("");
    EXPECT_EQ(PdfMailMessage(pdf).subject, "From:  ");
}

TEST_F(PdfMailTest, TheDeskComposerShowsTheMailDialogFilled) {
    ASSERT_TRUE(MailAvailable());
    setHeading("The Grand Hotel Orvenna");
    ui->modalHandlers.push_back([](QDialog* d) {
        auto* dlg = qobject_cast<frmMail*>(d);
        EXPECT_NE(dlg, nullptr);
        if (!dlg) return int(QDialog::Rejected);
        EXPECT_EQ(dlg->txtTo->text(), "Receipient");
        EXPECT_EQ(dlg->txtSubject->text(), "From:  The Grand Hotel Orvenna");
        // The text control keeps line ends as a plain LF, so the CRLF of the message reads back as
        // one character.
        EXPECT_EQ(dlg->txtBody->toPlainText(), " \n");
        EXPECT_EQ(dlg->lstAttachments->count(), 1);
        EXPECT_EQ(dlg->lstAttachments->item(0)->text(), "Report.pdf");
        dlg->cmdCancel_Click();
        return dlg->result();
    });
    EXPECT_FALSE(ComposeMail(PdfMailMessage("/work/Report.pdf"), nullptr)) << "cancelled";
    EXPECT_EQ(ui->modalsShown, std::vector<QString>{"frmMail"});

    // An empty function takes the composer away; composing then returns false without a dialog.
    SetMailComposer({});
    EXPECT_FALSE(MailAvailable());
    EXPECT_FALSE(ComposeMail(PdfMailMessage("/work/Report.pdf"), nullptr));
}
