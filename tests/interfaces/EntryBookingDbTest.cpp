// A logbook entry's restaurant booking: the checks before the booking window opens, the
// booking written into the entry and saved, and the release of a booked entry.
#include "DiningEntryFixture.h"
#include "app/HandoverState.h"
#include "common/frmCalendar.h"
#include "interfaces/frmOpenTable.h"
#include "logbook/EntryBookingLinksUi.h"
#include "logbook/EntryClonesUi.h"
#include "logbook/EntryDataPanelUi.h"
#include "logbook/EntryStoreUi.h"
#include "logbook/LogbookEntries.h"
#include "logbook/frmLogbook.h"
#include "platform/FlexGrid.h"
#include "platform/Launcher.h"
#include "platform/Vb.h"
#include "requests/MainWindowListsUi.h"
#include "requests/frmOpenTable.h"
#include "support/AnotherDeskWriting.h"
#include "support/Controls.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <functional>

using namespace brv;
using namespace brv::test;


class EntryBookingTest : public test::DiningEntryFixture {};

TEST_F(EntryBookingTest, TheBookingIsRefusedInOrderUntilEntryUserAndHotelAreReady) {
    std::vector<std::shared_ptr<OpenTableRequest>> opened;
    Launcher::add(win::frmOpenTable, [&](const WindowRequest& r) -> QWidget* {
        opened.push_back(RequestOf(win::frmOpenTable, r));
        return new QDialog;
    });
    const struct {
        const char* what;
        std::function<void(frmLogbook&)> arrange;
        QString message; // empty: the booking window opens
    } cases[] = {
        {"cancelled, nothing set up",
         [&](frmLogbook& w) {
             configure("", 0, 0, 0, 0);
             w.chkCancelled->setChecked(true);
         },
         "This Reservation has been cancelled.  Cannot go to Open Table."},
        {"booked already", [](frmLogbook& w) { w.lblOpenTableID->setText("8812"); },
         "This entry already holds the Open Table reservation #8812.  Please cancel that reservation or release this "
         "entry from it before making another.  Thank you."},
        {"no user ID nor hotel", [&](frmLogbook&) { configure(host(), 0, 29, 4, 0); },
         "Your Open Table ID has not been recorded.  Please use the Administration/Concierge Staff feature to add your "
         "Open Table ID and try again."},
        {"no hotel", [&](frmLogbook&) { configure(host(), 0, 29, 0, 15); },
         "Your Property is not configured as a Open Table member.  Please use the Administration/Interface Options panel "
         "to add your Hotel Open Table ID and try again."},
        {"no area", [&](frmLogbook&) { configure(host(), 5, 29, 0, 15); },
         "Your Property is not configured as a Open Table member.  Please use the Administration/Interface Options panel "
         "to add your Metropolitan Area Number and try again."},
        {"no restaurant row", [&](frmLogbook&) { setOption(opt::OTName, QString("Venue:")); },
         "There is no data entry element defined for the Restaurant Name.  Please use the Configuration Options panel to "
         "define how we will interface with Open Table."},
        {"no restaurant", [](frmLogbook& w) { row(w, Restaurant)->setNote("  "); }, "Please enter the name of the Restaurant."},
        {"no party", [](frmLogbook& w) { row(w, Party)->setNote(""); }, "Please enter the number of persons in the party."},
        {"party 0", [](frmLogbook& w) { row(w, Party)->setNote("0"); },
         "The number of persons in the party must be in the range of from 1 through 20."},
        {"party 21", [](frmLogbook& w) { row(w, Party)->setNote("21"); },
         "The number of persons in the party must be in the range of from 1 through 20."},
        {"party 2x", [](frmLogbook& w) { row(w, Party)->setNote("2x"); },
         "The number of persons in the party must be Numbers ONLY."},
        {"no time", [](frmLogbook& w) { row(w, Time)->setNote(" "); }, "Please enter the requested reservation time."},
        {"19:30 pm", [](frmLogbook& w) { row(w, Time)->setNote("19:30 pm"); },
         "Please enter a valid time for the reservation.  The preferred format is HH:MM am/pm.  Thank you."},
        {"ready", [](frmLogbook&) {}, ""},
        {"no party or time rows",
         [&](frmLogbook& w) {
             setOption(opt::OTNumber, QString("Guests:"));
             setOption(opt::OTTime, QString("When:"));
             row(w, Party)->setNote("abc");
             row(w, Time)->setNote("later");
         },
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        configure();
        setOption(opt::OTName, QString(kDiningCaptions[Restaurant]));
        setOption(opt::OTNumber, QString(kDiningCaptions[Party]));
        setOption(opt::OTTime, QString(kDiningCaptions[Time]));
        auto w = entry();
        c.arrange(*w);
        ui->messages.clear();
        opened.clear();
        if (c.message.isEmpty()) ui->modalHandlers.push_back([](QDialog*) { return 0; });
        w->booking().imgOpenTable_DblClick();
        EXPECT_EQ(ui->texts(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
        EXPECT_EQ(opened.size(), c.message.isEmpty() ? 1u : 0u);
        // Nothing booked: nothing is saved.
        EXPECT_EQ(w->logId(), 0);
    }
}

// A partner restaurant chosen for a new entry and applied with the contact pane's "--->" offers
// the availability search at once, on the window as the user sees it.
TEST_F(EntryBookingTest, APartnerRestaurantAppliedFromThePaneOffersTheSearchAtOnce) {
    auto w = entry();
    w->show();
    QApplication::processEvents();
    ASSERT_TRUE(w->imgOpenTable->isHidden());
    App().Handover.CurrentContactID = alpha;
    w->panel().ShowContactPane();
    App().Handover.CurrentContactID = 0;
    ASSERT_TRUE(w->picContactFrame->isVisible());
    test::MouseClick(test::control<QPushButton>(*w, "cmdSendAll"));
    QApplication::processEvents();
    EXPECT_TRUE(w->imgOpenTable->isVisible());
    EXPECT_EQ(row(*w, Address)->note(), "1 Quay");
    EXPECT_EQ(w->imgOpenTable->toolTip(), "DoubleClick to Get Open Table Availability.");
    w->state().DataChanged = false;
}

TEST_F(EntryBookingTest, TheBookingWindowGetsTheRowsWithTheTimeInThePartnersForm) {
    std::shared_ptr<OpenTableRequest> opened;
    Launcher::add(win::frmOpenTable, [&](const WindowRequest& r) -> QWidget* {
        opened = RequestOf(win::frmOpenTable, r);
        return new QDialog;
    });
    auto w = entry();
    row(*w, Phone)->setNote("555 0100");
    ui->modalHandlers.push_back([](QDialog*) { return 0; });
    w->booking().imgOpenTable_DblClick();
    ASSERT_TRUE(opened);
    EXPECT_EQ(row(*w, Time)->note(), "07:30 PM"); // kept, though nothing was booked
    EXPECT_EQ(opened->firstName + " " + opened->lastName, "Ada Lind");
    EXPECT_EQ(opened->referenceDate, ShortDateText(QDate(2026, 12, 20)));
    EXPECT_EQ(opened->restaurant.value_or("<unset>"), "Alpha Bistro");
    EXPECT_EQ(opened->partySize.value_or("<unset>"), "4");
    EXPECT_EQ(opened->time.value_or("<unset>"), "07:30 PM");
    EXPECT_EQ(opened->phone.value_or("<unset>"), "555 0100");
    EXPECT_EQ(opened->notes.value_or("<unset>"), "quiet table");
    EXPECT_TRUE(w->imgOTEntry->isHidden());
}

TEST_F(EntryBookingTest, ABookingIsWrittenIntoTheEntryAndSavedAndAReleaseDropsIt) {
    auto w = entry();
    site.reply(200, test::PartnerOffers({"7,12/21/2026 8:00 PM,100"}));
    ui->modalHandlers.push_back([&](QDialog* d) {
        auto* booking = static_cast<frmOpenTable*>(d);
        test::control<QLineEdit>(*booking, "txtSelect(0)")->setText(ShortDateText(QDate(2026, 12, 21)));
        booking->cmdSearch_Click();
        booking->grdSchedule_Click(1, 6);
        site.reply(200, test::PartnerConfirmation("R-77"));
        booking->cmdSave_Click();
        return booking->result();
    });
    w->booking().imgOpenTable_DblClick();
    EXPECT_EQ(ui->texts(), QStringList{"Reservation confirmed, confirmation #R-77."});

    const qint32 id = w->logId();
    ASSERT_GT(id, 0) << "the entry is saved";
    EXPECT_EQ(w->lblOpenTableID->text(), "R-77");
    EXPECT_EQ(w->lblOTRestaurantID->text(), "7");
    EXPECT_EQ(w->lblContactID->text(), QString::number(alpha));
    EXPECT_FALSE(w->imgOTEntry->isHidden());
    EXPECT_EQ(w->txtSelect[0]->text(), ShortDateText(QDate(2026, 12, 21)));
    EXPECT_EQ(column(id, "OpenTableID"), "R-77");
    EXPECT_EQ(column(id, "ReferDate"), "2026/12/21");
    const QString note = column(id, "NoteField");
    for (const char* line : {"Restaurant: Alpha Bistro\r\n", "Party Size: 4\r\n", "Time: 8:00 PM\r\n",
                                "Special Instructions: quiet table\r\n", "Confirmation #: R-77\r\n", "Address: 1 Quay\r\n"})
        EXPECT_TRUE(note.contains(line)) << line << " in " << note.toStdString();

    // A release answered No changes nothing; Yes stores the entry without its number, and
    // the partner is not asked.
    const auto sent = site.requests().size();
    ui->answers.push_back(vb::vbNo);
    w->booking().imgOTEntry_DblClick();
    EXPECT_EQ(column(id, "OpenTableID"), "R-77");
    EXPECT_FALSE(w->imgOTEntry->isHidden());
    ui->answers.push_back(vb::vbYes);
    w->booking().imgOTEntry_DblClick();
    EXPECT_EQ(w->lblOpenTableID->text(), "0");
    EXPECT_EQ(w->lblOTRestaurantID->text(), "0");
    EXPECT_TRUE(w->imgOTEntry->isHidden());
    EXPECT_EQ(column(id, "OpenTableID"), "0");
    const QString released = column(id, "NoteField");
    EXPECT_FALSE(released.contains("R-77")) << released.toStdString();
    EXPECT_TRUE(released.contains("Restaurant: Alpha Bistro\r\n")) << released.toStdString();
    EXPECT_EQ(site.requests().size(), sent);
    EXPECT_FALSE(w->panel().DEClearRowPending);
}

// The partner's confirmation is kept however long it is: the entry is saved with it, in the
// entry's column and its confirmation row.
TEST_F(EntryBookingTest, ALongConfirmationIsSavedWithTheEntry) {
    const QByteArray number = "OT-" + QByteArray(120, '7') + "-X";
    auto w = entry();
    bookWhenShown(number);
    w->booking().imgOpenTable_DblClick();
    EXPECT_EQ(ui->texts(), QStringList{"Reservation confirmed, confirmation #" + QString(number) + "."});
    const qint32 id = w->logId();
    ASSERT_GT(id, 0) << "the entry is saved";
    EXPECT_FALSE(w->hasUnsavedChanges());
    EXPECT_EQ(column(id, "OpenTableID"), QString(number));
    const QString note = column(id, "NoteField") + scalar("SELECT NoteField FROM LogText WHERE LogID = ? ORDER BY Sequence",
                                                          {id}).toString();
    EXPECT_TRUE(note.contains("Confirmation #: " + QString(number) + "\r\n")) << note.toStdString();
    // Its history line keeps what its column holds.
    EXPECT_EQ(scalar("SELECT Reason FROM LogbookHistory WHERE LogbookID = ? AND Reason LIKE 'Open Table%'", {id}).toString(),
              ("Open Table reservation #" + QString(number)).left(100));
}

// A booking the entry cannot store (another workstation changed the entry meanwhile) is not
// lost: its number is written to the entry's row by itself as soon as it comes, with a line of
// the entry's history, and the user is told that the entry's other changes wait on the screen;
// reloaded, the entry shows the number. The entry's save asks nothing while the idle log-off
// waits for it: its question comes after the confirmation's box, an ordinary one.
TEST_F(EntryBookingTest, ABookedConfirmationThatCannotBeSavedIsToldNeverLost) {
    for (const int reload : {vb::vbNo, vb::vbYes}) {
        SCOPED_TRACE(reload == vb::vbNo ? "kept on the screen" : "reloaded");
        auto w = entry();
        w->cmdSave_Click(0);
        const qint32 id = w->logId();
        ASSERT_GT(id, 0);
        execute("UPDATE LogBook SET RoomNumber = '9', RowVersion = RowVersion + 1 WHERE LogID = ?", {id});
        ui->messages.clear();
        bookWhenShown("R-88");
        ui->answers.push_back(reload);
        w->booking().imgOpenTable_DblClick();
        ASSERT_EQ(ui->messages.size(), reload == vb::vbNo ? 3u : 2u) << ui->texts().join("|").toStdString();
        EXPECT_EQ(ui->messages[0].text, "Reservation confirmed, confirmation #R-88.");
        EXPECT_TRUE(ui->messages[1].text.startsWith("This entry was changed at another workstation"));
        EXPECT_EQ(column(id, "OpenTableID"), "R-88") << "stored as it came";
        EXPECT_EQ(column(id, "RoomNumber"), "9") << "the other desk's change stays";
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM LogbookHistory WHERE LogbookID = ? AND Reason LIKE '%#R-88 %'", {id}).toInt(), 1);
        EXPECT_EQ(w->lblOpenTableID->text(), "R-88");
        EXPECT_FALSE(w->imgOTEntry->isHidden());
        // The stored note, and so the entry reloaded, shows the booking: its time and its number.
        const QString stored = GetTheLogEntry(id, "Current")->NoteText;
        for (const char* line : {"Time: 8:00 PM\r\n", "Confirmation #: R-88\r\n"})
            EXPECT_EQ(stored.count(line), 1) << line << " in " << stored.toStdString();
        EXPECT_FALSE(stored.contains("7:30 pm")) << stored.toStdString();
        if (reload == vb::vbYes) {
            EXPECT_TRUE(w->txtLogEntry->note().contains("Confirmation #: R-88\r\n")) << w->txtLogEntry->note().toStdString();
            w->panel().imgShowForm_Click();
            EXPECT_EQ(row(*w, Time)->note(), "8:00 PM");
            EXPECT_EQ(row(*w, Confirmation)->note(), "R-88");
        }
        if (reload == vb::vbNo) {
            EXPECT_EQ(ui->messages[2].title, "Reservation Not Saved");
            EXPECT_TRUE(ui->messages[2].text.startsWith("The table is booked at Open Table, confirmation #R-88, and the "
                                                        "number is stored with the entry, but the entry's other changes"))
                << ui->messages[2].text.toStdString();
            EXPECT_EQ(row(*w, Confirmation)->note(), "R-88");
        }
        w->state().DataChanged = false; // nothing to ask when the window goes
    }
}

// The partner's outcome meets another workstation's save of the same entry holding its lock: on
// PostgreSQL it waits for that save and is written on the entry's own row (its number or the
// cancellation, the booking's lines, its history line), the other desk's change kept; never a
// second entry, never "written" when nothing was. SQLite's write lock held past the wait: nothing
// is claimed, and the outcome stays on the screen.
TEST_F(EntryBookingTest, APartnersOutcomeBesideAnotherDesksSaveIsWrittenOnTheEntrysRowOnce) {
    const bool postgres = conn->engine() == db::Engine::PostgreSQL;
    auto w = entry();
    w->cmdSave_Click(0);
    const qint32 id = w->logId();
    ASSERT_GT(id, 0);
    const QString otherSave = "UPDATE LogBook SET RoomNumber = '9', RowVersion = RowVersion + 1 WHERE LogID = ? RETURNING LogID";
    // The booking as the partner confirmed it, in the panel's rows.
    row(*w, Time)->setNote("8:30 PM");
    row(*w, Confirmation)->setNote("R-95");
    {
        test::AnotherDeskWriting other(*testDb, *App().MainConnection, otherSave, {id});
        const bool written = bool(w->store().recordPartnerOutcome("R-95", std::nullopt, "Open Table reservation #R-95 was confirmed.",
                                                             {Restaurant, Party, Time, Confirmation}));
        EXPECT_EQ(written, postgres);
        EXPECT_TRUE(other.release());
    }
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM LogBook").toInt(), 1) << "never a second entry";
    const QString note = GetTheLogEntry(id, "Current")->NoteText;
    if (postgres) {
        EXPECT_EQ(column(id, "OpenTableID"), "R-95");
        EXPECT_EQ(column(id, "RoomNumber"), "9") << "the other desk's change stays";
        for (const char* line : {"Time: 8:30 PM\r\n", "Confirmation #: R-95\r\n", "Party Size: 4\r\n", "Special Instructions: quiet table\r\n"})
            EXPECT_EQ(note.count(line), 1) << line << " in " << note.toStdString();
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM LogbookHistory WHERE LogbookID = ? AND Reason LIKE '%#R-95 %'", {id}).toInt(), 1);
    } else {
        EXPECT_EQ(column(id, "OpenTableID"), "0");
        EXPECT_FALSE(note.contains("R-95")) << note.toStdString();
    }

    // The partner's cancellation, the same way.
    {
        test::AnotherDeskWriting other(*testDb, *App().MainConnection, otherSave, {id});
        const bool written = bool(w->store().recordPartnerOutcome(QString(), true, "Open Table reservation #R-95 was cancelled."));
        EXPECT_EQ(written, postgres) << "\"written\" only when it was";
        EXPECT_TRUE(other.release());
    }
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM LogBook").toInt(), 1);
    EXPECT_EQ(column(id, "Cancelled").toInt(), postgres ? 1 : 0);
    EXPECT_EQ(column(id, "OpenTableID"), postgres ? "" : "0");
    w->state().DataChanged = false;
}

// A booking whose entry another workstation deleted meanwhile: the entry is stored anew with the
// number as soon as it comes, so that the booking the partner holds has an entry every desk
// finds, and the window goes on with that entry.
TEST_F(EntryBookingTest, ABookingWhoseEntryWasDeletedElsewhereIsStoredAnew) {
    auto w = entry();
    w->cmdSave_Click(0);
    const qint32 id = w->logId();
    ASSERT_GT(id, 0);
    execute("DELETE FROM LogBook WHERE LogID = ?", {id});
    ui->messages.clear();
    bookWhenShown("R-89");
    w->booking().imgOpenTable_DblClick();
    EXPECT_EQ(ui->texts(), QStringList{"Reservation confirmed, confirmation #R-89."});
    ASSERT_EQ(scalar("SELECT COUNT(*) FROM LogBook").toInt(), 1);
    const qint32 anew = scalar("SELECT LogID FROM LogBook").toInt();
    EXPECT_NE(anew, id);
    EXPECT_EQ(w->logId(), anew);
    EXPECT_EQ(column(anew, "OpenTableID"), "R-89");
    EXPECT_EQ(column(anew, "LastName"), w->txtLastName->text());
    EXPECT_FALSE(w->hasUnsavedChanges()) << "the user's own save after the booking stored the rest";
}

// Two desks hold one stored entry open and both book a table. The first desk's number is never
// erased: the second desk is told of it before its request goes out (as its booking window opens,
// or as it books in a window that stood while the first desk booked), and a second booking made
// knowingly, or one whose outcome meets the first anyway (the first desk's booking stored while
// the partner answered the second), is stored on a copy of the entry, said in words, whatever the
// second desk answers to a reload. Every number stands in its own entry's history.
TEST_F(EntryBookingTest, ASecondDesksBookingNeverErasesTheFirstDesksNumber) {
    enum When { Before, WhileTheWindowStood, WhileThePartnerAnswered };
    const struct Case {
        const char* what;
        When when;
        int second; // the answer to "book a second table all the same?", should it come
        int reload; // the answer to a reload question, should one come
    } cases[] = {{"told before, no second table", Before, vb::vbNo, vb::vbNo},
                 {"told before, a second table, no reload", Before, vb::vbYes, vb::vbNo},
                 {"told before, a second table, reloaded", Before, vb::vbYes, vb::vbYes},
                 {"booked while the window stood, told at the booking, no second table", WhileTheWindowStood, vb::vbNo, 0},
                 {"booked while the window stood, told at the booking, a second table", WhileTheWindowStood, vb::vbYes,
                  vb::vbNo},
                 {"booked while the partner answered, no reload", WhileThePartnerAnswered, 0, vb::vbNo},
                 {"booked while the partner answered, reloaded", WhileThePartnerAnswered, 0, vb::vbYes}};
    auto confirms = [this] {
        int n = 0;
        for (const QJsonObject& q : site.requests()) n += q["target"].toString() == "/cs_confirm.asp";
        return n;
    };
    auto history = [this](qint32 id, const QString& number) {
        return scalar("SELECT COUNT(*) FROM LogbookHistory WHERE LogbookID = ? AND Reason LIKE ?", {id, "%#" + number + " %"}).toInt();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        execute("DELETE FROM LogbookHistory");
        execute("DELETE FROM LogText");
        execute("DELETE FROM LogBook");
        const qint32 id = storedEntry();
        ASSERT_GT(id, 0);
        execute("UPDATE LogBook SET EnteredBy = 'Other Member' WHERE LogID = ?", {id});
        auto a = openStored(id);
        auto b = openStored(id);
        for (frmLogbook* w : {a.get(), b.get()}) w->panel().imgShowForm_Click();
        ui->messages.clear();
        ui->answers.clear();
        if (c.when == Before) {
            bookWhenShown("R-1");
            a->booking().imgOpenTable_DblClick();
            ASSERT_EQ(column(id, "OpenTableID"), "R-1");
            EXPECT_EQ(history(id, "R-1"), 1) << "the desk's own save names the reservation in the history";
            ui->answers.push_back(c.second);
        }
        const int confirmsBefore = confirms();
        const bool secondTable = c.second != vb::vbNo;
        if (c.when != Before || secondTable) {
            bookWhenShown("R-2", c.when == WhileThePartnerAnswered ? 1.0 : 0);
            auto book = ui->modalHandlers.back();
            if (c.when == WhileTheWindowStood) {
                // The first desk's booking lands while the second desk's booking window stands.
                ui->modalHandlers.back() = [this, id, book, c](QDialog* d) {
                    execute("UPDATE LogBook SET OpenTableID = 'R-1', RowVersion = RowVersion + 1 WHERE LogID = ?", {id});
                    ui->answers.push_front(c.second);
                    return book(d);
                };
            } else if (c.when == WhileThePartnerAnswered) {
                // It lands while the partner answers the second desk's request.
                ui->modalHandlers.back() = [this, id, book](QDialog* d) {
                    QTimer::singleShot(300, [this, id] {
                        execute("UPDATE LogBook SET OpenTableID = 'R-1', RowVersion = RowVersion + 1 WHERE LogID = ?", {id});
                    });
                    return book(d);
                };
            }
            if (secondTable) ui->answers.push_back(c.reload);
        }
        ui->messages.clear();
        b->booking().imgOpenTable_DblClick();
        ui->answers.clear();
        EXPECT_EQ(column(id, "OpenTableID"), "R-1") << "the first number stays on its entry";
        if (c.when != WhileThePartnerAnswered) {
            ASSERT_FALSE(ui->messages.empty());
            EXPECT_EQ(ui->messages[0].title, "Already Booked");
            EXPECT_TRUE(ui->messages[0].text.contains("reservation #R-1.")) << ui->messages[0].text.toStdString();
        }
        if (c.when == Before) {
            EXPECT_TRUE(stored(id).contains("Confirmation #: R-1\r\n")) << stored(id).toStdString();
        }
        if (!secondTable) {
            EXPECT_EQ(confirms(), confirmsBefore) << "nothing asked of the partner";
            EXPECT_EQ(scalar("SELECT COUNT(*) FROM LogBook").toInt(), 1);
            EXPECT_EQ(b->lblOpenTableID->text(), "0");
            if (c.when == Before) {
                EXPECT_EQ(row(*b, Time)->note(), "7:30 pm") << "the entry left as it was";
            }
        } else {
            EXPECT_EQ(confirms(), confirmsBefore + 1);
            ASSERT_EQ(scalar("SELECT COUNT(*) FROM LogBook").toInt(), 2) << ui->texts().join('|').toStdString();
            const qint32 copy = scalar("SELECT LogID FROM LogBook WHERE LogID <> ?", {id}).toInt();
            EXPECT_EQ(column(copy, "OpenTableID"), "R-2");
            EXPECT_EQ(column(copy, "LastName"), "Lind");
            EXPECT_TRUE(stored(copy).contains("Confirmation #: R-2\r\n")) << stored(copy).toStdString();
            EXPECT_TRUE(stored(copy).contains(QString("Stored on this copy of entry #%1, which another workstation booked "
                                                      "meanwhile with #R-1.").arg(id)))
                << "the copy names the entry and booking it stands beside";
            EXPECT_EQ(history(copy, "R-2"), 1);
            EXPECT_EQ(history(id, "R-2"), 0);
            EXPECT_EQ(b->logId(), copy) << "the window goes on with the copy that holds its booking";
            EXPECT_EQ(b->lblWhoEntered->text(), App().User.CurrentConcierge) << "the copy's author, not the original's";
            const ShownMessage& told = ui->messages.back();
            EXPECT_EQ(told.title, "Reservation Stored Apart");
            EXPECT_TRUE(told.text.contains("confirmation #R-2.  Another workstation booked this entry meanwhile (Open Table "
                                           "reservation #R-1), so the new reservation is stored in an entry of its own"))
                << told.text.toStdString();
        }
        for (frmLogbook* w : {a.get(), b.get()}) w->state().DataChanged = false;
    }
}

// The partner's cancellation of a booking the entry no longer holds (another desk booked it anew
// meanwhile) writes its history line alone: the other booking and the entry's status stay.
TEST_F(EntryBookingTest, ACancellationOfANumberTheEntryNoLongerHoldsKeepsTheOtherBooking) {
    auto w = entry();
    w->cmdSave_Click(0);
    const qint32 id = w->logId();
    ASSERT_GT(id, 0);
    bookWhenShown("R-1");
    w->booking().imgOpenTable_DblClick();
    ASSERT_EQ(column(id, "OpenTableID"), "R-1");
    execute("UPDATE LogBook SET OpenTableID = 'R-3', RowVersion = RowVersion + 1 WHERE LogID = ?", {id});
    EXPECT_TRUE(w->store().recordPartnerOutcome(QString(), true, "Open Table reservation #R-1 was cancelled."));
    EXPECT_EQ(column(id, "OpenTableID"), "R-3");
    EXPECT_EQ(column(id, "Cancelled").toInt(), 0);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM LogbookHistory WHERE LogbookID = ? AND Reason = ?",
                     {id, "Open Table reservation #R-1 was cancelled."})
                  .toInt(),
              1);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM LogBook").toInt(), 1);
    w->state().DataChanged = false;
}

// A desk whose window was opened before another desk booked the entry deletes it: the other
// desk's number is never erased without a word; the entry stays, and the deleting desk is told.
TEST_F(EntryBookingTest, ADeleteFromAWindowOpenedBeforeAnotherDesksBookingKeepsItsNumber) {
    const qint32 id = storedEntry();
    ASSERT_GT(id, 0);
    auto a = openStored(id);
    auto b = openStored(id);
    a->panel().imgShowForm_Click();
    bookWhenShown("R-1");
    a->booking().imgOpenTable_DblClick();
    ASSERT_EQ(column(id, "OpenTableID"), "R-1");
    ui->messages.clear();
    ui->answers.push_back(vb::vbYes); // "wish to delete this Entry?"
    b->store().cmdDelete_Click();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM LogBook WHERE LogID = ? AND OpenTableID = 'R-1'", {id}).toInt(), 1)
        << ui->texts().join("|").toStdString();
    EXPECT_TRUE(ui->texts().join("|").contains("another workstation")) << ui->texts().join("|").toStdString();
    for (frmLogbook* w : {a.get(), b.get()}) w->state().DataChanged = false;
}

// A note typed on a stored entry whose panel is open, and not saved, is stored with the
// booking's own save as the user's Save stores it, stamped, whether the partner confirms or no
// answer comes; so too by the user's Save after a row of the panel was changed.
TEST_F(EntryBookingTest, TheNoteBeingTypedIsStoredWithTheBookingsSave) {
    enum How { Confirmed, NoAnswer, UsersSave };
    const QString typed = "Guest prefers the terrace \U0001F33F\tnot the bar";
    for (const How how : {Confirmed, NoAnswer, UsersSave}) {
        SCOPED_TRACE(int(how));
        auto w = entry();
        w->cmdSave_Click(0);
        const qint32 id = w->logId();
        ASSERT_GT(id, 0);
        w->panel().imgShowForm_Click(); // the rows read again from the entry's history
        w->txtDescription->setNote(typed);
        w->txtRoomNumber->setText("512");
        ui->messages.clear();
        if (how == UsersSave) {
            row(*w, Party)->setNote("5");
            w->cmdSave_Click(0);
        } else {
            bookWhenShown("R-61", how == NoAnswer ? 2.0 : 0.0, 400);
            w->booking().imgOpenTable_DblClick();
        }
        const QString history = column(id, "NoteField") +
                                scalar("SELECT NoteField FROM LogText WHERE LogID = ? ORDER BY Sequence", {id}).toString();
        EXPECT_TRUE(history.contains(" ~~~ " + typed)) << history.toStdString();
        EXPECT_TRUE(history.contains(how == NoAnswer ? "may have been made all the same" : typed + " (AN "))
            << history.toStdString();
        if (how == Confirmed) {
            EXPECT_TRUE(history.contains("Confirmation #: R-61\r\n")) << history.toStdString();
        }
        if (how == UsersSave) {
            EXPECT_TRUE(history.contains("Party Size: 5\r\n")) << history.toStdString();
        }
        EXPECT_EQ(column(id, "RoomNumber"), "512") << "the room typed is stored with it";
        EXPECT_EQ(w->txtDescription->note(), "") << "stored, the note box is empty";
        EXPECT_FALSE(w->hasUnsavedChanges());
    }
}

// The booking's save composes the panel's lines anew where they were composed into the note
// before (the panel's own Save, a clone), keeping the words typed after them; each is stored
// once, the lines as the booking left them. A short note that the lines happen to hold (the
// restaurant's name), on an entry whose panel is closed, is stored all the same.
TEST_F(EntryBookingTest, TheBookingsSaveStoresThePanelsLinesAndTheTypedNoteOnce) {
    enum How { ComposedThenTyped, Clone, NoteTheLinesHold };
    for (const How how : {ComposedThenTyped, Clone, NoteTheLinesHold}) {
        SCOPED_TRACE(int(how));
        auto w = entry();
        QString typed = "Guest prefers the terrace";
        if (how == ComposedThenTyped) {
            w->cmdSave_Click(2); // the panel's own Save: its lines become the note
        } else if (how == Clone) {
            w->cmdSave_Click(0);
            w->clones().cmdCloneEntry_Click();
            ASSERT_EQ(w->logId(), 0);
            w->txtSelect[0]->setText(ShortDateText(QDate(2026, 12, 20)));
        } else {
            w->cmdSave_Click(0);
            w->panel().cmdExitDE_Click();
            w->txtDescription->setNote(QString());
            typed = "Alpha Bistro";
        }
        const QString before = w->txtDescription->note();
        w->txtDescription->setNote(before.isEmpty() ? typed : before + "\r\n" + typed);
        ui->messages.clear();
        bookWhenShown("R-71");
        w->booking().imgOpenTable_DblClick();
        const qint32 id = w->logId();
        ASSERT_GT(id, 0) << ui->texts().join("|").toStdString();
        QString stored = column(id, "NoteField");
        for (const auto& r : conn->select("SELECT NoteField FROM LogText WHERE LogID = ? ORDER BY Sequence", {id}))
            stored += r.text("NoteField");
        EXPECT_TRUE(stored.contains(typed + " (AN ")) << stored.toStdString();
        if (how != NoteTheLinesHold) {
            EXPECT_EQ(stored.count(typed), 1) << stored.toStdString();
            EXPECT_EQ(stored.count("Special Instructions: quiet table"), 1) << stored.toStdString();
            EXPECT_FALSE(stored.contains("Time: 7:30 pm")) << "the booked time is 8:00 PM: " << stored.toStdString();
        }
        EXPECT_FALSE(w->hasUnsavedChanges()) << ui->texts().join("|").toStdString();
    }
}

// The note holds one set of the panel's lines, as they now stand, and every typed word once,
// by the panel's Save and by a booking alike: lines read back from the note with words typed
// in front of them and a row changed in the panel; a line the panel wrote mended in the note
// (the mend wins over the row the panel kept unchanged); a clone's copied lines mended so; a
// note typed before and after the lines; a first composition.
TEST_F(EntryBookingTest, TheNoteHoldsOneSetOfThePanelsLinesAndEachTypedWordOnce) {
    enum How { PanelSave, Booking };
    const struct {
        const char* what;
        std::function<void(frmLogbook&)> arrange;
        QStringList once;   // each in the stored text exactly once
        QStringList absent; // none in the stored text
    } cases[] = {
        {"read back, words typed in front, a row changed",
         [](frmLogbook& w) {
             w.cmdSave_Click(2);
             w.panel().imgShowForm_Click();
             w.txtDescription->setNote("Called twice. " + w.txtDescription->note());
             row(w, Party)->setNote("5");
         },
         {"Called twice.", "Party Size: 5\r\n", "Restaurant: Alpha Bistro\r\n", "Special Instructions: quiet table\r\n"},
         {"Party Size: 4"}},
        {"a line mended in the note",
         [](frmLogbook& w) {
             w.cmdSave_Click(2);
             w.txtDescription->setNote(w.txtDescription->note().replace("quiet table", "quiet corner table"));
         },
         {"Special Instructions: quiet corner table\r\n", "Party Size: 4\r\n", "Restaurant: Alpha Bistro\r\n"},
         {"quiet table"}},
        {"a clone's copied lines mended",
         [](frmLogbook& w) {
             w.cmdSave_Click(0);
             w.clones().cmdCloneEntry_Click();
             w.txtSelect[0]->setText(ShortDateText(QDate(2026, 12, 20)));
             w.txtDescription->setNote(w.txtDescription->note().replace("quiet table", "quiet corner table"));
         },
         {"Special Instructions: quiet corner table\r\n", "Party Size: 4\r\n", "Restaurant: Alpha Bistro\r\n"},
         {"quiet table"}},
        {"a note typed before and after the lines",
         [](frmLogbook& w) {
             w.cmdSave_Click(2);
             w.txtDescription->setNote("Guest called.\r\n" + w.txtDescription->note() + "Please hurry");
         },
         {"Guest called.\r\nRestaurant: Alpha Bistro\r\n", "Special Instructions: quiet table\r\n", "\r\nPlease hurry (",
          "Party Size: 4\r\n"},
         {}},
        {"a first composition", [](frmLogbook&) {}, {"Restaurant: Alpha Bistro\r\n", "Special Instructions: quiet table\r\n"}, {}},
        {"the note's last line without its line end",
         [](frmLogbook& w) {
             w.cmdSave_Click(2);
             QString note = w.txtDescription->note();
             if (note.endsWith("\r\n")) note.chop(2);
             w.txtDescription->setNote(note);
             w.panel().imgShowForm_Click();
             row(w, Party)->setNote("5");
         },
         {"Party Size: 5\r\n", "Restaurant: Alpha Bistro\r\n", "Special Instructions: "},
         {"Party Size: 4"}},
        {"the note's last line without its line end, words typed on it",
         [](frmLogbook& w) {
             w.cmdSave_Click(2);
             QString note = w.txtDescription->note();
             if (note.endsWith("\r\n")) note.chop(2);
             w.txtDescription->setNote(note + " by the window");
         },
         {"Special Instructions: quiet table by the window\r\n", "Party Size: 4\r\n", "Restaurant: Alpha Bistro\r\n"},
         {"quiet table\r\n"}},
    };
    for (const How how : {PanelSave, Booking}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(how == PanelSave ? "the panel's Save: " : "a booking: ") + c.what);
            auto w = entry();
            c.arrange(*w);
            ui->messages.clear();
            if (how == PanelSave) {
                if (!w->panelShown()) w->panel().imgShowForm_Click();
                w->cmdSave_Click(2);
                w->cmdSave_Click(0);
            } else {
                bookWhenShown("R-81");
                w->booking().imgOpenTable_DblClick();
            }
            const qint32 id = w->logId();
            ASSERT_GT(id, 0) << ui->texts().join("|").toStdString();
            QString stored = column(id, "NoteField");
            for (const auto& r : conn->select("SELECT NoteField FROM LogText WHERE LogID = ? ORDER BY Sequence", {id}))
                stored += r.text("NoteField");
            for (const QString& text : c.once) EXPECT_EQ(stored.count(text), 1) << text.toStdString() << " in " << stored.toStdString();
            for (const QString& text : c.absent) EXPECT_FALSE(stored.contains(text)) << text.toStdString() << " in " << stored.toStdString();
            for (const char* caption : {"Restaurant:", "Party Size:", "Time:", "Special Instructions:"})
                EXPECT_EQ(stored.count(caption), 1) << caption << " in " << stored.toStdString();
            // The booked time replaces the one asked for.
            if (how == Booking) {
                EXPECT_EQ(stored.count("Time: 8:00 PM\r\n"), 1) << stored.toStdString();
                EXPECT_FALSE(stored.contains("7:30 pm")) << stored.toStdString();
            }
        }
    }
}

// The panel's block is the desk's span of the note; every word outside it is the user's: lines
// typed below it in the panel's own form (a second table), a line repeating one of its lines, and
// a later note repeating one. The panel's Save and a booking replace the block alone, once, with
// the panel's values; nothing outside it is read as a row, moved or taken out.
TEST_F(EntryBookingTest, WordsAroundThePanelsBlockStayTheUsersAndAreNeverReadAsRows) {
    const QString secondTable = "Second table for the children:\r\nRestaurant: Beta Grill\r\nParty Size: 3\r\nPhone: 555 0101\r\n";
    const struct {
        const char* what;
        std::function<void(frmLogbook&)> arrange;
        std::vector<std::pair<QString, int>> counts; // each in the stored text this many times
    } cases[] = {
        {"a second table typed below it",
         [&](frmLogbook& w) {
             w.cmdSave_Click(2);
             w.txtDescription->setNote(w.txtDescription->note() + secondTable);
         },
         {{"Restaurant: Alpha Bistro\r\nParty Size: 4\r\n", 1}, {secondTable, 1}, {"Party Size:", 2}, {"Phone:", 1},
          {"Special Instructions: quiet table\r\n", 1}}},
        {"a line typed after it repeating one of its lines, a row changed",
         [](frmLogbook& w) {
             w.cmdSave_Click(2);
             w.txtDescription->setNote(w.txtDescription->note() + "Return visit on Sunday:\r\nRestaurant: Alpha Bistro\r\n");
             w.panel().imgShowForm_Click();
             row(w, Party)->setNote("5");
         },
         {{"Return visit on Sunday:\r\nRestaurant: Alpha Bistro\r\n", 1}, {"Restaurant: Alpha Bistro\r\n", 2},
          {"Party Size: 5\r\n", 1}, {"Party Size: 4", 0}}},
        {"a later note repeating one of its lines, the rows re-edited from the history",
         [](frmLogbook& w) {
             w.cmdSave_Click(2);
             w.cmdSave_Click(0);
             w.txtDescription->setNote("Called back:\r\nParty Size: 4\r\nall fine");
             w.cmdSave_Click(0);
             w.panel().imgShowForm_Click();
             row(w, Party)->setNote("5");
         },
         {{"Called back:\r\nParty Size: 4\r\nall fine (", 1}, {"Party Size: 5\r\n", 1}, {"Party Size: 4", 1},
          {"Restaurant: Alpha Bistro\r\n", 1}}},
    };
    for (const bool booking : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(booking ? "a booking: " : "the panel's Save: ") + c.what);
            auto w = entry();
            c.arrange(*w);
            ui->messages.clear();
            if (booking) {
                bookWhenShown("R-91");
                w->booking().imgOpenTable_DblClick();
            } else {
                if (!w->panelShown()) w->panel().imgShowForm_Click();
                w->cmdSave_Click(2);
                w->cmdSave_Click(0);
            }
            const qint32 id = w->logId();
            ASSERT_GT(id, 0) << ui->texts().join("|").toStdString();
            const QString stored = GetTheLogEntry(id, "Current")->NoteText;
            for (const auto& [text, n] : c.counts) EXPECT_EQ(stored.count(text), n) << text.toStdString() << " in " << stored.toStdString();
            // The block holds the panel's values, and the booking's beside them.
            const qsizetype block = stored.indexOf("Restaurant: Alpha Bistro\r\n");
            ASSERT_GE(block, 0);
            const QString lines = stored.mid(block, stored.indexOf("Special Instructions:", block) - block);
            EXPECT_FALSE(lines.contains("Beta Grill") || lines.contains("Party Size: 3") || lines.contains("555 0101"))
                << lines.toStdString();
            if (booking) {
                EXPECT_EQ(stored.count("Time: 8:00 PM\r\n"), 1) << stored.toStdString();
                EXPECT_EQ(stored.count("Confirmation #: R-91\r\n"), 1) << stored.toStdString();
            }
        }
    }
}

// A clone takes the rows of the old entry's block alone: lines typed around it in the panel's
// form are not the clone's values.
TEST_F(EntryBookingTest, ACloneTakesTheRowsOfTheBlockAlone) {
    auto w = entry();
    w->cmdSave_Click(2);
    const QString block = w->txtDescription->note();
    const QString typed = "Second table for the children:\r\nRestaurant: Beta Grill\r\nParty Size: 3\r\nPhone: 555 0101\r\n";
    w->txtDescription->setNote(block + typed);
    ASSERT_TRUE(w->store().SaveLogEntry());
    const qint32 original = w->logId();
    w->clones().cmdCloneEntry_Click();
    ASSERT_EQ(w->logId(), 0);
    EXPECT_EQ(w->txtDescription->note(), block);
    EXPECT_EQ(row(*w, Phone)->note(), "");
    w->txtSelect[0]->setText(ShortDateText(QDate(2026, 12, 20)));
    ASSERT_TRUE(w->store().SaveLogEntry()) << ui->texts().join("|").toStdString();
    const QString clone = GetTheLogEntry(w->logId(), "Current")->NoteText;
    EXPECT_TRUE(clone.startsWith(block)) << clone.toStdString();
    EXPECT_FALSE(clone.contains("Beta Grill") || clone.contains("555 0101")) << clone.toStdString();
    EXPECT_EQ(GetTheLogEntry(original, "Current")->NoteText.count(typed), 1);
}

// The booking window, or the entry window that opened it, is ended while the booking waits
// for the partner (closed to delete itself, or hidden and deleted later): the desk goes on, the
// partner has the booking once, nothing of a window gone is read, and the booking is stored in
// its entry or, with the entry gone, told with its number. So too when no confirmation came (no
// answer in time, or a redirect not followed): the concierge is warned that the reservation may
// have been made.
TEST_F(EntryBookingTest, AWindowEndedWhileTheBookingWaitsLeavesTheBookingSentOnceAndKept) {
    enum Ends { BookingClosed, EntryClosed, EntryDeletedLater };
    enum Answer { Confirmed, TimedOut, SentElsewhere };
    const QString mayHaveBeenMade = ", so the reservation may have been made all the same.\r\n\r\nPlease check with Open "
                                    "Table whether it holds this reservation before you book again.";
    const struct {
        const char* what;
        Ends ends;
        Answer answer;
    } cases[] = {{"the booking window closed to delete itself", BookingClosed, Confirmed},
                 {"the entry window closed to delete itself", EntryClosed, Confirmed},
                 {"the entry window hidden and deleted later", EntryDeletedLater, Confirmed},
                 {"the entry window closed to delete itself, no answer in time", EntryClosed, TimedOut},
                 {"the entry window closed to delete itself, sent elsewhere", EntryClosed, SentElsewhere},
                 {"the booking window closed to delete itself, no answer in time", BookingClosed, TimedOut}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ui->messages.clear();
        const auto confirmsBefore = site.requests().size();
        QPointer<frmLogbook> w = entry().release();
        w->show();
        ui->modalHandlers.push_back([&](QDialog* d) {
            QPointer<frmOpenTable> booking = static_cast<frmOpenTable*>(d);
            booking->show();
            site.reply(200, test::PartnerOffers({"7,12/21/2026 8:00 PM,100"}));
            booking->cmdSearch_Click();
            booking->grdSchedule_Click(1, 6);
            booking->client()->setTimeoutMs(c.answer == TimedOut ? 600 : OTService::kDefaultTimeoutMs);
            site.reply(200, test::PartnerConfirmation("R-77"), 1.0,
                       c.answer == SentElsewhere ? QString("http://127.0.0.1:%1").arg(site.port) : QString());
            QTimer::singleShot(300, [&] {
                QDialog* ended = c.ends == BookingClosed ? static_cast<QDialog*>(booking.data()) : w.data();
                if (c.ends == EntryDeletedLater) {
                    ended->hide();
                    ended->deleteLater();
                    return;
                }
                ended->setAttribute(Qt::WA_DeleteOnClose);
                ended->done(QDialog::Rejected);
            });
            booking->cmdSave_Click();
            return booking ? booking->result() : int(QDialog::Rejected);
        });
        w->booking().imgOpenTable_DblClick();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        int confirms = 0;
        for (const QJsonObject& q : site.requests().mid(confirmsBefore))
            confirms += q["target"].toString() == "/cs_confirm.asp";
        EXPECT_EQ(confirms, 1);
        if (c.answer == TimedOut) {
            EXPECT_EQ(ui->texts(), (QStringList{"Error 12002: Timeout", "No answer came from Open Table" + mayHaveBeenMade}));
        } else if (c.answer == SentElsewhere) {
            EXPECT_EQ(ui->texts(), (QStringList{"The Open Table site sent the desk to another host (127.0.0.1), which it "
                                                "did not follow.",
                                                "Open Table sent the desk on to an address it did not follow" +
                                                    mayHaveBeenMade}));
        } else if (c.ends == BookingClosed) {
            ASSERT_TRUE(w);
            EXPECT_EQ(ui->texts(), QStringList{"Reservation confirmed, confirmation #R-77."});
            ASSERT_GT(w->logId(), 0) << "the entry is saved with its booking";
            EXPECT_EQ(column(w->logId(), "OpenTableID"), "R-77");
        } else {
            ASSERT_EQ(ui->messages.size(), 2u) << ui->texts().join('|').toStdString();
            EXPECT_EQ(ui->messages[0].text, "Reservation confirmed, confirmation #R-77.");
            EXPECT_EQ(ui->messages[1].title, "Reservation Not Saved");
            EXPECT_EQ(ui->messages[1].text,
                      "The table is booked at Open Table, confirmation #R-77, but its entry was closed before it could be "
                      "saved with it.  Please write the confirmation number into the entry by hand.\r\n\r\nPlease note "
                      "the confirmation number before you go on.");
        }
        EXPECT_EQ(bool(w), c.ends == BookingClosed) << "the entry window is gone when it was ended";
        if (w) {
            w->state().DataChanged = false;
            delete w.data();
        }
    }
}
