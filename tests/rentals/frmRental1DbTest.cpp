// The rental window through the scripted UI: its load by rights and options, refused tabs,
// clicks in the item grids, check-out, issue and return with their receipts, the profile
// picker, Update Return Info, a loan another desk made first, the extract file and the print
// requests of its images.
#include "app/AppState.h"
#include "app/PrintRequest.h"
#include "app/UserState.h"
#include "app/modDatabaseOther.h"
#include "common/SaveChecks.h"
#include "common/frmCalendar.h"
#include "platform/FlexGrid.h"
#include "platform/Launcher.h"
#include "platform/Vb.h"
#include "printing/PrintWindowUi.h"
#include "rentals/RentalItems.h"
#include "rentals/RentalLoans.h"
#include "rentals/RentalSeed.h"
#include "rentals/RentalTexts.h"
#include "rentals/frmRental1.h"
#include "requests/RentalPrints.h"
#include "requests/frmGetProfile.h"
#include "requests/frmPrintObj.h"
#include "security/SecuritySeed.h"
#include "support/AppSeed.h"
#include "support/Controls.h"
#include "support/DeskFixture.h"
#include "support/PrintCapture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTextEdit>
#include <QToolButton>
#include <limits>

using namespace brv;
using namespace brv::test;

namespace {

// Drives the rental window through its click handlers and named controls, then checks the
// controls, the rows in Stuff, StuffArch and RentalCT, and the messages caught by ui. Four items
// are seeded before each test, and further rows go in before open() when the window should find
// them at load. Answers and modal handlers are queued on ui before the click that uses them up.
// The rights sit in App().User, so member() can change them under a window that is already open.
// The seed rows spell this date out as 2026/12/13, so the two have to change together.
const QDate kToday(2026, 12, 13);

// The four items cover the cases the window tells apart: the racket is hourly and in, the chair
// hourly and out to Berg, the bike daily and in, and the toothbrush an inventory item below its
// par. Expected row counts in the tests build on exactly these rows plus one header row.
class RentalWindowTest : public DeskFixture {
protected:
    std::unique_ptr<frmRental1> w;
    // The first four are StuffIDs, while sports is the key of a category.
    qint32 racket = 0, chair = 0, bike = 0, brush = 0, sports = 0;
    int m_members = 0;

    // The base set-up runs first because the seeds write through its conn. The signed-on concierge
    // is marked authorized, so tests that don't call member() meet no refusal for missing rights.
    void SetUp() override {
        DeskFixture::SetUp();
        App().User.CurrentConcierge = "Anna Lind";
        App().User.CurrentUserProfile = "anna";
        App().User.IsAuthorized = true;
        App().User.CurrentConciergeID = SecuritySeed(conn).member("Anna Lind", "AL", {{"AllRentals", 1}});
        AppSeed app(conn);
        sports = app.other("Category", "Sports");
        app.other("Category", "Beach");
        RentalSeed seed(conn);
        // At 4 an hour for 2 hours the racket costs 8.00, the total the check-out tests expect.
        racket = seed.item(HourlyItem, "Sports", "Racket", {{"RentalCharge", 4}, {"RentalDays", 2}});
        // The Stuff row itself carries the due date and the renter while an item is out.
        // ReturnTimeSort puts the half of the day first, so that as text "AM 11:00" comes before
        // "PM 01:00".
        chair = seed.item(HourlyItem, "Beach", "Chair",
                          {{"ReturnDate", "2026/12/13"}, {"ReturnTime", "11:00 AM"}, {"ReturnTimeSort", "AM 11:00"},
                           {"RenterName", "Berg"}, {"RoomNumber", "12"}, {"RentalCharge", 12.5}});
        bike = seed.item(DailyItem, "Sports", "Bike", {{"RentalDays", 3}, {"RentalCharge", 10}});
        // With 3 on hand against a par of 5 it is 2 short. Its charge of 0 is what keeps an issue
        // from printing a receipt.
        brush = seed.item(InventoryItem, "Beach", "Toothbrush", {{"RentalCharge", 0}, {"Par", 5}, {"OnHand", 3}});
        // This open loan has to match the chair's renter above; its charge of 25 is what the
        // return frame shows before any update.
        seed.loan(chair, "Berg", "2026/12/13", {{"CheckoutTime", "10:50 AM"}, {"RentalCharge", 25}});
    }
    // The window goes first, while everything the base fixture set up is still there for its
    // destructor.
    void TearDown() override {
        w.reset();
        DeskFixture::TearDown();
    }
    // The new window is built before the assignment destroys the old one, so both exist for a
    // moment. Control pointers taken from the old window dangle afterwards and must be fetched
    // again.
    frmRental1& open() {
        w = std::make_unique<frmRental1>();
        return *w;
    }
    template <typename T>
    T* c(const QString& name) {
        return control<T>(*w, name);
    }
    QLineEdit* box(const QString& name) { return c<QLineEdit>(name); }
    FlexGrid* grid(const QString& name) { return c<FlexGrid>(name); }
    // Gives the newest message, which may stem from an earlier step; a test that expects silence
    // compares the message count instead.
    QString lastMessage() { return ui->messages.empty() ? QString() : ui->messages.back().text; }
    // A member with the Others rights at the positions given.
    void member(std::initializer_list<int> positions, bool restricted = false) {
        // Positions count from 1, so {23, 14} sets the characters at indexes 22 and 13. A position
        // below 1 or above 25 would fall outside the string.
        QString others(25, '0');
        for (int p : positions) others[p - 1] = '1';
        SecuritySeed staff(conn);
        // Counting up keeps names and initials distinct when one test adds several members: Clerk
        // 1 with C1, then Clerk 2 with C2.
        ++m_members;
        const qint32 id = staff.member(QStringLiteral("Clerk %1").arg(m_members), QStringLiteral("C%1").arg(m_members),
                                       {{"AllRentals", 1}, {"Restricted", restricted ? 1 : 0}});
        staff.rights(id, {{"Others", others}});
        // SetUp left this flag true, and with it set the rights string would not decide. The
        // concierge's name stays Anna Lind; just the ID moves to the new member.
        App().User.IsAuthorized = false;
        App().User.IsRestricted = restricted;
        App().User.CurrentConciergeID = id;
    }
    // Starts at row 1 because row 0 is the header, and returns the first match, or -1 when the
    // name is not listed. A row number holds only until the grid is sorted or filled again.
    int rowOf(const QString& gridName, const QString& itemName, int col = 1) {
        FlexGrid* g = grid(gridName);
        for (int r = 1; r < g->rows(); ++r)
            if (g->textMatrix(r, col) == itemName) return r;
        return -1;
    }
    // These four reports share one value type, so requestedList() can find the right one by name.
    // The receipt, PrintRentalCharges, has a type of its own and is read directly.
    static constexpr const Report<RentalListPrint>* kLists[] = {&rpt::obj::PrintDueBack, &rpt::obj::PrintInventoryList,
                                                                &rpt::obj::PrintRentalResults, &rpt::obj::PrintShoppingList};
    // Registers an empty dialog as the print window and routines that draw nothing. A print
    // request then still reaches the modal handler, where a test can read its values.
    void printStandIns() {
        Launcher::add(win::frmPrintObj, [](const WindowRequest& r) -> QWidget* { return new QDialog(r.owner); });
        RegisterReport(rpt::obj::PrintRentalCharges, [](PrintWindowBase&, const RentalReceiptPrint&) {});
        for (const Report<RentalListPrint>* report : kLists) RegisterReport(*report, [](PrintWindowBase&, const RentalListPrint&) {});
    }
    // The list the print request asks for, as its routine would get it.
    static RentalListPrint requestedList() {
        // Matches the requested name against each list report, since the value can only be fetched
        // through the report it belongs to.
        for (const Report<RentalListPrint>* report : kLists)
            if (App().Print.ReportName == report->text()) return RequestedValue(*report);
        // ADD_FAILURE records the error and goes on, which a function that returns a value needs:
        // the ASSERT macros return without one. The caller then gets an empty list.
        ADD_FAILURE() << "no rental list requested: " << App().Print.ReportName.toStdString();
        return {};
    }
    // A column name can't be a bound parameter, so it is joined into the statement and has to be a
    // plain column name; the id is bound. A deleted item gives a null value.
    QVariant stuff(const QString& column, qint32 id) {
        return scalar("SELECT " + column + " FROM Stuff WHERE StuffID = ?", {id});
    }
};

} // namespace

TEST_F(RentalWindowTest, LoadShowsTheItemsOutAndHidesCommandsByRightsAndOption) {
    open();
    EXPECT_EQ(w->windowTitle(),
              "Rental and Inventory Items - Anna Lind - " + QLocale::system().toString(kToday, QLocale::LongFormat));
    // lblIndex runs two ahead of the tab number: tab 1 shows 3, tab 2 shows 4 and tab 5 shows 7.
    // The item frames use the same number for their controls, as in grdItems(4).
    EXPECT_EQ(c<QLabel>("lblIndex")->text(), "3");
    EXPECT_EQ(box("txtSelect(0)")->text(), ShortDateText(kToday));
    // One header row and the chair, the only item out.
    ASSERT_EQ(grid("grdSchedule")->rows(), 2);
    EXPECT_EQ(grid("grdSchedule")->textMatrix(1, 0), ShortDateText(kToday) + " 11:00 AM");
    EXPECT_EQ(grid("grdSchedule")->textMatrix(1, 3), "Berg");
    ASSERT_EQ(grid("grdParCheck")->rows(), 2);
    // The shortage of the toothbrush: par 5 less 3 on hand.
    EXPECT_EQ(grid("grdParCheck")->textMatrix(1, 3), "2");
    // Hour, minute and half of the day stand in three boxes, so 09:30 AM reads "0930AM" when they
    // are joined.
    EXPECT_EQ(c<QComboBox>("cboTime(0)")->currentText() + c<QComboBox>("cboTime(1)")->currentText() +
                  c<QComboBox>("cboTime(2)")->currentText(),
              "0930AM");
    EXPECT_FALSE(c<QCheckBox>("chkPrintCheckOut")->isChecked());
    EXPECT_FALSE(c<QPushButton>("cmdSave(4)")->isHidden());

    // For an unrestricted member right 23 decides, and for a restricted one the Rental option
    // does. The restricted cases hold no rights at all, so the option alone must bring the
    // commands back.
    const struct {
        const char* who;
        std::initializer_list<int> rights;
        bool restricted;
        bool rentalOption;
        bool commands;
    } cases[] = {
        {"right 23", {23}, false, false, true},
        {"without right 23", {2, 12}, false, false, false},
        {"restricted, option on", {}, true, true, true},
        {"restricted, option off", {}, true, false, false},
    };
    for (const auto& k : cases) {
        execute("DELETE FROM VodezodizEver");
        setOption(opt::Rental, k.rentalOption);
        member(k.rights, k.restricted);
        // The member and the option have to be in place before this, because the commands are
        // shown or hidden as the window loads.
        open();
        for (const char* name : {"cmdSave(4)", "cmdCheckOut(5)", "cmdSearch", "cmdCheckIn", "cmdSaveRText(0)"})
            EXPECT_EQ(c<QPushButton>(name)->isHidden(), !k.commands) << k.who << " " << name;
        EXPECT_FALSE(c<QPushButton>("cmdClose(1)")->isHidden()) << k.who;
        // The list of items out is filled in each case, whether or not the commands are shown.
        EXPECT_EQ(grid("grdSchedule")->rows(), 2) << k.who;
    }
}

TEST_F(RentalWindowTest, RefusedTabsKeepTheFrameAndLblIndex) {
    // Right 14 lets the member into the search tab, which the second half proves by leaving it
    // out. It does not open the defaults on tab 6.
    member({23, 14});
    open();
    w->tsTab_Click(2);
    EXPECT_EQ(c<QLabel>("lblIndex")->text(), "4");
    w->tsTab_Click(6);
    EXPECT_EQ(lastMessage(), "You are not authorized to Set Default Values.");
    EXPECT_EQ(w->currentTab(), 2);
    // QTabBar counts from 0 and currentTab() from 1, so tab 2 is index 1. The bar must agree with
    // the frame still on show after a refusal.
    EXPECT_EQ(c<QTabBar>("tsTab")->currentIndex(), 1);
    EXPECT_EQ(c<QLabel>("lblIndex")->text(), "4");
    w->tsTab_Click(5);
    EXPECT_EQ(c<QLabel>("lblIndex")->text(), "7");
    EXPECT_EQ(c<QComboBox>("cboCategory(7)")->count(), 2);

    execute("DELETE FROM VodezodizEver");
    member({23});
    open();
    w->tsTab_Click(5);
    EXPECT_EQ(lastMessage(), "You are not authorized to Search Rentals by Date.");
    EXPECT_EQ(w->currentTab(), 1);
    EXPECT_EQ(c<QLabel>("lblIndex")->text(), "3");
    // The count is compared because lastMessage() would still return the earlier refusal if
    // nothing new came.
    const size_t shown = ui->messages.size();
    w->tsTab_Click(1);  // the tab on show: nothing
    EXPECT_EQ(ui->messages.size(), shown);
}

TEST_F(RentalWindowTest, GridClicksPrepareTheCheckOutPerFrame) {
    open();
    w->tsTab_Click(2);
    // Both row numbers are good only until the header click further down sorts the grid.
    const int out = rowOf("grdItems(4)", "Chair");
    const int in = rowOf("grdItems(4)", "Racket");
    EXPECT_EQ(grid("grdItems(4)")->cellForeColor(out, 1), QColor(255, 0, 0));
    EXPECT_NE(grid("grdItems(4)")->cellForeColor(in, 1), QColor(255, 0, 0));
    EXPECT_FALSE(c<QPushButton>("cmdCheckOut(4)")->isEnabled());
    // Typing a name may enable Check Out only once an item is chosen; the handler is called
    // directly to make sure the check runs.
    box("txtName(4)")->setText("typed before any item");
    w->guestField_Change(4);
    EXPECT_FALSE(c<QPushButton>("cmdCheckOut(4)")->isEnabled()) << "no item chosen";

    // An hourly item out: its renter, the boxes closed; in: the return time at 09:30 plus 2 hours.
    w->grdItems_Click(4, out, 1);
    EXPECT_EQ(box("txtName(4)")->text(), "Berg");
    EXPECT_FALSE(box("txtName(4)")->isEnabled());
    EXPECT_FALSE(c<QPushButton>("cmdCheckOut(4)")->isEnabled());
    EXPECT_EQ(c<QLabel>("lblStuffID(4)")->text(), QString::number(chair));
    // The click also moves the category box to the category of the item.
    EXPECT_EQ(c<QComboBox>("cboCategory(4)")->currentText(), "Beach");
    w->grdItems_Click(4, in, 1);
    EXPECT_EQ(box("txtName(4)")->text(), "");
    EXPECT_TRUE(box("txtName(4)")->isEnabled());
    EXPECT_TRUE(c<QPushButton>("cmdCheckOut(4)")->isEnabled());
    EXPECT_EQ(box("txtSelect(4)")->text(), ShortDateText(kToday));
    // The window takes 09:30 AM from the clock and adds the racket's period of 2 hours.
    EXPECT_EQ(c<QLabel>("lblReturnTime(4)")->text(), "11:30 AM");
    // The guest charge is the total, 2 hours at 4.00, while txtCharge below holds the rate for one
    // hour.
    EXPECT_EQ(box("txtGuestCharge(4)")->text(), "8.00");
    EXPECT_EQ(box("txtCharge(4)")->text(), "4.00");
    // Late in the evening the return falls on the next day: 11:30 PM plus 2 hours.
    Clock::set(QDateTime(kToday, QTime(23, 34)));
    // The clock's 23:34 counts as 11:30 PM. Two hours on is 01:30 AM, so the date has to move as
    // well, and the charge still covers 2 hours.
    w->grdItems_Click(4, in, 1);
    EXPECT_EQ(box("txtSelect(4)")->text(), ShortDateText(kToday.addDays(1)));
    EXPECT_EQ(c<QLabel>("lblReturnTime(4)")->text(), "01:30 AM");
    EXPECT_EQ(box("txtGuestCharge(4)")->text(), "8.00");
    // Puts the clock back to the time the rest of the test was written for.
    Clock::set(QDateTime(kToday, QTime(9, 30)));
    // The header sorts the charges as numbers (4.00 before 12.50).
    w->grdItems_Click(4, 0, 4);
    // Compared as text, 12.50 would come before 4.00 and the Chair would stand first.
    EXPECT_EQ(grid("grdItems(4)")->textMatrix(1, 1), "Racket");
    EXPECT_FALSE(c<QPushButton>("cmdCheckOut(4)")->isEnabled()) << "a sort chooses no item";

    // Daily: 3 days at 10.
    w->tsTab_Click(3);
    w->grdItems_Click(5, rowOf("grdItems(5)", "Bike"), 0);
    // The 13th plus the bike's period of 3 days is the 16th.
    EXPECT_EQ(box("txtSelect(5)")->text(), ShortDateText(kToday.addDays(3)));
    EXPECT_EQ(box("txtGuestCharge(5)")->text(), "30.00");
    // Setting the text is enough to run the date check. Today is refused for a daily item, and the
    // last good charge stays in its box.
    box("txtSelect(5)")->setText(ShortDateText(kToday));
    EXPECT_EQ(lastMessage(), "Return Date must be a future date.  Thank you.");
    EXPECT_EQ(box("txtGuestCharge(5)")->text(), "30.00");
    box("txtSelect(5)")->setText(ShortDateText(kToday.addDays(5)));
    // The charge follows the date entered and not the item's own period: 5 days at 10.
    EXPECT_EQ(box("txtGuestCharge(5)")->text(), "50.00");

    // Inventory: quantity 1, then 4; a quantity that is not a number leaves the charge empty.
    execute("UPDATE Stuff SET RentalCharge = 2.5 WHERE StuffID = ?", {brush});
    // The new charge is written before the tab opens, because the seeded charge of 0 would give
    // the same total for any quantity.
    w->tsTab_Click(4);
    w->grdItems_Click(6, 1, 0);
    EXPECT_EQ(box("txtQuantity(6)")->text(), "1");
    EXPECT_EQ(box("txtGuestCharge(6)")->text(), "2.50");
    box("txtQuantity(6)")->setText("4");
    // 4 pieces at 2.50.
    EXPECT_EQ(box("txtGuestCharge(6)")->text(), "10.00");
    box("txtQuantity(6)")->setText("4-");
    EXPECT_EQ(box("txtGuestCharge(6)")->text(), "");

    // Without right 12 no click is taken.
    member({23});
    const size_t before = ui->messages.size();
    // Row 0 is the header, so even a click that would just sort is refused. The rights are looked
    // up at the click, since this window was loaded by an authorized user.
    w->grdItems_Click(6, 0, 1);
    EXPECT_EQ(ui->messages.size(), before + 1);
    EXPECT_EQ(lastMessage(), "You are not authorized to Check Out Rental Items.");
}

// The history and text panels open in a place of their own: the window keeps its width and the
// guest fields stay under the pointer.
TEST_F(RentalWindowTest, TheSidePanelsMoveNothing) {
    open();
    // Without show() no child counts as visible, and the isVisible() checks below would fail.
    w->show();
    w->tsTab_Click(2);
    w->grdItems_Click(4, rowOf("grdItems(4)", "Chair"), 1);
    auto* history = c<QPushButton>("cmdHistory(4)");
    const auto where = [&] {
        // Layout changes wait as posted events. Handling them here makes the figures below those
        // of the finished layout instead of the one before the click.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        // The pair holds the window's width and the left edge of the history button in window
        // coordinates, so a panel that pushed the fields aside would change one or the other.
        return std::pair{w->width(), history->mapTo(w.get(), QPoint()).x()};
    };
    const auto before = where();
    w->cmdHistory_Click(4);
    ASSERT_TRUE(c<QWidget>("picHistory(4)")->isVisible());
    EXPECT_EQ(where(), before);
    w->cmdClose_Click(4);
    EXPECT_EQ(where(), before);
    w->cmdRentText_Click(4);
    EXPECT_TRUE(c<QWidget>("picConfirm(4)")->isVisible());
    EXPECT_EQ(where(), before);
    // frameGeometry() counts the window's frame as well, which width() leaves out.
    EXPECT_LE(w->frameGeometry().width(), 1366);
}

TEST_F(RentalWindowTest, SavesKeepTheFieldsWhenTheyFailAndRepeatKeepsThemForTheNextUnit) {
    open();
    w->tsTab_Click(3);
    w->cmdSave_Click(5);
    // The category is asked for before the other fields, so the empty form gives this message and
    // not the one about the period.
    EXPECT_EQ(lastMessage(), "Please select the Category for this Item.  Thank you.");
    c<QComboBox>("cboCategory(5)")->setCurrentIndex(c<QComboBox>("cboCategory(5)")->findText("Sports"));
    box("txtItem(5)")->setText(" Kayak & Paddle ");
    box("txtRentalPeriod(5)")->setText("0");
    w->cmdSave_Click(5);
    EXPECT_EQ(lastMessage(), "Please enter a Rental Period for this Item.  Thank you.");
    // Although the save is refused, the tidied name goes back into the box: the outer blanks are
    // gone and "&" has become "and".
    EXPECT_EQ(box("txtItem(5)")->text(), "Kayak and Paddle");
    box("txtRentalPeriod(5)")->setText("two");
    w->cmdSave_Click(5);
    // A period of 0 got the request to enter one, while text that is no number gets the message
    // with the allowed range.
    EXPECT_EQ(lastMessage(), WholeNumberRefusalText("Rental Period (Days):", 0, std::numeric_limits<qint32>::max()));
    EXPECT_EQ(box("txtRentalPeriod(5)")->text(), "two") << "the fields stay after a failed save";
    box("txtRentalPeriod(5)")->setText("2");
    box("txtItemNumber(5)")->setText("K1");
    // Save and repeat empties the item number alone, so the next unit of the same item needs
    // nothing but its own number.
    w->cmdSaveR_Click(5);
    EXPECT_EQ(box("txtItemNumber(5)")->text(), "");
    EXPECT_EQ(box("txtItem(5)")->text(), "Kayak and Paddle");
    box("txtItemNumber(5)")->setText("K2");
    w->cmdSaveR_Click(5);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Stuff WHERE ItemName = 'Kayak and Paddle'").toInt(), 2);
    // The header, the Bike and the two kayaks.
    EXPECT_EQ(grid("grdItems(5)")->rows(), 4);

    // Delete: No keeps it, Yes takes it with its history.
    w->grdItems_Click(5, rowOf("grdItems(5)", "Bike"), 0);
    // One answer is used up by each question, so it has to be queued before the click.
    ui->answers.push_back(vb::vbNo);
    w->cmdDelete_Click(5);
    EXPECT_EQ(stuff("ItemName", bike).toString(), "Bike");
    ui->answers.push_back(vb::vbYes);
    w->cmdDelete_Click(5);
    EXPECT_TRUE(stuff("ItemName", bike).isNull());
    // Two kayaks are left under the header.
    EXPECT_EQ(grid("grdItems(5)")->rows(), 3);
}

TEST_F(RentalWindowTest, CheckOutIssueAndReturnWithReceiptsOnAndOff) {
    printStandIns();
    std::vector<RentalReceiptPrint> receipts;
    std::vector<QString> nameWhilePrinting;
    // Queues a handler for the next modal dialog. It reads the request and the name box while the
    // dialog is up, which is how the order of printing and clearing becomes visible. nameBox is
    // captured by value because the parameter is gone when the handler runs; the two vectors
    // outlive it and are captured by reference.
    const auto expectReceipt = [&](const QString& nameBox) {
        ui->modalHandlers.push_back([&, nameBox](QDialog*) {
            receipts.push_back(RequestedValue(rpt::obj::PrintRentalCharges));
            nameWhilePrinting.push_back(box(nameBox)->text());
            return 0;
        });
    };
    setOption(opt::PrintCheckOut, true);
    setOption(opt::PrintCheckIn, true);
    // The category gets a text of its own, so that the receipt can be seen to take it from there.
    execute("INSERT INTO RentalCT (CategoryID, RentConf1, RentConf2) VALUES (?, 'Sports text', '')", {sports});
    open();
    w->tsTab_Click(2);
    w->grdItems_Click(4, rowOf("grdItems(4)", "Racket"), 1);
    // No handler is queued for this click, because a check-out refused for want of a name must not
    // reach the receipt.
    w->cmdCheckOut_Click(4);
    EXPECT_EQ(lastMessage(), "Please enter the Name.  Thank you");
    box("txtName(4)")->setText("Ann O'Neil");
    box("txtRoomNumber(4)")->setText("1204");
    expectReceipt("txtName(4)");
    w->cmdCheckOut_Click(4);
    // ASSERT stops the test here, since the lines below index the first receipt.
    ASSERT_EQ(receipts.size(), 1u);
    EXPECT_EQ(nameWhilePrinting[0], "Ann O'Neil") << "the receipt prints before the fields clear";
    EXPECT_EQ(App().Print.ReportName, rpt::obj::PrintRentalCharges.text());
    EXPECT_EQ(App().Print.ReportCaption, "Rental Charges");
    EXPECT_EQ(receipts[0].frameIndex, "4");
    EXPECT_EQ(receipts[0].confirmation, "Sports text");
    EXPECT_EQ(receipts[0].returnTime, "11:30 AM");
    EXPECT_EQ(receipts[0].concierge, "Anna Lind") << "the concierge signs the receipt";
    EXPECT_EQ(box("txtName(4)")->text(), "");
    EXPECT_EQ(stuff("RenterName", racket).toString(), "Ann O'Neil");
    EXPECT_EQ(scalar("SELECT CheckoutTime FROM StuffArch WHERE StuffID = ?", {racket}).toString(), "09:30 AM");
    EXPECT_EQ(scalar("SELECT CategoryID FROM StuffArch WHERE StuffID = ?", {racket}).toInt(), sports);
    // The loan keeps the total for the 2 hours, not the hourly rate of 4.
    EXPECT_EQ(scalar("SELECT RentalCharge FROM StuffArch WHERE StuffID = ?", {racket}).toDouble(), 8.0);
    // Red marks an item that is out, so the grid was filled again after the check-out.
    EXPECT_EQ(grid("grdItems(4)")->cellForeColor(rowOf("grdItems(4)", "Racket"), 0), QColor(255, 0, 0));
    // Brings back the guest of the last check-out, whose fields were cleared after the receipt.
    w->cmdUseLast_Click(4);
    EXPECT_EQ(box("txtRoomNumber(4)")->text(), "1204");

    // Issue: a charge of .00 prints no receipt even with the option on.
    w->tsTab_Click(4);
    w->grdItems_Click(6, 1, 0);
    box("txtQuantity(6)")->setText("5");
    w->cmdCheckOut_Click(6);
    // 3 on hand less 5 issued gives -2: the stock is not held at zero. This issue leaves no row in
    // StuffArch either.
    EXPECT_EQ(stuff("OnHand", brush).toInt(), -2);
    EXPECT_EQ(receipts.size(), 1u);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM StuffArch WHERE StuffID = ?", {brush}).toInt(), 0);

    // Return with the receipt; then with the option off, none.
    w->tsTab_Click(1);
    // The double-click loads the loan into the return frame, whose boxes carry the index 1.
    w->grdSchedule_DblClick(rowOf("grdSchedule", "Racket"), 0);
    EXPECT_EQ(box("txtName(1)")->text(), "Ann O'Neil");
    EXPECT_EQ(box("txtGuestCharge(1)")->text(), "8.00");
    EXPECT_EQ(c<QLabel>("lblStuffType")->text(), "Hourly");
    expectReceipt("txtName(1)");
    w->cmdCheckIn_Click();
    ASSERT_EQ(receipts.size(), 2u);
    EXPECT_EQ(nameWhilePrinting[1], "Ann O'Neil");
    // The receipt names the frame as lblIndex does, 3 for tab 1, although the boxes of that frame
    // have the index 1.
    EXPECT_EQ(receipts[1].frameIndex, "3");
    EXPECT_EQ(receipts[1].confirmation, "Sports text");
    // An empty ReturnDate in Stuff is what marks the item as in.
    EXPECT_EQ(stuff("ReturnDate", racket).toString(), "");
    // The loan is closed with the time on the clock, not with 11:30 AM, when it was due.
    EXPECT_EQ(scalar("SELECT ReturnTime FROM StuffArch WHERE StuffID = ?", {racket}).toString(), "09:30 AM");
    EXPECT_FALSE(c<QPushButton>("cmdCheckIn")->isEnabled());
    setOption(opt::PrintCheckIn, false);
    // No handler is queued here, as no print dialog should open with the option off.
    w->grdSchedule_DblClick(rowOf("grdSchedule", "Chair"), 0);
    w->cmdCheckIn_Click();
    EXPECT_EQ(receipts.size(), 2u);
    // Only the header is left once the racket and the chair are both back.
    EXPECT_EQ(grid("grdSchedule")->rows(), 1);
}

TEST_F(RentalWindowTest, AnInventoryItemIssuedWithAChargeHasAReceiptWithoutConditions) {
    printStandIns();
    const qint32 beach = GetTheOtherID("Category", "Beach");
    // Beach has a text on purpose: the empty confirmation at the end then shows that it was passed
    // over, not that there was none.
    execute("INSERT INTO RentalCT (CategoryID, RentConf1, RentConf2) VALUES (?, 'Beach text', '')", {beach});
    // A charge above 0 is needed here, because an issue without a charge prints no receipt.
    RentalSeed(conn).item(InventoryItem, "Beach", "Sunscreen", {{"RentalCharge", 6}, {"Par", 5}, {"OnHand", 3}});
    setOption(opt::PrintCheckOut, true);
    std::vector<RentalReceiptPrint> receipts;
    ui->modalHandlers.push_back([&](QDialog*) {
        receipts.push_back(RequestedValue(rpt::obj::PrintRentalCharges));
        return 0;
    });
    open();
    w->tsTab_Click(4);
    w->grdItems_Click(6, rowOf("grdItems(6)", "Sunscreen"), 0);
    box("txtQuantity(6)")->setText("1");
    w->cmdCheckOut_Click(6);
    ASSERT_EQ(receipts.size(), 1u);
    EXPECT_EQ(receipts[0].frameIndex, "6");
    EXPECT_EQ(receipts[0].itemName, "Sunscreen");
    EXPECT_FALSE(receipts[0].printsConditions());
    EXPECT_EQ(receipts[0].confirmation, "") << "an inventory item has no confirmation text";
}

TEST_F(RentalWindowTest, UpdateReturnInfoChargesTheHoursThenReturnNeedsADate) {
    open();
    // Row 1 is the chair, the only item out.
    w->grdSchedule_DblClick(1, 0);
    EXPECT_EQ(c<QLabel>("lblCheckoutTime")->text(), "10:50 AM");
    // This is the charge stored with the loan, 25, and not the item's rate of 12.50.
    EXPECT_EQ(box("txtGuestCharge(1)")->text(), "25.00");
    // 10:50 AM to 01:10 PM: three hour boundaries at 12.50.
    c<QComboBox>("cboTime(0)")->setCurrentText("01");
    c<QComboBox>("cboTime(1)")->setCurrentText("10");
    c<QComboBox>("cboTime(2)")->setCurrentText("PM");
    box("txtSelect(1)")->setText(ShortDateText(kToday.addDays(1)));
    w->cmdChangeDate_Click();
    EXPECT_EQ(stuff("ReturnDate", chair).toString(), "2026/12/14");
    EXPECT_EQ(stuff("ReturnTime", chair).toString(), "01:10 PM");
    // The update rewrites the charge of the open loan row: 3 times 12.50 replaces the 25.
    EXPECT_EQ(scalar("SELECT RentalCharge FROM StuffArch WHERE StuffID = ?", {chair}).toDouble(), 37.5);
    EXPECT_EQ(box("txtName(1)")->text(), "");
    EXPECT_TRUE(c<QPushButton>("cmdCheckIn")->isEnabled());
    // The update emptied the fields but left Return enabled, so this click meets a missing date
    // and must leave the chair with Berg.
    w->cmdCheckIn_Click();
    EXPECT_EQ(lastMessage(), "Please enter a valid Return Date for this Item.  Thank you.");
    EXPECT_EQ(stuff("RenterName", chair).toString(), "Berg");
    // The renter of the updated loan counts as the last guest too, and can be used in another
    // frame.
    w->cmdUseLast_Click(4);
    EXPECT_EQ(box("txtName(4)")->text(), "Berg");
    // Without right 11 no loan opens.
    member({23});
    w->grdSchedule_DblClick(1, 0);
    EXPECT_EQ(lastMessage(), "You are not authorized to Check In Rental Items.");
}

TEST_F(RentalWindowTest, AnItemAnotherDeskLentFirstIsRefused) {
    open();
    w->tsTab_Click(3);
    w->grdItems_Click(5, rowOf("grdItems(5)", "Bike"), 0);
    box("txtName(5)")->setText("Lind");
    box("txtRoomNumber(5)")->setText("7");
    // Meanwhile another desk lends it.
    execute("UPDATE Stuff SET ReturnDate = '2026/12/15', RenterName = 'Berg' WHERE StuffID = ?", {bike});
    // The grid was filled before the other desk's change, so the check has to read the item's row
    // again and not go by what is on show.
    w->cmdCheckOut_Click(5);
    EXPECT_EQ(lastMessage(), "This Item is already checked out.  Thank you.");
    EXPECT_EQ(stuff("RenterName", bike).toString(), "Berg");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM StuffArch WHERE StuffID = ?", {bike}).toInt(), 0);
    // The refusal also refills the grid, which now shows the bike as out.
    EXPECT_EQ(grid("grdItems(5)")->cellForeColor(rowOf("grdItems(5)", "Bike"), 1), QColor(255, 0, 0));
    EXPECT_FALSE(c<QPushButton>("cmdCheckOut(5)")->isEnabled());
}

// The panel still shows Berg's loan of the chair while another desk takes the chair back and
// lends it to the next guest: Update Return Info and Return change nothing of the new loan,
// say so and list the items out again.
TEST_F(RentalWindowTest, ALoanAnotherDeskClosedMeanwhileIsNeitherUpdatedNorReturned) {
    open();
    c<QCheckBox>("chkShowAll")->setChecked(true);
    // setChecked() doesn't emit clicked(), so the handler is called by hand. The chair will be due
    // two days later after it is lent again, and the list has to hold it then too.
    w->chkShowAll_Click();
    // The rounds build on each other: the first leaves the chair with Dunn, and the second opens
    // Dunn's loan before Cho takes over.
    for (bool returnIt : {false, true}) {
        SCOPED_TRACE(returnIt ? "return" : "update");
        w->grdSchedule_DblClick(rowOf("grdSchedule", "Chair"), 0);
        ASSERT_EQ(box("txtName(1)")->text(), stuff("RenterName", chair).toString());
        // Fetches the loan that is open now; its archive id ties the return below to this one loan
        // of the chair.
        const auto open = GetStuffCheckout(chair);
        ASSERT_TRUE(open);
        // The other desk is played by calling CheckIn and CheckOut directly, so the window learns
        // nothing of the change.
        ASSERT_EQ(CheckIn({chair, open->archiveId, stuff("RenterName", chair).toString()}, kToday, "11:00 AM", "25"),
                  LoanChange::Done);
        LoanValues next;
        next.stuffId = chair;
        next.renterName = returnIt ? "Cho" : "Dunn";
        next.roomNumber = "30";
        // The new loan is due on the 15th, while the window is given the 18th below. A wrong write
        // would therefore show in ReturnDate.
        next.dueDate = kToday.addDays(2);
        next.returnTime = "10:00 AM";
        next.outTime = "11:00 AM";
        next.charge = "7";
        ASSERT_EQ(CheckOut(next), CheckOutResult::Done);
        box("txtSelect(1)")->setText(ShortDateText(kToday.addDays(5)));
        if (returnIt) w->cmdCheckIn_Click();
        else w->cmdChangeDate_Click();
        EXPECT_EQ(lastMessage(), "This Item was already returned or lent again.  Thank you.");
        EXPECT_EQ(stuff("RenterName", chair).toString(), next.renterName);
        EXPECT_EQ(stuff("ReturnDate", chair).toString(), vb::dateText(kToday.addDays(2)));
        // The chair has closed loans as well by now, and the empty ReturnDate picks the open one.
        // Its charge of 7 must be untouched.
        EXPECT_EQ(scalar("SELECT RentalCharge FROM StuffArch WHERE StuffID = ? AND ReturnDate = ''", {chair}).toDouble(), 7.0);
        EXPECT_FALSE(c<QPushButton>("cmdCheckIn")->isEnabled());
        EXPECT_EQ(box("txtName(1)")->text(), "");
        EXPECT_EQ(grid("grdSchedule")->textMatrix(rowOf("grdSchedule", "Chair"), 3), next.renterName) << "listed again";
    }
}

TEST_F(RentalWindowTest, ThePickerStandInFillsTheRowItWasOpenedFor) {
    std::vector<int> indexes;
    Launcher::add(win::frmGetProfile, [&](const WindowRequest& r) -> QWidget* {
        auto request = RequestOf(win::frmGetProfile, r);
        indexes.push_back(request->workIndex);
        EXPECT_EQ(request->opener, Opener::Rental);
        PickedProfile p;
        p.firstName = "Dr. Zoe";
        p.lastName = "Miller";
        p.roomNumber = "1204";
        // The picked profile is already in the request when the dialog is returned, as if the user
        // had chosen it.
        request->picked = p;
        return new QDialog(r.owner);
    });
    open();
    // 1 is QDialog::Accepted, so the window sees the picker closed with a choice.
    ui->modalHandlers.push_back([](QDialog*) { return 1; });
    w->imgProfile_DblClick(5);
    EXPECT_EQ(indexes, std::vector<int>{5});
    EXPECT_EQ(box("txtName(5)")->text(), "Dr. Zoe Miller");
    EXPECT_EQ(box("txtRoomNumber(5)")->text(), "1204");
    // The request carried the index 5, so the guest fields of frame 4 stay empty.
    EXPECT_EQ(box("txtName(4)")->text(), "");
}

TEST_F(RentalWindowTest, TheSearchFillsItsTotalAndTheExtractWritesItsFile) {
    // A closed loan, out on 03/01 and back on 03/02, so that a search by either date can be told
    // from the other. The charge is above a thousand to bring in the separator.
    RentalSeed(conn).loan(bike, "Lind", "2024/03/01", {{"ReturnDate", "2024/03/02"}, {"RentalCharge", 1234.5},
                                                       {"CategoryID", sports}});
    open();
    w->tsTab_Click(5);
    w->imgExtract_Click();
    EXPECT_EQ(lastMessage(), "Please select some information first.  Then create the Export file.");
    box("txtSelect(2)")->setText("2024/03/02");
    w->cmdSearch_Click();
    // An empty Through date takes over the From date, which makes the range a single day.
    EXPECT_EQ(box("txtSelect(3)")->text(), "2024/03/02");
    // The header, the loan and the total line. The search goes by return date at first, as 03/02
    // finds the loan.
    ASSERT_EQ(grid("grdSearch")->rows(), 3);
    EXPECT_EQ(grid("grdSearch")->textMatrix(1, 3), "Bike");
    EXPECT_EQ(grid("grdSearch")->textMatrix(2, 5), "TOTAL:");
    EXPECT_EQ(grid("grdSearch")->textMatrix(2, 7), "1,234.50");
    box("txtSelect(3)")->setText("2024/03/01");
    EXPECT_EQ(grid("grdSearch")->rows(), 1) << "a changed date empties the result";
    w->cmdSearch_Click();
    EXPECT_EQ(lastMessage(), "Through date must be greater than the From date.");
    box("txtSelect(3)")->setText("2024/03/05");
    // click() emits clicked() as a user's click would. From here on the search goes by the
    // check-out date.
    c<QRadioButton>("optSearchBy(1)")->click();
    w->cmdSearch_Click();
    ASSERT_EQ(grid("grdSearch")->rows(), 1) << "checked out on 03/01, before the range";
    box("txtSelect(2)")->setText("2024/03/01");
    w->cmdSearch_Click();
    ASSERT_EQ(grid("grdSearch")->rows(), 3);
    // The file name is added straight to the folder, so the folder has to end in a slash.
    App().WorkFolder = home.path() + "/";
    w->imgExtract_Click();
    const QString path = App().WorkFolder + "BVRentals.csv";
    ASSERT_EQ(ui->opened.size(), 1u);
    EXPECT_EQ(ui->opened[0], path);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split("\r\n", Qt::SkipEmptyParts);
    // The column titles, the loan and the total; the empty part after a closing line break is
    // skipped.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[0].startsWith("Checked Out,Return Date,Return Time,Item Description"));
    // The separator of 1,234.50 is left out, since a comma would split the figure into two
    // columns.
    EXPECT_TRUE(lines[2].endsWith("TOTAL:,,1234.50"));
    // The plain figure stays in the grid after the extract.
    EXPECT_EQ(grid("grdSearch")->textMatrix(2, 7), "1234.50");
}

TEST_F(RentalWindowTest, PrintImagesShowWithTheirPrintWindowAndRequestTheirLists) {
    open();
    for (int i = 0; i <= 6; ++i) EXPECT_FALSE(c<QToolButton>(QStringLiteral("imgPrint(%1)").arg(i))->isHidden()) << i;
    // Whether the images show is settled at load by the registered print window, so a new window
    // has to be opened after each change to the launcher.
    Launcher::remove(win::frmPrintObj);
    open();
    for (int i = 0; i <= 6; ++i) EXPECT_TRUE(c<QToolButton>(QStringLiteral("imgPrint(%1)").arg(i))->isHidden()) << i;
    printStandIns();
    open();
    EXPECT_FALSE(c<QToolButton>("imgPrint(4)")->isHidden());
    std::vector<std::pair<QString, RentalListPrint>> seen;
    // Each call queues one handler, for the double-click that follows it.
    const auto capture = [&] {
        ui->modalHandlers.push_back([&](QDialog*) {
            seen.push_back({App().Print.ReportName, requestedList()});
            // No handler is queued for this nested click. If it opened a second print, the count
            // of four below would not hold.
            w->imgPrint_DblClick(1);  // a second double-click while it shows: nothing
            return 0;
        });
    };
    capture();
    w->imgPrint_DblClick(1);
    capture();
    w->imgPrint_DblClick(3);
    w->tsTab_Click(2);
    capture();
    w->imgPrint_DblClick(4);
    w->tsTab_Click(5);
    auto* category = c<QComboBox>("cboCategory(7)");
    category->setCurrentIndex(category->findText("Beach"));
    box("txtSelect(2)")->setText("2024/03/01");
    box("txtSelect(3)")->setText("2024/03/05");
    capture();
    // No search has been run: the request takes its category and dates from the boxes as they
    // stand.
    w->imgPrint_DblClick(0);
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].first, rpt::obj::PrintDueBack.text());
    // Just the chair, as the request leaves out the grid's header row.
    EXPECT_EQ(seen[0].second.rows.size(), 1u);
    EXPECT_EQ(seen[0].second.listDate, ShortDateText(kToday));
    EXPECT_EQ(seen[0].second.listDay, kToday);
    EXPECT_EQ(seen[1].first, rpt::obj::PrintShoppingList.text());
    EXPECT_EQ(seen[1].second.rows[0][0], "Toothbrush");
    EXPECT_EQ(seen[2].first, rpt::obj::PrintInventoryList.text());
    EXPECT_EQ(seen[2].second.frameIndex, "4");
    // The hourly items, racket and chair, whether in or out.
    EXPECT_EQ(seen[2].second.rows.size(), 2u);
    // Sports was seeded first, so this order is by name and not by insertion.
    EXPECT_EQ(seen[2].second.categories, (QStringList{"Beach", "Sports"}));
    EXPECT_EQ(seen[3].first, rpt::obj::PrintRentalResults.text());
    EXPECT_EQ(seen[3].second.category, "Beach");
    EXPECT_EQ(seen[3].second.from, "2024/03/01");
    EXPECT_EQ(seen[3].second.through, "2024/03/05");
    EXPECT_EQ(App().Print.ReportCaption, "Rental Results");

    member({23});
    w->imgPrint_DblClick(4);
    EXPECT_EQ(lastMessage(), "You are not authorized to Print Rental Reports.");
    EXPECT_EQ(seen.size(), 4u);
}

TEST_F(RentalWindowTest, TheShoppingListPrintsWhatIsBelowParWithTheQuantityRequired) {
    RentalSeed seed(conn);
    seed.item(InventoryItem, "Beach", "Sunscreen", {{"RentalCharge", 6}, {"Par", 5}, {"OnHand", 2}});
    seed.item(InventoryItem, "Beach", "Cooler", {{"RentalCharge", 0}, {"Par", 4}, {"OnHand", 4}});  // at par
    open();
    QStringList rows;
    // The real print window and routine run here, and the handler reads the finished document
    // while the dialog is up.
    ui->modalHandlers.push_back([&](QDialog* d) {
        auto* window = qobject_cast<PrintWindowBase*>(d);
        EXPECT_TRUE(window);
        // EXPECT goes on after a failure, so the null pointer has to be caught before doc() is
        // called on it.
        if (!window) return 0;
        EXPECT_EQ(FlowTitles(window->doc()), (QStringList{"Need-It-Now Shopping List", ""}));
        const auto tables = FlowTables(window->doc());
        EXPECT_EQ(tables.size(), 1u);
        // The test for an empty list comes first in the condition, as tables[0] would not exist
        // then.
        for (int r = 0; !tables.empty() && r < tables[0]->rows; ++r) rows << TableRow(*tables[0], r).join('|');
        return 0;
    });
    w->imgPrint_DblClick(3);
    // Required is par less on hand: 5 - 2 = 3 for the Sunscreen and 5 - 3 = 2 for the Toothbrush.
    // The Cooler, with 4 of 4, is left out.
    EXPECT_EQ(rows, (QStringList{"Required|  Item Description|Par Level|On Hand ", "3|  Sunscreen|5|2", "2|  Toothbrush|5|3"}));
    EXPECT_TRUE(ui->texts().filter("Error").isEmpty());
}

// A confirmation text stored longer than the 500 characters a user may type (its second part
// is not limited) is shown and saved whole, a category's and the default alike.
TEST_F(RentalWindowTest, StoredConfirmationTextsLongerThanTheTypingLimitStayWhole) {
    // As stored, the second part has 50 lines of 7 characters, 350 in all, so the whole text comes
    // to 600.
    const QString first(250, 'a'), rest = QString("bbbbb\r\n").repeated(50);
    execute("INSERT INTO RentalCT (CategoryID, RentConf1, RentConf2) VALUES (?, ?, ?)", {sports, first, rest});
    setOption(opt::RentConf1, first);
    setOption(opt::RentConf2, rest);
    ASSERT_EQ(DefaultRentalConfirmation(), first + rest);
    // The text box holds a line break as one character, which makes 250 + 50 * 6.
    const QString shown = first + QString("bbbbb\n").repeated(50); // 550 characters
    open();
    EXPECT_EQ(c<QTextEdit>("txtConfirmation(0)")->toPlainText(), shown);
    auto* category = c<QComboBox>("cboCategory(4)");
    category->setCurrentIndex(category->findText("Sports"));
    auto* text = c<QTextEdit>("txtConfirmation(4)");
    EXPECT_EQ(text->toPlainText(), shown);
    // The cursor goes to the end without a selection, so the typed keys could only add to the text
    // and not replace part of it.
    QTextCursor end = text->textCursor();
    end.movePosition(QTextCursor::End);
    text->setTextCursor(end);
    TypeKeys(text, "more");
    // The text is already over the limit, so the typed letters are refused and nothing stored is
    // cut.
    EXPECT_EQ(text->toPlainText(), shown);
    w->cmdSaveRText_Click(4);
    w->cmdSaveRText_Click(0);
    EXPECT_TRUE(ui->messages.empty()) << lastMessage().toStdString();
    // The category's text is read back with plain line feeds, the default below with the carriage
    // returns it was stored with.
    EXPECT_EQ(GetRentalConfirmation(sports), shown);
    EXPECT_EQ(DefaultRentalConfirmation(), first + rest);
}

TEST_F(RentalWindowTest, CategoryTextsAndTheDefaultsAreSavedFromTheirPanels) {
    open();
    w->tsTab_Click(2);
    w->cmdRentText_Click(4);
    EXPECT_EQ(lastMessage(), "Please select the Category for the Rental Text.  Thank you");
    // The save checks for a category itself, with its own message, and does not rely on the panel
    // having been refused.
    w->cmdSaveRText_Click(4);
    EXPECT_EQ(lastMessage(), "Please select a Category before attempting to save.  Thank you.");
    auto* category = c<QComboBox>("cboCategory(4)");
    category->setCurrentIndex(category->findText("Sports"));
    EXPECT_TRUE(c<QPushButton>("cmdRentText(4)")->isEnabled());
    w->cmdRentText_Click(4);
    EXPECT_FALSE(c<QWidget>("picConfirm(4)")->isHidden());
    c<QTextEdit>("txtConfirmation(4)")->setPlainText("Line one\nLine two");
    w->cmdSaveRText_Click(4);
    // Line breaks are stored as \r\n, whatever the text box uses.
    EXPECT_EQ(scalar("SELECT RentConf1 FROM RentalCT WHERE CategoryID = ?", {sports}).toString(), "Line one\r\nLine two");
    // Going to another category and back makes the box load the text again, so the next check
    // reads what was saved.
    category->setCurrentIndex(category->findText("Beach"));
    category->setCurrentIndex(category->findText("Sports"));
    EXPECT_EQ(c<QTextEdit>("txtConfirmation(4)")->toPlainText(), "Line one\nLine two");
    EXPECT_EQ(PasteIntoEmptied(c<QTextEdit>("txtConfirmation(4)"), QString(501, 'x')).size(), 500)
        << "the box holds 500 characters";

    w->tsTab_Click(6);
    // The apostrophe must survive the save, while "&" turns into "and" as in item names.
    c<QTextEdit>("txtConfirmation(0)")->setPlainText("Guest's key, A & B");
    c<QCheckBox>("chkPrintCheckIn")->setChecked(true);
    // Index 0 stands for the defaults, and this one click saves the print options along with the
    // text.
    w->cmdSaveRText_Click(0);
    // A new window shows what was stored and not what the old controls still held.
    open();
    EXPECT_EQ(c<QTextEdit>("txtConfirmation(0)")->toPlainText(), "Guest's key, A and B");
    EXPECT_TRUE(c<QCheckBox>("chkPrintCheckIn")->isChecked());
    EXPECT_FALSE(c<QCheckBox>("chkPrintCheckOut")->isChecked());
}

// A category stored with blanks around it (" Bikes") is shown without them: its text is stored
// under its own key, not under none.
TEST_F(RentalWindowTest, ACategoryTextIsStoredUnderTheCategorysKey) {
    const qint32 bikes = AppSeed(conn).other("Category", " Bikes");
    open();
    w->tsTab_Click(2);
    auto* category = c<QComboBox>("cboCategory(4)");
    // findText() wants an exact match here, so it finds the entry only if the blank was cut off
    // for display.
    category->setCurrentIndex(category->findText("Bikes"));
    // A failed search gives -1 and would clear the box, and the steps below would then test
    // nothing.
    ASSERT_GE(category->currentIndex(), 0);
    w->cmdRentText_Click(4);
    c<QTextEdit>("txtConfirmation(4)")->setPlainText("Helmets on");
    w->cmdSaveRText_Click(4);
    EXPECT_EQ(scalar("SELECT RentConf1 FROM RentalCT WHERE CategoryID = ?", {bikes}).toString(), "Helmets on");
    // No row may end up under 0, the key a category that is not found would leave.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM RentalCT WHERE CategoryID = 0").toInt(), 0);
}

// Texts a user typed holding Tabs and another item's number (an item's name and number, a
// renter's name and room) stay in their own cells: each listed item keeps its own key.
TEST_F(RentalWindowTest, ATabInAUsersTextNeverMovesAListsKey) {
    const QString n = QString::number(racket);
    // If a row were put together as text split at Tabs, the two Tabs would push the racket's
    // number into a later cell, where it could pass for a key.
    const QString name = "Ball\t\t" + n;
    const qint32 ball = RentalSeed(conn).item(HourlyItem, "Sports", name,
                                              {{"ItemNumber", "7\t\t" + n}, {"ReturnDate", "2026/12/13"},
                                               {"ReturnTime", "01:00 PM"}, {"ReturnTimeSort", "PM 01:00"},
                                               {"RenterName", "Lind\t\t" + n}, {"RoomNumber", "4\t\t" + n}});
    RentalSeed(conn).loan(ball, "Lind\t\t" + n, "2026/12/13", {{"RoomNumber", "4\t\t" + n}});
    open();
    // The items out.
    FlexGrid* out = grid("grdSchedule");
    ASSERT_EQ(out->rows(), 3);
    for (int r = 1; r < out->rows(); ++r) {
        // Column 6 holds the StuffID, and each row's other cells are checked against the item it
        // names.
        const qint32 id = out->textMatrix(r, 6).toInt();
        EXPECT_TRUE(id == chair || id == ball) << r;
        EXPECT_EQ(out->textMatrix(r, 1), id == chair ? "Chair" : name) << r;
        EXPECT_EQ(out->textMatrix(r, 4), id == chair ? "12" : "4\t\t" + n) << r;
    }
    // The hourly items, each chosen as itself.
    w->tsTab_Click(2);
    FlexGrid* items = grid("grdItems(4)");
    ASSERT_EQ(items->rows(), 4);
    for (int r = 1; r < items->rows(); ++r) {
        w->grdItems_Click(4, r, 1);
        const qint32 id = c<QLabel>("lblStuffID(4)")->text().toInt();
        // The id set by the click is compared with the one stored for the name shown in that row,
        // so a shifted key would pick a different item.
        EXPECT_EQ(id, scalar("SELECT StuffID FROM Stuff WHERE ItemName = ?", {items->textMatrix(r, 1)}).toInt()) << r;
        if (id == ball) {
            EXPECT_EQ(items->textMatrix(r, 2), "7\t\t" + n);
            // The room stands in column 10 of this grid, where it is column 4 in grdSchedule.
            EXPECT_EQ(items->textMatrix(r, 10), "4\t\t" + n);
        }
    }
}
