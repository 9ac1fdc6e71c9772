// The reservation window's look-up, row-limit and sign-up tabs, its full-day buttons and the
// wait-list window, through the scripted UI: tab entries, searches with their messages, the
// export file, row limits typed row after row, the counter, sheets with the card guard, and
// the print and document requests with stand-in windows and a stand-in print command.
#include "app/PrintRequest.h"
#include "app/UserState.h"
#include "contacts/ContactDocs.h"
#include "common/frmCalendar.h"
#include "platform/FlexGrid.h"
#include "platform/Launcher.h"
#include "platform/Vb.h"
#include "printing/PrintWindowUi.h"
#include "requests/ReservationPrints.h"
#include "requests/frmContactDoc.h"
#include "requests/frmPrintLH.h"
#include "requests/frmPrintObj.h"
#include "reservations/ReservationSeed.h"
#include "reservations/frmReservation.h"
#include "reservations/frmWaitList.h"
#include "support/Controls.h"
#include "support/DeskFixture.h"
#include "support/PrintCapture.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QTextEdit>

using namespace brv;
using namespace brv::test;

namespace {

// The tests bind this text directly in SQL and turn it into the short display date for the text
// boxes. The weekday matters: Spa is offered on Sundays but not Mondays, so this day is accepted
// and the next one refused.
const QString kDayReservationTabs = "2026/12/20";  // a Sunday

// Seeds three lists before a test starts and leaves the window closed, so a test can add bookings
// first and then call open(). The helpers below reach the window's controls by name; book() and
// the seed write to the database without the window's knowledge.
class ReservationTabsTest : public DeskFixture {
protected:
    // Keys of two seeded lists. Spa's key is not kept because the tests reach that list by its
    // name.
    qint32 tennis = 0, tour = 0;
    // Null until open() runs. The control helpers dereference it unchecked, so a test has to call
    // open() before c(), box(), combo(), grid(), date() or choose().
    std::unique_ptr<frmReservation> w;

    void SetUp() override {
        // The base set-up comes first because the seed below works on conn.
        DeskFixture::SetUp();
        App().User.CurrentConcierge = "Anna Lind";
        App().User.IsAuthorized = true;
        ReservationSeed seed(conn);
        // 07:00 through 07:30 by the half hour is two slots, and with the single item Court A two
        // bookings fill a Tennis day. The full-day test depends on exactly that.
        tennis = seed.list("Tennis", {{"AvailableFrom", "07:00 AM"}, {"AvailableThrough", "07:30 AM"}, {"Price", 10}});
        seed.item(tennis, "Court A", 10);
        // Option4 puts a list among the row-total lists of tab 6. The times give three rows
        // (10:00, 10:30, 11:00), and the price of 8.5 shows how a default row limit is rounded.
        tour = seed.list("Tour", {{"Option1", 1}, {"Option4", 1}, {"Price", 8.5}, {"AvailableFrom", "10:00 AM"},
                                  {"AvailableThrough", "11:00 AM"}});
        seed.item(tour, "Bus", 10);
        // What is left out matters here: Mon is missing from the days, no times means the default
        // 09:00 to 17:00 rows, and no price makes its sheet read "Complimentary".
        seed.list("Spa", {{"Option4", 1}, {"DayOfWeek", "SunTueWedThuFriSat"}});
    }
    void TearDown() override {
        // The window is destroyed before the base tear-down, the reverse of the order in which the
        // two were set up.
        w.reset();
        DeskFixture::TearDown();
    }
    frmReservation& open() {
        w = std::make_unique<frmReservation>(ReservationRequest{});
        return *w;
    }
    // Control arrays keep their index in the name, so an element is asked for as "txtSelect(1)" or
    // "imgPrint(0)".
    template <typename T>
    T* c(const QString& name) {
        return control<T>(*w, name);
    }
    QLineEdit* box(const QString& name) { return c<QLineEdit>(name); }
    QComboBox* combo(const QString& name) { return c<QComboBox>(name); }
    FlexGrid* grid(const QString& name) { return c<FlexGrid>(name); }
    // Takes the day as yyyy/mm/dd and enters it in the short date form the window shows.
    // QLineEdit::setText signals a change only when the text differs, so setting the same day
    // twice does not make the window read it again.
    void date(int index, const QString& day) { box(QStringLiteral("txtSelect(%1)").arg(index))->setText(ShortDateText(vb::parseDateText(day))); }
    // findText gives -1 for an entry that is not there, which clears the selection instead of
    // failing; a misspelt name shows up later as "nothing chosen".
    void choose(const QString& comboName, const QString& entry) { combo(comboName)->setCurrentIndex(combo(comboName)->findText(entry)); }
    // A null QString compares equal to "", so the case tables can use an empty message to mean
    // that nothing was said.
    QString lastMessage() { return ui->messages.empty() ? QString() : ui->messages.back().text; }
    // Reads every column, hidden ones included, so the row keys and sort cells can be compared
    // too.
    QStringList row(FlexGrid* g, int r) {
        QStringList out;
        for (int col = 0; col < g->cols(); ++col) out << g->textMatrix(r, col);
        return out;
    }
    // Writes the booking straight to the database. A window that already shows that day has to be
    // made to read it again.
    void book(qint32 list, const QString& day, const QString& name, const QString& item, const QString& slot, double price) {
        ReservationSeed(conn).booking(list, day, name, {{"ListItem", item}, {"AvailableHere", slot}, {"Price", price}});
    }
    // sendEvent delivers at once, so whatever the key triggers has finished when this returns.
    void pressEnter(QWidget* target) {
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &enter);
    }
};

} // namespace

TEST_F(ReservationTabsTest, TabsFillTheirListsOnEntryTheLookUpCombosOnce) {
    open();
    // The three lists of SetUp, with none preselected; a search therefore has to ask for a
    // category first.
    w->tsTab_Click(2);
    EXPECT_EQ(combo("cboCategory")->count(), 3);
    EXPECT_EQ(combo("cboCategory")->currentIndex(), -1);
    // Added after tab 2 was filled but before tab 4 is first entered. Tab 4 therefore shows four
    // lists, while tab 2 still shows three when it is entered again.
    ReservationSeed(conn).list("Golf");
    w->tsTab_Click(4);
    EXPECT_EQ(combo("cboCategoryU")->count(), 4);
    w->tsTab_Click(2);
    EXPECT_EQ(combo("cboCategory")->count(), 3) << "filled on the first entry only";
    // Of the four lists now stored, Tour and Spa carry Option4; Tennis and Golf do not.
    w->tsTab_Click(6);
    EXPECT_EQ(combo("cboRowType")->count(), 2) << "the row-total lists";

    // Tab 7: the sheets every time, the shared documents while the grid is empty, today's date.
    execute("INSERT INTO Other (OtherType, OtherValue) VALUES ('SignUp', 'Art Class')");
    // Shared documents are the rows with ContactID 0 and SourceType 'S'.
    execute("INSERT INTO ContactDocs (ContactID, SourceType, Description, FileName, FileName2) VALUES (0, 'S', "
            "'Waiver', '/tmp/w.pdf', '')");
    w->tsTab_Click(7);
    EXPECT_EQ(c<QListWidget>("lstCorrespondence")->count(), 1);
    // rows() counts the heading, so 2 means one document.
    EXPECT_EQ(grid("grdDocument")->rows(), 2);
    // The fixture's today is 13 December 2026, a week before the day the bookings use.
    EXPECT_EQ(box("txtSelect(10)")->text(), ShortDateText(QDate(2026, 12, 13)));
    execute("INSERT INTO Other (OtherType, OtherValue) VALUES ('SignUp', 'Boat Trip')");
    execute("INSERT INTO ContactDocs (ContactID, SourceType, Description, FileName, FileName2) VALUES (0, 'S', "
            "'Map', '/tmp/m.pdf', '')");
    // Going to another tab and back is a new entry to tab 7. The sheet list grows to two, while
    // the document grid, which already has a row, stays as it was.
    w->tsTab_Click(1);
    w->tsTab_Click(7);
    EXPECT_EQ(c<QListWidget>("lstCorrespondence")->count(), 2);
    EXPECT_EQ(grid("grdDocument")->rows(), 2) << "documents are not reloaded once listed";
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
}

TEST_F(ReservationTabsTest, RowLimitsAreTypedRowAfterRowWithEnter) {
    open();
    w->show();
    w->tsTab_Click(6);
    // Once both the date and the list are given the grid fills by itself; no button is pressed.
    date(8, kDayReservationTabs);
    choose("cboRowType", "Tour");
    FlexGrid* g = grid("grdRowLimits");
    ASSERT_EQ(g->rows(), 4);  // 10:00, 10:30, 11:00
    // The last column is the ResRowID. It is 0 while the limit is only the list's default and
    // takes the real key once the row is saved, as checked further down.
    EXPECT_EQ(row(g, 1), (QStringList{"10:00 AM", "8", "", "0"}));  // 8.5 rounds to even
    QLineEdit* limit = box("txtRowLimit");
    EXPECT_EQ(c<QLabel>("lblRowTime")->text(), "10:00 AM");

    // Letters and a blank are both refused with a message, which makes two messages, and neither
    // leaves a row in the table.
    limit->setText("abc");
    w->cmdSave_Click(2);
    EXPECT_EQ(lastMessage(), "Please enter a valid number for this row.  Thank you.");
    limit->setText(" ");
    w->cmdSave_Click(2);
    EXPECT_EQ(ui->messages.size(), 2u);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ResRowLimits").toInt(), 0);

    // Enter saves the limit and moves the editor to the next row, so 5, 6 and 7 land on 10:00,
    // 10:30 and 11:00 without a click in between.
    for (const char* typed : {"5", "6", "7"}) {
        limit->setText(typed);
        // setText does not emit textEdited, which Qt keeps for typing by the user, so the signal
        // is sent by hand to make the text count as typed.
        emit limit->textEdited(typed);
        pressEnter(limit);
    }
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ResRowLimits WHERE ResTypeID = ? AND ReservationDate = ?", {tour, kDayReservationTabs}).toInt(), 3);
    // The key is read from the table and then looked for in the grid, because the grid has to
    // carry it for a later save to update the same row.
    const QVariant first = scalar("SELECT ResRowID FROM ResRowLimits WHERE RowText = '10:00 AM'");
    EXPECT_EQ(row(g, 1), (QStringList{"10:00 AM", "5", "", first.toString()}));
    EXPECT_EQ(row(g, 3)[1], "7");
    EXPECT_TRUE(limit->text().isEmpty()) << "the last row empties the editor";
    // With no row after 11:00 the editor holds none, and its key falls back to 0.
    EXPECT_EQ(c<QLabel>("lblResRowID")->text(), "0");
    // A stored row is updated, not added again.
    w->grdRowLimits_Click(1, 1);
    limit->setText("9");
    w->cmdSave_Click(2);
    // Still three rows, so the save went to the stored key; the editor then moved on from 10:00 to
    // 10:30.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ResRowLimits").toInt(), 3);
    EXPECT_EQ(scalar("SELECT RowTotal FROM ResRowLimits WHERE ResRowID = ?", {first}).toInt(), 9);
    EXPECT_EQ(c<QLabel>("lblRowTime")->text(), "10:30 AM");

    // A day the list is not offered: the message and no rows.
    choose("cboRowType", "Spa");
    // Spa was chosen while the box still held the Sunday; changing the day to the Monday brings
    // the refusal and leaves the heading alone.
    date(8, "2026/12/21");
    EXPECT_EQ(lastMessage(), "Spa Reservations are not available on Mondays");
    EXPECT_EQ(g->rows(), 1);
    // The day names of the desk's language do not matter: a Sunday is "Sun" in the list.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    date(8, kDayReservationTabs);
    // The default locale belongs to the whole process, so it is put back as soon as the date has
    // been handled; left German, it would reach the tests that follow.
    QLocale::setDefault(QLocale::system());
    // 09:00 through 17:00 is 17 half-hour rows, and the heading makes 18.
    EXPECT_EQ(g->rows(), 18) << "09:00 AM through 05:00 PM by the half hour";

    // A date picked in the calendar leaves the focus in the limit box.
    ui->modalHandlers.push_back([](QDialog*) { return int(QDialog::Accepted); });
    // The calendar opens and closes inside this call, answered by the handler queued just before
    // it, so the focus can be checked straight afterwards.
    w->picDropDown_Click(8);
    EXPECT_EQ(w->focusWidget(), limit);
}

TEST_F(ReservationTabsTest, SearchesCheckTheirCriteriaAndEndWithTheTotal) {
    // Tennis comes to 25 + 25 + 10 = 60 over two days. The Tour booking must stay out of that
    // total but turns up in the search by name, which covers every list.
    for (const char* slot : {"07:00 AM", "07:30 AM"}) book(tennis, kDayReservationTabs, "Johnson", "Court A", slot, 25);
    book(tennis, "2026/12/21", "Smith, John", "Court A", "07:00 AM", 10);
    book(tour, kDayReservationTabs, "Robson", "Bus", "10:00 AM", 4);
    open();
    w->tsTab_Click(2);
    // The index picks the search: 0 looks up a category's bookings, 1 the counts and waiting
    // requests, 2 the bookings by name.
    w->cmdSearch_Click(0);
    EXPECT_EQ(lastMessage(), "Must select a Category for this Search.");
    choose("cboCategory", "Tennis");
    // Tennis has no column header of its own, so the slot column is called "Time"; a list with a
    // ColumnHeader shows that text instead.
    EXPECT_EQ(grid("grdSearch")->textMatrix(0, 3), "Time");
    // The cases run in one window, and the last one leaves the grid and header that the checks
    // after the loop read, so the two-day search has to stay last.
    const struct {
        const char* from;
        const char* through;
        const char* message;
        int rows;  // with the heading and the total row
    } cases[] = {
        {"", "", "Please enter a valid date.", 1},
        {"2026/12/21", "2026/12/20", "Through date must be greater than starting date.", 1},
        {"2026/12/22", "2026/12/22", "", 2},        // no bookings: the total row only
        {"2026/12/20", "", "", 4},                  // From only: that day
        {"2026/12/20", "2026/12/21", "", 5},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(std::string(k.from) + " " + k.through);
        // Without this a case that should be silent would still see the message of the case before
        // it.
        ui->messages.clear();
        // A blank criterion is entered as empty text, without going through the date parser.
        box("txtSelect(1)")->setText(*k.from ? ShortDateText(vb::parseDateText(k.from)) : QString());
        box("txtSelect(2)")->setText(*k.through ? ShortDateText(vb::parseDateText(k.through)) : QString());
        w->cmdSearch_Click(0);
        EXPECT_EQ(lastMessage(), k.message);
        // For the last case: three bookings, the heading and the total row make 5.
        EXPECT_EQ(grid("grdSearch")->rows(), k.rows);
    }
    FlexGrid* g = grid("grdSearch");
    // The ZZZ cells sort after dates and after the names used here, which keeps the total row at
    // the bottom when those columns are sorted ascending.
    EXPECT_EQ(row(g, 4), (QStringList{"ZZZ", "ZZZ", "ZZZ", "TOTAL:", "60.00", ""}));
    EXPECT_EQ(c<QLabel>("lblHeader")->text(), "Where Reservation Date is between  " +
                                                  ShortDateText(QDate(2026, 12, 20)) + " and " +
                                                  ShortDateText(QDate(2026, 12, 21)) + " And Category is Tennis");
    w->grdSearch_Click(1);  // by name: the total stays last
    // Sorted by name the rows are Johnson, Johnson, Smith and the total, which is why the export
    // check below looks for Smith in row 3.
    EXPECT_EQ(g->textMatrix(1, 1), "Johnson");
    EXPECT_EQ(g->textMatrix(4, 3), "TOTAL:");

    // The trailing slash is needed because the file name is joined on directly, and the folder is
    // made first because the export writes into it.
    App().WorkFolder = home.path() + "/Work/";
    QDir().mkpath(App().WorkFolder);
    // The export: five lines, the total line with its hidden cells, a comma gone from the grid too.
    w->cmdExport_Click();
    QFile file(App().WorkFolder + "BVReservations.csv");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Splitting on either line ending and skipping empty parts keeps the count free of the file's
    // line-end style and its closing newline.
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QRegularExpression("\r?\n"), Qt::SkipEmptyParts);
    // The heading, three bookings and the total.
    ASSERT_EQ(lines.size(), 5);
    EXPECT_TRUE(lines[4].startsWith("ZZZ,ZZZ,ZZZ,TOTAL:,")) << lines[4].toStdString();
    // A comma inside the name would read as a field break in the file, so "Smith, John" is written
    // without it.
    EXPECT_TRUE(lines.filter("Smith John").size() == 1);
    EXPECT_EQ(g->textMatrix(3, 1), "Smith John");
    EXPECT_EQ(ui->opened.back(), App().WorkFolder + "BVReservations.csv");
    EXPECT_TRUE(ui->messages.empty()) << "opened: nothing said";
    // When the file cannot be opened for the user, the message with its path takes the place of
    // the opening.
    ui->openSucceeds = false;
    w->cmdExport_Click();
    EXPECT_EQ(lastMessage(), "The file: " + App().WorkFolder + "BVReservations.csv has been created.");

    // By name: every list, dates that are no dates ignored.
    w->tsTab_Click(3);
    ui->messages.clear();
    w->cmdSearch_Click(2);
    EXPECT_EQ(lastMessage(), "Please enter the Name for this Search.");
    box("txtName")->setText("son");
    // The 21st is a real date but its partner box holds "soon", and the bookings of the 20th are
    // still found: with one date unreadable the range is not applied. The header text names no
    // dates either.
    date(5, "2026/12/21");
    box("txtSelect(6)")->setText("soon");
    w->cmdSearch_Click(2);
    FlexGrid* byName = grid("grdByName");
    // "son" occurs in Johnson twice and in Robson once; with the heading that is four rows, as
    // this grid has no total row.
    ASSERT_EQ(byName->rows(), 4);
    EXPECT_EQ(row(byName, 3), (QStringList{"2026/12/20", "Robson", "Tour", "Bus", "10:00 AM", "4.00", ""}));
    EXPECT_EQ(c<QLabel>("lblHeaderN")->text(), "Where Reservation Name contains:  son");

    // Counts and waiting requests of a list.
    ReservationSeed seed(conn);
    // Added while the window is open, but before the search that reads them.
    seed.trackUn(tennis, kDayReservationTabs, 3);
    seed.waiting(tennis, kDayReservationTabs, "O'Brien", "Room 4");
    w->tsTab_Click(4);
    choose("cboCategoryU", "Tennis");
    date(3, kDayReservationTabs);
    w->cmdSearch_Click(1);
    // QLocale numbers the days from Monday as 1, so 7 is Sunday. One search fills both this grid
    // and the wait-list grid.
    EXPECT_EQ(row(grid("grdUnavailable"), 1), (QStringList{"2026/12/20", QLocale::system().dayName(7), "3", ""}));
    EXPECT_EQ(grid("grdWaitList")->textMatrix(1, 1), "O'Brien");
}

TEST_F(ReservationTabsTest, TheCounterAndTheWaitListWantAFullDay) {
    open();
    // Both buttons are tried before a list or day is chosen, and both answer with a message.
    w->cmdIU_Click();
    EXPECT_EQ(lastMessage(), "Please select some Reservation Information first.");
    w->cmdWaitList_Click();
    EXPECT_EQ(lastMessage(), "Must select some Reservation Information first.");
    // One of the two Tennis slots is taken, so the day still has a free cell and the counter has
    // to refuse.
    book(tennis, kDayReservationTabs, "Johnson", "Court A", "07:00 AM", 10);
    date(0, kDayReservationTabs);
    choose("cboAvailType", "Tennis");
    w->cmdIU_Click();
    EXPECT_EQ(lastMessage(), "There are slots available, we cannot increment the Unavailability counter until all slots "
                             "have been filled.");
    // A free cell: the wait list opens without its Add.
    ui->modalHandlers.push_back([](QDialog* d) {
        auto* list = qobject_cast<frmWaitList*>(d);
        EXPECT_TRUE(list && list->cmdSave->isHidden());
        EXPECT_EQ(list->lblCaption[1]->text(), "Tennis");
        return 0;
    });
    // The handler above runs while the window is up, the moment at which its controls can be
    // inspected. The frmWaitList test below, given true as the last value of its request, shows
    // the Add button.
    w->cmdWaitList_Click();
    EXPECT_EQ(ui->modalsShown.back(), "frmWaitList");

    // Takes the last free slot, but the open window does not know it yet. Moving to another day
    // and back makes it read the day again, since entering the same date text would signal no
    // change.
    book(tennis, kDayReservationTabs, "Lee", "Court A", "07:30 AM", 10);
    date(0, "2026/12/21");
    date(0, kDayReservationTabs);  // the grid again, now full
    // No count is stored for this day at first, so the first request makes it 1 and the second
    // adds to it.
    for (int expected : {1, 2}) {
        w->cmdIU_Click();
        EXPECT_EQ(lastMessage(), QStringLiteral("The Unavailability counter has been incremented to %1 with this request.").arg(expected));
    }
    // A failed count shows its error, never a count.
    execute("DROP TABLE ResTrackUn");
    ui->messages.clear();
    w->cmdIU_Click();
    // The messages were cleared just before, so exactly one means the error is not followed by a
    // success message.
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_FALSE(lastMessage().contains("incremented to"));
}

TEST_F(ReservationTabsTest, TheWaitListWindowAddsChecksRemovesAndClears) {
    ReservationSeed(conn).waiting(tennis, kDayReservationTabs, "Earlier", "Room 1");
    // Built on its own, without the reservation window. The request holds the list's key and name,
    // the day, and a flag that here leaves the Add button visible.
    frmWaitList dlg({tennis, "Tennis", vb::parseDateText(kDayReservationTabs), true});
    EXPECT_FALSE(dlg.cmdSave->isHidden());
    EXPECT_EQ(dlg.grdWaitList->rows(), 2);
    // The name is checked before the contact, so filling one field at a time brings out each
    // message in turn.
    dlg.cmdSave_Click();
    EXPECT_EQ(lastMessage(), "The Name must be entered.");
    dlg.txtName->setText("Smith & Jones");
    dlg.cmdSave_Click();
    EXPECT_EQ(lastMessage(), "The How to Contact information must be entered.");
    dlg.txtContact->setText("Room 12");
    dlg.cmdSave_Click();
    ASSERT_EQ(dlg.grdWaitList->rows(), 3);
    // An ampersand is stored as "and". The successful save also lists the entries again and
    // empties the editor.
    EXPECT_EQ(dlg.grdWaitList->textMatrix(2, 1), "Smith and Jones");
    EXPECT_TRUE(dlg.txtName->text().isEmpty());

    // Calling the handler directly passes by the button's enabled state, so the handler itself has
    // to notice that no entry is loaded.
    dlg.cmdRemove_Click();
    EXPECT_EQ(lastMessage(), "Please select the Wait List Entry you wish to Remove.");
    // Until a double-click loads an entry no row looks chosen, though the grid keeps a current row.
    EXPECT_FALSE(dlg.grdWaitList->highLight());
    dlg.grdWaitList_DblClick(0);  // the heading: nothing
    EXPECT_FALSE(dlg.cmdRemove->isEnabled());
    EXPECT_FALSE(dlg.grdWaitList->highLight());
    // Loading an entry swaps the buttons, Add off and Remove on, so a loaded entry cannot be added
    // a second time.
    dlg.grdWaitList_DblClick(1);
    EXPECT_EQ(dlg.txtName->text(), "Earlier");
    EXPECT_FALSE(dlg.cmdSave->isEnabled());
    EXPECT_TRUE(dlg.cmdRemove->isEnabled());
    EXPECT_TRUE(dlg.grdWaitList->highLight());
    dlg.cmdClear_Click();
    EXPECT_FALSE(dlg.grdWaitList->highLight()) << "an emptied editor shows no row chosen";
    // Clearing dropped the loaded entry, so it has to be loaded again before it can be removed.
    dlg.grdWaitList_DblClick(1);
    // No keeps both entries and leaves this one loaded, which is why the second Remove needs no
    // further double-click.
    ui->answers.push_back(vb::vbNo);
    dlg.cmdRemove_Click();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ResWaitList").toInt(), 2);
    ui->answers.push_back(vb::vbYes);
    dlg.cmdRemove_Click();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ResWaitList").toInt(), 1);
    // The heading and "Smith and Jones" remain.
    EXPECT_EQ(dlg.grdWaitList->rows(), 2);
    EXPECT_TRUE(dlg.cmdSave->isEnabled()) << "cleared after the removal";

    // A card number as a name is asked about first while card protection is on.
    protectCards(true);
    dlg.txtName->setText("378282246310005");
    dlg.txtContact->setText("Room 3");
    ui->modalHandlers.push_back([](QDialog*) { return vb::vbYes; });
    dlg.cmdSave_Click();
    EXPECT_EQ(ui->modalsShown.back(), "frmCCQuery");
    // Looks for the digits themselves: after the answer Yes they must not be in the table. Whether
    // an entry was added in some other form is not checked here.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ResWaitList WHERE RequestedBy LIKE '%3782%'").toInt(), 0);
}

TEST_F(ReservationTabsTest, SheetsSaveUnderTheirKeyBehindTheCardGuard) {
    open();
    w->tsTab_Click(7);
    // The name is asked for before the text. The apostrophe in the name used next also has to get
    // through the SQL unharmed.
    w->cmdSaveSU_Click();
    EXPECT_EQ(lastMessage(), "The SignUp Sheet must be given a name.  Thank you.");
    box("txtCorrespondenceName")->setText("Kid's Camp");
    w->cmdSaveSU_Click();
    EXPECT_EQ(lastMessage(), "You must define some text for this SignUp Sheet.  Thank you.");
    const QString refused = "A Credit Card Number may Not be saved in the SignUp Sheet Content.";
    // The same 14 characters are refused with protection on and saved with it off, so the refusal
    // comes from the setting. Two of the four cases save, which gives the two namesakes used
    // further down.
    const struct {
        const char* text;
        bool protection;
        bool saved;
    } cases[] = {
        {"30569309025904", true, false},   // 14 characters: screened as well
        {"378282246310005", true, false},
        {"30569309025904", false, true},
        {"Sunscreen please", true, true},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.text);
        protectCards(k.protection);
        ui->messages.clear();
        // Name and text are entered afresh for each case, so a case does not depend on what the
        // previous save left in the editor.
        box("txtCorrespondenceName")->setText("Kid's Camp");
        c<QTextEdit>("txtCorrespondence")->setPlainText(k.text);
        // Comparing with the count before the save lets a case be judged without knowing how many
        // sheets the earlier ones stored.
        const int before = scalar("SELECT COUNT(*) FROM Other WHERE OtherType = 'SignUp'").toInt();
        w->cmdSaveSU_Click();
        EXPECT_EQ(lastMessage(), k.saved ? "" : refused);
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM Other WHERE OtherType = 'SignUp'").toInt(), before + (k.saved ? 1 : 0));
    }
    // Two namesakes: renaming the one chosen leaves the other.
    auto* sheets = c<QListWidget>("lstCorrespondence");
    ASSERT_EQ(sheets->count(), 2);
    sheets->setCurrentRow(1);
    w->lstCorrespondence_Click();
    // Both sheets are called "Kid's Camp", so the key in this label is what tells them apart; a
    // rename that went by name would have changed both.
    const qint32 chosen = c<QLabel>("lblCorrespondenceID")->text().toInt();
    box("txtCorrespondenceName")->setText("Art Class");
    w->cmdSaveSU_Click();
    EXPECT_EQ(scalar("SELECT OtherValue FROM Other WHERE OtherID = ?", {chosen}).toString(), "Art Class");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Other WHERE OtherValue = 'Kid''s Camp'").toInt(), 1);

    // Delete without a chosen sheet asks nothing; with one, asks and deletes.
    ui->messages.clear();
    // Index 2 is the delete button for sheets. With no sheet loaded it must not even ask for
    // confirmation.
    w->cmdDelete_Click(2);
    EXPECT_TRUE(ui->messages.empty());
    sheets->setCurrentRow(0);
    w->lstCorrespondence_Click();
    ui->answers.push_back(vb::vbYes);
    w->cmdDelete_Click(2);
    // Two sheets less the deleted one. It does not matter which of them was in row 0, as only the
    // number is checked.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Other WHERE OtherType = 'SignUp'").toInt(), 1);
    EXPECT_EQ(sheets->count(), 1);

    // A list type makes a sheet of its name: its price, or "Complimentary".
    w->tsTab_Click(5);
    auto* lists = c<QListWidget>("lstResType");
    // Spa was seeded without a price and Tennis with 10, which the sheet writes as "10.00".
    for (const auto& [list, text] : {std::pair{"Spa", "Complimentary"}, std::pair{"Tennis", "10.00"}}) {
        lists->setCurrentRow(0);
        for (int i = 0; i < lists->count(); ++i)
            if (lists->item(i)->text() == list) lists->setCurrentRow(i);
        w->lstResType_Click();
        // The button is offered while the list has no sheet of its own name. It hides as soon as
        // the sheet is made and stays hidden when the list is chosen again.
        ASSERT_FALSE(c<QPushButton>("cmdSUS")->isHidden()) << list;
        w->cmdSUS_Click();
        EXPECT_TRUE(c<QPushButton>("cmdSUS")->isHidden());
        // A sheet is stored in two places: its name in Other, and its text in EvConText under the
        // same key with the type 'SignUp'.
        EXPECT_EQ(scalar("SELECT t.NoteField FROM Other o JOIN EvConText t ON t.EvConKey = o.OtherID AND t.EvConType = "
                         "'SignUp' WHERE o.OtherValue = ?",
                         {QString(list)})
                      .toString(),
                  text);
        w->lstResType_Click();
        EXPECT_TRUE(c<QPushButton>("cmdSUS")->isHidden()) << "its sheet exists now";
    }
}

TEST_F(ReservationTabsTest, TheBookingsPrintUnderTheListsHeadersWithTheTotalRowLastAfterASortByPrice) {
    // The ColumnHeader replaces "Time" as the slot column's heading. The amounts 2 and 10 are
    // chosen so that their sum of 12 falls between them when sorted as text.
    const qint32 walk = ReservationSeed(conn).list("Walk", {{"ColumnHeader", "Departure"}, {"Option4", 1}});
    book(walk, kDayReservationTabs, "Zorn", "Guide", "10:00 AM", 2);
    book(walk, kDayReservationTabs, "Adams", "Guide", "11:00 AM", 10);
    open();
    w->tsTab_Click(2);
    choose("cboCategory", "Walk");
    // Each print through the report printer: its one table, row by row.
    const auto printed = [&] {
        QStringList rows;
        // The handler fills rows by reference, which works because the print window opens and
        // closes inside the imgPrint_DblClick call below, before rows is returned.
        ui->modalHandlers.push_back([&](QDialog* d) {
            auto* window = qobject_cast<PrintWindowBase*>(d);
            EXPECT_TRUE(window);
            if (!window) return 0;
            const auto tables = FlowTables(window->doc());
            EXPECT_EQ(tables.size(), 1u);
            // The printed heading is row 0 of the table, so it comes back as the first string.
            for (int r = 0; !tables.empty() && r < tables[0]->rows; ++r) rows << TableRow(*tables[0], r).join('|');
            return 0;
        });
        w->imgPrint_DblClick(0);
        return rows;
    };
    const QString header = "Reservation Date|Reserved For|List Item|Departure|Number in Party";
    EXPECT_EQ(printed(), QStringList{header}) << "before any search: the list's headers in full";
    date(1, kDayReservationTabs);
    w->cmdSearch_Click(0);
    w->grdSearch_Click(4);  // as text "10.00" < "12.00" < "2.00": the total row among the bookings
    ASSERT_EQ(grid("grdSearch")->textMatrix(2, 3), "TOTAL:");
    // The print keeps the grid's order for the bookings, Adams before Zorn, but moves the total
    // from the middle to the end and leaves its ZZZ cells blank.
    EXPECT_EQ(printed(), (QStringList{header, "2026/12/20|Adams|Guide|11:00 AM|10.00", "2026/12/20|Zorn|Guide|10:00 AM|2.00",
                                      "|||TOTAL:|12.00"}));
    EXPECT_TRUE(ui->texts().filter("Error").isEmpty());
}

TEST_F(ReservationTabsTest, PrintRequestsCarryTheirValuesUnderTheBusyFlag) {
    std::vector<QString> reports;
    Launcher::add(win::frmPrintObj, [](const WindowRequest& r) -> QWidget* { return new QDialog(r.owner); });
    Launcher::add(win::frmPrintLH, [](const WindowRequest& r) -> QWidget* { return new QDialog(r.owner); });
    RegisterReport(rpt::obj::PrintReservations, [](PrintWindowBase&, const ReservationListPrint&) {});
    RegisterReport(rpt::lh::PrintSignUpSheet, [](PrintWindowBase&, const SignUpSheetPrint&) {});
    book(tennis, kDayReservationTabs, "Johnson", "Court A", "07:00 AM", 25);
    open();
    for (const char* shown : {"imgPrint(0)", "imgPrint(2)", "imgPrint(3)", "imgPrint(4)"})
        EXPECT_FALSE(c<QWidget>(shown)->isHidden()) << shown;
    EXPECT_TRUE(c<QWidget>("imgPrint(1)")->isHidden()) << "the list with a page break on its items has no report";
    w->tsTab_Click(2);
    choose("cboCategory", "Tennis");
    date(1, kDayReservationTabs);
    w->cmdSearch_Click(0);
    ReservationListPrint value;
    ui->modalHandlers.push_back([&](QDialog*) {
        reports.push_back(App().Print.ReportName);
        value = RequestedValue(rpt::obj::PrintReservations);
        w->imgPrint_DblClick(0);  // a second double-click while the preview shows: nothing
        return 0;
    });
    w->imgPrint_DblClick(0);
    EXPECT_EQ(reports, std::vector<QString>{rpt::obj::PrintReservations.text()});
    EXPECT_EQ(App().Print.ReportCaption, "Reservations");
    EXPECT_EQ(value.criteria, c<QLabel>("lblHeader")->text());
    // The heading is not among the rows: one booking and the total.
    ASSERT_EQ(value.rows.size(), 2u);
    EXPECT_EQ(value.rows[0][1], "Johnson");
    EXPECT_EQ(value.rows[1][3], "TOTAL:");

    // The wait list carries the list and both dates, as typed and as read.
    w->tsTab_Click(4);
    choose("cboCategoryU", "Tennis");
    date(3, kDayReservationTabs);
    // Not a date on purpose: the request must carry the typed text as it stands, next to an
    // invalid date.
    box("txtSelect(4)")->setText("not a date");
    ui->modalHandlers.push_back([&](QDialog*) {
        value = RequestedValue(rpt::obj::PrintWaitList);
        return 0;
    });
    // Index 3 prints the wait list of tab 4, while index 0 prints the search of tab 2.
    w->imgPrint_DblClick(3);
    EXPECT_EQ(App().Print.ReportName, rpt::obj::PrintWaitList.text());
    EXPECT_EQ(value.listName, "Tennis");
    EXPECT_EQ(value.from, ShortDateText(vb::parseDateText(kDayReservationTabs)));
    EXPECT_EQ(value.fromDay, vb::parseDateText(kDayReservationTabs));
    EXPECT_EQ(value.through, "not a date");
    EXPECT_FALSE(value.throughDay.isValid());
    const size_t printsBefore = ui->modalsShown.size();

    // The sheet print: numbers masked first, a sheet chosen or not; the request with a sheet.
    protectCards(true);
    w->tsTab_Click(7);
    auto* text = c<QTextEdit>("txtCorrespondence");
    text->setPlainText("Deposit on 4111 1111 1111 1111 only");
    w->cmdPrint_Click();
    // The sixteen digits typed in groups of four come back as twelve x and the last four, without
    // the spaces. The text in the editor itself is changed, and this happens even though nothing
    // is printed.
    EXPECT_EQ(text->toPlainText(), "Deposit on xxxxxxxxxxxx1111 only");
    EXPECT_EQ(ui->modalsShown.size(), printsBefore) << "no sheet chosen: no print";
    // Stored directly, so tab 7 has to be left and entered again before the sheet appears in its
    // list.
    execute("INSERT INTO Other (OtherType, OtherValue) VALUES ('SignUp', 'Tennis')");
    w->tsTab_Click(1);
    w->tsTab_Click(7);
    c<QListWidget>("lstCorrespondence")->setCurrentRow(0);
    w->lstCorrespondence_Click();
    date(10, kDayReservationTabs);
    box("txtAttendees")->setText("12");
    SignUpSheetPrint sheet;
    ui->modalHandlers.push_back([&](QDialog*) {
        sheet = RequestedValue(rpt::lh::PrintSignUpSheet);
        return 0;
    });
    w->cmdPrint_Click();
    EXPECT_EQ(App().Print.ReportName, rpt::lh::PrintSignUpSheet.text());
    EXPECT_EQ(App().Print.ReportCaption, "SignUpSheet");
    EXPECT_EQ(sheet.name, "Tennis");
    EXPECT_EQ(sheet.activityDate, vb::parseDateText(kDayReservationTabs));
    // The attendees travel as the text typed in the box.
    EXPECT_EQ(sheet.attendees, "12");
}

TEST_F(ReservationTabsTest, SharedDocumentsPrintWithTheStandInCommandOrOpen) {
    const QString folder = home.path() + "/docs/";
    QDir().mkpath(folder);
    // One file for each outcome: printed, opened, or left alone.
    for (const char* name : {"waiver.pdf", "form.docx", "run.sh"}) {
        QFile f(folder + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    // The permission to execute marks run.sh as a program.
    QFile(folder + "run.sh").setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The description repeats the file name, so rowOf can find a document without assuming the
    // order in which the grid lists them.
    for (const char* name : {"waiver.pdf", "form.docx", "run.sh"})
        execute("INSERT INTO ContactDocs (ContactID, SourceType, Description, FileName, FileName2) VALUES (0, 'S', ?, ?, '')",
                {QString(name), folder + name});
    ContactDocRequest asked;
    Launcher::add(win::frmContactDoc, [&](const WindowRequest& r) -> QWidget* {
        asked = RequestOf(win::frmContactDoc, r);
        return new QDialog(r.owner);
    });
    open();
    w->tsTab_Click(7);
    FlexGrid* docs = grid("grdDocument");
    ASSERT_EQ(docs->rows(), 4);
    const auto rowOf = [&](const QString& description) {
        for (int r = 1; r < docs->rows(); ++r)
            if (docs->textMatrix(r, 0) == description) return r;
        return -1;
    };
    w->grdDocument_DblClick(rowOf("waiver.pdf"));
    ASSERT_EQ(ui->programs.size(), 1u);
    EXPECT_EQ(ui->programs[0].program, "lp");
    // The "--" ends the options of lp, so a path that began with a dash would still be taken as a
    // file.
    EXPECT_EQ(ui->programs[0].arguments, (QStringList{"--", folder + "waiver.pdf"}));
    w->grdDocument_DblClick(rowOf("form.docx"));  // a type the command does not print: opened
    EXPECT_EQ(ui->opened.back(), folder + "form.docx");
    // From here on the print command fails to start, and the same PDF that was printed above is
    // opened instead.
    ui->startSucceeds = false;  // no print command: opened
    w->grdDocument_DblClick(rowOf("waiver.pdf"));
    EXPECT_EQ(ui->opened.back(), folder + "waiver.pdf");
    const size_t opened = ui->opened.size();
    w->grdDocument_DblClick(rowOf("run.sh"));  // a program: neither printed nor opened
    // Row 0 is the heading. Like the program, it must leave the number of opened files unchanged.
    w->grdDocument_DblClick(0);
    EXPECT_EQ(ui->opened.size(), opened);
    EXPECT_TRUE(ui->messages.empty()) << "silent";

    ui->modalHandlers.push_back([](QDialog*) { return 0; });
    // Removed without the window's knowledge. Entering the tab again would not reload a filled
    // grid, so the drop to three rows shows that closing the document window does.
    execute("DELETE FROM ContactDocs WHERE FileName LIKE '%run.sh'");
    w->cmdDocLink_Click();
    // The owner asked for is the same pair, 'S' and 0, under which shared documents are stored.
    EXPECT_EQ(asked.ownerKind, "S");
    EXPECT_EQ(asked.ownerId, 0);
    EXPECT_EQ(docs->rows(), 3) << "listed again after the window";
}

// A save or a removal that fails shows its box and keeps what the window holds, so the
// user can try again.
TEST_F(ReservationTabsTest, TheWaitListWindowKeepsItsTextWhenTheStoreFails) {
    ReservationSeed(conn).waiting(tennis, kDayReservationTabs, "Earlier", "Room 1");
    frmWaitList dlg({tennis, "Tennis", vb::parseDateText(kDayReservationTabs), true});
    // The entry is loaded while the table is still there; after that the rename makes the delete
    // fail but keeps the rows, so the table can be brought back later.
    dlg.grdWaitList_DblClick(1);
    execute("ALTER TABLE ResWaitList RENAME TO ResWaitListGone");
    ui->answers.push_back(vb::vbYes);
    dlg.cmdRemove_Click();
    // The confirmation question counts as a message too, so two means the question and then the
    // error.
    ASSERT_EQ(ui->messages.size(), 2u) << ui->texts().join("|").toStdString();
    EXPECT_TRUE(lastMessage().contains("DeleteWaitList")) << lastMessage().toStdString();
    EXPECT_EQ(dlg.txtName->text(), "Earlier");
    // The key must stay loaded as well as the name, or a second attempt would have no entry to
    // remove.
    EXPECT_EQ(dlg.lblWaitListID->text().toInt(), scalar("SELECT WaitListID FROM ResWaitListGone").toInt());
    EXPECT_EQ(dlg.grdWaitList->rows(), 2);

    dlg.cmdClear_Click();
    dlg.txtName->setText("Smith");
    dlg.txtContact->setText("Room 12");
    dlg.cmdSave_Click();
    // A save asks no question, so the failed one adds a single message to the two before it.
    ASSERT_EQ(ui->messages.size(), 3u) << ui->texts().join("|").toStdString();
    EXPECT_TRUE(lastMessage().contains("InsertWaitList")) << lastMessage().toStdString();
    EXPECT_EQ(dlg.txtName->text(), "Smith");
    EXPECT_EQ(dlg.txtContact->text(), "Room 12");
    execute("ALTER TABLE ResWaitListGone RENAME TO ResWaitList");
    // Saved again without retyping, which works only because the failed attempt left both fields
    // filled. The table then holds "Earlier" and "Smith".
    dlg.cmdSave_Click();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ResWaitList").toInt(), 2);
    EXPECT_TRUE(dlg.txtName->text().isEmpty());
}

// Texts a user typed holding Tabs and another row's number (an item's name, a waiting guest's
// name and how to reach them, a shared document's description and address) stay in their own
// cells: each listed row keeps its own key and opens as itself.
TEST_F(ReservationTabsTest, ATabInAUsersTextNeverMovesAListsKey) {
    ReservationSeed seed(conn);
    const qint32 court = scalar("SELECT ResItemID FROM ResItem WHERE ItemName = 'Court A'").toInt();
    // With a court key of 1 the name is "Court", two Tabs and "1". Split at its Tabs, that would
    // put the 1 two columns further on, where it could pass for the key of Court A.
    const qint32 tabbedItem = seed.item(tennis, "Court\t\t" + QString::number(court), 20);
    const qint32 early = seed.waiting(tennis, kDayReservationTabs, "Earlier", "Room 1");
    const QString e = QString::number(early);
    // Both fields carry the key of the earlier entry, so a row cut at its Tabs could open as that
    // guest.
    const qint32 late = seed.waiting(tennis, kDayReservationTabs, "Late\t\t" + e, "Room\t\t" + e);
    const qint32 waiver = InsertCDocument({"S", 0}, "Waiver", "/tmp/w.pdf");
    const QString d = QString::number(waiver);
    // Here the number of the first document is hidden in both the description and the address.
    const qint32 map = InsertCDocument({"S", 0}, "Map\t\t" + d, "/tmp/m\t\t" + d);
    ASSERT_GT(map, 0);

    open();
    w->tsTab_Click(5);
    auto* types = c<QListWidget>("lstResType");
    types->setCurrentItem(types->findItems("Tennis", Qt::MatchExactly).first());
    w->lstResType_Click();
    FlexGrid* items = grid("grdItems");
    ASSERT_EQ(items->rows(), 3);
    // The order of the rows is not assumed. Each row is opened, and the key it loads decides which
    // name must appear with it.
    for (int r = 1; r < 3; ++r) {
        w->grdItems_Click(r);
        const qint32 id = c<QLabel>("lblResItemID")->text().toInt();
        EXPECT_TRUE(id == court || id == tabbedItem) << r;
        EXPECT_EQ(box("txtItemName")->text(), id == court ? "Court A" : "Court\t\t" + QString::number(court)) << r;
    }

    frmWaitList dlg({tennis, "Tennis", vb::parseDateText(kDayReservationTabs), true});
    ASSERT_EQ(dlg.grdWaitList->rows(), 3);
    for (int r = 1; r < 3; ++r) {
        // The same check by double-click: the loaded key and the contact text have to belong to
        // one entry.
        dlg.grdWaitList_DblClick(r);
        const qint32 id = dlg.lblWaitListID->text().toInt();
        EXPECT_TRUE(id == early || id == late) << r;
        EXPECT_EQ(dlg.txtContact->text(), id == early ? "Room 1" : "Room\t\t" + e) << r;
    }

    w->tsTab_Click(7);
    FlexGrid* docs = grid("grdDocument");
    ASSERT_EQ(docs->rows(), 3);
    for (int r = 1; r < 3; ++r) {
        // Column 3 holds the document's key and column 1 its address, so both can be read from the
        // grid without opening anything.
        const qint32 id = docs->textMatrix(r, 3).toInt();
        EXPECT_TRUE(id == waiver || id == map) << r;
        EXPECT_EQ(docs->textMatrix(r, 1), id == waiver ? "/tmp/w.pdf" : "/tmp/m\t\t" + d) << r;
    }
}
