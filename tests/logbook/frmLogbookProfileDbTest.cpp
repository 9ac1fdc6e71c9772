// The logbook entry window's profile pane on stored profiles: who may open, select and edit,
// the search by last name or guest ID, the linked profile shownLogbookProfile, Select with its dates,
// dragging a card, the profile editor and its effect on stepping, and the profile's cards.
#include "EntryWindowFixture.h"
#include "app/AppState.h"
#include "app/HandoverState.h"
#include "app/OptionState.h"
#include "app/Options.h"
#include "app/UserState.h"
#include "common/frmCalendar.h"
#include "logbook/EntryClonesUi.h"
#include "logbook/EntryDataPanelUi.h"
#include "logbook/EntryFrontPageUi.h"
#include "logbook/EntryProfileLinksUi.h"
#include "logbook/EntryStoreUi.h"
#include "logbook/LogbookEntries.h"
#include "logbook/frmLogbook.h"
#include "platform/FlexGrid.h"
#include "platform/Launcher.h"
#include "profiles/ProfileSeed.h"
#include "requests/MainWindowListsUi.h"
#include "requests/frmProfileEdit.h"
#include "requests/frmShowEncCCP.h"
#include "security/CardViews.h"
#include "security/SecuritySeed.h"
#include "support/AppSeed.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace brv;

namespace {

bool shownLogbookProfile(const QWidget* w) { return !w->isHidden(); }

class LogbookProfileTest : public test::EntryWindowFixture {
protected:
    FlexGrid list;
    qint32 smith = 0, johnson = 0, sonders = 0, secret = 0;
    std::vector<ProfileEditRequest> edits;
    int listIndexSeen = -1;

    void SetUp() override {
        EntryWindowFixture::SetUp();
        smith = profile("Smith", "John", "Mr.", 0);
        johnson = profile("Johnson", "Al", "", 0);
        sonders = profile("Sonders", "Bea", "", 0);
        secret = profile("Sonnet", "Cy", "", 1);
        execute("UPDATE Profile SET Address1S = '1 Main', CityS = 'Austin', StateS = 'TX', PostalCodeS = '73301', "
                "HomePhone = '555-1', GroupID = 0 WHERE ProfileID = ?",
                {smith});
        for (const auto& [type, value] : std::vector<std::pair<QString, QString>>{
                 {"GuestID", "G-1"}, {"Arrival Date", "2026/12/20"}, {"Departure Date", ""}, {"Drink", "Tea"}})
            test::ProfileSeed(conn).indicator(smith, type, value, {{"PublicPrivate", 0}, {"SequenceNo", 0}});
        // A card as card protection stores and shows it.
        protectCards(true);
        test::ProfileSeed(conn).card(smith, "Visa",
                               {{"CardNumber", "xxxxxxxxxxxx1111"}, {"Expires", "xx/xx"}, {"EncCC", "E1"}, {"EncExp", "E2"}});
        list.setCols(18);
        list.setRows(1);
        MainWindowLists::registerGrid(MainGrid::Logbook, &list);
        App().Handover.CurrentListIndex = 2;
        Launcher::add(win::frmProfileEdit, [this](const WindowRequest& r) {
            edits.push_back(r.value.value<ProfileEditRequest>());
            listIndexSeen = App().Handover.CurrentListIndex;
            return new QDialog(r.owner);
        });
    }
    void TearDown() override {
        MainWindowLists::reset();
        DeskFixture::TearDown();
    }
    qint32 profile(const QString& last, const QString& first, const QString& salutation, int isPrivate) {
        return qint32(conn->insert("Profile", "ProfileID",
                                   {{"LastName", last}, {"FirstName", first}, {"Salutation", salutation},
                                    {"PublicPrivate", isPrivate}, {"City", "Austin"}, {"State", "TX"}}));
    }
    qint32 stored(const QString& last, qint32 profileId = 0) {
        LogbookEntry e;
        e.LastName = last;
        e.FirstName = "John";
        e.EntryType = "Dining";
        e.ReferDate = "2026/12/24";
        e.NoteText = "Table";
        e.OpenTableID = "0";
        e.ProfileID = profileId;
        return InsertLogBook(e, false, false, false, false, App().User).value_or(0);
    }
    std::unique_ptr<frmLogbook> open(qint32 logId, Opener opener = Opener::None, QList<qint32> steps = {}) {
        LogbookOpenRequest r;
        r.logId = logId;
        r.opener = opener;
        r.stepIds = steps.isEmpty() ? QList<qint32>{logId} : steps;
        r.stepIndex = 0;
        return std::make_unique<frmLogbook>(nullptr, r);
    }
    void asUser(const QString& logbookRights) {
        App().User.IsAuthorized = false;
        execute("DELETE FROM VodezodizEver");
        test::SecuritySeed(conn).rights(App().User.CurrentConciergeID, {{"Logbook", logbookRights}});
    }
    static QStringList listed(frmLogbook& w) {
        QStringList names;
        for (int r = 1; r < w.grdSelect->rows(); ++r) names << w.grdSelect->textMatrix(r, 5);
        return names;
    }
};

TEST_F(LogbookProfileTest, PaneFindsTheGuestAndShowsTheLinkedProfile) {
    auto w = open(stored("son", smith));
    w->profile().picShowProfile_Click();
    EXPECT_TRUE(shownLogbookProfile(w->picFrame[1]));
    // A fragment anywhere in the name; private profiles never, even for an administrator.
    EXPECT_EQ(listed(*w), (QStringList{"Johnson", "Sonders"}));
    // The linked profile is not listed, yet shownLogbookProfile; no row is current and the group stays 0.
    EXPECT_FALSE(w->grdSelect->highLight());
    EXPECT_EQ(w->lblGroupID->text(), "0");
    EXPECT_EQ(w->lblPicProfileID->text(), QString::number(smith));
    EXPECT_EQ(w->lblName->text(), "Mr. John Smith");
    EXPECT_EQ(w->lblAddress->text(), "1 Main\nAustin, TX  73301");
    EXPECT_EQ(w->lblTelephone->text(), "555-1");
    ASSERT_EQ(w->grdProfiler->rows(), 5);
    ASSERT_EQ(w->grdCreditCards->rows(), 2);
    EXPECT_EQ(w->grdCreditCards->textMatrix(1, 1), "xxxxxxxxxxxx1111");
    EXPECT_EQ(w->grdCreditCards->textMatrix(1, 6), "E1");
    EXPECT_FALSE(shownLogbookProfile(w->picHideCC));

    // By guest ID, exactly; the linked row becomes current.
    w->txtGuestID->setText("G-1");
    w->profile().picShowProfile_Click();
    EXPECT_EQ(listed(*w), QStringList{"Smith"});
    EXPECT_TRUE(w->grdSelect->highLight());
    EXPECT_EQ(w->grdSelect->row(), 1);
    w->profile().grdSelect_DblClick(1);
    EXPECT_EQ(w->lblPicProfileID->text(), QString::number(smith));

    // Another listed profile shownLogbookProfile by a double-click.
    w->txtGuestID->clear();
    w->profile().picShowProfile_Click();
    w->profile().grdSelect_DblClick(2);
    EXPECT_EQ(w->lblPicProfileID->text(), QString::number(sonders));
    EXPECT_EQ(w->lblName->text(), "Bea Sonders");
    EXPECT_EQ(w->grdCreditCards->rows(), 1);
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(LogbookProfileTest, SelectLinksTheEntryAndFillsOnlyEmptyDates) {
    auto w = open(stored("Smith"));
    w->txtSelect[2]->clear();
    w->txtSelect[1]->clear();
    w->txtSelect[0]->setText(ShortDateText(QDate(2026, 12, 24)));
    w->state().DataChanged = false;
    w->profile().cmdSelect_Click(); // nothing listed yet
    EXPECT_EQ(w->lblProfileID->text(), "0");
    w->profile().picShowProfile_Click();
    ASSERT_EQ(listed(*w), QStringList{"Smith"});
    w->profile().cmdSelect_Click(); // no current row
    EXPECT_EQ(w->lblProfileID->text(), "0");
    w->profile().grdSelect_DblClick(1);
    w->profile().cmdSelect_Click();
    EXPECT_EQ(w->lblProfileID->text(), QString::number(smith));
    EXPECT_EQ(w->txtFirstName->text(), "Mr. John");
    EXPECT_EQ(w->txtGuestID->text(), "G-1");
    EXPECT_EQ(w->txtSelect[0]->text(), ShortDateText(QDate(2026, 12, 24)));
    EXPECT_EQ(w->txtSelect[1]->text(), ShortDateText(QDate(2026, 12, 20)));
    EXPECT_EQ(w->txtSelect[2]->text(), "");
    EXPECT_TRUE(shownLogbookProfile(w->lblProfiled));
    EXPECT_TRUE(w->state().DataChanged);
}

TEST_F(LogbookProfileTest, SelectOnAListedEntryWritesTheMarkASearchWouldShow) {
    conn->insert("Other", "OtherID", {{"OtherType", "ProType"}, {"OtherValue", "VIP"}, {"OtherValue1", "V"}});
    conn->insert("Other", "OtherID", {{"OtherType", "ProType"}, {"OtherValue", "Staff"}, {"OtherValue1", ""}});
    const struct {
        const char* type; // the selected profile's type; nullptr: none
        QString rowMark;  // the mark of the row the entry was opened from
        bool deselect;
        QString name;     // the list row's first column after the save
    } cases[] = {
        {"VIP", "", false, "Smith (V)"},
        {"vip", "", false, "Smith (V)"},   // types compare without regard to case
        {"Staff", "", false, "Smith (P)"}, // a type without an abbreviation
        {nullptr, "(V)", false, "Smith (P)"},
        {"VIP", "", true, "Smith"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        execute("UPDATE Profile SET ProfileType = ? WHERE ProfileID = ?", {c.type ? QVariant(c.type) : QVariant(), smith});
        const qint32 id = stored("Smith");
        list.setRows(2);
        list.setTextMatrix(1, 0, "Smith");
        list.setTextMatrix(1, 10, QString::number(id));
        LogbookOpenRequest r;
        r.logId = id;
        r.profileType = c.rowMark;
        frmLogbook w(nullptr, r);
        w.txtGuestID->setText("G-1");
        w.profile().picShowProfile_Click();
        w.profile().grdSelect_DblClick(1);
        w.profile().cmdSelect_Click();
        ASSERT_EQ(w.lblProfileID->text(), QString::number(smith));
        if (c.deselect) w.frontPage().cmdDESelect_Click();
        ASSERT_TRUE(w.store().SaveLogEntry());
        EXPECT_EQ(list.textMatrix(1, 0), c.name);
    }
}

TEST_F(LogbookProfileTest, TheWindowFitsA1366By768ScreenInEveryState) {
    // The window's frame as a desktop draws it: borders and a title bar.
    const QSize frame(2 * 8, 8 + 32);
    const QSize screen(1366, 768);
    // A category with all fifteen rows of the panel.
    const qint32 transport = addTransport();
    for (int i = 3; i < 15; ++i)
        test::LogbookSeed(conn).designField(transport, QString("Detail %1").arg(i), {{"SequenceNo", i}});
    // The widest values the columns hold, in the boxes and labels of every state.
    const QString wide = "Wimbledonwimbledonwimbledonwimbledonwimbledonwimb";
    execute("UPDATE LogType SET LogType = ? WHERE LogType = 'Dining'", {wide});
    test::AppSeed(conn).other("Notified", wide + wide);
    execute("UPDATE Profile SET EmailAddress = ?, Address1S = ?, CityS = ? WHERE ProfileID = ?",
            {wide, wide, wide, smith});
    const QString note = "Company Blue Cars\r\nPick-up Time 18:00\r\nCredit Card Number xxxxxxxxxxxx1111\r\n (AN 2026/12/01 10:00)";
    LogbookEntry e;
    e.LastName = "Smith";
    e.FirstName = wide;
    e.EntryType = "Transport";
    e.ReferDate = "2026/12/24";
    e.Notified = wide + wide;
    e.RoomNumber = wide.left(25);
    e.NoteText = note;
    e.OpenTableID = "0";
    e.ProfileID = smith;
    const qint32 id = InsertLogBook(e, false, false, false, false, App().User).value_or(0);
    auto w = open(id);
    w->show();
    QCoreApplication::processEvents();
    // The window and the least it can be made, each with its frame, in a state.
    auto fits = [&](const char* state) {
        QCoreApplication::processEvents();
        const QSize outer = w->frameGeometry().size().expandedTo(w->size() + frame);
        EXPECT_LE(outer.width(), screen.width()) << state;
        EXPECT_LE(outer.height(), screen.height()) << state;
        EXPECT_LE(w->minimumSizeHint().width() + frame.width(), screen.width()) << state;
        EXPECT_LE(w->minimumSizeHint().height() + frame.height(), screen.height()) << state;
    };
    fits("open");
    w->profile().picShowProfile_Click();
    ASSERT_TRUE(shownLogbookProfile(w->picFrame[1]));
    fits("profile pane");
    w->panel().imgShowForm_Click();
    ASSERT_TRUE(shownLogbookProfile(w->picFrame[2]));
    fits("data-entry panel");
    // A contact chosen while the panel is open shows its pane under the panel.
    w->lblContactName->setText(wide);
    w->lblContactAddress->setText(wide);
    w->picContactFrame->show();
    fits("data-entry panel with the contact pane");
    w->picContactFrame->hide();
    w->panel().cmdExitDE_Click();
    w->clones().cmdCloneEntry_Click();
    fits("after clone");
    w->panel().imgShowForm_Click();
    fits("clone's panel");
}

TEST_F(LogbookProfileTest, RightsOfPaneEditAndSelect) {
    const struct {
        QString rights;
        void (EntryProfileLinks::*command)();
        QString refusal;
    } cases[] = {
        {"11111000", &EntryProfileLinks::picShowProfile_Click, "You are not authorized to Link to the Profile Information."},
        {"11111100", &EntryProfileLinks::cmdEdit_Click, "You are not authorized to Edit the Profile Information."},
        {"11111110", &EntryProfileLinks::cmdSelect_Click, "You are not authorized to Select the Profile Information."},
    };
    const qint32 id = stored("Smith", smith);
    for (const auto& c : cases) {
        auto w = open(id);
        asUser(c.rights);
        ui->messages.clear();
        (w->profile().*c.command)();
        ASSERT_EQ(ui->messages.size(), 1u) << c.refusal.toStdString();
        EXPECT_EQ(ui->messages[0].text, c.refusal);
        EXPECT_TRUE(edits.empty());
        App().User.IsAuthorized = true;
    }
    // A restricted user passes without a check.
    auto w = open(id);
    asUser("00000000");
    App().User.IsRestricted = true;
    ui->messages.clear();
    w->profile().picShowProfile_Click();
    EXPECT_TRUE(ui->messages.empty());
    EXPECT_TRUE(shownLogbookProfile(w->picFrame[1]));
}

TEST_F(LogbookProfileTest, NoNameOpensANewProfileUnderProfileSecurity) {
    auto w = open(stored(""));
    w->txtLastName->clear();
    ui->modalHandlers.push_back([](QDialog*) { return 0; });
    w->profile().picShowProfile_Click();
    ASSERT_EQ(edits.size(), 1u);
    EXPECT_EQ(edits[0].profileId, 0);
    EXPECT_FALSE(shownLogbookProfile(w->picFrame[1]));
    App().Options.SecureProfilesFlag = true;
    asUser("11111111");
    w->profile().picShowProfile_Click();
    EXPECT_EQ(edits.size(), 1u);
}

TEST_F(LogbookProfileTest, EditOpensTheShownProfileAndStepsThroughTheMainListAfter) {
    const qint32 first = stored("Smith", smith), second = stored("Jones");
    list.setRows(3);
    list.setTextMatrix(1, 9, QString::number(second));
    list.setTextMatrix(2, 9, QString::number(first));
    list.setRow(2);
    App().Handover.CurrentListIndex = 3; // the main window shows its logbook messages
    MainWindowLists::registerGrid(MainGrid::LogbookMessages, &list);
    auto w = open(first, Opener::ReportWriter, {first, 777});
    w->txtFirstName->setText("Jo");
    w->profile().picShowProfile_Click();
    ui->modalHandlers.push_back([](QDialog*) { return 0; });
    w->profile().cmdEdit_Click();
    ASSERT_EQ(edits.size(), 1u);
    EXPECT_EQ(edits[0].profileId, smith);
    EXPECT_TRUE(edits[0].fromLogbook);
    EXPECT_EQ(edits[0].lastName, "Smith");
    EXPECT_EQ(edits[0].firstName, "Jo");
    EXPECT_EQ(listIndexSeen, 2);
    EXPECT_EQ(App().Handover.CurrentListIndex, 3);
    // From now on the window steps through the main window's list.
    w->state().DataChanged = false;
    w->imgNext_DblClick(1);
    EXPECT_EQ(w->txtLastName->text(), "Jones");
}

TEST_F(LogbookProfileTest, DraggedCardAndIndicatorLandInGuestBoxes) {
    auto w = open(stored("Smith", smith));
    w->profile().paneDragStarter = [&w](QLineEdit* carrier) { w->frontPage().txtGuestBox_Drop(w->txtRoomNumber, carrier); };
    w->profile().picShowProfile_Click();
    w->profile().grdCreditCards_MouseDown(1);
    // The room box keeps what its column holds of the card's line.
    EXPECT_EQ(w->txtRoomNumber->text(), QStringLiteral("Visa  xxxxxxxxxxxx1111  Exp. xx/xx").left(25));
    w->profile().paneDragStarter = [&w](QLineEdit* carrier) { w->frontPage().txtGuestBox_Drop(w->txtGuestID, carrier); };
    w->profile().grdProfiler_MouseDown(3);
    EXPECT_EQ(w->txtGuestID->text(), "Tea");
    w->profile().grdProfiler_MouseDown(0); // the heading drags nothing
    EXPECT_EQ(w->txtGuestID->text(), "Tea");
}

TEST_F(LogbookProfileTest, DecryptHandsTheShownProfilesCardsAndKeepsTheClearValues) {
    std::shared_ptr<ProfileCardViewRequest> seen;
    Launcher::add(win::frmShowEncCCP, [&seen](const WindowRequest& r) {
        seen = RequestOf(win::frmShowEncCCP, r);
        for (ProfileCard& c : seen->cards) {
            c.clearNumber = "4111111111111111";
            c.clearExpiry = "12/29";
        }
        return new QDialog(r.owner);
    });
    auto w = open(stored("Smith"));
    w->profile().picShowProfile_Click();
    w->profile().grdSelect_DblClick(1);
    ui->modalHandlers.push_back([](QDialog*) { return 0; });
    w->profile().lblDecrypt_Click();
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->profileID, smith); // the shownLogbookProfile profile, not the entry's (none)
    EXPECT_EQ(seen->reason, "In Logbook Entriy - Create or Update");
    ASSERT_EQ(seen->cards.size(), 1u);
    EXPECT_EQ(seen->cards[0].encipheredNumber, "E1");
    EXPECT_EQ(w->grdCreditCards->textMatrix(1, 1), "4111111111111111");
    EXPECT_EQ(w->grdCreditCards->textMatrix(1, 2), "12/29");

    seen.reset();
    App().User.IsRestricted = true; // a restricted administrator sees no cards
    w->profile().lblDecrypt_Click();
    EXPECT_FALSE(seen);
    EXPECT_EQ(ui->messages.back().text, "You are not authorized to Decrypt Profile Credit Card Numbers.");
}

// A desk that keeps no cards covers the pane's card grid, at any size of the window.
TEST_F(LogbookProfileTest, NoCreditCardsCoversTheCardGrid) {
    setOption(opt::NoCreditCards, true);
    auto w = open(stored("son", smith));
    w->show();
    w->profile().picShowProfile_Click();
    ASSERT_TRUE(shownLogbookProfile(w->picHideCC));
    QCoreApplication::processEvents();
    EXPECT_EQ(w->picHideCC->geometry(), w->grdCreditCards->geometry());
    w->resize(w->width() + 200, w->height() + 120);
    QCoreApplication::processEvents();
    EXPECT_EQ(w->picHideCC->geometry(), w->grdCreditCards->geometry());
}

} // namespace

// The data-entry panel and the profile pane share one place beside the front page: one of them
// stands there at a time, the last one opened, with its own commands in view; closing the
// profile pane gives the place back to the panel, which kept what was typed in its rows.
TEST_F(LogbookProfileTest, OnePaneAtATimeStandsBesideTheEntryTheLastOneOpened) {
    addTransport();
    auto w = open(0);
    w->resize(1200, 700);
    w->show();
    w->txtLastName->setText("Smith");
    w->cboTypes->setCurrentIndex(w->cboTypes->findText("Transport"));
    w->panel().cboTypes_Click();
    w->panel().imgShowForm_Click();
    ASSERT_TRUE(w->txtTextBox[0]->isVisible());
    w->txtTextBox[0]->setNote("Blue Cars");
    const auto panelCommands = [&] {
        return w->cmdSave[2]->isVisible() && w->cmdSaveAndExit->isVisible() && w->cmdExitDE->isVisible();
    };
    EXPECT_TRUE(panelCommands());
    EXPECT_FALSE(w->picFrame[1]->isVisible());

    w->profile().picShowProfile_Click();
    EXPECT_TRUE(w->picFrame[1]->isVisible());
    EXPECT_TRUE(w->cmdSelect->isVisible());
    EXPECT_FALSE(w->txtTextBox[0]->isVisible());
    EXPECT_FALSE(panelCommands());
    EXPECT_FALSE(w->lblLabel[0]->isVisible());
    EXPECT_TRUE(w->panelShown()); // still open behind, for what reads its rows

    // The panel opened again comes in front with its rows as typed.
    w->panel().imgShowForm_Click();
    EXPECT_TRUE(panelCommands());
    EXPECT_FALSE(w->picFrame[1]->isVisible());
    // And the profile pane again; its Close gives the place back to the panel.
    w->profile().picShowProfile_Click();
    EXPECT_FALSE(panelCommands());
    w->cmdClose_Click();
    EXPECT_TRUE(panelCommands());
    EXPECT_EQ(w->txtTextBox[0]->note(), "Blue Cars");
    EXPECT_FALSE(w->picFrame[1]->isVisible());
    EXPECT_TRUE(w->picFrame[0]->isHidden() || !w->picFrame[0]->isVisible());

    // The panel closed: the type pane stands there again.
    w->panel().cmdExitDE_Click();
    EXPECT_TRUE(w->picFrame[0]->isVisible());
    EXPECT_FALSE(panelCommands());
}

namespace {

// Every widget shown inside the pane lies across within each widget around it up to the window
// (the panes scroll up and down, never across), and a check box shows its whole caption.
void ExpectWhollyShown(QWidget* pane, QWidget* window) {
    for (QWidget* item : pane->findChildren<QWidget*>()) {
        if (!item->isVisibleTo(window) || !item->isVisible()) continue;
        for (QWidget* around = item->parentWidget(); around; around = around->parentWidget()) {
            const int left = item->mapTo(around, QPoint(0, 0)).x();
            if (left < 0 || left + item->width() > around->width()) {
                ADD_FAILURE() << item->objectName().toStdString() << " lies outside "
                              << around->metaObject()->className() << " " << around->objectName().toStdString();
                break;
            }
            if (around == window) break;
        }
        if (auto* box = qobject_cast<QCheckBox*>(item)) {
            EXPECT_GE(box->width(), box->sizeHint().width()) << box->text().toStdString();
        }
    }
}

// A guest's entry of "Transport" with its panel shown and its first row typed.
void typeIntoTheTransportPanel(frmLogbook& w) {
    w.txtLastName->setText("Smith");
    w.cboTypes->setCurrentIndex(w.cboTypes->findText("Transport"));
    w.panel().cboTypes_Click();
    w.panel().imgShowForm_Click();
    w.txtTextBox[0]->setNote("Blue Cars");
}

} // namespace

// After the panel's own Save closes it, the Form icon brings it back with "Clone Last Entry" in
// its command row: the panel still fits its place, its boxes and Close within the window, at
// the window's own size and at a screen of 1366 x 768.
TEST_F(LogbookProfileTest, ThePanelWithCloneLastEntryFitsTheWindow) {
    addTransport();
    auto w = open(0);
    const QSize opening = w->size();
    w->show();
    typeIntoTheTransportPanel(*w);
    w->cmdSave_Click(2);
    ASSERT_FALSE(w->panelShown());
    w->panel().imgShowForm_Click();
    ASSERT_TRUE(w->cmdClone->isVisible());
    for (const QSize size : {opening, QSize(1366, 768)}) {
        SCOPED_TRACE(QString("%1 x %2").arg(size.width()).arg(size.height()).toStdString());
        w->resize(size);
        QCoreApplication::processEvents();
        EXPECT_LE(w->width(), 1366);
        ExpectWhollyShown(w->picFrame[2], w.get());
    }
}

// Clear, answered No to saving, leaves no skeleton of the old category's panel beside the
// empty "Type of Entry": the type pane stands there again.
TEST_F(LogbookProfileTest, ClearTakesThePanelAwayWithItsCategory) {
    addTransport();
    auto w = open(0);
    w->show();
    typeIntoTheTransportPanel(*w);
    ui->answers.push_back(vb::vbNo);
    w->cmdClear_Click();
    EXPECT_EQ(w->cboTypes->currentText(), "");
    EXPECT_FALSE(w->picFrame[2]->isVisible());
    EXPECT_FALSE(w->lblEntryType->isVisible());
    EXPECT_FALSE(w->cmdSave[2]->isVisible());
    EXPECT_TRUE(w->picFrame[0]->isVisible());
}
