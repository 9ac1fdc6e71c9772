// The report writer window through its controls: the right asked at opening, the search's
// refusals and the through date, criteria that empty the list, the click sort, "Show
// Logbook" in the logbook the list came from, the date keys, the saved definitions' panel,
// the extracts (short, full, numbered, erased, failed, formula cells) and the print requests.
#include "app/AppState.h"
#include "app/OptionState.h"
#include "app/PrintRequest.h"
#include "app/UserState.h"
#include "common/frmCalendar.h"
#include "groups/GroupSeed.h"
#include "logbook/LogbookSeed.h"
#include "platform/FlexGrid.h"
#include "platform/Launcher.h"
#include "printing/PrintWindowUi.h"
#include "reportwriter/ReportDefinitions.h"
#include "reportwriter/ReportWriterSeed.h"
#include "reportwriter/frmVenCom.h"
#include "requests/ReportWriterPrints.h"
#include "requests/frmLogbook.h"
#include "requests/frmPrintObj.h"
#include "requests/frmVenCom.h"
#include "security/SecuritySeed.h"
#include "support/AppSeed.h"
#include "support/Controls.h"
#include "support/DeskFixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QToolButton>

using namespace brv;
using namespace brv::test;

namespace {

// Drives the report writer window as a user would: each test seeds a desk database, opens the
// window, finds its controls by object name, sets or clicks them, then reads back the grid, the
// messages, the files or the request left for another window. SetUp leaves three Dining entries,
// so a full December search gives 5 grid rows: the heading, three entries and the TOTAL row. The
// base fixture's ui records messages and opened windows, while answers and modal handlers must be
// queued before the click that uses them. A test may add entries, but only a later search lists
// them.
class ReportWriterWindowTest : public DeskFixture {
protected:
    std::unique_ptr<frmVenCom> w;
    qint32 dining = 0;

    // The base fixture runs first because the database connection and the temporary home folder
    // used below come from it. The user, the work folder and the Dining captions must all be in
    // place before a test calls open().
    void SetUp() override {
        DeskFixture::SetUp();
        App().User.CurrentConcierge = "Ada Admin";
        App().User.IsAuthorized = true;
        App().User.CurrentConciergeID = SecuritySeed(conn).member("Ada Admin", "AA");
        // The trailing slash matters: file() and the tests join file names straight onto this
        // folder.
        App().WorkFolder = home.path() + "/";
        LogbookSeed logbook(conn);
        dining = logbook.category("Dining");
        logbook.category("Spa");
        // Numbers the captions from 0, giving Vendor: 0, Amount: 1 and Tip: 2 as their SequenceNo.
        int slot = 0;
        for (const char* caption : {"Vendor:", "Amount:", "Tip:"}) logbook.designField(dining, caption, {{"SequenceNo", slot++}});
        // Entered out of name order, so that a list reading Adams, Baker, Cole proves a sort.
        // Baker's blank amount and lower-case vendor serve the tests of totals, of number sorting
        // and of grouping without regard to letter case.
        entry("Cole", "Vendor: Bistro\r\nAmount: 7\r\n");
        entry("Adams", "Vendor: Chez Paul\r\nAmount: 12.50\r\n");
        entry("Baker", "Vendor: chez paul\r\nAmount: \r\n", {{"Initials", "BOB"}});
    }
    void TearDown() override {
        // The window goes before the base fixture takes the desk down. Left to the member's own
        // destructor, it would outlive that teardown.
        w.reset();
        DeskFixture::TearDown();
    }

    // Fields given in more replace the seed's defaults. The tests lean on those defaults, among
    // them the first name Ann, the initials PAT and the refer date 10 December 2026.
    qint32 entry(const QString& last, const QString& note, const FieldsOf<LogBookTable>& more = {}) {
        return ReportWriterSeed(conn).diningEntry(last, note, more);
    }

    frmVenCom& open() {
        // A second call builds the new window before the old one is destroyed, so control pointers
        // taken from the earlier window dangle afterwards. Building it directly also bypasses
        // OpenModeless, which the test of the right goes through instead.
        w = std::make_unique<frmVenCom>();
        w->show();
        return *w;
    }
    template <typename T>
    T* c(const QString& name) {
        return control<T>(*w, name);
    }
    FlexGrid* grid() { return c<FlexGrid>("grdSearch"); }
    void choose(const QString& combo, const QString& text) {
        QComboBox* box = c<QComboBox>(combo);
        // The text must match an item exactly, letter case included.
        const int i = box->findText(text);
        // A failed assertion leaves only this helper, not the test that called it, so the message
        // names the combo and the text to explain the failures that follow.
        ASSERT_GE(i, 0) << combo.toStdString() << ": " << text.toStdString();
        box->setCurrentIndex(i);
    }
    // Dining's December, first element the amount (and the second, third as given).
    void criteria(const QString& first = "Amount:", const QString& second = "") {
        // The category comes first because the captions offered as elements belong to it. An empty
        // argument leaves its combo as it stands and does not clear it, so a second element chosen
        // earlier can remain.
        choose("cboCategory", "Dining");
        if (!first.isEmpty()) choose("cboDEElement(0)", first);
        if (!second.isEmpty()) choose("cboDEElement(1)", second);
        c<QLineEdit>("txtSelect(0)")->setText(ShortDateText(QDate(2026, 12, 1)));
        c<QLineEdit>("txtSelect(1)")->setText(ShortDateText(QDate(2026, 12, 31)));
    }
    void search() { c<QPushButton>("cmdGetData")->click(); }
    QStringList column(int col) {
        QStringList cells;
        // Row 0 is the heading and is skipped. The TOTAL row is included, which is why expected
        // lists end in "ZZZ" or in a sum.
        for (int r = 1; r < grid()->rows(); ++r) cells << grid()->textMatrix(r, col);
        return cells;
    }
    // A press and release over a grid cell (row 0: its heading).
    void clickCell(int r, int col) {
        // Qt draws the heading in a separate header widget, so row 0 needs another event target
        // than the body cells. The cell's centre is turned from twips into grid pixels and then
        // into the target's own coordinates.
        FlexGrid& g = *grid();
        auto* view = g.findChild<QAbstractItemView*>();
        QWidget* target = r == 0 ? static_cast<QWidget*>(static_cast<QTableView*>(view)->horizontalHeader()->viewport())
                                 : view->viewport();
        // Lets pending layout work finish, since the cell's rectangle is read next.
        QApplication::processEvents();
        const QRect twips = g.cellRect(r, col);
        // An empty rectangle would send the click to some other place and blame the wrong code, so
        // it stops here.
        ASSERT_FALSE(twips.isEmpty()) << r << "," << col;
        const QPoint centre(twips.center().x() / FlexGrid::TwipsPerPixel, twips.center().y() / FlexGrid::TwipsPerPixel);
        const QPointF pos = target->mapFrom(&g, centre);
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            // The buttons argument tells what is held after the event: the left button on the
            // press, none on the release.
            QMouseEvent e(type, pos, target->mapToGlobal(pos), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(target, &e);
        }
    }
    // Asks the window and not the application, so the answer holds even when the test window is
    // not the active one.
    QString focused() { return w->focusWidget() ? w->focusWidget()->objectName() : QString(); }
    QString file(const QString& name) {
        QFile f(App().WorkFolder + name);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QStringLiteral("<none>");
    }
};

} // namespace

// The window is opened through the launcher, because the right is asked on that path. The same
// clerk is refused and then admitted after a change in the database alone, which shows that the
// right is read afresh at each opening.
TEST_F(ReportWriterWindowTest, OpeningAsksTheRightWhoeverOpensIt) {
    const qint32 clerk = SecuritySeed(conn).member("Cal Clerk", "CC");
    SecuritySeed(conn).rights(clerk, {{"Others", "000000"}});
    // Clears the authorized administrator that SetUp signed in, so nothing of that sign-in helps
    // the clerk.
    App().User = {};
    App().User.CurrentConcierge = "Cal Clerk";
    App().User.CurrentConciergeID = clerk;
    EXPECT_EQ(OpenModeless(win::frmVenCom, nullptr), nullptr);
    EXPECT_EQ(ui->texts(), QStringList{"You are not authorized to Work with the Logbook Report Writer."});
    EXPECT_TRUE(ui->windowsShown.empty());

    // Only the fifth digit turns from 0 to 1, and that is enough to open the window.
    execute("UPDATE VodezodizEver SET Others = '000010' WHERE ConciergeID = ?", {clerk});
    ui->messages.clear();
    QWidget* shown = OpenModeless(win::frmVenCom, nullptr);
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(ui->messages.empty());
    EXPECT_EQ(ui->windowsShown, std::vector<QString>{"frmVenCom"});
    // The desk's day in these tests is 13 December 2026. The calendar's today and the relative
    // dates of saved definitions count from it too.
    EXPECT_EQ(shown->windowTitle(), "The Logbook Report Writer - Cal Clerk - " +
                                        QLocale::system().toString(QDate(2026, 12, 13), QLocale::LongFormat));
    // A second opening brings the same window forward.
    EXPECT_EQ(OpenModeless(win::frmVenCom, nullptr), shown);
    // This window was opened with no owner and is not held in w, so the test has to delete it
    // itself.
    delete shown;
}

// Each case spoils one thing and leaves what is asked before it valid, so exactly one message must
// come. A refusal also has to move the focus to the control at fault and leave the list empty.
TEST_F(ReportWriterWindowTest, SearchRefusesWhatItCannotSearchAndCopiesTheFromDate) {
    const QString first = ShortDateText(QDate(2026, 12, 1)), second = ShortDateText(QDate(2026, 12, 2));
    struct Case {
        const char* what;
        bool category;
        QString element0, element1;
        QString from, through;
        QString message;
        int icon;
        QString focus;
    } cases[] = {
        {"no category", false, "", "", first, second, "Must select a Category for this Search.", 0, "cboCategory"},
        {"no from date", true, "Amount:", "", "soon", second, "Please enter a valid date.", vb::vbExclamation, "txtSelect(0)"},
        {"no through date", true, "Amount:", "", first, "later", "Please enter a valid date.", vb::vbExclamation,
         "txtSelect(1)"},
        {"through before from", true, "Amount:", "", second, first, "Through date must be greater than starting date.",
         vb::vbExclamation, "txtSelect(0)"},
        {"no first element", true, "", "Vendor:", first, second, "Must select a Data Entry Panel Label for this Category.", 0,
         "cboDEElement(0)"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        ui->messages.clear();
        // A fresh window for each case keeps the choices of the one before from filling a gap that
        // this case needs.
        open();
        if (k.category) choose("cboCategory", "Dining");
        if (!k.element0.isEmpty()) choose("cboDEElement(0)", k.element0);
        if (!k.element1.isEmpty()) choose("cboDEElement(1)", k.element1);
        c<QLineEdit>("txtSelect(0)")->setText(k.from);
        c<QLineEdit>("txtSelect(1)")->setText(k.through);
        // Parks the focus on a control that no case expects, so the later check proves that the
        // refusal moved it.
        c<QPushButton>("cmdExit")->setFocus();
        search();
        ASSERT_EQ(ui->messages.size(), 1u);
        EXPECT_EQ(ui->messages[0].text, k.message);
        EXPECT_EQ(ui->messages[0].icon(), k.icon);
        EXPECT_EQ(focused(), k.focus);
        EXPECT_EQ(grid()->rows(), 1);
        // With no search carried out, the criteria text is the word "Oops" instead of a
        // description.
        EXPECT_EQ(w->criteriaText(), "Oops");
    }

    // An empty through box searches the from date's day alone.
    ui->messages.clear();
    open();
    criteria();
    c<QLineEdit>("txtSelect(0)")->setText(ShortDateText(QDate(2026, 12, 10)));
    // Blanks count as empty here, so this is no invalid date: the search writes 10 December into
    // the box and goes on.
    c<QLineEdit>("txtSelect(1)")->setText("  ");
    search();
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
    EXPECT_EQ(c<QLineEdit>("txtSelect(1)")->text(), ShortDateText(QDate(2026, 12, 10)));
    EXPECT_EQ(column(kVenComLastName), QStringList({"Adams", "Baker", "Cole", "ZZZ"}));
    // The blank amount adds nothing: 12.50 + 0 + 7 = 19.50 in the TOTAL row.
    EXPECT_EQ(column(kVenComElement1), QStringList({"12.50", "", "7", "19.50"}));
    // The count leaves out the TOTAL row: four rows below the heading, three entries.
    EXPECT_EQ(c<QLabel>("lblCount")->text(), "3 Entries were selected");
    EXPECT_EQ(grid()->textMatrix(0, kVenComElement1), "Amount:");
    EXPECT_EQ(w->criteriaText(), "Where Reference Date is between  " + ShortDateText(QDate(2026, 12, 10)) + " and " +
                                     ShortDateText(QDate(2026, 12, 10)) + " And Category is Dining, Sorted by Last Name, First Name");
}

// A list must not stay on screen under criteria it was not searched with. The logbook button and
// the check boxes are the exceptions, and the second half shows that they keep the rows.
TEST_F(ReportWriterWindowTest, ChangedCriteriaEmptyTheListButTheLogbookAndSwitchesDoNot) {
    open();
    criteria();
    const std::vector<std::pair<const char*, std::function<void()>>> emptying = {
        {"category", [&] { choose("cboCategory", "Spa"); }},
        {"element", [&] { choose("cboDEElement(1)", "Tip:"); }},
        {"concierge", [&] { choose("cboSelect", "Ada Admin"); }},
        {"status", [&] { c<QRadioButton>("optStatus(0)")->click(); }},
        {"date type", [&] { c<QRadioButton>("optWhichDate(1)")->click(); }},
        {"date text", [&] { c<QLineEdit>("txtSelect(1)")->setText(ShortDateText(QDate(2026, 12, 30))); }},
    };
    for (const auto& [what, change] : emptying) {
        SCOPED_TRACE(what);
        // The next lines put every criterion back before the search, as the change of the previous
        // round is still in the window. Without them a click could land on an option already
        // chosen and change nothing.
        criteria();
        c<QRadioButton>("optStatus(2)")->click();
        c<QRadioButton>("optWhichDate(0)")->click();
        c<QComboBox>("cboSelect")->setCurrentIndex(-1);
        search();
        // A full list is needed first, or the single row expected after the change would prove
        // nothing.
        ASSERT_EQ(grid()->rows(), 5) << ui->texts().join("|").toStdString();
        change();
        EXPECT_EQ(grid()->rows(), 1);
        EXPECT_EQ(c<QLabel>("lblCount")->text(), "");
    }

    criteria();
    search();
    c<QPushButton>("cmdWhich")->click();
    c<QCheckBox>("chkGroup")->click();
    c<QCheckBox>("chkNoCancels")->click();
    c<QCheckBox>("chkShowAll")->click();
    EXPECT_EQ(grid()->rows(), 5);
    EXPECT_EQ(c<QLabel>("lblCaption(1)")->text(), "Optional - Group:");
    // The archive is never opened from the list: the click sorts.
    EXPECT_EQ(c<QPushButton>("cmdWhich")->text(), "Archive");
    EXPECT_TRUE(c<QRadioButton>("optClick(0)")->isChecked());
    EXPECT_FALSE(c<QRadioButton>("optClick(1)")->isEnabled());
    // The first press took the logbook from Current to Archive and barred the "Show Logbook"
    // option. This second press goes back to Current and frees it again.
    c<QPushButton>("cmdWhich")->click();
    EXPECT_TRUE(c<QRadioButton>("optClick(1)")->isEnabled());
}

// A member is matched by who entered the entry, a message group by its members' initials. Baker
// bears BOB yet is listed under Pat Lee, while Smith, entered by Ada Admin, is not; under Day
// Shift it is Baker alone, through Bob Day.
TEST_F(ReportWriterWindowTest, AStaffMemberAMessageGroupOrAGuestGroupNarrowsTheSearch) {
    SecuritySeed staff(conn);
    staff.member("Pat Lee", "PAT");
    staff.member("Bob Day", "BOB", {{"MessageGroup", "Day Shift"}});
    AppSeed(conn).other("MsgGroup", "Day Shift");
    const qint32 wedding = GroupSeed(conn).group("Smith Wedding", "2026/12/09", "2026/12/12");
    entry("Smith", "Amount: 2\r\n", {{"GroupID", wedding}, {"EnteredBy", "Ada Admin"}});
    open();
    criteria();
    // The leading asterisk is how the combo and the criteria text mark a message group, as against
    // a single member.
    const struct {
        bool useGroup;
        const char *entry, *criteria;
        QStringList names;
    } cases[] = {
        {false, "Pat Lee", " And Concierge Name is Pat Lee", {"Adams", "Baker", "Cole", "ZZZ"}},
        {false, "*Day Shift", " And Concierge Group is *Day Shift", {"Baker", "ZZZ"}},
        {true, "Smith Wedding", " And Group Name is Smith Wedding", {"Smith", "ZZZ"}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.entry);
        // The box is clicked only when its state differs, since a click toggles it. It must come
        // before the choice below, because it decides whether the combo offers staff or guest
        // groups.
        if (c<QCheckBox>("chkGroup")->isChecked() != k.useGroup) c<QCheckBox>("chkGroup")->click();
        choose("cboSelect", k.entry);
        search();
        EXPECT_EQ(column(kVenComLastName), k.names) << ui->texts().join("|").toStdString();
        EXPECT_TRUE(w->criteriaText().contains(QString(" And Category is Dining") + k.criteria + ", Sorted by "))
            << w->criteriaText().toStdString();
    }
    // Clearing the choice is itself a change of criteria, so the list goes with it.
    c<QToolButton>("imgClear")->click();
    EXPECT_EQ(c<QComboBox>("cboSelect")->currentIndex(), -1);
    EXPECT_EQ(grid()->rows(), 1);
}

TEST_F(ReportWriterWindowTest, AClickSortsByItsColumnAndTheTotalRowStaysLast) {
    entry("Dunn", "Vendor: Grill\r\nAmount: -30\r\n", {{"Initials", "AMY"}});
    open();
    criteria();
    search();
    // 12.50 + 0 + 7 - 30 = -10.50. A negative total is wanted here: sorted among the entries, it
    // would land between -30 and the blank and show that the TOTAL row had moved.
    ASSERT_EQ(column(kVenComElement1), QStringList({"12.50", "", "7", "-30", "-10.50"}));

    // The TOTAL row's marks are drawn in the cell's own background colour.
    const int total = grid()->rows() - 1;
    EXPECT_EQ(grid()->cellForeColor(total, kVenComWho), grid()->cellBackColor(total, kVenComWho));
    // The date cell carries the word "TOTAL:", so it has to stay readable while the marks beside
    // it are hidden.
    EXPECT_NE(grid()->cellForeColor(total, kVenComDate), grid()->cellBackColor(total, kVenComDate));

    clickCell(0, kVenComWho);  // texts, letter case aside
    EXPECT_EQ(column(kVenComWho), QStringList({"AMY", "BOB", "PAT", "PAT", "ZZZ"}));
    EXPECT_TRUE(w->criteriaText().endsWith(" And Category is Dining, Sorted by Who")) << w->criteriaText().toStdString();

    // A body cell sorts by its column just as a heading does. Compared as texts, "12.50" would
    // come before "7"; the expected order has 7 first.
    clickCell(2, kVenComElement1);  // numbers (a blank counts 0); the total is no entry
    EXPECT_EQ(column(kVenComElement1), QStringList({"-30", "", "7", "12.50", "-10.50"}));
    EXPECT_EQ(column(kVenComDate).last(), "TOTAL:");
    // The criteria text names an element column by its caption, so the sort reads "Amount:" and
    // not a column number.
    EXPECT_TRUE(w->criteriaText().endsWith(", Sorted by Amount:"));
}

TEST_F(ReportWriterWindowTest, ShowLogbookOpensTheEntryFromTheLogbookItWasListedFrom) {
    std::vector<LogbookOpenRequest> opened;
    // This replacement for the logbook window only keeps the request and returns a plain dialog,
    // so the test can check which entry and which logbook were asked for.
    Launcher::add(win::frmLogbook, [&](const WindowRequest& r) -> QWidget* {
        opened.push_back(RequestOf(win::frmLogbook, r));
        return new QDialog(r.owner);
    });
    const qint32 archived = LogbookSeed(conn).archived(9001, {{"LastName", "Archer"}, {"FirstName", "Ann"},
                                                              {"EntryType", "Dining"}, {"ReferDate", "2026/12/05"},
                                                              {"Initials", "PAT"}, {"NoteField", "Amount: 3\r\n"}});
    // CurrentArch 1 points the definition at the archive, and its date range takes in the archived
    // entry's 5 December.
    const qint32 inArchive = ReportWriterSeed(conn).definition("Archived Dining", "Dining", "Amount:",
                                                               {{"CurrentArch", 1}, {"Status", 2}, {"Date2", 2}, {"Date3", 3}});
    open();
    criteria();
    c<QRadioButton>("optClick(1)")->click();
    search();
    // Queued before the click because the logbook opens as a modal dialog: the handler ends it at
    // once, and the click can return.
    ui->modalHandlers.push_back([](QDialog*) { return 0; });
    clickCell(1, kVenComLastName);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].logId, grid()->textMatrix(1, kVenComLogId).toInt());
    EXPECT_FALSE(opened[0].archive);
    EXPECT_EQ(opened[0].opener, Opener::ReportWriter);
    clickCell(grid()->rows() - 1, kVenComLastName);  // the TOTAL row is no entry
    EXPECT_EQ(opened.size(), 1u);

    // A definition of the archive names it on the button without touching the click options,
    // and its entries open from the archive.
    c<QToolButton>("imgDefault(1)")->click();
    QListWidget* list = c<QListWidget>("lstDefinition");
    ASSERT_EQ(list->count(), 1);
    // The list item carries the definition's id as its user data, and that id, not the name, ties
    // the row to the stored record.
    ASSERT_EQ(list->item(0)->data(Qt::UserRole).toInt(), inArchive);
    list->setCurrentRow(0);
    // Selecting the row alone applies nothing here, so the click's slot is called directly.
    w->lstDefinition_Click();
    EXPECT_EQ(c<QPushButton>("cmdWhich")->text(), "Archive");
    EXPECT_TRUE(c<QRadioButton>("optClick(1)")->isChecked());
    EXPECT_TRUE(c<QRadioButton>("optClick(1)")->isEnabled());
    ASSERT_EQ(column(kVenComLastName), QStringList({"Archer", "ZZZ"})) << ui->texts().join("|").toStdString();
    ui->modalHandlers.push_back([](QDialog*) { return 0; });
    // Another column than before: whichever cell of the row is clicked, the log id comes from the
    // row.
    clickCell(1, kVenComFirstName);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[1].logId, archived);
    EXPECT_TRUE(opened[1].archive);
}

// Up and Page Up add a day, Down and Page Down take one away. From 1 December the four keys give
// 2, 3, 2 and 1.
TEST_F(ReportWriterWindowTest, ArrowKeysAndTheCalendarSetTheDatesAndEmptyTheList) {
    open();
    criteria();
    search();
    QLineEdit* from = c<QLineEdit>("txtSelect(0)");
    const struct {
        Qt::Key key;
        QDate date;
    } steps[] = {{Qt::Key_Up, QDate(2026, 12, 2)}, {Qt::Key_PageUp, QDate(2026, 12, 3)},
                 {Qt::Key_Down, QDate(2026, 12, 2)}, {Qt::Key_PageDown, QDate(2026, 12, 1)}};
    for (const auto& step : steps) {
        QKeyEvent press(QEvent::KeyPress, step.key, Qt::NoModifier);
        QApplication::sendEvent(from, &press);
        EXPECT_EQ(from->text(), ShortDateText(step.date));
    }
    // The date is back at 1 December, yet the list stays empty: a change drops the rows and only a
    // new search brings them back.
    EXPECT_EQ(grid()->rows(), 1);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);  // presses no button
    QApplication::sendEvent(from, &enter);
    // Had Enter pressed the logbook button, it would now read "Archive"; had it pressed the exit
    // button, the window would be gone.
    EXPECT_EQ(c<QPushButton>("cmdWhich")->text(), "Current");
    EXPECT_TRUE(w->isVisible());
    from->setText("no date");
    QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    QApplication::sendEvent(from, &up);
    // With no readable date there is nothing to count from, so the key leaves the text untouched.
    EXPECT_EQ(from->text(), "no date");

    // The calendar of the through box opens on its date and writes the day picked.
    criteria();
    search();
    ASSERT_EQ(grid()->rows(), 5);
    // Stays a null date unless the handler runs, so the check after the click also proves that the
    // calendar was shown.
    QDate opensOn;
    // Stands in for the user: it notes the date on which the calendar opened, picks today, and
    // hands back the dialog's own result so that the window takes the date.
    ui->modalHandlers.push_back([&](QDialog* d) {
        opensOn = static_cast<frmCalendar*>(d)->opensOn();
        static_cast<frmCalendar*>(d)->cmdToday_Click();
        return d->result();
    });
    c<QToolButton>("picDropDown(1)")->click();
    EXPECT_EQ(opensOn, QDate(2026, 12, 31));
    EXPECT_EQ(c<QLineEdit>("txtSelect(1)")->text(), ShortDateText(QDate(2026, 12, 13)));
    EXPECT_EQ(grid()->rows(), 1);
}

// Applying a definition overwrites the criteria and searches at once, but leaves the choice of
// what a click does. The later steps alter or delete the stored record while the window is open,
// which shows that it is read again when applied.
TEST_F(ReportWriterWindowTest, ADefinitionFillsTheCriteriaWithItsDatesAndSearches) {
    ReportWriterSeed seed(conn);
    seed.definition("Zed", "Dining", "Vendor:");
    // The stored numbers are codes, and the checks below show their effect: Status 0 is open,
    // Date1 1 the entry date, Date2 3 yesterday and Date3 1 tomorrow. From 13 December that gives
    // the 12th through the 14th.
    const qint32 tips = seed.definition("Dining Tips", "Dining", "Amount:",
                                        {{"SecondDEE", "Vendor:"}, {"Concierge", "Pat Lee"}, {"DNICancel", 1},
                                         {"ExportAll", 1}, {"Status", 0}, {"Date1", 1}, {"Date2", 3}, {"Date3", 1}});
    // The member must exist before the window opens, or the staff combo would have no "Pat Lee" to
    // select.
    SecuritySeed(conn).member("Pat Lee", "PAT");
    // Its entry date is the first day of the range, while its default refer date, the 10th, lies
    // outside. Being listed proves that the entry date is compared and that the from date itself
    // counts.
    entry("Early", "Amount: 1\r\n", {{"EntryDate", "2026/12/12"}, {"EnteredBy", "Pat Lee"}, {"Complete", 0}, {"Cancelled", 0}});
    open();
    c<QRadioButton>("optClick(1)")->click();
    c<QToolButton>("imgDefault(1)")->click();
    QFrame* panel = c<QFrame>("picFrame");
    EXPECT_TRUE(panel->isVisible());
    QListWidget* list = c<QListWidget>("lstDefinition");
    ASSERT_EQ(list->count(), 2);
    // Zed was stored first, so finding this one on top shows that the panel lists by name.
    EXPECT_EQ(list->item(0)->text(), "Dining Tips");
    c<QPushButton>("cmdCancel")->click();
    EXPECT_FALSE(panel->isVisible());

    c<QToolButton>("imgDefault(1)")->click();
    list->setCurrentRow(0);
    ASSERT_EQ(list->currentItem()->data(Qt::UserRole).toInt(), tips);
    w->lstDefinition_Click();
    EXPECT_FALSE(panel->isVisible());
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
    EXPECT_EQ(c<QComboBox>("cboCategory")->currentText(), "Dining");
    EXPECT_EQ(c<QComboBox>("cboDEElement(0)")->currentText(), "Amount:");
    EXPECT_EQ(c<QComboBox>("cboDEElement(1)")->currentText(), "Vendor:");
    // The definition names no third element, so that combo is left with no choice.
    EXPECT_EQ(c<QComboBox>("cboDEElement(2)")->currentIndex(), -1);
    EXPECT_EQ(c<QComboBox>("cboSelect")->currentText(), "Pat Lee");
    EXPECT_TRUE(c<QCheckBox>("chkNoCancels")->isChecked());
    EXPECT_TRUE(c<QCheckBox>("chkShowAll")->isChecked());
    EXPECT_TRUE(c<QRadioButton>("optStatus(0)")->isChecked());
    EXPECT_TRUE(c<QRadioButton>("optWhichDate(1)")->isChecked());
    // Yesterday through tomorrow, on the entry date.
    EXPECT_EQ(c<QLineEdit>("txtSelect(0)")->text(), ShortDateText(QDate(2026, 12, 12)));
    EXPECT_EQ(c<QLineEdit>("txtSelect(1)")->text(), ShortDateText(QDate(2026, 12, 14)));
    EXPECT_TRUE(c<QRadioButton>("optClick(1)")->isChecked());
    EXPECT_EQ(column(kVenComLastName), QStringList({"Early", "ZZZ"}));
    EXPECT_EQ(grid()->textMatrix(0, kVenComDate), "Entry Date");
    EXPECT_EQ(w->criteriaText(), "Where Entry Date is between  " + ShortDateText(QDate(2026, 12, 12)) + " and " +
                                     ShortDateText(QDate(2026, 12, 14)) +
                                     " And Category is Dining And Concierge Name is Pat Lee And Status is Open, Sorted by "
                                     "Last Name, First Name");

    // A definition whose first element the category no longer has is refused by the search.
    execute("UPDATE RWDefaults SET FirstDEE = 'Gone:' WHERE DefaultID = ?", {tips});
    c<QToolButton>("imgDefault(1)")->click();
    list->setCurrentRow(0);
    w->lstDefinition_Click();
    EXPECT_EQ(ui->texts(), QStringList{"Must select a Data Entry Panel Label for this Category."});

    // One deleted at another desk meanwhile says so and searches nothing.
    ui->messages.clear();
    c<QToolButton>("imgDefault(1)")->click();
    // The record goes after the panel has listed it, so the row can still be chosen though nothing
    // stands behind it.
    execute("DELETE FROM RWDefaults WHERE DefaultID = ?", {tips});
    list->setCurrentRow(0);
    w->lstDefinition_Click();
    EXPECT_EQ(ui->texts(), QStringList{kRWDefinitionGone});

    // The other definitions image opens the definition editor.
    ui->modalHandlers.push_back([](QDialog*) { return 0; });
    c<QToolButton>("imgDefault(0)")->click();
    EXPECT_EQ(ui->modalsShown.back(), "frmRWDefaults");
}

// A definition whose staff nobody bears now (a member an older desk deleted) says so when it is
// applied: the report takes every member's entries, never without a word.
TEST_F(ReportWriterWindowTest, ADefinitionWhoseStaffIsGoneSaysSo) {
    // No member of this name is seeded, so the stored staff cannot be found in the combo.
    ReportWriterSeed(conn).definition("Night Tips", "Dining", "Amount:", {{"Concierge", "Gone Member"}, {"ConciergeKind", "M"}});
    open();
    c<QToolButton>("imgDefault(1)")->click();
    c<QListWidget>("lstDefinition")->setCurrentRow(0);
    w->lstDefinition_Click();
    EXPECT_EQ(c<QComboBox>("cboSelect")->currentIndex(), -1);
    ASSERT_FALSE(ui->messages.empty());
    // Only the first message is compared, so anything the search says afterwards does not disturb
    // this check.
    EXPECT_EQ(ui->messages.front().text, "This report definition's staff, \"Gone Member\", is no member or Message Group of "
                                         "the desk now, so no staff is chosen: the report lists the entries of every member "
                                         "unless you choose one.");
}

TEST_F(ReportWriterWindowTest, TheShortExtractWritesTheListWholeOnOneLineEach) {
    // One entry with three troubles for a comma-separated file: a comma in the name, a value that
    // a spreadsheet would run as a formula, and a lone line feed inside a value.
    entry("Evans, Jr.", "Vendor: =HYPERLINK(\"x\")\r\nAmount: 5\nplus tax\r\n");
    open();
    criteria("Vendor:", "Amount:");
    QPushButton* extract = c<QPushButton>("cmdExport");
    // Nothing has been searched yet, so the extract must refuse and leave no file behind.
    extract->click();
    EXPECT_EQ(ui->texts(), QStringList{"Please select some information first.  Then create the Export file."});
    EXPECT_EQ(file("BVVenComm.csv"), "<none>");

    ui->messages.clear();
    search();
    extract->click();
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
    EXPECT_EQ(ui->opened, std::vector<QString>{App().WorkFolder + "BVVenComm.csv"});
    const QString heading = "Last Name,First Name,Refer Date,Who,Vendor:,Amount:,,,Log ID,Room #,When Entered\r\n";
    const QStringList lines = file("BVVenComm.csv").split("\r\n");
    // Seven pieces: the heading, four entries, the TOTAL row and the empty text after the last
    // line break.
    ASSERT_EQ(lines.size(), 7) << file("BVVenComm.csv").toStdString();
    EXPECT_EQ(lines[0] + "\r\n", heading);
    EXPECT_TRUE(lines[1].startsWith("Adams,Ann,2026/12/10,PAT,Chez Paul,12.50,,,")) << lines[1].toStdString();
    // The comma is gone, the formula kept as text, the line break a blank.
    EXPECT_TRUE(lines[4].startsWith("Evans Jr.,Ann,2026/12/10,PAT,\"'=HYPERLINK(\"\"x\"\")\",5 plus tax,,,"))
        << lines[4].toStdString();
    // The amount column has no sum, unlike in the other tests, because "5 plus tax" is no number.
    // It holds the same ZZZ mark as the vendor column.
    EXPECT_EQ(lines[5], "ZZZ,ZZZ,TOTAL:,ZZZ,ZZZ,ZZZ,,,,,");
    EXPECT_EQ(grid()->textMatrix(4, kVenComLastName), "Evans Jr.");

    // Numbered files while "Create Multiple csv Files" is ticked; the erase takes them all.
    c<QCheckBox>("chkMultiple")->setChecked(true);
    // Two presses must give two files, numbered 1 and 2, next to the unnumbered one written
    // earlier.
    extract->click();
    extract->click();
    EXPECT_NE(file("BVVenComm1.csv"), "<none>");
    EXPECT_NE(file("BVVenComm2.csv"), "<none>");
    // A csv file under another name, which the erase has to spare.
    QFile::copy(App().WorkFolder + "BVVenComm.csv", App().WorkFolder + "Keep.csv");
    // The first answer is No and must delete nothing. The second, Yes, removes the unnumbered file
    // and both numbered ones.
    ui->answers.push_back(vb::vbNo);
    c<QToolButton>("imgEraseOld")->click();
    EXPECT_NE(file("BVVenComm2.csv"), "<none>");
    ui->answers.push_back(vb::vbYes);
    c<QToolButton>("imgEraseOld")->click();
    EXPECT_EQ(ui->messages.back().text, "Do you wish to delete ALL of the existing Report Writer Extract files?");
    EXPECT_EQ(QDir(App().WorkFolder).entryList({"*.csv"}, QDir::Files), QStringList{"Keep.csv"});
}

// The short extract writes the chosen elements; this one writes all fifteen captions although only
// Q03: was chosen. They follow the seven fixed columns in the order of their SequenceNo.
TEST_F(ReportWriterWindowTest, TheFullExtractWritesEveryElementOfTheCategory) {
    // Fifteen captions, the last one's value with a lone line feed inside.
    const qint32 survey = LogbookSeed(conn).category("Survey");
    QString note;
    // The two-digit captions run from Q01: to Q15:, with the values a1 to a14 and then the broken
    // line, which must come out as "last line".
    for (int i = 1; i <= 15; ++i) {
        const QString caption = QStringLiteral("Q%1:").arg(i, 2, 10, QLatin1Char('0'));
        LogbookSeed(conn).designField(survey, caption, {{"SequenceNo", i - 1}});
        note += caption + (i == 15 ? QStringLiteral(" last\nline") : QStringLiteral(" a%1").arg(i)) + "\r\n";
    }
    entry("Fox", note, {{"EntryType", "Survey"}, {"EntryDate", "2026/12/09"}, {"EntryTime", "17:05"}});
    open();
    choose("cboCategory", "Survey");
    choose("cboDEElement(0)", "Q03:");
    c<QRadioButton>("optWhichDate(1)")->click();
    c<QLineEdit>("txtSelect(0)")->setText(ShortDateText(QDate(2026, 12, 1)));
    c<QLineEdit>("txtSelect(1)")->setText(ShortDateText(QDate(2026, 12, 31)));
    search();
    // Ticked after the search: the switch only changes what the extract writes, so the list is
    // still there to export.
    c<QCheckBox>("chkShowAll")->setChecked(true);
    c<QPushButton>("cmdExport")->click();
    ASSERT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
    const QStringList lines = file("BVVenComm.csv").split("\r\n");
    ASSERT_EQ(lines.size(), 4);
    QStringList heading = {"Last Name", "First Name", "Refer Date", "Who", "Log ID", "Room #", "When Entered"};
    // The third value is the entry date, since the list was searched by it, although the file's
    // heading for that column stays "Refer Date".
    QStringList values = {"Fox", "Ann", "2026/12/09", "PAT", grid()->textMatrix(1, kVenComLogId), "101", "2026/12/09 17:05"};
    for (int i = 1; i <= 15; ++i) {
        heading << QStringLiteral("Q%1:").arg(i, 2, 10, QLatin1Char('0'));
        values << (i == 15 ? QStringLiteral("last line") : QStringLiteral("a%1").arg(i));
    }
    EXPECT_EQ(lines[0], heading.join(","));
    EXPECT_EQ(lines[1], values.join(","));
    EXPECT_EQ(lines[2], "ZZZ,ZZZ,TOTAL:,ZZZ,,,,,,,,,,,,,,,,,,");

    // A file that cannot be written is not opened; the one before stays.
    const QString before = file("BVVenComm.csv");
    // Forgets the file opened by the first extract, so an empty list below speaks for the failed
    // one alone.
    ui->opened.clear();
    // This folder does not exist, so the file cannot be created.
    App().WorkFolder = home.path() + "/missing/";
    c<QPushButton>("cmdExport")->click();
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(ui->messages[0].text.contains("CreateCSVFile")) << ui->messages[0].text.toStdString();
    EXPECT_TRUE(ui->opened.empty());
    // file() reads from the work folder too, so it must point back before the earlier extract can
    // be compared.
    App().WorkFolder = home.path() + "/";
    EXPECT_EQ(file("BVVenComm.csv"), before);
}

TEST_F(ReportWriterWindowTest, ThePrintsHandTheListAndTheByVendorListKeepsTheTotalApart) {
    // Without the print window the images stand hidden.
    Launcher::remove(win::frmPrintObj);
    open();
    // isVisibleTo asks whether the button itself is hidden within the window, whatever the state
    // of the window on screen.
    EXPECT_FALSE(c<QToolButton>("imgPrint(0)")->isVisibleTo(w.get()));
    EXPECT_FALSE(c<QToolButton>("imgPrint(1)")->isVisibleTo(w.get()));

    // Registered before the second open(), which then shows the print images.
    Launcher::add(win::frmPrintObj, [](const WindowRequest& r) -> QWidget* { return new QDialog(r.owner); });
    // Both reports get a drawing function that does nothing, because the tests look at the request
    // handed over and not at a printed page.
    for (const Report<ReportWriterPrint>* report : {&rpt::obj::PrintVCLogs, &rpt::obj::PrintVCLogsDE1})
        RegisterReport(*report, [](PrintWindowBase&, const ReportWriterPrint&) {});
    // The request is fetched through the report it was made for, so the name last stored decides
    // which of the two to ask.
    const auto requested = [&] {
        const Report<ReportWriterPrint>& report =
            App().Print.ReportName == "PrintVCLogs" ? rpt::obj::PrintVCLogs : rpt::obj::PrintVCLogsDE1;
        return RequestedValue(report);
    };
    open();
    EXPECT_TRUE(c<QToolButton>("imgPrint(0)")->isVisibleTo(w.get()));
    EXPECT_TRUE(c<QToolButton>("imgPrint(1)")->isVisibleTo(w.get()));

    // Nothing listed, or the TOTAL row alone: nothing to print.
    criteria("Vendor:", "Amount:");
    for (bool searched : {false, true}) {
        if (searched) {
            c<QLineEdit>("txtSelect(1)")->setText(ShortDateText(QDate(2026, 12, 2)));
            search();
            // 1 and 2 December hold no entry, but the search still adds its TOTAL row: two rows,
            // and still nothing to print.
            ASSERT_EQ(grid()->rows(), 2);
        }
        for (int i = 0; i < 2; ++i) {
            ui->messages.clear();
            c<QToolButton>(QStringLiteral("imgPrint(%1)").arg(i))->click();
            EXPECT_EQ(ui->texts(), QStringList{"No data selected to print."});
        }
    }

    entry("Dunn", "Vendor: bistro\r\nAmount: 1\r\n");
    c<QLineEdit>("txtSelect(1)")->setText(ShortDateText(QDate(2026, 12, 31)));
    search();
    clickCell(0, kVenComFirstName);
    ui->modalHandlers.push_back([](QDialog*) { return 0; });
    c<QToolButton>("imgPrint(0)")->click();
    ASSERT_EQ(App().Print.ReportName, "PrintVCLogs");
    ReportWriterPrint list = requested();
    EXPECT_EQ(App().Print.ReportCaption, "Report Writer List");
    // The criteria travel twice, in the shared print state and inside the request, and both must
    // match the window's text.
    EXPECT_EQ(App().Print.SearchCriteriaText, w->criteriaText());
    EXPECT_EQ(list.criteria, w->criteriaText());
    EXPECT_TRUE(list.criteria.endsWith(", Sorted by First Name"));
    ASSERT_EQ(list.rows.size(), 5u);
    EXPECT_EQ(list.headings.value(kVenComElement1), "Vendor:");
    EXPECT_EQ(list.rows[0].value(kVenComLastName), "Adams");
    // The index counts within the request's rows, which leave out the heading: four entries at 0
    // to 3, then the total at 4.
    ASSERT_EQ(list.totalRow, 4);
    // Dunn's amount joins the earlier three: 12.50 + 0 + 7 + 1 = 20.50.
    EXPECT_EQ(list.rows[4].value(kVenComElement2), "20.50");
    EXPECT_EQ(list.rows[0].size(), kVenComNote) << "no note travels with the rows";

    // By vendor: one vendor typed two ways is one group; the TOTAL row comes after the
    // entries, also where the first element has a total; the grid keeps its order.
    const auto byVendor = [&] {
        ui->modalHandlers.push_back([](QDialog*) { return 0; });
        c<QToolButton>("imgPrint(1)")->click();
        EXPECT_EQ(App().Print.ReportName, "PrintVCLogsDE1");
        EXPECT_EQ(App().Print.ReportCaption, "Report Writer By Vendor");
        // Read after the click, as the request exists only once the button has been pressed.
        const ReportWriterPrint vendors = requested();
        QStringList order;
        for (const QStringList& row : vendors.rows) order << row.value(kVenComElement1);
        EXPECT_EQ(vendors.totalRow, 4);
        EXPECT_EQ(vendors.rows.back().value(kVenComDate), "TOTAL:");
        return order;
    };
    const QStringList before = column(kVenComLastName);
    EXPECT_EQ(byVendor(), QStringList({"Bistro", "bistro", "Chez Paul", "chez paul", "ZZZ"}));
    // The sort by vendor is made on the rows handed over, so the list on screen keeps its own
    // order.
    EXPECT_EQ(column(kVenComLastName), before);
    choose("cboDEElement(0)", "Amount:");
    search();
    // The by-vendor print sorts the first element as text, so "12.50" precedes "7". By the same
    // rule "20.50" would fall between them, and it comes last only because the TOTAL row is kept
    // out of the sort.
    EXPECT_EQ(byVendor(), QStringList({"", "1", "12.50", "7", "20.50"}));
}
