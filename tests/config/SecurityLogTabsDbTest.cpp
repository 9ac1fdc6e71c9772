// The security-log tabs of the configuration window: which tabs there are, the lists each tab
// reads with its filters and sorts, the purges by age, the exports and "Decrypt Passwords".
#include "app/AppState.h"
#include "app/OptionState.h"
#include "app/UserState.h"
#include "common/SaveChecks.h"
#include "config/ConfigTabStripUi.h"
#include "config/ConfigSecurityLogsUi.h"
#include "config/frmConfigOpt.h"
#include "platform/FlexGrid.h"
#include "platform/IniFile.h"
#include "platform/Registry.h"
#include "security/CardViews.h"
#include "security/SecurityFixture.h"
#include "security/frmChangePWCC.h"

#include <QDir>

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTextEdit>

using namespace brv;
using namespace brv::test;

namespace {

// Reason text of the seeded rows whose Viewed flag is 0. The tests find refused card views again
// by this text in the Reason column, so seeding and expectations share the one constant.
const QString kRefusedSecurityLogTabs = "~~ Invalid Password";

// Seeds one staff member and four log tables that the tests share, so a changed or added row
// shifts expected lists, counts and files in several tests at once. The window under test is built
// in each test, after the fixture and any further settings are in place.
class SecurityLogTabsTest : public SecurityFixture {
protected:
    QString work;

    // The base SetUp has to run first, because the connection and the home folder used below come
    // from it.
    void SetUp() override {
        SecurityFixture::SetUp();
        // Card protection must be on before a window is built, otherwise it has no tabs 9 to 11
        // and the card-log tests have nothing to select.
        protectCards(true);
        // The logon password and the card password differ on purpose: DecryptPasswords types the
        // first to see it refused and the second to see it accepted.
        const qint32 ann = addStaff({"ANN", "Ann Lee", "AL", "Logon7x", "A", {}, {}, true, "Cards7x"});
        App().User.CurrentConciergeID = ann;
        App().User.CurrentConcierge = "Ann Lee";
        App().User.CurrentUserProfile = "ANN";
        App().User.IsAuthorized = true;
        // Keeps its closing slash, because fileLines and the expected path of the opened file
        // append the file name directly.
        work = home.path() + "/work/";
        QDir().mkpath(work);
        App().WorkFolder = work;

        // Three rows of source U, listed under the scope Bad, and one of source S, listed under
        // Good. The passwords have 4, 3, 2 and 0 characters in the listed order, so each mask is
        // recognisable by its length. The last two rows lie one minute apart, on either side of
        // the 120-day limit.
        failed("DESK-1", "2026/12/12 08:00", "bob", "abc", "U");
        failed("DESK-2", "2026/12/13 09:00", "=cmd", "p,w1", "U");
        failed("DESK-3", "2026/08/15 09:29", "", "", "S");
        failed("DESK-1", "2026/08/15 09:30", "amy", "hi", "U");

        // The capital in Smith and the small letter in adams matter: the list is expected to put
        // adams first, whereas a comparison by character code would put Smith first.
        const qint32 smith =
            qint32(conn->insert("Profile", "ProfileID", {{"LastName", "Smith"}, {"FirstName", "Ann"}}));
        const qint32 adams = qint32(conn->insert("Profile", "ProfileID", {{"LastName", "adams"}, {"FirstName", "Bo"}}));
        profileView(smith, true, "2026/12/01 10:00", "Zed", "WS-B", "Guest asked");
        profileView(adams, false, "2026/11/01 10:00", "amy", "WS-A", kRefusedSecurityLogTabs);
        profileView(smith, true, "2026/01/01 10:00", "Old", "WS-C", "Long ago");

        // The two ids come from different tables and are both stored in LogbookID, so only the
        // source letter, L or F, says which table a card view belongs to.
        const qint32 entry = qint32(conn->insert("LogBook", "LogID", {{"LastName", "Gray"}, {"FirstName", "Tom"}}));
        const qint32 item =
            qint32(conn->insert("LostAndFound", "ItemID", {{"LastName", "Found"}, {"FirstName", "Fay"}}));
        cardView(entry, "L", true, "2026/12/02 10:00", "Limo booking");
        cardView(entry, "L", false, "2026/12/03 10:00", kRefusedSecurityLogTabs);
        cardView(item, "F", true, "2026/12/04 10:00", "Owner called");
        cardView(entry, "L", true, "2026/02/02 10:00", "Long ago");
        cardView(item, "F", true, "2026/02/03 10:00", "Long ago");

        // Name, concierge and workstation give different orders for these rows, so a sort by the
        // wrong column shows up. The text beginning with an equals sign is there for the export.
        suspicious("Gala", "2026/12/10 10:00", "Zed", "WS-B", "=HYPERLINK(x)");
        suspicious("Bloggs", "2026/12/11 10:00", "amy", "WS-A", "Card xxxxxxxxxxxx1111");
        suspicious("Old", "2026/03/01 10:00", "Old", "WS-C", "long ago");
    }
    // Adds one failed logon. Password gets as many X as the typed text has characters, so "p,w1"
    // is stored as XXXX, while EncPW gets the encrypted text that decryption needs. An empty
    // password leaves both columns empty instead of encrypting nothing.
    void failed(const char* ws, const char* when, const char* name, const QString& password, const char* source) {
        conn->insert("FailedLogOns", "FailLogID",
                     {{"Workstation", ws},
                      {"LogDateTime", when},
                      {"LogonName", name},
                      {"Password", QString(password.size(), 'X')},
                      {"EncPW", password.isEmpty() ? "" : EncryptText(password)},
                      {"MsgSource", source}});
    }
    // Adds one lookup of a profile's card. A refused lookup is passed as viewed = false together
    // with the refusal text as its reason; the two are not linked here, so the caller must keep
    // them in step.
    void profileView(qint32 profile, bool viewed, const char* when, const char* who, const char* ws,
                     const QString& reason) {
        conn->insert("ProfileCCV", "ProfileCCVID",
                     {{"ProfileID", profile},
                      {"ProfileCCID", 1},
                      {"Viewed", viewed ? 1 : 0},
                      {"LogDateTime", when},
                      {"Concierge", who},
                      {"Workstation", ws},
                      {"Reason", reason}});
    }
    // Adds one card view of a logbook entry (source L) or a found item (source F); id must come
    // from the matching table. Concierge and workstation are fixed, since no test sorts this list.
    void cardView(qint32 id, const char* source, bool viewed, const char* when, const QString& reason) {
        conn->insert("LogbookCCV", "LogbookCCVID",
                     {{"LogbookID", id},
                      {"MsgSource", source},
                      {"Viewed", viewed ? 1 : 0},
                      {"LogDateTime", when},
                      {"Concierge", "Kim"},
                      {"Workstation", "WS-K"},
                      {"Reason", reason}});
    }
    void suspicious(const char* name, const char* when, const char* who, const char* ws, const char* data) {
        conn->insert("Suspicious", "SuspiciousID",
                     {{"BVMName", name},
                      {"DateTimeSA", when},
                      {"Concierge", who},
                      {"Workstation", ws},
                      {"BVModule", "Events"},
                      {"FieldSA", "Notes"},
                      {"DataSA", data}});
    }

    // One column of a grid's data rows.
    static QStringList column(const FlexGrid& grid, int c) {
        QStringList cells;
        // Row 0 holds the headings, so data starts at row 1. This is also why an empty list has
        // rows() equal to 1 in the tests, not 0.
        for (int r = 1; r < grid.rows(); ++r) cells << grid.textMatrix(r, c);
        return cells;
    }
    // Returns the reasons of the rows drawn in the refusal colour. Both the first column and the
    // reason column must carry it, so a row coloured in only one of them is left out and the
    // comparison fails.
    static QStringList refusedRows(const FlexGrid& grid) {
        QStringList rows;
        for (int r = 1; r < grid.rows(); ++r)
            if (grid.cellForeColor(r, 0) == vb::colorFromNumber(255) &&
                grid.cellForeColor(r, 4) == vb::colorFromNumber(255))
                rows << grid.textMatrix(r, 4);
        return rows;
    }
    // Reads an export back as lines. A file that cannot be opened gives the single line <missing>,
    // which makes a comparison fail with a readable message. The closing line break yields one
    // empty piece after the split, which is dropped; other empty lines stay.
    QStringList fileLines(const QString& name) {
        QFile f(work + name);
        if (!f.open(QIODevice::ReadOnly)) return {"<missing>"};
        QStringList lines = QString::fromUtf8(f.readAll()).split("\r\n");
        if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
        return lines;
    }
    // Builds the event line expected for one reading of a card log. Whole strings are compared, so
    // the wording has to match the logged text letter for letter, including the time that when()
    // adds.
    static QString viewLine(const QString& log, const QString& scope) {
        return "User: Ann Lee Viewed the " + log + " Credit Card viewing log for with the scope of (" + scope + ")" +
               when();
    }
};

} // namespace

TEST_F(SecurityLogTabsTest, WithoutCardProtectionTheCardTabsAreGone) {
    protectCards(false);
    frmConfigOpt w;
    EXPECT_EQ(w.tabNumber(), 1) << "the window opens on its first tab";
    EXPECT_EQ(w.tbsTab->numbers(), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(w.tbsTab->caption(8), "User Logon Attempts");
    for (int tab : {9, 10, 11}) EXPECT_FALSE(w.hasTab(tab));

    protectCards(true);
    // A second window is needed because the tabs are settled when a window is built; the one above
    // keeps its eight.
    frmConfigOpt all;
    QStringList captions;
    for (int number : all.tbsTab->numbers()) captions << QString("%1 %2").arg(number).arg(all.tbsTab->caption(number));
    EXPECT_EQ(captions, (QStringList{"1 Default Values", "2 Color Choices", "3 Security Options", "4 User Rights",
                                     "5 Other Options", "6           Mapping Options          ", "7 Define Correspondence",
                                     "8 User Logon Attempts", "9 Profile CC Lookups", "10 Credit Card Lookups",
                                     "11 Suspicious Activity"}));
    // A tab added later takes its place by number.
    all.insertTab(2, "Color Choices", new QWidget);
    EXPECT_EQ(all.tbsTab->numbers().value(1), 2);
}

TEST_F(SecurityLogTabsTest, TheLogonTabFirstListsTheUnsuccessfulAttempts) {
    frmConfigOpt w;
    w.selectTab(8);
    const FlexGrid& g = *w.securityLogs->grdBadLogons;
    // The scope on opening is Bad, so the DESK-3 row of source S is missing, and the newest
    // attempt comes first.
    EXPECT_EQ(column(g, 0), (QStringList{"DESK-2", "DESK-1", "DESK-1"}));
    EXPECT_EQ(column(g, 2), (QStringList{"=cmd", "bob", "amy"}));
    EXPECT_EQ(column(g, 3), (QStringList{"XXXX", "XXX", "XX"}));
    // Column 6 is filled but has no width: its value travels with the row without being seen on
    // screen.
    EXPECT_FALSE(g.textMatrix(1, 6).isEmpty());
    EXPECT_EQ(g.colWidth(6), 0);
    // The index selects both list and scope. For the failed logons 6 is All, 7 is Good and 8 is
    // Bad; for the profile lookups 0, 1 and 2 stand for the same scopes.
    w.securityLogs->optShowCC_Click(6);
    EXPECT_EQ(column(g, 1),
              (QStringList{"2026/12/13 09:00", "2026/12/12 08:00", "2026/08/15 09:30", "2026/08/15 09:29"}));
    w.securityLogs->optShowCC_Click(7);
    EXPECT_EQ(column(g, 0), QStringList{"DESK-3"});
    EXPECT_EQ(w.securityLogs->FailedLogonScope, LogScope::Good);
    EXPECT_TRUE(events().isEmpty()) << "the failed logons are listed without a line";
}

TEST_F(SecurityLogTabsTest, CardViewTabsAreReadWhenChosenAndLeaveTheirLines) {
    frmConfigOpt w;
    EXPECT_EQ(w.securityLogs->grdCCView->rows(), 1) << "a card tab is read only when it is chosen";
    // Cleared first, so that the time found after the selection can only come from choosing the
    // tab. The comparison for equality relies on the test clock standing still.
    App().LastActivityTime = QDateTime();
    w.selectTab(9);
    EXPECT_EQ(App().LastActivityTime, Clock::now());
    // Ordered by name without regard to case, and within one name from newest to oldest: Smith's
    // December lookup precedes the one of January.
    EXPECT_EQ(column(*w.securityLogs->grdCCView, 0), (QStringList{"adams, Bo", "Smith, Ann", "Smith, Ann"}));
    EXPECT_EQ(column(*w.securityLogs->grdCCView, 1), (QStringList{"2026/11/01 10:00", "2026/12/01 10:00", "2026/01/01 10:00"}));
    EXPECT_EQ(refusedRows(*w.securityLogs->grdCCView), QStringList{kRefusedSecurityLogTabs});
    // Choosing the tab on show reads nothing and stamps nothing.
    App().LastActivityTime = QDateTime();
    w.tbsTab_Click();
    EXPECT_TRUE(App().LastActivityTime.isNull());
    w.securityLogs->optShowCC_Click(2);
    EXPECT_EQ(column(*w.securityLogs->grdCCView, 4), QStringList{kRefusedSecurityLogTabs});
    EXPECT_EQ(refusedRows(*w.securityLogs->grdCCView), QStringList{kRefusedSecurityLogTabs}) << "with the scope Bad every row is coloured";
    w.securityLogs->optShowCC_Click(1);
    EXPECT_TRUE(refusedRows(*w.securityLogs->grdCCView).isEmpty());

    w.selectTab(10);
    // Only the rows of source L appear at first, newest first: 12/03, 12/02, then 02/02.
    EXPECT_EQ(column(*w.securityLogs->grdCCLView, 4), (QStringList{kRefusedSecurityLogTabs, "Limo booking", "Long ago"}));
    EXPECT_EQ(column(*w.securityLogs->grdCCLView, 0).value(0), "Gray, Tom");
    // Checking the button does not read the list by itself; the handler call does. The expected
    // events hold just one Lost and Found line with the scope All, so a second reading here would
    // break the count.
    w.securityLogs->optSelect[1]->setChecked(true);
    w.securityLogs->optSelect_Click();
    EXPECT_EQ(column(*w.securityLogs->grdCCLView, 4), (QStringList{"Owner called", "Long ago"}));
    // Index 5 is the scope Bad on this tab. Both found items were viewed, so only the heading row
    // remains.
    w.securityLogs->optShowCC_Click(5);
    EXPECT_EQ(w.securityLogs->grdCCLView->rows(), 1);
    // The six readings in the order they were made. The second choice of tab 9 added no line,
    // because it read nothing.
    EXPECT_EQ(events(), (QStringList{viewLine("Profile", "All"), viewLine("Profile", "Bad"),
                                     viewLine("Profile", "Good"), viewLine("Logbook", "All"),
                                     viewLine("Lost and Found", "All"), viewLine("Lost and Found", "Bad")}))
        << "one line a view, also for an empty list";
}

TEST_F(SecurityLogTabsTest, SortsActOnTheListOnly) {
    frmConfigOpt w;
    w.selectTab(9);
    w.securityLogs->optSort_Click(2); // Concierge, ignoring case
    // A comparison by character code would give Old, Zed, amy, as capitals come before small
    // letters.
    EXPECT_EQ(column(*w.securityLogs->grdCCView, 2), (QStringList{"amy", "Old", "Zed"}));
    EXPECT_EQ(refusedRows(*w.securityLogs->grdCCView), QStringList{kRefusedSecurityLogTabs});
    EXPECT_EQ(w.securityLogs->grdCCView->cellForeColor(1, 0), vb::colorFromNumber(255)) << "the colour goes with its row";
    w.securityLogs->optSort_Click(1); // newest first
    EXPECT_EQ(column(*w.securityLogs->grdCCView, 1), (QStringList{"2026/12/01 10:00", "2026/11/01 10:00", "2026/01/01 10:00"}));
    w.securityLogs->optSort_Click(3);
    EXPECT_EQ(column(*w.securityLogs->grdCCView, 3), (QStringList{"WS-A", "WS-B", "WS-C"}));

    w.selectTab(11);
    EXPECT_EQ(column(*w.securityLogs->grdSA, 0), (QStringList{"Bloggs", "Gala", "Old"}));
    w.securityLogs->optSort_Click(11); // Name
    EXPECT_EQ(column(*w.securityLogs->grdSA, 0), (QStringList{"Bloggs", "Gala", "Old"}));
    w.securityLogs->optSort_Click(9); // Concierge
    EXPECT_EQ(column(*w.securityLogs->grdSA, 2), (QStringList{"amy", "Old", "Zed"}));
    const GridColorSet& colors = App().Options.GridColors;
    // The stripes belong to the position, not to the data. The row of Old was third before this
    // sort and is now second, and it has the colour of a second row. The refusal colour behaves
    // the other way and moves with its row.
    EXPECT_EQ(w.securityLogs->grdSA->cellBackColor(1, 7), vb::colorFromNumber(colors.GridSearchAltColor2));
    EXPECT_EQ(w.securityLogs->grdSA->cellBackColor(2, 0), vb::colorFromNumber(colors.GridSearchAltColor1));
    // A refill brings back the statement's order.
    w.securityLogs->optShowCC_Click(0);
    // The index alone decides which list is refilled: this one is filled although tab 11 is on
    // show.
    EXPECT_EQ(column(*w.securityLogs->grdCCView, 0), (QStringList{"adams, Bo", "Smith, Ann", "Smith, Ann"}));
}

TEST_F(SecurityLogTabsTest, PurgesTakeWhatIsOlderThanTheAge) {
    frmConfigOpt w;
    // No keeps everything.
    ui->answers.push_back(vb::vbNo);
    w.securityLogs->cmdDeleteFL_Click();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM FailedLogOns").toInt(), 4);
    EXPECT_EQ(ui->last().text,
              "Press <Yes> to DELETE the Failed Logon Entries.\nPress <No> if you DO NOT wish to delete.");
    EXPECT_EQ(ui->last().buttons(), vb::vbYesNo);

    // Now less 120 days is 2026/08/15 09:30: the row of 09:29 goes, that of 09:30 stays.
    ui->answers.push_back(vb::vbYes);
    w.securityLogs->cmdDeleteFL_Click();
    // The limit is strict: an entry exactly 120 days old is not yet older than the age and stays.
    EXPECT_EQ(column(*w.securityLogs->grdBadLogons, 1), (QStringList{"2026/12/13 09:00", "2026/12/12 08:00", "2026/08/15 09:30"}));
    EXPECT_EQ(w.securityLogs->FailedLogonScope, LogScope::Bad) << "the refill lists every row, the scope stays";
    w.securityLogs->optShowCC_Click(8);
    EXPECT_EQ(w.securityLogs->grdBadLogons->rows(), 4);

    w.selectTab(9);
    // With 300 days the limit falls on 2026/02/16, so of the three lookups only that of 2026/01/01
    // goes. The unusual age also proves that the event line reports what was typed.
    w.securityLogs->txtDaysCC->setText("300");
    ui->answers.push_back(vb::vbYes);
    w.securityLogs->cmdDeleteCCV_Click();
    EXPECT_EQ(column(*w.securityLogs->grdCCView, 4), (QStringList{kRefusedSecurityLogTabs, "Guest asked"}));

    w.selectTab(10);
    // No age is typed here, so the preset 120 days apply, as the event line checked at the end
    // confirms. Both rows of February are past the limit.
    ui->answers.push_back(vb::vbYes);
    w.securityLogs->cmdDeleteCCViewL_Click();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM LogbookCCV WHERE Reason = 'Long ago'").toInt(), 0)
        << "logbook and found items alike";
    // Five rows were seeded and two deleted; the purge takes no notice of which source is selected
    // on the tab.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM LogbookCCV").toInt(), 3);

    // An age that is no whole number of days, or one beyond a 16-bit number, is refused in
    // plain words before the question: nothing is deleted.
    w.selectTab(11);
    // The first text is not a number at all, the second is one but lies above 32767, so both ways
    // of being refused are covered.
    for (const char* age : {"abc", "99999"}) {
        w.securityLogs->txtDaysSA->setText(age);
        // With the earlier messages gone, an exact match on the refusal also proves that no
        // question followed it. No answer is queued for one either.
        ui->messages.clear();
        w.securityLogs->cmdDeleteSA_Click();
        EXPECT_EQ(ui->texts(), QStringList{WholeNumberRefusalText("Days Old", 0, 32767)}) << age;
        EXPECT_EQ(w.securityLogs->grdSA->rows(), 4) << "nothing deleted";
        // The refused text stays in the box, so the user can correct it.
        EXPECT_EQ(w.securityLogs->txtDaysSA->text(), age);
    }
    w.securityLogs->txtDaysSA->setText("120");
    ui->answers.push_back(vb::vbYes);
    w.securityLogs->cmdDeleteSA_Click();
    EXPECT_EQ(column(*w.securityLogs->grdSA, 0), (QStringList{"Bloggs", "Gala"}));

    const QStringList lines = events();
    // Builds the event line expected for a purge of a card log, with the age in days as it stood
    // in the box.
    auto purged = [](const QString& log, const QString& age) {
        return "User: Ann Lee Deleted items from the " + log +
               " Credit Card viewing log for where the entries are more than " + age + " days old." + when();
    };
    EXPECT_TRUE(lines.contains(purged("Profile", "300")));
    EXPECT_TRUE(lines.contains(purged("Logbook", "120")));
    EXPECT_EQ(lines.filter("Deleted items").size(), 2) << "no line for the failed logons and the suspicious rows";
}

TEST_F(SecurityLogTabsTest, Exports) {
    frmConfigOpt w;
    w.selectTab(8);
    // The failed logons with a formula-like logon name, and after their passwords were shown.
    w.securityLogs->txtActualCCN[1]->setText("Cards7x");
    w.securityLogs->cmdShowCCN_Click();
    // Stops here if decryption failed, since masked passwords in the file would then prove nothing
    // about the export.
    ASSERT_TRUE(w.securityLogs->passwordsShown());
    w.securityLogs->cmdExport_Click(0);
    // The passwords are written as their masks although the list shows them in plain text. The
    // apostrophe before =cmd makes a spreadsheet take the name as text, not as a formula.
    EXPECT_EQ(fileLines("FailedLogons.csv"),
              (QStringList{"Workstation,Date and Time,Logon Name,Password", "DESK-2,2026/12/13 09:00,'=cmd,XXXX",
                           "DESK-1,2026/12/12 08:00,bob,XXX", "DESK-1,2026/08/15 09:30,amy,XX"}));
    EXPECT_EQ(column(*w.securityLogs->grdBadLogons, 3), (QStringList{"p,w1", "abc", "hi"})) << "the list still shows them";
    EXPECT_EQ(ui->opened, std::vector<QString>{work + "FailedLogons.csv"});

    w.selectTab(9);
    w.securityLogs->cmdExport_Click(1);
    const QStringList lines = fileLines("ProfileCreditCardViews.csv");
    // One heading and three lookups. Checked with ASSERT, because the lines are indexed directly
    // below.
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0], "Profile Name,Date and Time,Concierge,Workstation,Reason");
    // The comma in "Smith, Ann" is removed, so the name remains a single field of the file.
    EXPECT_EQ(lines[2], "Smith Ann,2026/12/01 10:00,Zed,WS-B,Guest asked");
    EXPECT_EQ(w.securityLogs->grdCCView->textMatrix(2, 0), "Smith Ann") << "commas go from the list too";

    w.selectTab(11);
    w.securityLogs->cmdExport_Click(3);
    // The line ends in a comma because the eighth column is empty for this row.
    EXPECT_EQ(fileLines("SuspiciousActivity.csv").value(2),
              "Gala,2026/12/10 10:00,Zed,WS-B,Events,Notes,'=HYPERLINK(x),");

    // An empty list writes no file.
    execute("DELETE FROM LogbookCCV");
    // The tab is chosen only after the rows are deleted, as choosing it reads the list; the other
    // way round there would still be rows to export.
    w.selectTab(10);
    ui->messages.clear();
    w.securityLogs->cmdExport_Click(2);
    EXPECT_EQ(ui->texts(), QStringList{"There are no Credit Card Views to export."});
    EXPECT_FALSE(QFile::exists(work + "CreditCardViews.csv"));
}

TEST_F(SecurityLogTabsTest, DecryptPasswords) {
    frmConfigOpt w;
    w.selectTab(8);
    w.securityLogs->optShowCC_Click(6); // the row of source "S" has no password
    // Typing one's own profile name instead of a password, in either case of letters, opens the
    // dialog for changing the card password. The handler checks the dialog's type and then cancels
    // it.
    ui->modalHandlers.push_back([](QDialog* d) {
        EXPECT_NE(qobject_cast<frmChangePWCC*>(d), nullptr);
        return int(QDialog::Rejected);
    });
    w.securityLogs->txtActualCCN[1]->setText("ann");
    w.securityLogs->cmdShowCCN_Click();
    EXPECT_EQ(ui->modalsShown, std::vector<QString>{"frmChangePWCC"});
    EXPECT_EQ(w.securityLogs->txtActualCCN[1]->text(), "");
    // The box was emptied by the previous click, so this one tests the click without a password.
    w.securityLogs->cmdShowCCN_Click();
    // The logon password is correct for this user but is not the card password, so it must be
    // refused.
    w.securityLogs->txtActualCCN[1]->setText("Logon7x");
    w.securityLogs->cmdShowCCN_Click();
    // One message for each of the three clicks, in order: the cancelled change, the empty box and
    // the wrong password. None of them unmasks or logs anything.
    EXPECT_EQ(ui->texts(),
              (QStringList{"Please re-enter your new Password Thank you.", kEnterCardPassword, kCardPasswordMismatch}));
    EXPECT_EQ(column(*w.securityLogs->grdBadLogons, 3), (QStringList{"XXXX", "XXX", "XX", ""}));
    EXPECT_TRUE(events().isEmpty());

    w.securityLogs->txtActualCCN[1]->setText("Cards7x");
    w.securityLogs->cmdShowCCN_Click();
    // The fourth row has no stored password, so it stays empty while the others are decrypted.
    EXPECT_EQ(column(*w.securityLogs->grdBadLogons, 3), (QStringList{"p,w1", "abc", "hi", ""}));
    EXPECT_EQ(
        events(),
        QStringList{"User: Ann Lee Decrypted the passwords typed at failed logons with the scope of (All)" + when()});
    // The next fill masks them again.
    w.securityLogs->optShowCC_Click(8);
    EXPECT_EQ(column(*w.securityLogs->grdBadLogons, 3), (QStringList{"XXXX", "XXX", "XX"}));
    EXPECT_FALSE(w.securityLogs->passwordsShown());
}

TEST_F(SecurityLogTabsTest, TheDetailOfAKeptText) {
    frmConfigOpt w;
    w.selectTab(11);
    // Row 2 is Gala, the row whose text begins with an equals sign; the detail shows it unchanged,
    // without the apostrophe that the export adds.
    w.securityLogs->grdSA->setRow(2);
    w.securityLogs->grdSA_DblClick();
    // The window itself is never shown, so isVisible() would be false in any case. isVisibleTo
    // asks whether the box would appear if the window did.
    EXPECT_TRUE(w.securityLogs->rtfShow->isVisibleTo(&w));
    EXPECT_EQ(w.securityLogs->rtfShow->toPlainText(), "=HYPERLINK(x)");
    // Moving the mouse over the list hides it again.
    auto* view = w.securityLogs->grdSA->findChild<QAbstractItemView*>();
    ASSERT_NE(view, nullptr);
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    // Item views receive their mouse events through the viewport, so the event goes there.
    // sendEvent delivers it before returning, which lets the next line check the result at once.
    QCoreApplication::sendEvent(view->viewport(), &move);
    EXPECT_FALSE(w.securityLogs->rtfShow->isVisibleTo(&w));
}

TEST_F(SecurityLogTabsTest, TheMaskedInstallationKeepsTheCardLogsForAYear) {
    // Set before the window is built, because the ages and the read-only state are checked
    // straight after construction.
    App().MaskedMode = true;
    frmConfigOpt w;
    // These three ages are fixed at 360 days and cannot be typed over; the age for suspicious
    // activity keeps its preset 120 and stays open to change.
    for (QLineEdit* box : {w.securityLogs->txtDays, w.securityLogs->txtDaysCC, w.securityLogs->txtDaysCCL}) {
        EXPECT_EQ(box->text(), "360");
        EXPECT_TRUE(box->isReadOnly());
    }
    EXPECT_EQ(w.securityLogs->txtDaysSA->text(), "120");
    EXPECT_FALSE(w.securityLogs->txtDaysSA->isReadOnly());
}

TEST_F(SecurityLogTabsTest, OnlyAnAdministratorDecryptsThePasswords) {
    // A user who reached the window by the configuration right, with the card-view password.
    App().User.IsAuthorized = false;
    frmConfigOpt w;
    w.selectTab(8);
    EXPECT_TRUE(w.securityLogs->cmdShowCCN->isHidden());
    EXPECT_TRUE(w.securityLogs->txtActualCCN[1]->isHidden());
    w.securityLogs->txtActualCCN[1]->setText("Cards7x");
    // Calling the handler directly, with the right card password, shows that it checks the user's
    // right itself and does not depend on the button being hidden.
    w.securityLogs->cmdShowCCN_Click();
    EXPECT_EQ(ui->texts(), QStringList{"You are not authorized to Decrypt Passwords."});
    EXPECT_FALSE(w.securityLogs->passwordsShown());
    EXPECT_EQ(column(*w.securityLogs->grdBadLogons, 3), (QStringList{"XXXX", "XXX", "XX"}));
    EXPECT_TRUE(events().isEmpty());
}

TEST_F(SecurityLogTabsTest, TheTabsWarnOfTheBuiltInPassPhraseAndAFileEveryoneReads) {
    const QString file = Registry::filePath(Hive::LocalMachine);
    QDir().mkpath(QFileInfo(file).path());
    // Writes the settings file anew, with or without an own pass phrase, then sets who may read
    // it. Removing the old file first keeps a phrase or permissions of the previous case from
    // carrying over.
    auto settings = [&](bool ownPhrase, QFileDevice::Permissions permissions) {
        QFile::remove(file);
        if (ownPhrase) IniFile(file).write("Software\\Orvenna\\BVDatabase", "PassPhrase", "Our own phrase");
        else QFile(file).open(QIODevice::WriteOnly);
        QFile::setPermissions(file, permissions);
    };
    const auto owner = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    // Each case names the state of the settings file and the pieces of text the warning must
    // contain. An empty list means that no warning may appear, which holds only for a file with
    // its own phrase that the owner alone can read.
    struct Case {
        bool file, ownPhrase, everyone;
        QStringList says; // parts of the warning
    } cases[] = {
        {false, false, false, {"built-in pass phrase", "\"PassPhrase\""}},
        {true, false, false, {"built-in pass phrase"}},
        {true, true, true, {"can be read by every user"}},
        {true, true, false, {}},
    };
    for (const Case& c : cases) {
        // Needed for the case without a file, which never calls settings and would otherwise
        // inherit whatever lies there.
        QFile::remove(file);
        if (c.file) settings(c.ownPhrase, c.everyone ? owner | QFileDevice::ReadOther : owner);
        // A new window for each case, built once the file is in its final state, so that no
        // warning from an earlier case is left.
        frmConfigOpt w;
        for (int tab : {8, 9, 10, 11}) {
            w.selectTab(tab);
            // isHidden reports whether the label itself was hidden, so it gives an answer although
            // the window is never shown.
            EXPECT_EQ(w.lblKeyWarning->isHidden(), c.says.isEmpty()) << tab;
        }
        for (const QString& part : c.says) {
            EXPECT_TRUE(w.lblKeyWarning->text().contains(part)) << part.toStdString();
        }
        if (c.says.isEmpty()) {
            EXPECT_TRUE(w.lblKeyWarning->text().isEmpty());
        }
    }
}
