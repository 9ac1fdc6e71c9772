// The letter window: merging a letter, posting it, and sending it on letterhead paper or by
// mail (the print window, its routine and the mail dialog stand in), with every card number masked when
// card protection is on.
#include "ProfileFixture.h"
#include "app/OptionState.h"
#include "app/PrintRequest.h"
#include "app/TextStore.h"
#include "platform/Launcher.h"
#include "platform/MailService.h"
#include "printing/frmPrintLH.h"
#include "profiles/ProfileHistory.h"
#include "profiles/frmProfileCor.h"
#include "requests/ProfilePrints.h"
#include "requests/frmPrintLH.h"
#include "support/NamedPipe.h"
#include "support/PrintCapture.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QTextEdit>

using namespace brv;

class ProfileCorTest : public test::ProfileFixture {
protected:
    qint32 guest = 0, welcome = 0, farewell = 0;
    std::vector<MailMessage> mailed;
    std::vector<QString> printed;  // the report names the print window was asked for
    std::vector<QString> letters;  // the letters it was handed
    void SetUp() override {
        ProfileFixture::SetUp();
        guest = addProfile("Ann", "Able");
        welcome = InsertCorrespondenceType("Welcome");
        farewell = InsertCorrespondenceType("Farewell");
        InsertEvConText(welcome, "B", "Dear ~~~NameFirst,\r\n~~~JobTitle\r\nCard 4111 1111 1111 1111 and 5500-0000-0000-0004.");
        InsertEvConText(farewell, "B", "Goodbye ~~~NameLast");
        SetMailComposer([this](const MailMessage& m, QWidget*) {
            mailed.push_back(m);
            return true;
        });
        Launcher::add(win::frmPrintLH, [this](const WindowRequest& r) {
            printed.push_back(App().Print.ReportName + "/" + App().Print.ReportCaption + "/" +
                              QString::number(App().Print.GuestProfileID));
            letters.push_back(RequestedValue(rpt::lh::PrintLetter).text);
            EXPECT_TRUE(qobject_cast<frmProfileCor*>(r.owner));
            auto* d = new QDialog(r.owner);
            d->setObjectName("frmPrintLH");
            return d;
        });
        setOption(opt::ConfirmationText1, "The Harbour Hotel");
    }
    LetterValues values(const QString& email = "ann@example.com") {
        LetterValues v;
        v.ProfileID = guest;
        v.FirstName = "Ann";
        v.LastName = "Able";
        v.EmailAddress = email;
        return v;
    }
    static void merge(frmProfileCor& w, const QString& name) {
        w.lstLetter->setCurrentItem(w.lstLetter->findItems(name, Qt::MatchExactly).value(0));
        w.lstLetter_DblClick();
    }
};

TEST_F(ProfileCorTest, MergesPostsAndReplacesTheLetter) {
    frmProfileCor w(values());
    EXPECT_EQ(w.windowTitle(), "Create Profile Correspondence");
    ASSERT_EQ(w.lstLetter->count(), 2);
    EXPECT_EQ(w.lstLetter->item(0)->text(), "Farewell");
    w.cmdPost_Click();  // nothing selected: nothing posted
    EXPECT_TRUE(GetProfileCH(guest).empty());

    merge(w, "Welcome");
    EXPECT_EQ(w.lblCorrespondenceID->text(), QString::number(welcome));
    EXPECT_TRUE(w.txtCorrespondence->toPlainText().startsWith("Dear Ann,\nCard "));
    merge(w, "Farewell");
    EXPECT_EQ(w.txtCorrespondence->toPlainText(), "Goodbye Able");
    w.cmdPost_Click();
    w.cmdPost_Click();  // twice is two entries
    const auto rows = GetProfileCH(guest);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].ContactDate, "2026/12/13");
    EXPECT_EQ(rows[0].ContactType, "Farewell");
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(ProfileCorTest, SendsByLetterheadOrMailWithEveryCardMasked) {
    protectCards(true);
    frmProfileCor w(values());
    merge(w, "Welcome");

    w.optCorrespondence_Click(1);  // correspondence is never sent
    w.cmdSendLetter_Click();
    EXPECT_TRUE(printed.empty());
    EXPECT_TRUE(mailed.empty());
    // The text is masked all the same, both numbers.
    EXPECT_EQ(w.txtCorrespondence->toPlainText(), "Dear Ann,\nCard xxxxxxxxxxxx1111 and xxxxxxxxxxxx0004.");

    w.optCorrespondence_Click(0);
    ui->modalHandlers.push_back([](QDialog*) { return 1; });
    w.cmdSendLetter_Click();
    // The request names the guest the letter is for.
    EXPECT_EQ(printed, std::vector<QString>{rpt::lh::PrintLetter.text() + "/Letter/" + QString::number(guest)});
    EXPECT_EQ(letters, std::vector<QString>{"Dear Ann,\nCard xxxxxxxxxxxx1111 and xxxxxxxxxxxx0004."});
    EXPECT_FALSE(w.chkNoGraphic->isHidden());

    w.optMailBy_Click(1);
    EXPECT_TRUE(w.chkNoGraphic->isHidden());
    w.cmdSendLetter_Click();
    ASSERT_EQ(mailed.size(), 1u);
    EXPECT_EQ(mailed[0].to, "ann@example.com");
    EXPECT_EQ(mailed[0].subject, "A Letter for you from The Harbour Hotel");
    EXPECT_EQ(mailed[0].body, "Dear Ann,\nCard xxxxxxxxxxxx1111 and xxxxxxxxxxxx0004.");
    EXPECT_EQ(printed.size(), 1u);
}

TEST_F(ProfileCorTest, WithoutProtectionOrAddressTheLetterGoesAsWritten) {
    frmProfileCor w(values(""));
    merge(w, "Welcome");
    w.optMailBy_Click(1);
    w.cmdSendLetter_Click();
    ASSERT_EQ(mailed.size(), 1u);
    EXPECT_EQ(mailed[0].to, " ");  // the concierge fills it in the dialog
    EXPECT_TRUE(mailed[0].body.contains("4111 1111 1111 1111"));
}

TEST_F(ProfileCorTest, TheLetterheadPrinterPrintsTheLetterAsItStands) {
    frmProfileCor w(values());
    merge(w, "Farewell");
    w.txtCorrespondence->append("See you soon");  // the concierge's edit goes with it
    App().Options.LetterheadMargins = {1.5, 1, 2, 1};
    // The letterhead printer itself in place of the fixture's stand-in.
    RegisterWindow(win::frmPrintLH, [](QWidget* owner) { return new frmPrintLH(owner); });
    QString laidOut;
    int pages = 0;
    ui->modalHandlers.push_back([&](QDialog* d) {
        auto* lh = qobject_cast<frmPrintLH*>(d);
        EXPECT_TRUE(lh);
        if (!lh) return 0;
        laidOut = lh->doc().describe().join('\n');
        pages = lh->doc().pageCount();
        return 0;
    });
    w.cmdSendLetter_Click();
    EXPECT_TRUE(laidOut.contains("Goodbye Able")) << laidOut.toStdString();
    EXPECT_TRUE(laidOut.contains("See you soon")) << laidOut.toStdString();
    EXPECT_GE(pages, 1);
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join('\n').toStdString();
}

// A stored letter that names a file (here a named pipe, which would stop the desk until
// something wrote to it) in the way of a web page's picture: the letter window shows it as
// written and its PDF prints it so, and nothing reads the pipe.
TEST_F(ProfileCorTest, AStoredLetterNamingAFileIsShownAndPrintedAsWrittenWithoutReadingIt) {
    test::NamedPipe pipe;
    ASSERT_TRUE(pipe.made());
    const QString named = "<img src=\"" + pipe.path() + "\"> <img src=\"file://" + pipe.path() + "\">";
    InsertEvConText(InsertCorrespondenceType("Picture"), "B", "Dear ~~~NameFirst,\r\n" + named + "\r\nSee you soon");
    App().WorkFolder = home.path() + "/Work/";
    QDir().mkpath(App().WorkFolder);
    frmProfileCor w(values());
    w.show();
    merge(w, "Picture");
    w.grab();
    QApplication::processEvents();
    EXPECT_EQ(pipe.opened(), 0);
    EXPECT_EQ(w.txtCorrespondence->toPlainText(), "Dear Ann,\n" + named + "\nSee you soon");

    RegisterWindow(win::frmPrintLH, [](QWidget* owner) { return new frmPrintLH(owner); });
    ui->modalHandlers.push_back([](QDialog* d) {
        if (auto* lh = qobject_cast<frmPrintLH*>(d)) lh->cmdPDF_Click(0);
        return 0;
    });
    w.cmdSendLetter_Click();
    EXPECT_EQ(pipe.opened(), 0);
    const QStringList lines = test::PdfLines(QDir(App().WorkFolder).filePath("Letter.pdf"));
    ASSERT_EQ(lines.size(), 3) << lines.join('|').toStdString();
    EXPECT_EQ(lines[0], "Dear Ann,");
    EXPECT_TRUE(lines[1].contains("<img src=") && lines[1].contains("pipe")) << lines[1].toStdString();
    EXPECT_EQ(lines[2], "See you soon");
}

TEST_F(ProfileCorTest, TheLetterGoesToItsRoutineAsAValueWithTheLetterheadFormsBox) {
    protectCards(true);
    frmProfileCor w(values());
    merge(w, "Welcome");
    // The letterhead printer itself, with a stand-in routine that keeps what it is handed.
    RegisterWindow(win::frmPrintLH, [](QWidget* owner) { return new frmPrintLH(owner); });
    std::vector<LetterPrint> handed;
    RegisterReport(rpt::lh::PrintLetter, [&](PrintWindowBase&, const LetterPrint& l) { handed.push_back(l); });
    for (const bool ticked : {true, false}) {
        w.chkNoGraphic->setChecked(ticked);
        ui->modalHandlers.push_back([](QDialog*) { return 0; });
        w.cmdSendLetter_Click();
        ASSERT_EQ(handed.size(), ticked ? 1u : 2u);
        EXPECT_EQ(handed.back().text, "Dear Ann,\nCard xxxxxxxxxxxx1111 and xxxxxxxxxxxx0004.");
        EXPECT_EQ(handed.back().letterheadForms, ticked);
        EXPECT_FALSE(App().Print.PrintSourceForm) << "the routine reads its value, not the window";
    }
    EXPECT_EQ(w.chkNoGraphic->text(), "Print On Your Letterhead Forrms");
    EXPECT_TRUE(ui->messages.empty());
}
