// The main window's idle log-off falling due while a booking from the entry window waits for a
// slow partner: the log-off waits for the booking, the booking goes to the partner once and is
// stored in its entry, and the log-off comes after it. It waits for a request and for storing
// its outcome, never for a box that waits for its reader: a box left standing is ended by it.
#include "OdsStandIn.h"
#include "PartnerBookingFixture.h"
#include "interfaces/InterfaceSeed.h"
#include "app/HandoverState.h"
#include "app/OptionState.h"
#include "common/frmCalendar.h"
#include "common/frmWarning.h"
#include "interfaces/frmOpenTable.h"
#include "logbook/EntryBookingLinksUi.h"
#include "logbook/EntryDataPanelUi.h"
#include "logbook/frmLogbook.h"
#include "support/AnotherDeskWriting.h"
#include "support/MainWindowFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <functional>

using namespace brv;
using namespace brv::test;

namespace {

const char* const kBookingRows[] = {"Restaurant:", "Party Size:", "Time:", "Confirmation #:"};

class IdleLogoffDuringBooking : public MainWindowFixture {
protected:
    PartnerStandIn site{nullptr};
    qint32 sam = 0, bob = 0;

    void SetUp() override {
        MainWindowFixture::SetUp();
        ASSERT_GT(site.port, 0);
        sam = addStaff("SAM", "Sam User", "SU", Kind::Admin);
        bob = addStaff("BOB", "Bob Kent", "BK", Kind::Admin);
        execute("UPDATE Concierge SET OTConciergeID = 15 WHERE ConciergeID = ?", {sam});
        setSetting(setting::PartnerConciergeHost, QString("http://localhost:%1").arg(site.port));
        setOption(opt::OTHotelID, 5.0);
        setOption(opt::OTPartnerID, 29);
        setOption(opt::OTAreaID, 4.0);
        ContactSeed(conn).contact("Alpha Bistro", {{"OTRestaurantID", 7}});
        LogbookSeed seed(conn);
        const qint32 dining = seed.category("Dining Out");
        for (int i = 0; i < 4; ++i) seed.designField(dining, kBookingRows[i], {{"SequenceNo", i}});
        setOption(opt::OTName, QString(kBookingRows[0]));
        setOption(opt::OTNumber, QString(kBookingRows[1]));
        setOption(opt::OTTime, QString(kBookingRows[2]));
        setOption(opt::OTConfirmation, QString(kBookingRows[3]));
        logOnWithIdleLimit(sam);
    }

    // The entry window over the main window, a new entry of "Dining Out" with its booking rows.
    frmLogbook* entryWindow() {
        auto* w = new frmLogbook(window.get(), LogbookOpenRequest{});
        w->txtLastName->setText("Lind");
        w->txtFirstName->setText("Ada");
        w->txtSelect[0]->setText(ShortDateText(QDate(2026, 12, 20)));
        w->cboTypes->setCurrentIndex(w->cboTypes->findText("Dining Out"));
        w->panel().cboTypes_Click();
        w->panel().imgShowForm_Click();
        w->txtTextBox[0]->setNote("Alpha Bistro");
        w->txtTextBox[1]->setNote("4");
        w->txtTextBox[2]->setNote("7:00 pm");
        w->show();
        return w;
    }
    // From `afterMs` on, nobody has touched the desk for twelve minutes, and the minute timer
    // ticks quickly.
    void idleFrom(int afterMs) {
        QTimer::singleShot(afterMs, [] { Clock::set(App().LastActivityTime.addSecs(12 * 60)); });
        window->tmrTimer->setInterval(50);
        window->tmrTimer->start();
    }
    // The idle warning, left to run out, and the logon dialog that follows, left cancelled.
    void queueIdleLogoff() {
        ui->modalHandlers.push_back([](QDialog* d) {
            EXPECT_EQ(d->objectName(), "frmWarning");
            return int(QDialog::Accepted);
        });
        queueCancelledLogon();
    }
    // The booked, or cancelled, entry left unsaved and held for its owner by the log-off.
    bool heldUnsaved(const QPointer<frmLogbook>& entry) const {
        const auto held = window->otherWindows.heldWindows();
        return entry && !entry->isVisible() && !entry->isEnabled() && entry->hasUnsavedChanges() && held.size() == 1 &&
               held[0].window == entry.data() && held[0].ownerId == sam;
    }
    // The booking window shown, the 20th searched (offered at 7 PM) and the time chosen.
    void chooseOfferedTime(frmOpenTable& booking) {
        booking.show();
        site.reply(200, PartnerOffers({"7,12/20/2026 7:00 PM,100"}));
        booking.cmdSearch_Click();
        booking.grdSchedule_Click(1, 5);
    }
    // The booking window, once shown, books the offered time and the partner confirms it under the number.
    void bookWhenShown(const QByteArray& number) {
        ui->modalHandlers.push_back([this, number](QDialog* d) {
            QPointer<frmOpenTable> booking = static_cast<frmOpenTable*>(d);
            chooseOfferedTime(*booking);
            site.reply(200, PartnerConfirmation(number));
            booking->cmdSave_Click();
            return booking ? booking->result() : int(QDialog::Rejected);
        });
    }
    // A stored entry booked at the partner under the number.
    qint32 storedBooking(const QString& number) {
        QPointer<frmLogbook> booked = entryWindow();
        booked->lblOpenTableID->setText(number);
        booked->cmdSave_Click(0);
        const qint32 logId = booked->logId();
        delete booked.data();
        return logId;
    }
    // The stored entry opened over the main window.
    QPointer<frmLogbook> openedEntry(qint32 id) {
        window->show();
        LogbookOpenRequest opened;
        opened.logId = id;
        QPointer<frmLogbook> entry = new frmLogbook(window.get(), opened);
        entry->show();
        return entry;
    }
    int sent(const QString& target) const {
        int n = 0;
        for (const QJsonObject& q : site.requests()) n += q["target"].toString().startsWith(target);
        return n;
    }
};

} // namespace

// The minute timer runs as the desk runs it; the test clock passes the idle minutes while the
// partner takes two seconds over the booking.
TEST_F(IdleLogoffDuringBooking, TheLogoffWaitsForTheBookingAndComesOnceItIsStored) {
    window->show();
    QPointer<frmLogbook> entry = entryWindow();
    bool storedAtTheWarning = false;
    ui->modalHandlers.push_back([&](QDialog* d) {
        QPointer<frmOpenTable> booking = static_cast<frmOpenTable*>(d);
        chooseOfferedTime(*booking);
        site.reply(200, PartnerConfirmation("R-77"), 2.0);
        // Once the booking has gone, nobody touches the desk for twelve minutes.
        QTimer::singleShot(300, [] { Clock::set(App().LastActivityTime.addSecs(12 * 60)); });
        window->tmrTimer->setInterval(50);
        window->tmrTimer->start();
        booking->cmdSave_Click();
        return booking ? booking->result() : int(QDialog::Rejected);
    });
    ui->modalHandlers.push_back([&](QDialog* d) {
        EXPECT_EQ(d->objectName(), "frmWarning");
        storedAtTheWarning = scalar("SELECT COUNT(*) FROM LogBook WHERE OpenTableID = 'R-77'").toInt() == 1;
        return int(QDialog::Accepted);
    });
    queueCancelledLogon();
    entry->booking().imgOpenTable_DblClick();
    QElapsedTimer waited;
    waited.start();
    while (!App().User.CurrentConcierge.isEmpty() && waited.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    window->tmrTimer->stop();

    EXPECT_EQ(ui->modalsShown, (std::vector<QString>{"frmLogon", "frmOpenTable", "frmWarning", "frmLogon"}));
    EXPECT_TRUE(storedAtTheWarning) << "the booking was stored in its entry before the log-off began";
    EXPECT_TRUE(App().User.CurrentConcierge.isEmpty()) << "the log-off came after the booking";
    int confirms = 0;
    for (const QJsonObject& q : site.requests()) confirms += q["target"].toString() == "/cs_confirm.asp";
    EXPECT_EQ(confirms, 1);
    EXPECT_EQ(ui->texts(), QStringList{"Reservation confirmed, confirmation #R-77."});
    // The saved entry held nothing unsaved: the log-off closed it.
    ASSERT_TRUE(entry);
    EXPECT_FALSE(entry->isVisible());
    delete entry.data();
}

// A box of the booking windows or the partner's client left standing, twelve idle minutes past
// a limit of ten, with the minute timer ticking: the log-off comes while it stands and ends it,
// as it ends the other windows. What came of the booking was stored before the box: the booked
// entry, or the warning that a booking may have been made, which the next user of the entry
// meets in its note.
TEST_F(IdleLogoffDuringBooking, ABoxOfTheBookingKeepsNobodyLoggedOn) {
    enum Step { Search, Book };
    const struct {
        const char* box;
        Step step;
        std::function<void(PartnerStandIn&)> answer;
        QString stored; // what the entry's row holds once the box stands; empty: no entry stored
    } cases[] = {
        {"Reservation confirmed, confirmation #R-77.", Book,
         [](PartnerStandIn& s) { s.reply(200, PartnerConfirmation("R-77")); }, "OpenTableID = 'R-77'"},
        {"No answer came from Open Table", Book,
         [](PartnerStandIn& s) { s.reply(200, PartnerConfirmation("R-78"), 2.0); },
         "NoteField LIKE '%Open Table reservation at Alpha Bistro on%may have been made all the same%'"},
        {"Error 12002: Timeout", Book, [](PartnerStandIn& s) { s.reply(200, PartnerConfirmation("R-79"), 2.0); },
         "NoteField LIKE '%may have been made%'"},
        {"Unable to confirm reservation at this time.", Book, [](PartnerStandIn& s) { s.reply(200, "<html>thanks</html>"); },
         ""},
        {"Unknown reservation", Book, [](PartnerStandIn& s) { s.reply(200, kPartnerErrorPage); }, ""},
        {"Error 12030: Connection Aborted", Search,
         [](PartnerStandIn& s) { s.reply(200, PartnerOffers({}), 0, QString(), "close"); }, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        if (App().User.CurrentConcierge.isEmpty()) logOn(sam);
        window->show();
        const QString target = c.step == Search ? "/cs_single.asp" : "/cs_confirm.asp";
        const int sentBefore = sent(target);
        ui->messages.clear();
        ui->modalsShown.clear();
        QPointer<frmLogbook> entry = entryWindow();
        bool endedStanding = false, loggedOffStanding = false, storedAtTheBox = false;
        ui->whileBoxShows = [&](const test::ShownMessage& m) {
            if (!m.text.contains(c.box)) return;
            storedAtTheBox = !c.stored.isEmpty() && scalar("SELECT COUNT(*) FROM LogBook WHERE " + c.stored).toInt() == 1;
            endedStanding = test::StandingBox(4000);
            loggedOffStanding = App().User.CurrentConcierge.isEmpty();
        };
        ui->modalHandlers.push_back([&](QDialog* d) {
            QPointer<frmOpenTable> booking = static_cast<frmOpenTable*>(d);
            booking->show();
            booking->client()->setTimeoutMs(500);
            if (c.step == Search) {
                c.answer(site);
                idleFrom(0);
                booking->cmdSearch_Click();
                return booking ? booking->result() : int(QDialog::Rejected);
            }
            site.reply(200, PartnerOffers({"7,12/20/2026 7:00 PM,100"}));
            booking->cmdSearch_Click();
            booking->grdSchedule_Click(1, 5);
            c.answer(site);
            idleFrom(0);
            booking->cmdSave_Click();
            return booking ? booking->result() : int(QDialog::Rejected);
        });
        queueIdleLogoff();
        entry->booking().imgOpenTable_DblClick();
        settle();
        window->tmrTimer->stop();
        ui->whileBoxShows = nullptr;
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        EXPECT_TRUE(endedStanding) << "the box was ended before its time";
        EXPECT_TRUE(loggedOffStanding) << "the log-off came while the box stood";
        EXPECT_EQ(storedAtTheBox, !c.stored.isEmpty()) << "stored before the box: " << c.stored.toStdString();
        EXPECT_EQ(ui->modalsShown, (std::vector<QString>{"frmOpenTable", "frmWarning", "frmLogon"}));
        EXPECT_EQ(sent(target), sentBefore + 1);
        ui->modalHandlers.clear();
        if (entry) {
            entry->state().DataChanged = false;
            delete entry.data();
        }
        execute("DELETE FROM LogBook");
    }
}

// A booked entry marked cancelled and saved: the partner cancels, and the cancellation window
// waits for its OK. The log-off falls due meanwhile and ends it: the entry was stored, cancelled
// and without the partner's number, as soon as the partner had answered.
TEST_F(IdleLogoffDuringBooking, TheCancellationsOutcomeIsStoredBeforeItsWindowWaits) {
    const qint32 id = storedBooking("R-77");
    ASSERT_GT(id, 0);
    ASSERT_EQ(scalar("SELECT OpenTableID FROM LogBook WHERE LogID = ?", {id}).toString(), "R-77");
    QPointer<frmLogbook> entry = openedEntry(id);
    site.reply(200, "<html>Your reservation is cancelled</html>");
    QString storedAtTheWarning;
    bool endedWaiting = false;
    ui->modalHandlers.push_back([&](QDialog* d) {
        EXPECT_EQ(d->objectName(), "frmOTCancel");
        idleFrom(300);
        // Shown as the desk shows it: the cancellation runs, then OK waits for up to 4 seconds.
        QTimer::singleShot(4000, d, [d] { d->done(QDialog::Accepted); });
        QElapsedTimer stood;
        stood.start();
        const int result = d->exec();
        endedWaiting = stood.elapsed() < 3500;
        return result;
    });
    ui->modalHandlers.push_back([&](QDialog* d) {
        EXPECT_EQ(d->objectName(), "frmWarning");
        storedAtTheWarning = scalar("SELECT COALESCE(OpenTableID, '') || '/' || Cancelled FROM LogBook WHERE LogID = ?", {id}).toString();
        return int(QDialog::Accepted);
    });
    queueCancelledLogon();
    entry->chkCancelled->click();
    entry->cmdSave_Click(0);
    settle();
    window->tmrTimer->stop();

    EXPECT_TRUE(endedWaiting) << "the log-off ended the window";
    EXPECT_EQ(storedAtTheWarning, "/1") << "stored cancelled, without the number, before the log-off";
    EXPECT_EQ(scalar("SELECT COALESCE(OpenTableID, '') || '/' || Cancelled FROM LogBook WHERE LogID = ?", {id}).toString(), "/1");
    EXPECT_EQ(sent("/cs_cancel.asp"), 1);
    EXPECT_TRUE(App().User.CurrentConcierge.isEmpty());
    if (entry) {
        entry->state().DataChanged = false;
        delete entry.data();
    }
}

// The entry's save that stores what came of a booking or a cancellation asks nothing while the
// idle log-off waits for it. A save that would ask (another workstation changed or deleted the
// entry, the site wants a guest ID, another workstation is writing) stops unasked, what came of
// the request stays on the entry, the wait ends, and the question comes as an ordinary box: the
// log-off ends it as it ends any, and holds the unsaved entry, with the booking's number or the
// cancellation, for its owner. The partner had the request once.
TEST_F(IdleLogoffDuringBooking, ABoxOfTheEntrysOwnSaveKeepsNobodyLoggedOn) {
    const bool sqlite = conn->engine() == db::Engine::SQLite;
    enum Why { ChangedElsewhere, Deleted, GuestId, Writing };
    const struct {
        const char* box;
        Why why;
    } boxes[] = {
        {"This entry was changed at another workstation", ChangedElsewhere},
        {"This record is no longer in the database", Deleted},
        {"Please enter a Guest ID for this Logbook Entry.", GuestId},
        {"Another workstation is writing to the database just now", Writing},
    };
    enum Request { Booking, Cancellation };
    for (const Request request : {Booking, Cancellation})
        for (const auto& c : boxes) {
            // Another workstation's write waits out the save on PostgreSQL; a guest ID is asked
            // for before a cancellation goes to the partner.
            if (c.why == Writing && !sqlite) continue;
            if (c.why == GuestId && request == Cancellation) continue;
            // A booking's entry deleted meanwhile is stored anew with the number as it comes:
            // its save asks nothing.
            if (c.why == Deleted && request == Booking) continue;
            SCOPED_TRACE(std::string(request == Booking ? "booking: " : "cancellation: ") + c.box);
            if (App().User.CurrentConcierge.isEmpty()) logOn(sam);
            setOption(opt::UseGuestIDMand, false);
            window->show();
            ui->messages.clear();
            ui->modalsShown.clear();
            QPointer<frmLogbook> entry = entryWindow();
            if (request == Cancellation) entry->lblOpenTableID->setText("R-70");
            entry->cmdSave_Click(0);
            const qint32 id = entry->logId();
            ASSERT_GT(id, 0);
            if (request == Booking) entry->panel().imgShowForm_Click();
            const QString target = request == Booking ? "/cs_confirm.asp" : "/cs_cancel.asp";
            const int sentBefore = sent(target);
            std::unique_ptr<AnotherDeskWriting> writing;
            switch (c.why) {
            case ChangedElsewhere:
                execute("UPDATE LogBook SET RowVersion = RowVersion + 1 WHERE LogID = ?", {id});
                ui->answers.push_back(vb::vbCancel); // the answer of a box the log-off ended
                break;
            case Deleted: execute("DELETE FROM LogBook WHERE LogID = ?", {id}); break;
            case GuestId: setOption(opt::UseGuestIDMand, true); break;
            case Writing:
                writing = std::make_unique<AnotherDeskWriting>(*testDb, *App().MainConnection, "UPDATE LogBook SET RoomNumber = '1' WHERE LogID = ?",
                                                               db::Params{id});
                break;
            }
            bool endedStanding = false, loggedOffStanding = false;
            ui->whileBoxShows = [&](const test::ShownMessage& m) {
                if (!m.text.startsWith(c.box)) return;
                Clock::set(App().LastActivityTime.addSecs(12 * 60));
                endedStanding = test::StandingBox(4000);
                loggedOffStanding = App().User.CurrentConcierge.isEmpty();
            };
            window->tmrTimer->setInterval(50);
            window->tmrTimer->start();
            if (request == Booking) {
                bookWhenShown("R-71");
            } else {
                site.reply(200, "<html>Your reservation is cancelled</html>");
                ui->modalHandlers.push_back([](QDialog* d) {
                    EXPECT_EQ(d->objectName(), "frmOTCancel");
                    QTimer::singleShot(800, d, [d] { d->done(QDialog::Accepted); });
                    return d->exec();
                });
            }
            queueIdleLogoff();
            asDelivered(entry, [&] {
                if (request == Booking) {
                    entry->booking().imgOpenTable_DblClick();
                } else {
                    entry->chkCancelled->click();
                    entry->cmdSave_Click(0);
                }
            });
            window->tmrTimer->stop();
            ui->whileBoxShows = nullptr;
            if (writing) writing->release();

            EXPECT_TRUE(endedStanding) << "the box was ended before its time";
            EXPECT_TRUE(loggedOffStanding) << "the log-off came while the box stood";
            EXPECT_EQ(sent(target), sentBefore + 1);
            ASSERT_FALSE(ui->messages.empty());
            EXPECT_TRUE(ui->messages.back().text.startsWith(c.box)) << "nothing after it: " << ui->texts().join("|").toStdString();
            EXPECT_TRUE(heldUnsaved(entry)) << "held for its owner";
            if (entry && request == Booking) {
                EXPECT_EQ(entry->lblOpenTableID->text(), "R-71");
                EXPECT_EQ(entry->txtTextBox[3]->note(), "R-71");
            }
            if (entry && request == Cancellation) {
                EXPECT_EQ(entry->lblOpenTableID->text(), "") << "cancelled at the partner";
                EXPECT_TRUE(entry->chkCancelled->isChecked());
            }
            // Another concierge logs on at that desk and leaves it (the close box): the held entry
            // goes with the desk, named, and what the partner reported is in the database all the
            // same, found by opening the entry (deleted at the other desk: in an entry of its own).
            if (c.why == Writing) writing.reset();
            logOn(bob);
            ui->messages.clear();
            window->close();
            EXPECT_FALSE(entry) << "discarded with the desk";
            ASSERT_EQ(ui->messages.size(), 1u);
            EXPECT_TRUE(ui->messages[0].text.startsWith("An unsaved entry of Sam User is discarded: Lind, Ada"))
                << ui->messages[0].text.toStdString();
            App().MainConnection = testDb->connect();
            load();
            logOn(sam);
            App().Options.AutoLogoffFlag = true;
            App().Options.AutoLogoffMinutes = 10;
            if (request == Booking && c.why != Writing) {
                const auto found = conn->selectOne("SELECT LogID FROM LogBook WHERE OpenTableID = 'R-71'");
                ASSERT_TRUE(found) << "the number is stored";
                EXPECT_EQ(scalar("SELECT COUNT(*) FROM LogbookHistory WHERE LogbookID = ? AND Reason LIKE '%R-71%'",
                                 {found->int32("LogID")}).toInt(), c.why == Deleted ? 0 : 1);
                QPointer<frmLogbook> opened = openedEntry(found->int32("LogID"));
                EXPECT_EQ(opened->lblOpenTableID->text(), "R-71");
                EXPECT_EQ(opened->txtLastName->text(), "Lind");
                delete opened.data();
            }
            // Another desk kept the database locked all along: the box names what is lost.
            if (c.why == Writing) {
                EXPECT_TRUE(ui->texts().join("|").contains(request == Booking ? "reservation #R-71" : "#R-70 cancelled"))
                    << ui->texts().join("|").toStdString();
            }
            if (request == Cancellation && c.why != Deleted && c.why != Writing) {
                EXPECT_TRUE(scalar("SELECT Cancelled FROM LogBook WHERE LogID = ?", {id}).toBool()) << "the cancellation is stored";
                EXPECT_EQ(scalar("SELECT OpenTableID FROM LogBook WHERE LogID = ?", {id}).toString(), "");
            }
            execute("DELETE FROM LogBook");
        }
}

// The save that keeps a booking's number asks, as the user's Save does, whether to reload an
// entry another workstation changed; the question stands past the idle limit, the warning comes
// over it and the user answers it (OK), then the question. The user is at the desk: the stamp
// of that OK stays, and the next tick logs nobody off.
TEST_F(IdleLogoffDuringBooking, AWarningAnsweredInsideTheBookingsSaveKeepsTheUserAtTheDesk) {
    window->show();
    QPointer<frmLogbook> entry = entryWindow();
    entry->cmdSave_Click(0);
    const qint32 id = entry->logId();
    ASSERT_GT(id, 0);
    entry->panel().imgShowForm_Click();
    execute("UPDATE LogBook SET RowVersion = RowVersion + 1 WHERE LogID = ?", {id});
    bookWhenShown("R-72");
    QDateTime answered;
    ui->modalHandlers.push_back([&](QDialog* d) {
        auto* warning = qobject_cast<frmWarning*>(d);
        EXPECT_TRUE(warning);
        if (!warning) return int(QDialog::Rejected);
        warning->cmdResponse->click();
        answered = App().LastActivityTime;
        return warning->result();
    });
    ui->whileBoxShows = [&](const test::ShownMessage& m) {
        if (!m.text.startsWith("This entry was changed at another workstation")) return;
        Clock::set(App().LastActivityTime.addSecs(12 * 60));
        window->tmrTimer->setInterval(50);
        window->tmrTimer->start();
        QElapsedTimer waited;
        waited.start();
        while (!answered.isValid() && waited.elapsed() < 4000) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    };
    ui->answers.push_back(vb::vbNo);
    asDelivered(entry, [&] { entry->booking().imgOpenTable_DblClick(); });
    ui->whileBoxShows = nullptr;
    ASSERT_TRUE(answered.isValid()) << "the warning came over the question";
    EXPECT_EQ(App().LastActivityTime, answered);
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 300) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    window->tmrTimer->stop();
    EXPECT_EQ(App().User.CurrentConcierge, "Sam User") << "the user who answered is still logged on";
    EXPECT_EQ(ui->modalsShown, (std::vector<QString>{"frmLogon", "frmOpenTable", "frmWarning"}));
    ASSERT_TRUE(entry);
    entry->state().DataChanged = false;
    delete entry.data();
}

// A booking whose partner does not answer in time: its failure box stands when the idle log-off
// comes and ends it, and another concierge logs on. Nothing more of the booking reaches them: its
// warning was stored in the entry's note before the box, and the box that would say it again is
// not shown over their main window.
TEST_F(IdleLogoffDuringBooking, NothingOfABookingTheLogoffEndedReachesTheNextUser) {
    // Bob, the fixture's second concierge, logs on next.
    window->show();
    QPointer<frmLogbook> entry = entryWindow();
    bool endedStanding = false;
    ui->whileBoxShows = [&](const test::ShownMessage& m) {
        if (m.text != "Error 12002: Timeout") return;
        Clock::set(App().LastActivityTime.addSecs(12 * 60));
        endedStanding = test::StandingBox(4000);
    };
    ui->modalHandlers.push_back([&](QDialog* d) {
        QPointer<frmOpenTable> booking = static_cast<frmOpenTable*>(d);
        booking->client()->setTimeoutMs(500);
        chooseOfferedTime(*booking);
        site.reply(200, PartnerConfirmation("R-79"), 2.0);
        window->tmrTimer->setInterval(50);
        window->tmrTimer->start();
        // Booked as a click of its button books.
        QMetaObject::invokeMethod(
            booking,
            [booking] {
                booking->cmdSave_Click();
                if (booking) booking->done(QDialog::Rejected);
            },
            Qt::QueuedConnection);
        return booking->exec();
    });
    ui->modalHandlers.push_back([](QDialog* d) {
        EXPECT_EQ(d->objectName(), "frmWarning");
        return int(QDialog::Accepted);
    });
    queueLogon(bob);
    asDelivered(entry, [&] { entry->booking().imgOpenTable_DblClick(); });
    window->tmrTimer->stop();
    ui->whileBoxShows = nullptr;

    EXPECT_TRUE(endedStanding) << "the log-off ended the box";
    EXPECT_EQ(App().User.CurrentConcierge, "Bob Kent");
    EXPECT_EQ(ui->texts(), QStringList{"Error 12002: Timeout"}) << "nothing of the booking after the log-off";
    EXPECT_EQ(sent("/cs_confirm.asp"), 1);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM LogBook WHERE NoteField LIKE '%may have been made all the same%'").toInt(), 1)
        << "its warning is in the entry";
    if (entry) delete entry.data();
}

// Sam marks a booked entry cancelled and saves; the cancellation window comes up, and the minute
// timer's tick is pending: delivered in the pass of the event loop the window makes before it
// sends its request (the window holds the log-off from before that pass: it comes once the
// cancellation is stored, in Sam's name), or before the window's own start (the log-off ends the
// window, holds the entry for Sam, and Bob logs on: the window sends nothing). Nothing of Sam's
// cancellation is stored in Bob's name, nor are its boxes shown to Bob.
TEST_F(IdleLogoffDuringBooking, ACancellationTheLogoffEndedIsNotStoredUnderTheNextUser) {
    enum When { InItsPass, BeforeItStarts };
    const struct {
        const char* what;
        When when;
        QByteArray page;
    } cases[] = {
        {"the tick in the window's pass before its request", InItsPass, "<html>Your reservation is cancelled</html>"},
        {"the tick before the window's start", BeforeItStarts, kPartnerErrorPage},
    };
    // Bob, the fixture's second concierge, logs on next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (App().User.CurrentConcierge != "Sam User") logOn(sam);
        ui->messages.clear();
        const qint32 id = storedBooking("R-77");
        ASSERT_GT(id, 0);
        QPointer<frmLogbook> entry = openedEntry(id);
        site.reply(200, c.page);
        const int sentBefore = sent("/cs_cancel.asp");
        bool loggedOffInside = false;
        int boxesBefore = 0;
        ui->modalHandlers.push_back([&](QDialog* d) {
            EXPECT_EQ(d->objectName(), "frmOTCancel");
            // In its pass: shown first, so that its start is queued before the tick.
            if (c.when == InItsPass) d->show();
            // The minute timer's tick, already pending: Sam has been away twelve minutes.
            QMetaObject::invokeMethod(
                window.get(),
                [&] {
                    Clock::set(App().LastActivityTime.addSecs(12 * 60));
                    window->session.tmrTimer_Timer();
                    // Logged off here; Bob logs on once the handlers have returned.
                    loggedOffInside = App().User.CurrentConcierge.isEmpty();
                    boxesBefore = int(ui->messages.size());
                },
                Qt::QueuedConnection);
            ui->modalHandlers.push_back([](QDialog* w) {
                EXPECT_EQ(w->objectName(), "frmWarning");
                return int(QDialog::Accepted);
            });
            queueLogon(bob);
            QTimer::singleShot(4000, d, [d] { d->done(QDialog::Accepted); });
            return d->exec();
        });
        asDelivered(entry, [&] {
            entry->chkCancelled->click();
            entry->cmdSave_Click(0);
        });
        QApplication::processEvents();
        if (c.when == BeforeItStarts) {
            ASSERT_TRUE(loggedOffInside) << "the log-off came while the window stood";
            EXPECT_EQ(sent("/cs_cancel.asp"), sentBefore) << "nothing sent for the user who left";
        } else {
            EXPECT_FALSE(loggedOffInside) << "the window held the log-off from before its pass";
            EXPECT_EQ(sent("/cs_cancel.asp"), sentBefore + 1);
        }
        EXPECT_EQ(App().User.CurrentConcierge, "Bob Kent");
        QStringList initials;
        for (const auto& row : conn->select("SELECT Initials, Reason FROM LogbookHistory WHERE LogbookID = ?", {id}))
            initials << row.text("Initials") + ":" + row.text("Reason");
        EXPECT_FALSE(initials.join('|').contains("BK"))
            << "Sam's cancellation was stored in Bob's name: " << initials.join('|').toStdString()
            << " (requests to cancel so far: " << sent("/cs_cancel.asp") << ")";
        QStringList toBob;
        for (size_t i = size_t(boxesBefore); i < ui->messages.size(); ++i) toBob << ui->messages[i].text;
        EXPECT_TRUE(toBob.isEmpty()) << "shown to Bob: " << toBob.join('|').toStdString();
        ui->modalHandlers.clear();
        if (entry) {
            entry->state().DataChanged = false;
            delete entry.data();
        }
        execute("DELETE FROM LogBook");
    }
}

// A booked entry changed at another workstation meanwhile: Sam marks it cancelled and saves; the
// partner cancels the reservation; the entry's store, which would ask, waits until the window's
// OK; then the ordinary question comes, and Sam reloads the entry as it offers. The partner's
// cancellation is not lost without a word: the entry is stored cancelled without the number, or
// Sam is told that the reservation is cancelled at the partner though the entry still shows it.
TEST_F(IdleLogoffDuringBooking, ACancellationIsNotLostToAReloadWithoutAWord) {
    const qint32 id = storedBooking("R-70");
    ASSERT_GT(id, 0);
    QPointer<frmLogbook> entry = openedEntry(id);
    execute("UPDATE LogBook SET RowVersion = RowVersion + 1 WHERE LogID = ?", {id});
    site.reply(200, "<html>Your reservation is cancelled</html>");
    ui->modalHandlers.push_back([](QDialog* d) {
        EXPECT_EQ(d->objectName(), "frmOTCancel");
        QTimer::singleShot(800, d, [d] { d->done(QDialog::Accepted); });
        return d->exec();
    });
    ui->answers.push_back(vb::vbYes); // "Reload the entry now?"
    asDelivered(entry, [&] {
        entry->chkCancelled->click();
        entry->cmdSave_Click(0);
    });
    ASSERT_EQ(sent("/cs_cancel.asp"), 1) << "cancelled at the partner";
    const QString stored =
        scalar("SELECT COALESCE(OpenTableID, '') || '/' || Cancelled FROM LogBook WHERE LogID = ?", {id}).toString();
    const QStringList told = ui->texts();
    const bool toldOfIt = told.filter("cancel", Qt::CaseInsensitive).size() > 0;
    EXPECT_TRUE(stored == "/1" || toldOfIt) << "stored " << stored.toStdString() << ", shown "
                                            << (entry ? entry->lblOpenTableID->text().toStdString() : std::string("-"))
                                            << ", told: " << told.join(" | ").toStdString();
    if (entry) {
        entry->state().DataChanged = false;
        delete entry.data();
    }
}

// The limousine dispatch program answering after the idle minutes have passed: the log-off waits
// for the program, bounded by its limit, and for the keeping of its confirmation, and comes
// after. Where the entry's save would ask (another workstation changed the entry meanwhile), the
// confirmation is in the entry's history before the question, which the log-off then ends as it
// ends any; the program ran once.
TEST_F(IdleLogoffDuringBooking, TheLogoffWaitsForTheDispatchProgramAndItsConfirmationIsKeptFirst) {
    test::OdsStandIn dispatch(*ui);
    dispatch.mode("slow");
    setSetting(setting::PropertyID, "77");
    LogbookSeed seed(conn);
    const qint32 limo = seed.category("Limo");
    InterfaceSeed rows(conn);
    rows.billCode({1, "9001", "House"});
    const QStringList shorts{"pickup", "bcode", "odsconf"}, labels{"Pickup:", "Billing:", "Confirmation:"};
    for (int i = 0; i < shorts.size(); ++i)
        rows.mapping({i + 1, labels[i], shorts[i], seed.designField(limo, labels[i], {{"SequenceNo", i}}), limo, i < 2});
    const QString confirmed = "ODS Limo reservation #884422 was confirmed.";
    for (const bool changedElsewhere : {false, true}) {
        SCOPED_TRACE(changedElsewhere ? "changed at another workstation" : "saved as it comes");
        if (App().User.CurrentConcierge.isEmpty()) logOn(sam);
        App().Options.AutoLogoffFlag = true;
        App().Options.AutoLogoffMinutes = 10;
        window->show();
        ui->messages.clear();
        ui->programs.clear();
        QPointer<frmLogbook> entry = new frmLogbook(window.get(), LogbookOpenRequest{});
        entry->txtLastName->setText("Lind");
        entry->txtFirstName->setText("Ada");
        entry->txtRoomNumber->setText("1207");
        entry->txtSelect[0]->setText(ShortDateText(QDate(2026, 12, 20)));
        entry->cboTypes->setCurrentIndex(entry->cboTypes->findText("Limo"));
        entry->panel().cboTypes_Click();
        entry->panel().imgShowForm_Click();
        entry->txtTextBox[0]->setNote("Main door");
        entry->txtTextBox[1]->setNote("1");
        entry->show();
        // While the program runs: the idle minutes pass, and another workstation may change the
        // entry the desk saved before it sent it.
        QTimer::singleShot(300, [&] {
            Clock::set(App().LastActivityTime.addSecs(12 * 60));
            if (changedElsewhere && entry)
                execute("UPDATE LogBook SET RowVersion = RowVersion + 1 WHERE LogID = ?", {entry->logId()});
        });
        bool keptAtTheQuestion = false, loggedOffStanding = false;
        ui->whileBoxShows = [&](const test::ShownMessage& m) {
            if (!m.text.startsWith("This entry was changed at another workstation")) return;
            keptAtTheQuestion = scalar("SELECT COUNT(*) FROM LogbookHistory WHERE Reason = ?", {confirmed}).toInt() == 1;
            Clock::set(App().LastActivityTime.addSecs(12 * 60));
            test::StandingBox(4000);
            loggedOffStanding = App().User.CurrentConcierge.isEmpty();
        };
        if (changedElsewhere) ui->answers.push_back(vb::vbCancel); // the answer of a box the log-off ended
        window->tmrTimer->setInterval(50);
        window->tmrTimer->start();
        queueIdleLogoff();
        asDelivered(entry, [&] { entry->booking().imgODS_DblClick(); });
        QElapsedTimer waited;
        waited.start();
        while (!App().User.CurrentConcierge.isEmpty() && waited.elapsed() < 5000)
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        window->tmrTimer->stop();
        ui->whileBoxShows = nullptr;

        EXPECT_TRUE(App().User.CurrentConcierge.isEmpty()) << "the log-off came after the program";
        EXPECT_EQ(ui->programs.size(), 1u);
        EXPECT_FALSE(ui->texts().join("|").contains("did not finish")) << ui->texts().join("|").toStdString();
        const auto stored = conn->selectOne("SELECT LogID, Complete, NoteField FROM LogBook WHERE LastName = 'Lind'");
        ASSERT_TRUE(stored);
        if (changedElsewhere) {
            EXPECT_TRUE(keptAtTheQuestion) << "the confirmation was written before the question";
            // The number is in the stored note's line of its row as well, once.
            EXPECT_EQ(stored->text("NoteField").count("Confirmation: 884422\r\n"), 1) << stored->text("NoteField").toStdString();
            EXPECT_TRUE(loggedOffStanding) << "the log-off ended the question";
            EXPECT_TRUE(heldUnsaved(entry)) << "held for its owner, the number on it";
            if (entry) {
                EXPECT_EQ(entry->txtTextBox[2]->note(), "884422");
            }
        } else {
            EXPECT_EQ(stored->int32("Complete"), 1);
            EXPECT_TRUE(stored->text("NoteField").contains("Confirmation: 884422")) << stored->text("NoteField").toStdString();
            EXPECT_EQ(ui->messages.back().title, "Reservation Complete") << ui->texts().join("|").toStdString();
            EXPECT_TRUE(!entry || !entry->isVisible()) << "saved, and closed by the log-off";
            EXPECT_EQ(scalar("SELECT COUNT(*) FROM LogbookHistory WHERE Reason = ?", {confirmed}).toInt(), 1)
                << "the desk's own save names the confirmation in the history";
        }
        execute("DELETE FROM LogbookHistory");
        execute("DELETE FROM LogBook");
    }
}
