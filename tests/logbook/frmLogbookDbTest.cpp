// The logbook entry window driven through its controls: opening modes and displays, the
// save's checks, the note history and the stored rows, the main list's row, Save and Repeat,
// refused and failed saves, the data-entry panel and its contact data, the category choice,
// the status boxes, the reference time and dates, closing and the record dump.
#include "app/AppState.h"
#include "app/ErrorBoxes.h"
#include "app/HandoverState.h"
#include "requests/Opener.h"
#include "common/frmShowRecord.h"
#include "app/OptionState.h"
#include "app/Options.h"
#include "app/UserState.h"
#include "app/modWhereDB.h"
#include "common/frmCalendar.h"
#include "contacts/ContactSeed.h"
#include "logbook/EntryBookingLinksUi.h"
#include "logbook/EntryDataPanelUi.h"
#include "logbook/EntryFrontPageUi.h"
#include "logbook/EntryProfileLinksUi.h"
#include "logbook/EntryStatusMessagesUi.h"
#include "logbook/EntryStoreUi.h"
#include "logbook/EntryWindowReads.h"
#include "logbook/LimousineDispatch.h"
#include "logbook/LogbookEntries.h"
#include "logbook/LogbookSeed.h"
#include "logbook/frmLogbook.h"
#include "messaging/MessagingSeed.h"
#include "platform/Characters.h"
#include "platform/FlexGrid.h"
#include "platform/IniFile.h"
#include "platform/Launcher.h"
#include "platform/Registry.h"
#include "platform/Vb.h"
#include "requests/MainWindowListsUi.h"
#include "requests/frmGetContact.h"
#include "requests/frmLogbook.h"
#include "requests/frmOTCancel.h"
#include "requests/frmOdsCodes.h"
#include "requests/frmReservation.h"
#include "security/SecuritySeed.h"
#include "support/AccessKeys.h"
#include "support/AnotherDeskWriting.h"
#include "support/AppSeed.h"
#include "support/Controls.h"
#include "support/NamedPipe.h"
#include "support/DeskFixture.h"
#include "support/RefusingTrigger.h"
#include "support/TestCards.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QKeySequence>
#include <QClipboard>
#include <QDialog>
#include <QKeyEvent>
#include <QApplication>
#include <QFile>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <stdexcept>

using namespace brv;

namespace {

using brv::test::kVisa;
using brv::test::kMasterCard;
bool shownLogbook(const QWidget* w) { return !w->isHidden(); }
QString dateBox(int year, int month, int day) { return ShortDateText(QDate(year, month, day)); }
// Types the text key by key into the control that has the focus (or the box given), as a
// keyboard does.
void typeKeys(const QString& text, QWidget* box = nullptr) {
    QWidget* target = box ? box : QApplication::focusWidget();
    ASSERT_NE(target, nullptr);
    brv::test::TypeKeys(target, text);
}
void leave(QWidget* box) {
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(box, &out);
}

} // namespace

class LogbookWindowTest : public test::DeskFixture {
protected:
    FlexGrid list;
    qint32 dining = 0, spa = 0, transport = 0;

    void SetUp() override {
        DeskFixture::SetUp();
        App().DatabaseReady = true;
        App().User.CurrentConciergeID = test::SecuritySeed(conn).member("Ann O'Neil", "AO", {{"AllLogs", 1}});
        App().User.CurrentConcierge = "Ann O'Neil";
        App().User.CurrentInitials = "AO";
        App().User.IsAuthorized = true;
        dining = addCategory("Dining");
        spa = addCategory("Spa", 3);
        transport = addCategory("Transport");
        design(transport, {{0, "Company"}, {1, "Pick-up Time"}, {5, "Credit Card Number"}});
        list.setCols(18);
        list.setRows(1);
        list.setFixedRows(1);
        MainWindowLists::registerGrid(MainGrid::Logbook, &list);
        App().Handover.CurrentListIndex = 2;
    }
    void TearDown() override {
        MainWindowLists::reset();
        DeskFixture::TearDown();
    }

    qint32 addCategory(const QString& name, int dayLogs = 0) {
        return test::LogbookSeed(conn).category(name, {{"DayLogs", dayLogs}});
    }
    void design(qint32 category, const std::vector<std::pair<int, QString>>& rows, const QString& contactCodes = {}) {
        int n = 0;
        for (const auto& [sequence, label] : rows) {
            const QString code = n < contactCodes.size() ? QString(contactCodes.at(n)) : QString();
            test::LogbookSeed(conn).designField(category, label, {{"SequenceNo", sequence}, {"Contact2DE", code},
                                                            {"EncryptThis", label.contains("Time") ? 1 : 0}});
            ++n;
        }
    }
    // A stored entry of a category, dated on the day given.
    qint32 stored(const QString& category = "Dining", const QString& referDate = "2026/12/14", bool cancelled = false) {
        LogbookEntry e;
        e.LastName = "Lind";
        e.FirstName = "Ada";
        e.EntryType = category;
        e.ReferDate = referDate;
        e.NoteText = "Window table (BB 2026/12/01 10:00)";
        e.OpenTableID = "0";
        return InsertLogBook(e, false, cancelled, false, false, App().User).value_or(0);
    }
    std::unique_ptr<frmLogbook> open(LogbookOpenRequest r = {}) { return std::make_unique<frmLogbook>(nullptr, r); }
    std::unique_ptr<frmLogbook> openStored(qint32 id, bool archive = false) {
        LogbookOpenRequest r;
        r.logId = id;
        r.archive = archive;
        return open(r);
    }
    // A new entry ready to save: a category and a note.
    std::unique_ptr<frmLogbook> newEntry(const QString& note = "Table for two") {
        auto w = open();
        w->txtLastName->setText("Lind");
        w->txtFirstName->setText("Ada");
        choose(*w, "Dining");
        w->txtDescription->setNote(note);
        return w;
    }
    static void choose(frmLogbook& w, const QString& category) {
        w.cboTypes->setCurrentIndex(w.cboTypes->findText(category));
        w.panel().cboTypes_Click();
    }
    QString column(qint32 id, const QString& name) {
        return scalar("SELECT " + name + " FROM LogBook WHERE LogID = ?", {id}).toString();
    }
    int entries() { return scalar("SELECT COUNT(*) FROM LogBook").toInt(); }
    void addListRow(qint32 logId, const QString& who = "") {
        const int r = list.rows();
        list.setRows(r + 1);
        list.setTextMatrix(r, 0, "Old");
        list.setTextMatrix(r, 7, who);
        list.setTextMatrix(r, 10, QString::number(logId));
    }
    // An entry the web interface added (the site names the interface's member), listed as "WEB".
    qint32 webEntry() {
        const qint32 web = test::SecuritySeed(conn).member("Web User", "WEB");
        execute("INSERT INTO IFParameter (TypeOfInterface, ConciergeID) VALUES ('Web Interface', ?)", {web});
        const qint32 id = stored();
        execute("UPDATE LogBook SET EnteredBy = 'Web User', Initials = 'WEB', "
                "NoteField = 'Booked ~~~ Entry was added by Web Interface (WEB 2026/12/01 10:00)' WHERE LogID = ?",
                {id});
        addListRow(id, "WEB");
        return id;
    }
    // The archive pass's copy of an entry, kept raw.
    void archive(qint32 id) {
        execute("INSERT INTO LogbookArch (LogID, LastName, FirstName, EntryType, ReferDate, NoteField, EnteredBy) "
                "SELECT LogID, LastName, FirstName, EntryType, ReferDate, NoteField, EnteredBy FROM LogBook WHERE LogID = ?",
                {id});
    }
    void grantLogbook(const QString& rights) {
        App().User.IsAuthorized = false;
        test::SecuritySeed(conn).rights(App().User.CurrentConciergeID, {{"Logbook", rights}});
    }
};

// ---- Opening and displays ---------------------------------------------------------------

TEST_F(LogbookWindowTest, NewEntryStartsTodayWithTheUserAsAuthor) {
    auto w = open();
    EXPECT_EQ(w->lblLogBookID->text(), "0");
    EXPECT_EQ(w->txtSelect[0]->text(), dateBox(2026, 12, 13));
    EXPECT_EQ(w->lblWhoEntered->text(), "Ann O'Neil");
    EXPECT_EQ(w->lblWhenEntered->text(), "Sunday,  December 13, 2026   09:30 am");
    EXPECT_EQ(w->lblCancelValue->text(), "False");
    EXPECT_EQ(w->cboTypes->currentIndex(), -1);
    EXPECT_TRUE(shownLogbook(w->cmdSave[0]) && shownLogbook(w->cmdSave[1]) && shownLogbook(w->cmdClear));
    EXPECT_FALSE(w->state().DataChanged);
    EXPECT_FALSE(shownLogbook(w->cmdCloneEntry));
}

TEST_F(LogbookWindowTest, StoredEntryLoadsWithItsCategoryAndStatuses) {
    const qint32 id = stored("Dining", "2026/12/14", true);
    auto w = openStored(id);
    EXPECT_EQ(w->state().WhichLog, "Current");
    EXPECT_EQ(w->txtLastName->text(), "Lind");
    EXPECT_EQ(w->cboTypes->currentText(), "Dining");
    EXPECT_EQ(w->lblLogTypeID->text(), QString::number(dining));
    EXPECT_EQ(w->txtSelect[0]->text(), dateBox(2026, 12, 14));
    // A stored cancellation keeps the rule of its box: Complete is ticked with it.
    EXPECT_TRUE(w->chkCancelled->isChecked());
    EXPECT_TRUE(w->state().EntryCancelled);
    EXPECT_EQ(w->lblCancelValue->text(), "True");
    EXPECT_FALSE(w->lstTypes->isEnabled());
    EXPECT_FALSE(w->state().DataChanged);
}

TEST_F(LogbookWindowTest, DisplaysByLogbookAndUser) {
    struct Case {
        const char* name;
        bool archive;
        std::function<void()> prepare;
        bool saves, clear, archived, docLink;
    };
    const std::vector<Case> cases = {
        {"current", false, [] {}, true, true, false, true},
        {"archive", true, [] {}, false, false, true, true},
        {"guest viewer", false, [] { App().User.CurrentConcierge = "Guest Viewer"; }, false, false, false, false},
        {"read-only", false, [] { App().User.IsReadOnly = true; }, false, false, false, false},
        {"no right 1", false, [this] { grantLogbook("0100"); }, false, false, false, true},
        {"not ready", false, [] { App().DatabaseReady = false; }, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openDesk(CurrentDBLevel);
        SetUp();
        const qint32 entry = stored();
        if (c.archive) archive(entry);
        c.prepare();
        auto w = openStored(entry, c.archive);
        EXPECT_EQ(shownLogbook(w->cmdSave[0]), c.saves);
        EXPECT_EQ(shownLogbook(w->cmdSave[1]), c.saves);
        EXPECT_EQ(shownLogbook(w->cmdClear), c.clear);
        EXPECT_EQ(shownLogbook(w->lblArchived), c.archived);
        EXPECT_EQ(shownLogbook(w->cmdDocLink), c.docLink);
        EXPECT_EQ(w->state().WhichLog, c.archive ? "Archive" : "Current");
        MainWindowLists::reset();
    }
}

TEST_F(LogbookWindowTest, OpenersChooseTheEntryAndItsDefaults) {
    // A contact's new entry: its category is chosen and the contact waits for the panel.
    LogbookOpenRequest contact;
    contact.contactId = 41;
    contact.contactCategory = "Spa";
    auto w = open(contact);
    EXPECT_EQ(w->lblLogBookID->text(), "0");
    EXPECT_EQ(w->cboTypes->currentText(), "Spa");
    EXPECT_EQ(w->lblLogTypeID->text(), QString::number(spa));
    EXPECT_EQ(App().Handover.CurrentContactID, 41);
    w.reset();

    // A profile's new entry: dates from its indicators, salutation before the first name.
    LogbookOpenRequest profile;
    LogbookProfileEntry p;
    p.profileId = 9;
    p.lastName = "Moss";
    p.firstName = "Kate";
    p.salutation = "Dr.";
    p.unit = " 12B ";
    p.indicators = {{"Arrival Date", "2026/12/20 late"}, {"Departure Date", "soon"}, {"GuestID", "G-7"}};
    profile.opener = Opener::Profile;
    profile.profile = p;
    w = open(profile);
    EXPECT_EQ(w->txtSelect[0]->text(), dateBox(2026, 12, 20));
    EXPECT_EQ(w->txtSelect[1]->text(), dateBox(2026, 12, 20));
    EXPECT_EQ(w->txtSelect[2]->text(), "");
    EXPECT_EQ(w->txtGuestID->text(), "G-7");
    EXPECT_EQ(w->txtFirstName->text(), "Dr. Kate");
    EXPECT_EQ(w->txtRoomNumber->text(), "12B");
    EXPECT_EQ(w->lblProfileID->text(), "9");
    EXPECT_TRUE(shownLogbook(w->lblProfiled));
    w.reset();

    // The timed-service window's entry always comes from the current logbook.
    const qint32 id = stored();
    LogbookOpenRequest timed;
    timed.opener = Opener::TimedServices;
    timed.logId = id;
    timed.archive = true;
    w = open(timed);
    EXPECT_EQ(w->state().WhichLog, "Current");
    EXPECT_EQ(w->txtLastName->text(), "Lind");
    w.reset();
    // The same when the opener names itself only by its flag.
    timed.opener = Opener::None;
    SetFlaggedOpener(Opener::TimedServices);
    EXPECT_EQ(open(timed)->state().WhichLog, "Current");
    SetFlaggedOpener(Opener::None);

    // The profile window's list without its flag loads the entry; the sign-up list starts a new one.
    App().Handover.CurrentListIndex = 5;
    EXPECT_EQ(openStored(id)->txtLastName->text(), "Lind");
    App().Handover.CurrentListIndex = 4;
    Launcher::add(win::frmReservation, [](const WindowRequest&) -> QWidget* { return new QDialog; });
    w = openStored(id);
    EXPECT_EQ(w->lblLogBookID->text(), "0");
    EXPECT_FALSE(shownLogbook(w->imgResCheck));
    App().Handover.CurrentListIndex = 2;
    EXPECT_TRUE(shownLogbook(openStored(id)->imgResCheck));
}

TEST_F(LogbookWindowTest, TheLauncherOpensOneWindowAtATime) {
    int opened = 0;
    ui->modalHandlers.push_back([&](QDialog* d) {
        ++opened;
        EXPECT_EQ(d->objectName(), "frmLogbook");
        // A second opening while this one is open gets nothing.
        EXPECT_FALSE(Launcher::showModal(win::frmLogbook, {nullptr, QVariant::fromValue(LogbookOpenRequest{})}).has_value());
        return 0;
    });
    EXPECT_TRUE(Launcher::showModal(win::frmLogbook, {nullptr, QVariant::fromValue(LogbookOpenRequest{})}).has_value());
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(frmLogbook::isOpen());
}

// ---- Validation -------------------------------------------------------------------------

TEST_F(LogbookWindowTest, ChecksRunInOrderWithTheirDateWindows) {
    struct Case {
        const char* name;
        bool existing;
        QString note, category, guestId, refer, arrival, departure;
        bool guestIdMandatory;
        QString message;       // "" when the entry is stored
        QString referAfter;    // the reference box after the checks, when given
        QString departureAfter;
    };
    const QString today = dateBox(2026, 12, 13);
    const QString sep = "The character string '~~~' is not allowed\rin the text of your Logbook entry.  These\r"
                        "characters are reserved for message separators.";
    const QString past = " Date is greater than 180 days in the past.  This is not acceptable for a new entry.";
    const QString future = " Date is greater than 730 days in the future.  This is not acceptable for a new entry.";
    // A day and month without a year: 90 and 91 days back.
    const QDate back90 = QDate(2026, 12, 13).addDays(-90), back91 = QDate(2026, 12, 13).addDays(-91);
    const QString noYear90 = QStringLiteral("%1/%2").arg(back90.month()).arg(back90.day());
    const QString noYear91 = QStringLiteral("%1/%2").arg(back91.month()).arg(back91.day());
    auto day = [](int offset) { return ShortDateText(QDate(2026, 12, 13).addDays(offset)); };
    const std::vector<Case> cases = {
        {"separator", false, "a ~~~ b", "Dining", "", today, "", "", false, sep},
        {"tildes touching", false, "a~~~ b ~~~", "Dining", "", today, "", "", false, ""},
        {"guest ID blank", false, "n", "Dining", "  ", today, "", "", true,
         "Please enter a Guest ID for this Logbook Entry.  Thank you."},
        {"guest ID optional", false, "n", "Dining", "", today, "", "", false, ""},
        {"category before dates", false, "n", "", "", "", "nonsense", "", false,
         "Please select a Type for this Logbook Entry.  Thank you."},
        {"arrival before reference", false, "n", "Dining", "", "", "nonsense", "", false,
         "Please enter a valid Arrival Date for this Logbook Entry.  Thank you."},
        {"departure", false, "n", "Dining", "", today, "", "31/31/31", false,
         "Please enter a valid Departure Date for this Logbook Entry.  Thank you."},
        {"no reference", false, "n", "Dining", "", "", "", "", false,
         "Please enter a valid Reference Date for this Logbook Entry.  Thank you."},
        {"180 back", false, "n", "Dining", "", day(-180), "", "", false, ""},
        {"181 back", false, "n", "Dining", "", day(-181), "", "", false, "The Reference" + past},
        {"181 back on a stored entry", true, "n", "Dining", "", day(-181), "", "", false, ""},
        {"730 ahead", false, "n", "Dining", "", day(730), "", "", false, ""},
        {"731 ahead", false, "n", "Dining", "", day(731), "", "", false, "The Reference" + future},
        {"arrival 181 back", false, "n", "Dining", "", today, day(-181), "", false, "The Arrival" + past},
        {"departure 731 ahead", false, "n", "Dining", "", today, "", day(731), false, "The Departure" + future},
        {"90 back without year stays", false, "n", "Dining", "", noYear90, "", "", false, "", noYear90},
        {"91 back without year moves a year", false, "n", "Dining", "", noYear91, "", "", false, "",
         ShortDateText(back91.addYears(1))},
        {"departure without year moves two years", false, "n", "Dining", "", today, "", noYear91, false, "", "",
         ShortDateText(back91.addYears(2))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setOption(opt::UseGuestIDMand, c.guestIdMandatory);
        ui->messages.clear();
        auto w = c.existing ? openStored(stored()) : open();
        if (!c.category.isEmpty()) choose(*w, c.category);
        else w->cboTypes->setCurrentIndex(-1);
        w->txtDescription->setNote(c.note);
        w->txtGuestID->setText(c.guestId);
        w->txtSelect[0]->setText(c.refer);
        w->txtSelect[1]->setText(c.arrival);
        w->txtSelect[2]->setText(c.departure);
        const int before = entries();
        const bool saved = w->store().SaveLogEntry();
        EXPECT_EQ(saved, c.message.isEmpty());
        if (c.message.isEmpty()) {
            EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
        } else {
            ASSERT_EQ(ui->messages.size(), 1u);
            EXPECT_EQ(ui->messages[0].text, c.message);
            EXPECT_EQ(entries(), before);
        }
        if (!c.referAfter.isEmpty()) {
            EXPECT_EQ(w->txtSelect[0]->text(), c.referAfter);
        }
        if (!c.departureAfter.isEmpty()) {
            EXPECT_EQ(w->txtSelect[2]->text(), c.departureAfter);
        }
    }
}

// ---- Storing ----------------------------------------------------------------------------

TEST_F(LogbookWindowTest, NotesJoinTheHistoryWithStamps) {
    auto w = newEntry("Table for two");
    ASSERT_TRUE(w->store().SaveLogEntry()) << ui->texts().join("|").toStdString();
    const qint32 id = w->logId();
    ASSERT_GT(id, 0);
    EXPECT_EQ(w->txtLogEntry->note(), "Table for two (AO 2026/12/13 09:30)");
    EXPECT_EQ(w->txtDescription->note(), "");
    EXPECT_FALSE(w->state().DataChanged);
    EXPECT_EQ(column(id, "EntryType"), "Dining");
    EXPECT_EQ(column(id, "ReferDate"), "2026/12/13");

    // A second note, typed with both kinds of line end, and a save without a note.
    Clock::set(QDateTime(QDate(2026, 12, 13), QTime(11, 5)));
    w->txtDescription->setNote("Window\r\nseat\nplease");
    ASSERT_TRUE(w->store().SaveLogEntry());
    const QString history = "Table for two (AO 2026/12/13 09:30) ~~~ Window\r\nseat\nplease (AO 2026/12/13 11:05)";
    EXPECT_EQ(w->txtLogEntry->note(), history);
    ASSERT_TRUE(w->store().SaveLogEntry());
    EXPECT_EQ(w->txtLogEntry->note(), history);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM LogbookHistory WHERE LogbookID = ?", {id}).toInt(), 2);

    // The stored note comes back with its line ends as they were.
    auto again = openStored(id);
    EXPECT_EQ(again->txtLogEntry->note(), history);
}

TEST_F(LogbookWindowTest, NewEntryWithoutNoteHoldsTheStampAlone) {
    auto w = newEntry("   ");
    ASSERT_TRUE(w->store().SaveLogEntry());
    EXPECT_EQ(w->txtLogEntry->note(), " (AO 2026/12/13 09:30)");
    EXPECT_EQ(w->txtDescription->note(), "");
}

TEST_F(LogbookWindowTest, ListRowIsAppendedOrRewrittenByItsLogID) {
    setOption(opt::ColorComplete, "255");
    // A new entry is appended to the logbook list.
    auto w = newEntry();
    w->chkComplete->click();
    ASSERT_TRUE(w->store().SaveLogEntry());
    const qint32 id = w->logId();
    ASSERT_EQ(list.rows(), 2);
    EXPECT_EQ(list.textMatrix(1, 0), "Lind");
    EXPECT_EQ(list.textMatrix(1, 3), "Dining");
    EXPECT_EQ(list.textMatrix(1, 5), "2026/12/13");
    EXPECT_EQ(list.textMatrix(1, 7), "AO");
    EXPECT_EQ(list.textMatrix(1, 10), QString::number(id));
    EXPECT_EQ(list.textMatrix(1, 13), "True");
    EXPECT_EQ(list.cellForeColor(1, 0), vb::colorFromNumber(255));
    EXPECT_EQ(list.row(), 1);

    // An existing entry rewrites the row that holds its LogID, not the current row.
    const qint32 other = stored();
    addListRow(other, "BB");
    list.setRow(1);
    auto x = openStored(other);
    x->txtLastName->setText("Lindqvist");
    x->chkCancelled->click();
    setOption(opt::ColorCancel, "grey");
    ASSERT_TRUE(x->store().SaveLogEntry()) << "a colour that is no number leaves the colour";
    EXPECT_EQ(list.textMatrix(2, 0), "Lindqvist  (CXL)");
    EXPECT_EQ(list.textMatrix(2, 7), "BB");
    EXPECT_EQ(list.textMatrix(2, 12), "Ann O'Neil");
    EXPECT_EQ(list.textMatrix(1, 0), "Lind");
    EXPECT_FALSE(x->state().DataChanged);
    EXPECT_EQ(column(other, "LastName"), "Lindqvist");
    EXPECT_EQ(column(other, "Cancelled").toInt(), 1);
    EXPECT_EQ(column(other, "Complete").toInt(), 1);
    EXPECT_EQ(x->lblCancelValue->text(), "True");

    // Another list showing: a new entry adds no row.
    App().Handover.CurrentListIndex = 1;
    auto y = newEntry();
    ASSERT_TRUE(y->store().SaveLogEntry());
    EXPECT_EQ(list.rows(), 3);
}

TEST_F(LogbookWindowTest, SaveAndRepeatStartsAFurtherEntryWithoutTheCard) {
    auto w = newEntry();
    w->txtRoomNumber->setText("412");
    w->txtSelect[1]->setText(dateBox(2026, 12, 14));
    w->chkPending->click();
    w->lblShowEncCC->setText(kVisa);
    w->cmdSave_Click(1);
    ASSERT_TRUE(w->state().SaveClickDone);
    const qint32 first = w->lblKey->text().toInt();
    ASSERT_GT(first, 0);
    EXPECT_FALSE(column(first, "EncCC").isEmpty());
    EXPECT_EQ(w->lblLogBookID->text(), "0");
    EXPECT_EQ(w->txtRoomNumber->text(), "412");
    EXPECT_EQ(w->txtSelect[1]->text(), dateBox(2026, 12, 14));
    EXPECT_EQ(w->cboTypes->currentIndex(), -1);
    EXPECT_EQ(w->lblLogTypeID->text(), "0");
    EXPECT_FALSE(w->chkPending->isChecked());
    EXPECT_EQ(w->txtLogEntry->note(), "");
    EXPECT_EQ(w->lblShowEncCC->text(), "");
    EXPECT_FALSE(w->state().DataChanged);

    choose(*w, "Spa");
    w->txtDescription->setNote("Massage");
    w->cmdSave_Click(0);
    const qint32 second = w->logId();
    EXPECT_NE(second, first);
    EXPECT_EQ(entries(), 2);
    EXPECT_TRUE(column(second, "EncCC").isEmpty());
}

TEST_F(LogbookWindowTest, RefusedAndFailedSavesKeepEverything) {
    // Without right 1 the save itself refuses, whatever buttons show.
    grantLogbook("0100");
    auto w = newEntry("Kept note");
    w->state().DataChanged = true;
    EXPECT_FALSE(w->store().SaveLogEntry());
    EXPECT_EQ(ui->texts(), QStringList{"You are not authorized to Add Logbook Entries."});
    EXPECT_EQ(entries(), 0);
    w.reset();

    // The guest viewer and an archived entry are refused quietly.
    App().User.IsAuthorized = true;
    App().User.CurrentConcierge = "Guest Viewer";
    w = newEntry();
    w->cmdSaveAndExit_Click();
    EXPECT_FALSE(w->closed());
    EXPECT_EQ(entries(), 0);
    App().User.CurrentConcierge = "Ann O'Neil";
    App().User.IsReadOnly = true;
    EXPECT_FALSE(newEntry()->store().SaveLogEntry());
    App().User.IsReadOnly = false;
    App().DatabaseReady = false;
    EXPECT_FALSE(newEntry()->store().SaveLogEntry());
    App().DatabaseReady = true;
    const qint32 old = stored();
    archive(old);
    execute("DELETE FROM LogBook WHERE LogID = ?", {old});
    auto a = openStored(old, true);
    a->txtDescription->setNote("late note");
    EXPECT_FALSE(a->store().SaveLogEntry());
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM LogbookArch WHERE NoteField LIKE '%late note%'").toInt(), 0);
    EXPECT_EQ(entries(), 0);

    // A rewrite that stores nothing (the entry has gone) keeps the note and the change.
    const qint32 id = stored();
    addListRow(id);
    auto x = openStored(id);
    x->txtDescription->setNote("Second thoughts");
    x->state().DataChanged = true;
    execute("DELETE FROM LogBook WHERE LogID = ?", {id});
    ui->messages.clear();
    EXPECT_FALSE(x->store().SaveLogEntry());
    EXPECT_EQ(x->txtDescription->note(), "Second thoughts");
    EXPECT_EQ(x->txtLogEntry->note(), "Window table (BB 2026/12/01 10:00)");
    EXPECT_TRUE(x->state().DataChanged);
    EXPECT_EQ(list.textMatrix(1, 0), "Old");
}

TEST_F(LogbookWindowTest, TheReservationCheckHandsTheEntrysDateCategoryNamesAndParty) {
    design(dining, {{0, "Company"}, {1, "Number in Party:"}, {2, "Number in Party:"}});
    std::vector<ReservationRequest> handed;
    Launcher::add(win::frmReservation, [&](const WindowRequest& r) -> QWidget* {
        handed.push_back(RequestOf(win::frmReservation, r));
        return new QDialog;
    });
    ui->modalHandlers.push_back([](QDialog*) { return 0; });
    ui->modalHandlers.push_back([](QDialog*) { return 0; });
    auto w = open();
    w->txtLastName->setText("Lind");
    w->txtFirstName->setText("Ada");
    choose(*w, "Dining");
    w->txtTextBox[1]->setNote("4");
    w->booking().imgResCheck_Click();  // the panel not shownLogbook: no party
    w->panel().imgShowForm_Click();
    w->txtTextBox[1]->setNote("4");
    w->txtTextBox[2]->setNote("9");
    w->booking().imgResCheck_Click();  // the first "Number in Party:" box of the shownLogbook panel
    ASSERT_EQ(handed.size(), 2u);
    EXPECT_EQ(handed[0].from, ReservationRequest::From::Logbook);
    EXPECT_EQ(handed[0].date, w->txtSelect[0]->text());
    EXPECT_EQ(handed[0].category, "Dining");
    EXPECT_EQ(handed[0].lastName + "|" + handed[0].firstName, "Lind|Ada");
    EXPECT_EQ(handed[0].party, "");
    EXPECT_EQ(handed[1].party, "4");
}

// ---- Data-entry panel -------------------------------------------------------------------

TEST_F(LogbookWindowTest, PanelLaysOutTheDesignAndRefusesLettersInNumberRows) {
    auto w = open();
    choose(*w, "Transport");
    EXPECT_TRUE(shownLogbook(w->imgShowForm));
    w->panel().imgShowForm_Click();
    EXPECT_TRUE(shownLogbook(w->picFrame[2]));
    for (int i = 0; i < frmLogbook::kRows; ++i)
        EXPECT_EQ(shownLogbook(w->txtTextBox[size_t(i)]), i == 0 || i == 1 || i == 5) << i;
    EXPECT_EQ(w->lblLabel[1]->text(), "Pick-up Time");
    EXPECT_EQ(w->lblEncY[1]->text(), "0-9");
    EXPECT_EQ(w->lblEntryType->text(), "Transport");

    for (QChar c : QString("12:30,1.5-/$")) EXPECT_TRUE(w->panel().txtTextBox_KeyPress(1, c)) << c.toLatin1();
    EXPECT_TRUE(ui->messages.empty());
    EXPECT_FALSE(w->panel().txtTextBox_KeyPress(1, 'a'));
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(ui->messages[0].text.startsWith("This field must contain ONLY NUMBERS (0-9) or\ra Period (.),"));
    EXPECT_TRUE(w->panel().txtTextBox_KeyPress(0, 'a')) << "other rows take any key";
}

// A stored caption that looks like markup naming a picture is shown as written: the panel's
// label never reads the pipe it names.
TEST_F(LogbookWindowTest, AStoredCaptionNamingAFileIsShownAsWrittenAndNeverRead) {
    test::NamedPipe pipe;
    ASSERT_TRUE(pipe.made());
    const QString caption = "Car <img src=\"" + pipe.path() + "\">";
    execute("DELETE FROM DEDesign");
    design(transport, {{0, caption}});
    auto w = open();
    w->show();
    choose(*w, "Transport");
    w->panel().imgShowForm_Click();
    w->grab();
    QApplication::processEvents();
    EXPECT_EQ(pipe.opened(), 0);
    EXPECT_EQ(w->lblLabel[0]->text(), caption);
}

TEST_F(LogbookWindowTest, EnteringTheNoteOpensThePanelAndKeepsTheFocusInTheNote) {
    execute("DELETE FROM DEDesign");
    design(transport, {{0, "Party Size"}, {1, "Company"}});
    execute("UPDATE DEDesign SET EncryptThis = 1 WHERE LabelText = 'Party Size'");
    auto w = open();
    w->show();
    w->activateWindow();
    QApplication::processEvents();
    choose(*w, "Transport");
    w->txtDescription->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    ASSERT_TRUE(w->txtTextBox[0]->isVisible()) << "the panel opens beside the note";
    EXPECT_EQ(QApplication::focusWidget(), w->txtDescription);
    typeKeys("Late check-out 2");
    EXPECT_EQ(w->txtDescription->note(), "Late check-out 2");
    EXPECT_EQ(w->txtTextBox[0]->note(), "");
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();

    // Rows filled beside it: entering the note again keeps them, and the panel's lines go in
    // front of what was typed.
    w->txtTextBox[0]->setFocus();
    typeKeys("4");
    w->txtDescription->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(w->txtTextBox[0]->note(), "4");
    w->cmdSave_Click(2);
    EXPECT_EQ(w->txtDescription->note(), "Party Size 4\r\nLate check-out 2");

    // Closed with filled rows, the panel keeps them in front of the note as well.
    auto c = open();
    choose(*c, "Transport");
    c->panel().txtDescription_GotFocus();
    c->txtDescription->setNote("Quiet room");
    c->txtTextBox[1]->setNote("Blue Cars");
    c->panel().cmdExitDE_Click();
    EXPECT_EQ(c->txtDescription->note(), "Company Blue Cars\r\nQuiet room");

    // The panel icon opens it for typing into its first row; a hidden panel takes no focus.
    w->panel().imgShowForm_Click();
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), w->txtTextBox[0]);
    w->panel().cmdExitDE_Click();
    w->txtDescription->setFocus();
    w->panel().DoDEPanel(true);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), w->txtDescription);
}

TEST_F(LogbookWindowTest, PanelSaveScreensRowsPerAnswerAndComposesTheNote) {
    protectCards(true);
    execute("DELETE FROM DEDesign");
    design(transport, {{0, "Company"}, {1, "Notes"}, {2, "Phone"}, {3, "Credit Card Number"}});
    for (int answer : {vb::vbYes, vb::vbNo}) {
        SCOPED_TRACE(answer);
        auto w = open();
        w->txtFirstName->setText("Ada");
        w->txtLastName->setText("Lind");
        choose(*w, "Transport");
        w->panel().imgShowForm_Click();
        w->txtTextBox[0]->setNote("Blue Cars");
        w->txtTextBox[1]->setNote("pay with " + kVisa + " or " + kMasterCard);
        w->txtTextBox[2]->setNote(kVisa);
        w->txtTextBox[3]->setNote(kVisa);
        ui->modalHandlers.push_back([answer](QDialog* d) {
            EXPECT_EQ(d->objectName(), "frmCCQuery");
            return answer;
        });
        const auto suspicious = scalar("SELECT COUNT(*) FROM Suspicious").toInt();
        w->cmdSave_Click(2);
        EXPECT_TRUE(ui->modalHandlers.empty()) << "the Notes row is questioned";
        EXPECT_EQ(w->lblShowEncCC->text(), kVisa) << "the card row's number is kept for the store";
        // Yes takes out every number of the row.
        const QString notes =
            answer == vb::vbYes ? "pay with DELETED CC# or DELETED CC#" : "pay with " + kVisa + " or " + kMasterCard;
        EXPECT_EQ(w->txtDescription->note(), "Company Blue Cars\r\nNotes " + notes + "\r\nPhone " + kVisa +
                                                 "\r\nCredit Card Number xxxxxxxxxxxx1111\r\n");
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM Suspicious").toInt(), suspicious + (answer == vb::vbNo ? 1 : 0));
        EXPECT_FALSE(shownLogbook(w->picFrame[2]));
        EXPECT_TRUE(w->state().DataChanged);
        EXPECT_EQ(w->panel().LastEntryType, "Transport");
    }
}

// The card row keeps its first number for the store, and every number it holds is masked in
// the entry's text, the stored copy included.
TEST_F(LogbookWindowTest, ACardRowOfSeveralNumbersIsStoredWithEveryOneMasked) {
    protectCards(true);
    auto w = open();
    w->txtFirstName->setText("Ada");
    w->txtLastName->setText("Lind");
    choose(*w, "Transport");
    w->panel().imgShowForm_Click();
    w->txtTextBox[0]->setNote("Blue Cars");
    w->txtTextBox[5]->setNote(kVisa + " or 5555-5555-5555-4444, else " + kVisa);
    w->cmdSave_Click(2);
    EXPECT_TRUE(ui->modalHandlers.empty());
    EXPECT_EQ(w->lblShowEncCC->text(), kVisa);
    EXPECT_EQ(w->txtDescription->note(), "Company Blue Cars\r\nCredit Card Number xxxxxxxxxxxx1111 or "
                                         "xxxxxxxxxxxx4444, else xxxxxxxxxxxx1111\r\n");
    w->cmdSave_Click(0);
    const qint32 id = w->logId();
    ASSERT_GT(id, 0);
    const QString stored = column(id, "NoteField");
    EXPECT_TRUE(stored.contains("xxxxxxxxxxxx4444")) << stored.toStdString();
    for (const QString& digits : {kVisa, kMasterCard, QString("5555-5555-5555")}) EXPECT_FALSE(stored.contains(digits));
    EXPECT_FALSE(column(id, "EncCC").isEmpty());
}

TEST_F(LogbookWindowTest, APanelSaveWhoseScreeningCannotRunComposesAndStoresNothing) {
    protectCards(true);
    auto w = open();
    w->txtLastName->setText("Lind");
    choose(*w, "Transport");
    w->panel().imgShowForm_Click();
    w->txtTextBox[0]->setNote("Blue Cars");
    // A card number outside the rows is questioned by the window's screening, which breaks.
    w->txtRoomNumber->setText(kVisa);
    ui->modalHandlers.push_back([](QDialog*) -> int { throw std::runtime_error("the question broke"); });
    w->cmdSaveAndExit_Click();
    EXPECT_FALSE(w->state().SaveClickDone);
    EXPECT_FALSE(w->state().SaveBusy) << "the next click runs again";
    EXPECT_TRUE(shownLogbook(w->picFrame[2])) << "the panel stays open with its rows";
    EXPECT_EQ(w->txtTextBox[0]->note(), "Blue Cars");
    EXPECT_EQ(w->txtDescription->note(), "");
    EXPECT_FALSE(w->closed());
    EXPECT_EQ(entries(), 0);
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(ui->messages[0].text.endsWith("Procedure: CheckFormCCFields of Module modCommon"));
}

// The front page's saves while the panel is open with rows not yet composed: the rows join the
// entry as the panel's own save would put them, a new entry's and a re-edited one's alike, and
// Save and Repeat stores them before it empties the window.
TEST_F(LogbookWindowTest, AFrontSaveWithTheOpenPanelsRowsStoresThem) {
    for (const int index : {0, 1}) {
        SCOPED_TRACE(index == 0 ? "Save" : "Save and Repeat");
        auto w = open();
        w->txtLastName->setText("Lind");
        choose(*w, "Transport");
        w->panel().imgShowForm_Click();
        w->txtTextBox[0]->setFocus();
        typeKeys("Blue Cars", w->txtTextBox[0]);
        w->txtTextBox[1]->setNote("19:30");
        ASSERT_TRUE(w->panel().holdsUncomposedRows());
        w->cmdSave_Click(index);
        ASSERT_TRUE(w->state().LastSaveStored) << ui->texts().join("|").toStdString();
        const QString note = scalar("SELECT NoteField FROM LogBook WHERE LastName = 'Lind' ORDER BY LogID DESC").toString();
        EXPECT_TRUE(note.startsWith("Company Blue Cars\r\nPick-up Time 19:30\r\n")) << note.toStdString();
        EXPECT_FALSE(shownLogbook(w->picFrame[2]));
        EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
        execute("DELETE FROM LogBook");
    }

    // A stored entry's rows changed on the open panel replace its block of lines.
    LogbookEntry e;
    e.LastName = "Lind";
    e.EntryType = "Transport";
    e.ReferDate = "2026/12/14";
    e.NoteText = "Company Red\r\nPick-up Time 7:00\r\n (BB 2026/12/01 10:00)";
    const qint32 id = InsertLogBook(e, false, false, false, false, App().User).value_or(0);
    auto w = openStored(id);
    w->panel().imgShowForm_Click();
    EXPECT_FALSE(w->panel().holdsUncomposedRows()) << "rows read from the entry are not typed";
    w->txtTextBox[0]->setNote("Blue");
    w->cmdSave_Click(0);
    EXPECT_EQ(column(id, "NoteField"), "Company Blue\r\nPick-up Time 7:00\r\n (BB 2026/12/01 10:00)");

    // A panel closed without its rows, or saved already, adds nothing twice.
    auto once = open();
    once->txtLastName->setText("Berg");
    choose(*once, "Transport");
    once->panel().imgShowForm_Click();
    once->txtTextBox[0]->setNote("Green");
    once->cmdSave_Click(2);
    EXPECT_FALSE(once->panel().holdsUncomposedRows());
    once->cmdSave_Click(0);
    const QString note = scalar("SELECT NoteField FROM LogBook WHERE LastName = 'Berg'").toString();
    EXPECT_EQ(note.count("Company Green"), 1) << note.toStdString();
}

// Card protection switched at another desk after this one started is followed by the next
// save: on, a card number typed into the panel is stored masked; off again, as typed.
TEST_F(LogbookWindowTest, CardProtectionSwitchedAtAnotherDeskIsFollowedByTheNextSave) {
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on ? "switched on" : "switched off");
        App().Options.CardProtectionOn = !on; // as this desk read it at its start
        auto w = open();
        w->txtLastName->setText(on ? "Lind" : "Berg");
        choose(*w, "Transport");
        w->panel().imgShowForm_Click();
        w->txtTextBox[0]->setNote("Blue Cars");
        w->txtTextBox[5]->setNote(kVisa);
        setOption(opt::CardProtection, on); // the other desk's configuration window
        w->cmdSave_Click(0);
        ASSERT_TRUE(w->state().LastSaveStored) << ui->texts().join("|").toStdString();
        const QString note = column(w->logId(), "NoteField");
        EXPECT_EQ(note.contains(kVisa), !on) << note.toStdString();
        EXPECT_EQ(note.contains("xxxxxxxxxxxx1111"), on) << note.toStdString();
        EXPECT_EQ(App().Options.CardProtectionOn, on);
    }
}

// A save reads card protection once for all it screens: the window's boxes and the panel's rows
// saved with the entry, Save and Repeat alike, the panel's own save, and with protection off.
TEST_F(LogbookWindowTest, ASaveReadsCardProtectionOnceForThePanelRowsAndTheWindow) {
    struct Case {
        const char* name;
        int index;
        bool on;
    };
    const Case cases[] = {{"Save", 0, true}, {"Save and Repeat", 1, true}, {"the panel's Save", 2, true},
                          {"Save without protection", 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        protectCards(c.on);
        auto w = open();
        w->txtLastName->setText("Lind");
        choose(*w, "Transport");
        w->panel().imgShowForm_Click();
        w->txtTextBox[0]->setNote("Blue Cars");
        w->txtTextBox[5]->setNote(kVisa);
        const qint64 before = CardProtectionReads();
        w->cmdSave_Click(c.index);
        EXPECT_EQ(CardProtectionReads() - before, 1);
        ASSERT_TRUE(w->state().LastSaveStored) << ui->texts().join("|").toStdString();
        const QString note = c.index == 2 ? w->txtDescription->note()
                                          : scalar("SELECT NoteField FROM LogBook WHERE LastName = 'Lind'").toString();
        EXPECT_EQ(note.contains(kVisa), !c.on) << note.toStdString();
        EXPECT_EQ(note.contains("xxxxxxxxxxxx1111"), c.on) << note.toStdString();
        execute("DELETE FROM LogBook");
    }
}

TEST_F(LogbookWindowTest, ReEditReplacesOnlyTheBlockRead) {
    const QString history = "Company Blue Cars\r\nPick-up Time 19:30\r\n (BB 2026/12/01 10:00) ~~~ Late (CC 2026/12/02 11:00)";
    LogbookEntry e;
    e.LastName = "Lind";
    e.EntryType = "Transport";
    e.ReferDate = "2026/12/14";
    e.NoteText = history;
    const qint32 id = InsertLogBook(e, false, false, false, false, App().User).value_or(0);
    auto w = openStored(id);
    w->panel().imgShowForm_Click();
    EXPECT_EQ(w->txtTextBox[1]->note(), "19:30");
    w->txtTextBox[1]->setNote("20:00");
    EXPECT_TRUE(w->state().DEDataChanged);
    w->cmdSave_Click(2);
    EXPECT_EQ(w->txtLogEntry->note(),
              "Company Blue Cars\r\nPick-up Time 20:00\r\n (BB 2026/12/01 10:00) ~~~ Late (CC 2026/12/02 11:00)");
    ASSERT_TRUE(w->store().SaveLogEntry());
    EXPECT_EQ(GetTheLogEntry(id, "Current")->NoteText, w->txtLogEntry->note());

    // Text in front of the lines and typed after them stays.
    auto t = open();
    choose(*t, "Transport");
    t->txtLogEntry->setNote("Guest called.\r\nCompany Red\r\nPick-up Time 7:00\r\nPlease hurry (BB 2026/12/01 10:00)");
    t->panel().imgShowForm_Click();
    t->txtTextBox[0]->setNote("Blue");
    t->cmdSave_Click(2);
    EXPECT_EQ(t->txtLogEntry->note(),
              "Guest called.\r\nCompany Blue\r\nPick-up Time 7:00\r\nPlease hurry (BB 2026/12/01 10:00)");

    // After a damaged read the new block takes the place of the whole lines read; the history's last
    // line that lost its line end is not the block's, and stays as it stood: no word is lost.
    auto d = open();
    choose(*d, "Transport");
    d->txtLogEntry->setNote("Company Red\r\nPick-up Time 7");
    d->panel().imgShowForm_Click();
    EXPECT_EQ(d->txtTextBox[1]->note(), "** Damaged Data");
    d->txtTextBox[1]->setNote("08:00");
    d->cmdSave_Click(2);
    EXPECT_EQ(d->txtLogEntry->note(), "Company Red\r\nPick-up Time 08:00\r\nPick-up Time 7");
}

TEST_F(LogbookWindowTest, ContactCodesFillTheirRows) {
    execute("DELETE FROM DEDesign");
    design(transport,
           {{0, "Name"}, {1, "Address"}, {2, "Cross"}, {3, "Nick"}, {4, "Info"}, {5, "Way"}, {6, "Cuisine"}, {7, "Price"},
            {8, "Other"}},
           "123456789");
    auto w = open();
    choose(*w, "Transport");
    w->panel().imgShowForm_Click();
    w->lblContactID->setText("12");
    w->lblContactName->setText("Bed && Breakfast");
    w->lblContactAddress->setText("1 Quay\nPort Town");
    w->lblContactCrossStreets->setText(" Main ");
    w->lblContactCData->setText("B&B");
    w->lblContactGuestInfo->setText("Ask for Jo");
    w->lblContactDirections->setText("North");
    w->lblCuisine->setText("");
    w->lblPriceRange->setText("$$");
    w->txtTextBox[6]->setNote("was here");
    w->txtTextBox[8]->setNote("kept");
    w->picContactFrame->show();
    w->panel().cmdSendAll_Click();
    const QStringList expected = {"Bed & Breakfast", "1 Quay\nPort Town", "Main", "B&B", "Ask for Jo", "North", "", "$$", "kept"};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(w->txtTextBox[size_t(i)]->note(), expected[i]) << i;
    EXPECT_FALSE(shownLogbook(w->picContactFrame));
    EXPECT_EQ(App().Handover.CurrentContactID, 0);
    EXPECT_TRUE(w->state().DEDataChanged);

    // A label dropped on a row gives its caption with single ampersands; on a date box, as it is.
    w->panel().txtTextBox_Drop(3, w->lblContactName);
    EXPECT_EQ(w->txtTextBox[3]->note(), "Bed & Breakfast");
    w->frontPage().txtSelect_Drop(2, w->lblContactCData);
    EXPECT_EQ(w->txtSelect[2]->text(), "B&B");
}

// Each access key of the entry window acts on one control, in each of its states: the front page,
// the data-entry panel over it, the contact pane beside the panel, a stored entry, the guest viewer.
TEST_F(LogbookWindowTest, EachAccessKeyBelongsToOneControlInEveryState) {
    const qint32 bistro = test::ContactSeed(conn).contact("Bistro on the Quay", {{"Address", "1 Quay"}});
    auto w = open();
    w->show();
    QApplication::processEvents();
    EXPECT_EQ(test::SharedAccessKeys(*w), QStringList()) << "the front page";
    choose(*w, "Transport");
    w->panel().imgShowForm_Click();
    QApplication::processEvents();
    ASSERT_TRUE(w->cmdExitDE->isVisible());
    EXPECT_EQ(test::SharedAccessKeys(*w), QStringList()) << "the panel";
    App().Handover.CurrentContactID = bistro;
    w->panel().ShowContactPane();
    QApplication::processEvents();
    EXPECT_EQ(test::SharedAccessKeys(*w), QStringList()) << "the contact pane";
    w->txtLastName->setText("Lind");
    w->cmdSave_Click(2);
    w->cmdSave_Click(0);
    ASSERT_GT(w->logId(), 0);
    auto stored = openStored(w->logId());
    stored->show();
    stored->panel().imgShowForm_Click();
    QApplication::processEvents();
    EXPECT_EQ(test::SharedAccessKeys(*stored), QStringList()) << "a stored entry's panel";
    w->state().DataChanged = false;
    stored->state().DataChanged = false;
}

// Alt+S and Alt+C each reach a control that shows, whichever pane stands in front: the profile
// pane opened over the data-entry panel hides the panel's Save and Close.
TEST_F(LogbookWindowTest, SaveAndCloseKeepTheirAccessKeysWhenTheProfilePaneHidesThePanel) {
    auto w = open();
    w->show();
    choose(*w, "Transport");
    w->txtLastName->setText("Lind");
    w->panel().imgShowForm_Click();
    QApplication::processEvents();
    ASSERT_TRUE(w->cmdExitDE->isVisible());
    w->profile().picShowProfile_Click();
    QApplication::processEvents();
    ASSERT_FALSE(w->cmdExitDE->isVisible()) << "the profile pane stands in front of the panel";
    auto shownWithKey = [&](const QString& key) {
        QStringList who;
        for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
            if (b->isVisible() && QKeySequence::mnemonic(b->text()).toString() == key) who << b->objectName();
        return who;
    };
    EXPECT_EQ(shownWithKey("Alt+S").size(), 1) << "Save: " << shownWithKey("Alt+S").join(", ").toStdString();
    EXPECT_EQ(shownWithKey("Alt+C").size(), 1) << "Close: " << shownWithKey("Alt+C").join(", ").toStdString();
    w->state().DataChanged = false;
    w->state().DEDataChanged = false;
}

// The contact pane over a restaurant booking's full panel, on a screen of 1366 x 768: the
// window opens within the screen, and at its own size and at the screen's the pane's commands
// can be clicked without scrolling and its contact's data is shown, however long the contact's
// directions are.
TEST_F(LogbookWindowTest, TheContactPanesCommandsAreInViewOnASmallScreen) {
    execute("DELETE FROM DEDesign");
    std::vector<std::pair<int, QString>> rows;
    for (int i = 0; i < frmLogbook::kRows; ++i) rows.push_back({i, QString("Booking detail %1").arg(i + 1)});
    design(dining, rows, "12345678");
    const qint32 bistro = test::ContactSeed(conn).contact(
        "Bistro on the Quay", {{"Address", "1 Quay"}, {"City", "Port Town"}, {"CrossStreets", "Main and Harbour"},
                               {"GuestInfo", "Ask for a table by the window; the terrace closes at ten."},
                               {"OTCuisine", "Seafood"}, {"OTPrice", "$$$"}});
    auto w = open();
    const QSize screen(1366, 768);
    EXPECT_LE(w->width(), screen.width());
    EXPECT_LE(w->height(), screen.height());
    const QSize opening = w->size();
    w->show();
    choose(*w, "Dining");
    w->panel().imgShowForm_Click();
    // The contact search's choice, as Ctrl+R leaves it.
    App().Handover.CurrentContactID = bistro;
    w->panel().ShowContactPane();
    ASSERT_TRUE(w->txtTextBox[frmLogbook::kRows - 1]->isVisibleTo(w.get()));
    const QString shortWay = "North on the coast road, left at the lighthouse,\nthen the second quay on the right.";
    const QString longWay = QStringList(40, "Then straight on along the harbour wall.").join('\n');
    for (const QString& directions : {shortWay, longWay}) {
        w->lblContactDirections->setText(directions);
        for (const QSize size : {opening, screen}) {
            SCOPED_TRACE(QString("%1 x %2, %3 lines of directions")
                             .arg(size.width()).arg(size.height()).arg(directions.count('\n') + 1).toStdString());
            w->resize(size);
            QApplication::processEvents();
            EXPECT_LE(w->height(), screen.height());
            for (QWidget* item : std::initializer_list<QWidget*>{w->cmdSendAll, w->cmdClosePane, w->lblContactName}) {
                ASSERT_TRUE(item->isVisible()) << item->objectName().toStdString();
                // Every widget around it, a scrolling pane's viewport too, shows it whole.
                for (QWidget* around = item->parentWidget(); around; around = around->parentWidget()) {
                    const QRect at(item->mapTo(around, QPoint(0, 0)), item->size());
                    if (!around->rect().contains(at)) {
                        ADD_FAILURE() << item->objectName().toStdString() << " lies outside "
                                      << around->metaObject()->className() << " " << around->objectName().toStdString();
                        break;
                    }
                    if (around == w.get()) break;
                }
            }
        }
    }
}

// ---- Category, status boxes, time and dates ----------------------------------------------

TEST_F(LogbookWindowTest, CategoryChangeIsAskedAndTheDailyLimitNoticedOnce) {
    auto w = openStored(stored("Dining"));
    ui->answers.push_back(vb::vbNo);
    choose(*w, "Spa");
    EXPECT_EQ(ui->messages.back().text, "Do you REALLY wish to change the Type of this Reservation from Dining to Spa?");
    EXPECT_EQ(w->cboTypes->currentText(), "Dining");
    EXPECT_EQ(w->lblLogTypeID->text(), QString::number(dining));
    ui->answers.push_back(vb::vbYes);
    choose(*w, "Transport");
    EXPECT_EQ(w->lblLogTypeID->text(), QString::number(transport));
    EXPECT_TRUE(shownLogbook(w->imgShowForm));

    // The daily limit: three Spa entries on the reference date already.
    for (int i = 0; i < 3; ++i) stored("Spa", "2026/12/13");
    ui->messages.clear();
    auto n = open();
    choose(*n, "Spa");
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text,
              "There are a maximum of 3 entries for Spa on this date.  We have already logged 3 entries.");
    EXPECT_EQ(n->cboTypes->currentText(), "Spa");
    n->txtSelect[0]->setText(dateBox(2026, 12, 13)); // the same day again: no second notice
    EXPECT_EQ(ui->messages.size(), 1u);
    n->txtSelect[0]->setText(dateBox(2026, 12, 15));
    EXPECT_EQ(ui->messages.size(), 1u) << "a day below the limit";
}

TEST_F(LogbookWindowTest, StatusBoxRulesAndTheLimousineHook) {
    int transmissions = 0;
    bool transmitOk = true;
    SetLimousineDispatch({[this](qint32 id) { return id == transport; },
                          [&](const OdsEntry&, OdsSendKind, const std::function<void(bool)>&) {
                              ++transmissions;
                              OdsTransmission t;
                              t.checked = true;
                              t.done = transmitOk;
                              t.confirmationRow = 0;
                              t.confirmation = "4711";
                              return t;
                          }});
    // Loading and clearing a cancelled entry of the limousine category never calls the hook.
    LogbookEntry e;
    e.LastName = "Lind";
    e.EntryType = "Transport";
    e.ReferDate = "2026/12/14";
    const qint32 id = InsertLogBook(e, false, true, false, false, App().User).value_or(0);
    auto w = openStored(id);
    EXPECT_TRUE(w->chkCancelled->isChecked());
    w->ClearLogbookEntry();
    EXPECT_EQ(transmissions, 0);
    EXPECT_EQ(entries(), 1);

    // Rules: Cancel ticks Complete; On Hold then Pending leaves both boxes, Pending's flag.
    auto s = open();
    choose(*s, "Dining");
    s->chkCancelled->click();
    EXPECT_TRUE(s->chkComplete->isChecked());
    EXPECT_TRUE(s->state().EntryCancelled && s->state().EntryComplete);
    s->chkOnHold->click();
    EXPECT_FALSE(s->chkCancelled->isChecked());
    EXPECT_FALSE(s->chkComplete->isChecked());
    s->chkPending->click();
    EXPECT_TRUE(s->chkOnHold->isChecked() && s->chkPending->isChecked());
    EXPECT_TRUE(s->state().EntryPending);
    EXPECT_FALSE(s->state().EntryOnHold);
    EXPECT_EQ(transmissions, 0) << "another category";

    // The user's click on the limousine category: a failed transmission puts the box back.
    auto l = openStored(id);
    transmitOk = false;
    l->chkCancelled->click();
    EXPECT_EQ(transmissions, 1);
    EXPECT_TRUE(l->chkCancelled->isChecked());
    // A transmission that goes through saves at once.
    transmitOk = true;
    l->chkCancelled->click();
    EXPECT_EQ(transmissions, 2);
    EXPECT_EQ(column(id, "Cancelled").toInt(), 0);
    EXPECT_FALSE(l->state().DataChanged);
}

TEST_F(LogbookWindowTest, ReferenceTimesAreReadOrRefused) {
    const std::vector<std::pair<QString, QString>> cases = {
        {"7", "07:00"},     {"930", "09:30"},   {"1230", "12:30"}, {"1430", "14:30"}, {"3:00pm", "15:00"},
        {"1:10am", "01:10"}, {"11:30PM", "23:30"}, {"23:30", "23:30"}, {"12:15am", "00:15"}, {"14:00pm", "14:00"},
        {"2500", ""},       {"9:75", ""},       {"lunch", ""},
    };
    auto w = open();
    for (const auto& [typed, expected] : cases) {
        SCOPED_TRACE(typed.toStdString());
        ui->messages.clear();
        w->txtReferTime->setText(typed);
        w->frontPage().txtReferTime_LostFocus();
        EXPECT_EQ(w->txtReferTime->text(), expected);
        if (expected.isEmpty()) {
            ASSERT_EQ(ui->messages.size(), 1u);
            EXPECT_TRUE(ui->messages[0].text.startsWith("The time you entered '" + typed + "' is not valid.\r\n"));
            EXPECT_EQ(ui->messages[0].title, "Invalid Refer Time");
        }
    }
    ui->messages.clear();
    w->txtReferTime->clear();
    w->frontPage().txtReferTime_LostFocus();
    EXPECT_TRUE(ui->messages.empty());
}

// The guest notification takes no more than the entry's column keeps (50 characters, as the
// column counts them), typed a key at a time or pasted: a letter with its mark or a joined
// emoji that does not fit goes out whole, and the entry stores what the box shows, the next
// opening included.
TEST_F(LogbookWindowTest, TheGuestNotificationHoldsWhatItsColumnKeeps) {
    const QString accented = QString("e") + QChar(0x0301);
    const QString family = QString::fromUtf8("\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7");
    const struct {
        const char* what;
        int before;
        QString added;
        bool paste;
        QString kept;
    } cases[] = {
        {"76 characters typed", 0, QString(76, 'y'), false, QString(50, 'y')},
        {"a typed mark at the 51st place", 49, accented, false, QString()},
        {"a typed family whose joiner is the 51st", 48, family, false, QString()},
        {"a typed family that fits", 45, family, false, family},
        {"76 characters pasted", 0, QString(76, 'y'), true, QString(50, 'y')},
        {"a pasted mark at the 51st place", 49, accented, true, QString()},
        {"a pasted family past the end", 47, family, true, QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto w = newEntry();
        QLineEdit* box = w->cboNotified->lineEdit();
        test::TypeKeys(box, QString(c.before, 'n'));
        if (c.paste) {
            QApplication::clipboard()->setText(c.added);
            box->paste();
        } else {
            test::TypeKeys(box, c.added);
        }
        const QString shown = QString(c.before, 'n') + c.kept;
        EXPECT_EQ(w->cboNotified->currentText(), shown);
        ASSERT_TRUE(w->store().SaveLogEntry()) << ui->texts().join("|").toStdString();
        EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
        EXPECT_EQ(w->cboNotified->currentText(), shown);
        EXPECT_EQ(column(w->logId(), "Notified"), shown);
        EXPECT_EQ(openStored(w->logId())->cboNotified->currentText(), shown);
    }
    // A method of the list, which keeps longer names, chosen: cut in the box as it is chosen,
    // before the family that would end past the 50th character.
    ui->messages.clear();
    const QString method = QString(48, 'm') + family;
    conn->insert("Other", "OtherID", {{"OtherType", "Notified"}, {"OtherValue", method}});
    auto w = newEntry();
    const int chosen = w->cboNotified->findText(method);
    ASSERT_GE(chosen, 0);
    w->cboNotified->setCurrentIndex(chosen);
    emit w->cboNotified->activated(chosen);
    EXPECT_EQ(w->cboNotified->currentText(), QString(48, 'm'));
    ASSERT_TRUE(w->store().SaveLogEntry()) << ui->texts().join("|").toStdString();
    EXPECT_EQ(column(w->logId(), "Notified"), QString(48, 'm'));
    // Chosen by the keys of the box that keeps to its list: cut the same.
    setOption(opt::SecureNotifys, true);
    auto keyed = newEntry();
    test::TypeKeys(keyed->cboNotified->lineEdit(), "m");
    EXPECT_EQ(keyed->cboNotified->currentText(), QString(48, 'm'));
}

// A method of the list longer than the entry's column, filled in by the box's own completion as
// the user types its first letters: the box shows it cut at the end of the last whole character
// the column keeps (never inside an emoji, between a letter and its mark or inside a character
// of two units), the rest of it selected as the completion leaves it, and the entry stores
// exactly what the box shows, the next opening included. The keys go where the keyboard gives
// them, to the combo that has the focus.
TEST_F(LogbookWindowTest, TheGuestNotificationCompletedFromItsListStoresWhatItShows) {
    const QString family = QString::fromUtf8("\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7");
    const QString kanji = QString::fromUtf8("\xF0\xA0\x80\x8B"); // a character of two UTF-16 units
    const QChar acute(0x0301);
    const struct {
        const char* what;
        QString typed;
        QString shown; // in the box and stored; the method of the list goes on with the rest
        QString rest;
    } cases[] = {
        {"a joined emoji across the 50th character", "Tel", "Telephone: left word with the night porter, room ",
         family + " and a note under the door"},
        {"a letter whose mark is the 51st character", "Tex", "Text message to the guest's mobile, then to a caf",
         QString("e") + acute + " nearby, sent twice"},
        {"characters of two units up to the 50th", "Let", "Letter under the door, with the Tokyo seal of" + kanji.repeated(5),
         kanji.repeated(3) + " and a copy by fax"},
        {"typed in another script", QString::fromUtf8("\xD0\x97\xD0\xB2"),
         QString::fromUtf8("\xD0\x97\xD0\xB2\xD0\xBE\xD0\xBD\xD0\xBE\xD0\xBA \xD0\xB2 \xD0\xBD\xD0\xBE\xD0\xBC\xD0\xB5\xD1\x80, "
                           "\xD0\xB7\xD0\xB0\xD1\x82\xD0\xB5\xD0\xBC \xD1\x81\xD0\xBD\xD0\xBE\xD0\xB2\xD0\xB0 \xD0\xB2 "
                           "\xD1\x81\xD0\xB5\xD0\xBC\xD1\x8C \xD1\x87\xD0\xB0\xD1\x81\xD0\xBE\xD0\xB2, \xD0\xB8 "
                           "\xD0\xB5\xD1\x89\xD1\x91 \xD0\xBF"),
         QString::fromUtf8("\xD0\xBE") + acute + QString::fromUtf8("\xD0\xB7\xD0\xB6\xD0\xB5, \xD1\x81 \xD0\xB7\xD0\xB0\xD0\xBF\xD0\xB8\xD1\x81\xD0\xBA\xD0\xBE\xD0\xB9")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_GT(CharacterCount(c.shown + c.rest), 60);
        conn->insert("Other", "OtherID", {{"OtherType", "Notified"}, {"OtherValue", c.shown + c.rest}});
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ui->messages.clear();
        auto w = newEntry();
        w->show();
        w->activateWindow();
        QLineEdit* box = w->cboNotified->lineEdit();
        box->setFocus(Qt::MouseFocusReason);
        QCoreApplication::processEvents();
        test::TypeKeys(QApplication::focusWidget(), c.typed);
        QCoreApplication::processEvents();
        EXPECT_EQ(w->cboNotified->currentText(), c.shown);
        EXPECT_EQ(box->selectedText(), c.shown.mid(c.typed.size()));
        ASSERT_TRUE(w->store().SaveLogEntry()) << ui->texts().join("|").toStdString();
        EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
        EXPECT_EQ(w->cboNotified->currentText(), c.shown);
        EXPECT_EQ(column(w->logId(), "Notified"), c.shown);
        EXPECT_EQ(openStored(w->logId())->cboNotified->currentText(), c.shown);
    }
}

// With "SecureNotifys" on, the keys the keyboard gives the focused Guest Notification box only
// choose a method of the list: a key that begins no method is not typed, Backspace takes back the
// part the box filled in. With the option off the box takes what is typed. The category box
// chooses a category by its first letters the same way and lays out its panel.
TEST_F(LogbookWindowTest, TheKeyboardsKeysChooseTheListsNotificationAndCategory) {
    test::AppSeed(conn).other("Notified", "Telephone");
    test::AppSeed(conn).other("Notified", "Text message");
    const auto focused = [](QWidget* window, QComboBox* box) {
        window->show();
        window->activateWindow();
        box->setFocus(Qt::MouseFocusReason);
        QCoreApplication::processEvents();
        return QApplication::focusWidget() == box;
    };
    const auto press = [](const QString& keys) {
        for (const QChar ch : keys) {
            if (ch == '\b') {
                QKeyEvent back(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
                QApplication::sendEvent(QApplication::focusWidget(), &back);
            } else {
                typeKeys(ch);
            }
        }
    };
    setOption(opt::SecureNotifys, true);
    auto w = newEntry();
    ASSERT_TRUE(focused(w.get(), w->cboNotified));
    const struct {
        QString keys, text, selected;
    } steps[] = {
        {"x", "", ""},                          // begins no method: not typed
        {"t", "Telephone", "elephone"},         // the first method that begins so, in any case
        {"e", "Telephone", "lephone"},
        {"q", "Telephone", "lephone"},          // "Teq" begins none: the choice stays
        {"\b", "Te", ""},                       // Backspace takes back the filled-in part
        {"x", "Text message", "t message"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.keys.toStdString());
        press(step.keys);
        EXPECT_EQ(w->cboNotified->currentText(), step.text);
        EXPECT_EQ(w->cboNotified->lineEdit()->selectedText(), step.selected);
    }
    w.reset();

    setOption(opt::SecureNotifys, false);
    auto typed = newEntry();
    ASSERT_TRUE(focused(typed.get(), typed->cboNotified));
    press("xy");
    EXPECT_EQ(typed->cboNotified->currentText(), "xy");

    // The category box: "t" chooses Transport, whose design lays out the panel.
    ASSERT_TRUE(focused(typed.get(), typed->cboTypes));
    typed->cboTypes->lineEdit()->selectAll();
    press("t");
    EXPECT_EQ(typed->cboTypes->currentText(), "Transport");
    EXPECT_EQ(typed->lblLogTypeID->text(), QString::number(transport));
    EXPECT_TRUE(shownLogbook(typed->imgShowForm));
}

// The panel's Save keeps what the note holds: a line the user typed that begins with a caption's
// word, lines standing out of the design's order (written under an older design), a last value
// of two lines that lost its line end. Every typed word and every value stands once after it.
TEST_F(LogbookWindowTest, ThePanelsSaveKeepsEveryWordAndValueOfTheNoteOnce) {
    const struct {
        const char* what;
        QString note;
        int row;          // the row changed in the panel
        QString value;    // to this
        QStringList once; // each exactly once in the note after the Save
    } cases[] = {
        {"a typed line beginning with a caption's word",
         "Company Blue Cars\r\nPick-up Time 7:00\r\nCompany car not needed, the guest walks\r\n", 1, "8:00",
         {"Company Blue Cars\r\n", "Pick-up Time 8:00\r\n", "Company car not needed, the guest walks"}},
        {"lines out of the design's order", "Pick-up Time 7:00\r\nCompany Blue Cars\r\n", 0, "Red Cars",
         {"Company Red Cars\r\n", "Pick-up Time 7:00\r\n"}},
        {"the last value of two lines, its line end lost", "Company Blue Cars\r\nPick-up Time seven\nor eight", 0, "Red Cars",
         {"Company Red Cars\r\n", "Pick-up Time seven\nor eight"}},
        {"a typed line before the lines beginning with a caption's word",
         "Pick-up Time call the guest first\r\nCompany Blue Cars\r\nPick-up Time 7:00\r\n", 1, "8:00",
         {"Pick-up Time call the guest first\r\n", "Company Blue Cars\r\n", "Pick-up Time 8:00\r\n"}},
        {"a caption alone on its line", "Company\r\nPick-up Time 7:00\r\n", 1, "8:00", {"Company\r\n", "Pick-up Time 8:00\r\n"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto w = open();
        choose(*w, "Transport");
        w->txtLogEntry->setNote(c.note);
        w->panel().imgShowForm_Click();
        w->txtTextBox[size_t(c.row)]->setNote(c.value);
        w->cmdSave_Click(2);
        const QString after = w->txtLogEntry->note();
        for (const QString& line : c.once) EXPECT_EQ(after.count(line), 1) << line.toStdString() << " in " << after.toStdString();
        EXPECT_EQ(after.count("Pick-up Time"), c.note.count("Pick-up Time")) << after.toStdString();
        EXPECT_EQ(after.count("Company"), c.note.count("Company")) << after.toStdString();
    }
}

TEST_F(LogbookWindowTest, ArrivalMovesTheReferenceDateOfANewEntry) {
    auto w = open();
    w->txtSelect[1]->setText(dateBox(2026, 12, 16));
    EXPECT_EQ(w->txtSelect[0]->text(), dateBox(2026, 12, 16));
    w->txtSelect[1]->setText(dateBox(2026, 12, 20));
    EXPECT_EQ(w->txtSelect[0]->text(), dateBox(2026, 12, 16)) << "the reference date is no longer today";

    auto p = open();
    p->txtSelect[1]->setText(dateBox(2026, 12, 10));
    EXPECT_EQ(p->txtSelect[0]->text(), dateBox(2026, 12, 13)) << "an arrival in the past";

    setOption(opt::DoNotSyncRefDate, true);
    auto o = open();
    o->txtSelect[1]->setText(dateBox(2026, 12, 16));
    EXPECT_EQ(o->txtSelect[0]->text(), dateBox(2026, 12, 13));
    setOption(opt::DoNotSyncRefDate, false);

    // A typed arrival is taken over when the box is left, never half typed.
    auto t = open();
    t->txtSelect[1]->setFocus();
    typeKeys("15 Dec 2026", t->txtSelect[1]);
    EXPECT_EQ(t->txtSelect[1]->text(), "15 Dec 2026");
    EXPECT_EQ(t->txtSelect[0]->text(), dateBox(2026, 12, 13)) << "nothing copied while typing";
    leave(t->txtSelect[1]);
    EXPECT_EQ(t->txtSelect[0]->text(), "15 Dec 2026");

    auto s = openStored(stored("Dining", "2026/12/13"));
    s->txtSelect[1]->setText(dateBox(2026, 12, 16));
    EXPECT_EQ(s->txtSelect[0]->text(), dateBox(2026, 12, 13)) << "a saved entry";

    // Up and Down step the date by a day.
    s->txtSelect[2]->setText(dateBox(2026, 12, 31));
    s->frontPage().txtSelect_KeyDown(2, Qt::Key_Up);
    EXPECT_EQ(s->txtSelect[2]->text(), dateBox(2027, 1, 1));
}

// ---- Closing and the dump -----------------------------------------------------------------

TEST_F(LogbookWindowTest, CloseAndClearAskBeforeChangesGo) {
    // No: closes without saving.
    auto w = newEntry();
    w->state().DataChanged = true;
    ui->answers.push_back(vb::vbNo);
    w->cmdExit_Click();
    EXPECT_TRUE(w->closed());
    EXPECT_EQ(entries(), 0);

    // Yes with a refused save: the window stays with the entry.
    auto r = open();
    r->txtDescription->setNote("no category");
    r->state().DataChanged = true;
    ui->answers.push_back(vb::vbYes);
    r->cmdExit_Click();
    EXPECT_FALSE(r->closed());
    EXPECT_EQ(r->txtDescription->note(), "no category");

    // Yes: saved, then closed.
    auto y = newEntry();
    ui->answers.push_back(vb::vbYes);
    y->state().DataChanged = true;
    y->cmdExit_Click();
    EXPECT_TRUE(y->closed());
    EXPECT_EQ(entries(), 1);

    // Clear after panel edits alone asks too; Yes runs the panel save and the entry save.
    auto c = open();
    choose(*c, "Transport");
    c->panel().imgShowForm_Click();
    c->txtTextBox[0]->setNote("Blue Cars");
    c->state().DataChanged = false;
    ui->messages.clear();
    ui->answers.push_back(vb::vbYes);
    c->cmdClear_Click();
    EXPECT_EQ(ui->messages.at(0).text, "Do you wish to save your changes?");
    EXPECT_EQ(entries(), 2);
    EXPECT_EQ(scalar("SELECT NoteField FROM LogBook WHERE EntryType = 'Transport'").toString(),
              "Company Blue Cars\r\n (AO 2026/12/13 09:30)");
    EXPECT_EQ(c->lblLogBookID->text(), "0");

    // The guest viewer is never asked.
    App().User.CurrentConcierge = "Guest Viewer";
    auto g = open();
    g->state().DataChanged = true;
    ui->messages.clear();
    g->cmdExit_Click();
    EXPECT_TRUE(ui->messages.empty());
    EXPECT_TRUE(g->closed());
}

TEST_F(LogbookWindowTest, FrameCloseWhileThePanelReEditsAsksWithCancel) {
    auto w = openStored(stored("Transport"));
    w->panel().imgShowForm_Click();
    ASSERT_TRUE(w->state().InProgressFlag);
    w->txtTextBox[0]->setNote("Green Cars");
    ui->answers.push_back(vb::vbCancel);
    EXPECT_FALSE(w->Form_QueryUnload());
    EXPECT_EQ(ui->messages.back().title, "Data has changed.");
    ui->answers.push_back(vb::vbNo);
    EXPECT_TRUE(w->Form_QueryUnload());
}

TEST_F(LogbookWindowTest, RecordDumpNeedsTheCodeWord) {
    const qint32 id = stored();
    auto w = openStored(id);
    ui->inputs.push_back("wrong");
    w->Form_KeyDown(Qt::Key_T, 3);
    EXPECT_TRUE(ui->clipboard.isEmpty());
    EXPECT_TRUE(ui->modalsShown.empty());

    QString shownText;
    ui->inputs.push_back("dumpentrynow");
    ui->modalHandlers.push_back([&](QDialog* d) {
        EXPECT_EQ(d->objectName(), "frmShowRecord");
        shownText = qobject_cast<frmShowRecord*>(d)->shownText();
        return 0;
    });
    w->Form_KeyDown(Qt::Key_T, 3);
    EXPECT_TRUE(ui->clipboard.startsWith("Logbook Entry"));
    EXPECT_TRUE(ui->clipboard.contains("LastName:Lind"));
    EXPECT_EQ(shownText, ui->clipboard);
    EXPECT_TRUE(ui->programs.empty()) << "no editor is driven";
}

TEST_F(LogbookWindowTest, TheDumpWordIsAMachineSetting) {
    IniFile(Registry::filePath(Hive::LocalMachine)).write("Software\\Orvenna\\BVDatabase", "DumpEntryCodeWord", "Open Sesame");
    auto w = openStored(stored());
    ui->inputs.push_back("dumpentrynow");
    w->Form_KeyDown(Qt::Key_T, 3);
    EXPECT_TRUE(ui->clipboard.isEmpty());
    ui->inputs.push_back("open sesame");
    ui->modalHandlers.push_back([](QDialog*) { return 0; });
    w->Form_KeyDown(Qt::Key_T, 3);
    EXPECT_TRUE(ui->clipboard.startsWith("Logbook Entry"));
}

TEST_F(LogbookWindowTest, ArrowsFollowTheOpenersListAndTheBackupMarkIsAddedOnce) {
    const qint32 a = stored(), b = stored(), c = stored();
    LogbookOpenRequest r;
    r.stepIds = {a, b, c};
    for (int index : {0, 1, 2}) {
        SCOPED_TRACE(index);
        r.logId = r.stepIds[index];
        r.stepIndex = index;
        auto w = open(r);
        EXPECT_EQ(shownLogbook(w->imgNext[0]), index < 2);
        EXPECT_EQ(shownLogbook(w->imgNext[1]), index > 0);
    }
    r.opener = Opener::Messenger;
    EXPECT_FALSE(shownLogbook(open(r)->imgNext[1]));

    // A category no longer in the user's list leaves none chosen.
    execute("UPDATE LogBook SET EntryType = 'Gone' WHERE LogID = ?", {b});
    auto gone = openStored(b);
    EXPECT_EQ(gone->cboTypes->currentIndex(), -1);
    EXPECT_EQ(gone->lblLogTypeID->text(), "0");
    EXPECT_EQ(gone->lblcboType->text(), "Gone");

    App().DatabaseReady = false;
    QWidget main;
    main.setWindowTitle("Desk");
    frmLogbook w(&main, {});
    w.SetDisplayOptions();
    EXPECT_EQ(main.windowTitle(), "   *****   LOCAL Backup - Desk");
}

TEST_F(LogbookWindowTest, WebEntriesAreTakenOverAndBookingsOfferedForCancelling) {
    const qint32 id = webEntry();
    execute("UPDATE LogBook SET OpenTableID = '8812' WHERE LogID = ?", {id});
    auto w = openStored(id);
    EXPECT_EQ(w->lblOpenTableID->text(), "8812");

    // Cancelling an entry with a restaurant booking offers the partner's cancellation first.
    QVariant offered;
    Launcher::add(win::frmOTCancel, [&](const WindowRequest& r) -> QWidget* {
        offered = r.value;
        auto* d = new QDialog;
        d->setObjectName("frmOTCancel");
        return d;
    });
    // The partner cancels it: the window hands the answer to the entry, which is stored then.
    ui->modalHandlers.push_back([&](QDialog*) {
        offered.value<OTCancelRequest>().answered(true);
        return 1;
    });
    w->chkCancelled->click();
    ASSERT_TRUE(w->store().SaveLogEntry());
    EXPECT_EQ(offered.value<OTCancelRequest>().number, "8812");
    EXPECT_EQ(w->lblOpenTableID->text(), "");
    EXPECT_EQ(w->lblWhoEntered->text(), "Ann O'Neil");
    EXPECT_EQ(column(id, "EnteredBy"), "Ann O'Neil");
    EXPECT_EQ(list.textMatrix(1, 7), "AO");

    // Once saved, the entry is not taken over again, and a second save offers nothing.
    App().User.CurrentConcierge = "Bo Berg";
    App().User.CurrentInitials = "BB";
    ASSERT_TRUE(w->store().SaveLogEntry());
    EXPECT_EQ(column(id, "EnteredBy"), "Ann O'Neil");
}

// The take-over writes in the rewrite's own transaction: a write refused after it (the history
// row) leaves the entry and its author as they were, and the window and the list's row as they
// show; a second save stores the take-over and the note once.
TEST_F(LogbookWindowTest, AWebEntrysTakeOverIsStoredWithItsSaveOrNotAtAll) {
    const qint32 id = webEntry();
    auto w = openStored(id);
    w->txtDescription->setNote("Guest confirmed");
    {
        test::RefusingTrigger refuse(*conn, "LogbookHistory");
        EXPECT_FALSE(w->store().SaveLogEntry());
    }
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(column(id, "EnteredBy"), "Web User");
    EXPECT_EQ(column(id, "Initials"), "WEB");
    EXPECT_FALSE(column(id, "NoteField").contains("Guest confirmed"));
    EXPECT_EQ(w->lblWhoEntered->text(), "Web User");
    EXPECT_EQ(w->txtDescription->note(), "Guest confirmed");
    EXPECT_EQ(list.textMatrix(1, 7), "WEB");

    ASSERT_TRUE(w->store().SaveLogEntry());
    EXPECT_EQ(column(id, "EnteredBy"), "Ann O'Neil");
    EXPECT_EQ(column(id, "Initials"), "AO");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM LogbookHistory WHERE LogbookID = ?", {id}).toInt(), 1);
    EXPECT_EQ((column(id, "NoteField") + GetTheLogText(id, "Current")).count("Guest confirmed"), 1);
    EXPECT_EQ(w->lblWhoEntered->text(), "Ann O'Neil");
    EXPECT_EQ(list.textMatrix(1, 7), "AO");
}

TEST_F(LogbookWindowTest, AContactsEntryFillsThePanelAndStatusMessagesWaitForOK) {
    const qint32 blueCars = test::ContactSeed(conn).contact("Blue Cars", {{"Address", "1 Quay"}, {"City", "Port Town"}, {"CrossStreets", ""},
                                                                   {"NickName", "BC"}, {"CommissionType", "0"}});
    test::MessagingSeed(conn).tickler({{"FromType", "L"}, {"FromID", transport}, {"TDayOfWeek", "SunMon"},
                                 {"StartingDate", "2026/12/01"}, {"ThroughDate", "2026/12/31"}, {"TMessage", "Drivers on strike"}});
    execute("DELETE FROM DEDesign");
    design(transport, {{0, "Company"}, {1, "Address"}}, "12");

    LogbookOpenRequest r;
    r.contactId = blueCars;
    r.contactCategory = "Transport";
    auto w = open(r);
    // Entering the empty note of the new entry opens the panel with the contact's data.
    w->panel().txtDescription_GotFocus();
    EXPECT_TRUE(shownLogbook(w->picFrame[2]));
    EXPECT_EQ(w->txtTextBox[0]->note(), "Blue Cars");
    EXPECT_EQ(w->txtTextBox[1]->note(), "1 Quay\nPort Town");
    EXPECT_EQ(w->lblContactID->text(), QString::number(blueCars));
    EXPECT_EQ(App().Handover.CurrentContactID, 0);
    w->cmdSave_Click(2);
    EXPECT_EQ(w->txtDescription->note(), "Company Blue Cars\r\nAddress 1 Quay\nPort Town\r\n");
    // Entering it again only selects its text.
    w->panel().txtDescription_GotFocus();
    EXPECT_FALSE(shownLogbook(w->picFrame[2]));

    // The category's message for the day must be acknowledged before a save.
    choose(*w, "Transport");
    ASSERT_TRUE(shownLogbook(w->picTNotes));
    EXPECT_EQ(w->lblTNotes->text(), "Drivers on strike");
    ui->messages.clear();
    w->cmdSave_Click(0);
    EXPECT_FALSE(w->state().SaveClickDone);
    EXPECT_EQ(ui->texts(), QStringList{"Please acknowledge that you have read the Logbook Type Status Message by pressing "
                                       "the <OK> button before attempting to Save this logbook entry.  Thank you."});
    EXPECT_EQ(entries(), 0);
    w->messages().cmdOK_Click();
    w->cmdSave_Click(0);
    ASSERT_TRUE(w->state().SaveClickDone);
    const qint32 id = w->logId();
    EXPECT_EQ(column(id, "ContactID").toInt(), blueCars);
    EXPECT_TRUE(column(id, "NoteField").startsWith("Company Blue Cars\r\nAddress 1 Quay\nPort Town\r\n (AO "));
}

TEST_F(LogbookWindowTest, KeysOpenTheContactSearchAndBillingCodesOnlyWhenBuilt) {
    Launcher::remove(win::frmGetContact); // as if the contact search were not built
    storeSetting(setting::OdsLimoInterface, "TRUE");
    auto w = open();
    // Nothing is offered while the windows are not registered.
    w->Form_KeyDown(Qt::Key_R, 2);
    w->Form_KeyDown(Qt::Key_F10, 0);
    EXPECT_TRUE(ui->modalsShown.empty());

    std::vector<QString> opened;
    auto standIn = [&](const QString& name) {
        return [&, name](const WindowRequest&) -> QWidget* {
            opened.push_back(name);
            auto* d = new QDialog;
            d->setObjectName(name);
            return d;
        };
    };
    Launcher::add(win::frmGetContact, standIn("frmGetContact"));
    Launcher::add(win::frmOdsCodes, standIn("frmOdsCodes"));
    ui->modalHandlers.push_back([](QDialog*) { return 0; });
    ui->modalHandlers.push_back([](QDialog*) { return 0; });
    w->Form_KeyDown(Qt::Key_R, 2);
    w->Form_KeyDown(Qt::Key_F10, 1); // Shift+F10 is not the billing codes
    w->Form_KeyDown(Qt::Key_F10, 0);
    EXPECT_EQ(opened, (std::vector<QString>{"frmGetContact", "frmOdsCodes"}));

    // With a restaurant booking Ctrl+R does nothing.
    w->lblOpenTableID->setText("8812");
    w->Form_KeyDown(Qt::Key_R, 2);
    EXPECT_EQ(opened.size(), 2u);
}

TEST_F(LogbookWindowTest, KeysRunNoStatementTheLimousineSettingIsReadAtTheOpening) {
    std::vector<QString> opened;
    Launcher::add(win::frmOdsCodes, [&](const WindowRequest&) -> QWidget* {
        opened.push_back("frmOdsCodes");
        return new QDialog;
    });
    setSetting(setting::OdsLimoInterface, true);
    auto w = open();
    w->show();
    const QString marker = "SELECT 1 AS KeysRunNothing";
    App().MainConnection->scalar(marker);
    // Typing a note, keys the window itself sees, and F10.
    w->txtDescription->setFocus();
    for (QWidget* target : {static_cast<QWidget*>(w->txtDescription), static_cast<QWidget*>(w.get())})
        for (const auto& [key, text] : std::vector<std::pair<int, QString>>{{Qt::Key_A, "a"}, {Qt::Key_Space, " "},
                                                                            {Qt::Key_Left, ""}, {Qt::Key_F11, ""}}) {
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
            QApplication::sendEvent(target, &press);
        }
    ui->modalHandlers.push_back([](QDialog*) { return 0; });
    w->Form_KeyDown(Qt::Key_F10, 0);
    EXPECT_EQ(App().MainConnection->lastSql(), marker) << "no key reads the database";
    EXPECT_EQ(opened, std::vector<QString>{"frmOdsCodes"});

    // A change of the setting counts from the next opening.
    setSetting(setting::OdsLimoInterface, false);
    ui->modalHandlers.push_back([](QDialog*) { return 0; });
    w->Form_KeyDown(Qt::Key_F10, 0);
    EXPECT_EQ(opened.size(), 2u);
    w.reset();
    auto again = open();
    again->Form_KeyDown(Qt::Key_F10, 0);
    EXPECT_EQ(opened.size(), 2u);
    EXPECT_TRUE(ui->modalHandlers.empty());
}

// ---- Another desk's change, the boxes' widths, the support log ------------------------------

TEST_F(LogbookWindowTest, ASaveOverAnotherDesksChangeKeepsTheTypedTextUntilTheUserReloads) {
    const qint32 id = stored();
    auto w = openStored(id);
    // Another workstation saves the entry while it is open here.
    auto elsewhere = GetTheLogEntry(id, "Current");
    ASSERT_TRUE(elsewhere);
    elsewhere->RoomNumber = "512";
    ASSERT_TRUE(UpdateLogBook(*elsewhere, false, false, false, false, App().User));

    w->txtFirstName->setText("Typed");
    w->txtDescription->setNote("Typed note");
    ui->answers.push_back(vb::vbNo);
    w->cmdSave_Click(0);
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text, "This entry was changed at another workstation since you opened it.  Your changes have "
                                    "not been saved; they are still on the screen.\r\rReload the entry now?  (Your changes "
                                    "will be lost.)");
    EXPECT_EQ(ui->messages[0].buttons(), vb::vbYesNo);
    EXPECT_EQ(w->txtFirstName->text(), "Typed");
    EXPECT_EQ(w->txtDescription->note(), "Typed note");
    EXPECT_TRUE(w->state().DataChanged);
    EXPECT_EQ(column(id, "FirstName"), "Ada");
    EXPECT_EQ(column(id, "RoomNumber"), "512");

    // Reloading shows the other desk's change; then two saves in a row from here both work.
    ui->answers.push_back(vb::vbYes);
    w->cmdSave_Click(0);
    EXPECT_EQ(w->txtRoomNumber->text(), "512");
    EXPECT_EQ(w->txtFirstName->text(), "Ada");
    EXPECT_FALSE(w->state().DataChanged);
    ui->messages.clear();
    for (const char* name : {"Typed", "Twice"}) {
        w->txtFirstName->setText(name);
        w->cmdSave_Click(0);
        EXPECT_EQ(column(id, "FirstName"), name);
    }
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
    EXPECT_EQ(column(id, "RoomNumber"), "512");
}

// Another desk holds the write lock past the wait (a long purge or archive): on SQLite a save
// of a stored or a new entry says so in plain words in the module's box, writes nothing and
// keeps what was typed, and the next save stores it; on PostgreSQL the save waits for the
// other desk's row and then stores it.
TEST_F(LogbookWindowTest, ASaveMeetingAnotherDesksWriteSaysSoAndKeepsTheTypedText) {
    const bool sqlite = conn->engine() == db::Engine::SQLite;
    const qint32 id = stored();
    for (const bool existing : {true, false}) {
        if (!existing && !sqlite) break; // a new row waits for no other desk's row on PostgreSQL
        SCOPED_TRACE(existing ? "stored entry" : "new entry");
        auto w = existing ? openStored(id) : newEntry("Typed note");
        w->txtFirstName->setText("Typed");
        w->txtDescription->setNote("Typed note");
        const int before = entries();
        ui->messages.clear();
        {
            test::AnotherDeskWriting other(*testDb, *App().MainConnection,
                                           "SELECT LogID FROM LogBook WHERE LogID = ? FOR UPDATE", {id});
            w->cmdSave_Click(0);
            if (sqlite) {
                ASSERT_EQ(ui->messages.size(), 1u) << ui->texts().join("|").toStdString();
                EXPECT_EQ(ui->messages[0].text, "Another workstation is writing to the database just now, so nothing "
                                                "was saved.  What you typed is still in the window: please try again "
                                                "in a moment.");
                EXPECT_EQ(ui->messages[0].icon(), vb::vbExclamation);
                EXPECT_EQ(ui->messages[0].title, QString());
                EXPECT_EQ(w->txtFirstName->text(), "Typed");
                EXPECT_EQ(w->txtDescription->note(), "Typed note");
                EXPECT_TRUE(w->state().DataChanged);
            }
            EXPECT_TRUE(other.release()) << "the save did not wait for the other desk";
        }
        EXPECT_EQ(entries(), before);
        if (existing) {
            EXPECT_EQ(column(id, "FirstName"), sqlite ? "Ada" : "Typed");
        }
        if (sqlite) {
            QFile log(ErrorLogPath());
            ASSERT_TRUE(log.open(QIODevice::ReadOnly));
            EXPECT_TRUE(QString::fromUtf8(log.readAll())
                            .contains(QString("| %1 of modDatabase | error -2147467259 | native 5")
                                          .arg(existing ? "UpdateLogBook" : "InsertLogBook")));
            ui->messages.clear();
            w->cmdSave_Click(0);
        }
        EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
        EXPECT_EQ(column(w->logId(), "FirstName"), "Typed");
        const auto saved = GetTheLogEntry(w->logId(), "Current");
        ASSERT_TRUE(saved);
        EXPECT_TRUE(saved->NoteText.contains("Typed note"));
        EXPECT_FALSE(w->state().DataChanged);
    }
}

TEST_F(LogbookWindowTest, TheGuestBoxesTakeNoMoreThanTheirColumnsHold) {
    auto w = open();
    const std::pair<QLineEdit*, int> boxes[] = {
        {w->txtLastName, 50}, {w->txtFirstName, 50}, {w->txtRoomNumber, 25}, {w->txtGuestID, 50}};
    for (const auto& [box, width] : boxes) {
        EXPECT_EQ(test::PasteIntoEmptied(box, QString(width + 20, 'x')).size(), width) << box->objectName().toStdString();
    }
    // So a pasted name is stored as far as it fits, and a NUL in it never reaches the server.
    const QString pasted = test::PasteIntoEmptied(w->txtLastName, QStringLiteral("Li") + QChar(0) + QStringLiteral("nd") + QString(100, 'z'));
    const QString kept = QString(pasted).remove(QChar(0));
    EXPECT_TRUE(kept.startsWith("Lind"));
    choose(*w, "Dining");
    w->txtDescription->setNote("Pasted");
    w->cmdSave_Click(0);
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
    EXPECT_EQ(column(w->logId(), "LastName"), kept);
}

TEST_F(LogbookWindowTest, TheCancelBoxsErrorBoxWritesItsSupportLine) {
    SetLimousineDispatch({[this](qint32 id) { return id == transport; },
                          [](const OdsEntry&, OdsSendKind, const std::function<void(bool)>&) -> OdsTransmission {
                              throw ProcError(5, "The dispatch did not answer.");
                          }});
    LogbookEntry e;
    e.LastName = "Lind";
    e.EntryType = "Transport";
    e.ReferDate = "2026/12/14";
    auto w = openStored(InsertLogBook(e, false, false, false, false, App().User).value_or(0));
    w->chkCancelled->click();
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text,
              "Error 5 (The dispatch did not answer.) in procedure chkCancelled_Click of Form frmLogbook");
    QFile log(ErrorLogPath());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(log.readAll()).contains("| chkCancelled_Click of frmLogbook | error 5"));
}
