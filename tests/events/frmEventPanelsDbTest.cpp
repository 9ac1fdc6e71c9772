// The event editor's actions beyond the save: the link window and the stored links, the
// reminder, the detail sheet's print request, the notes' spell check, the date boxes' keys and calendars, the formats
// on leaving a box, card screening on save, the local-backup caption, the close question and
// a step whose save fails.
#include "app/ErrorBoxes.h"
#include "app/PrintRequest.h"
#include "common/SpellCheck.h"
#include "common/frmCalendar.h"
#include "contacts/ContactDocs.h"
#include "events/EventWindowFixture.h"
#include "platform/FlexGrid.h"
#include "platform/Launcher.h"
#include "printing/PrintWindowUi.h"
#include "requests/EventPrints.h"
#include "requests/frmContactDoc.h"
#include "requests/frmEvtMessager.h"
#include "requests/frmPrintObj.h"
#include "security/SecuritySeed.h"
#include "support/TestCards.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

namespace brv {
namespace {

using brv::test::kVisa;

// Gives the tests one stored event to open and a record of the windows opened from it. A test
// calls standIn before it builds the editor, acts on the editor, then reads openings in order; the
// base fixture supplies the database and the scripted answers of ui.
class EventWindowPanels : public test::EventWindow {
protected:
    // What one opening handed over: the request's value, and a copy of App().Print as it stood at
    // that moment, which a later print request cannot change.
    struct Opening {
        QString window;
        QVariant value;
        PrintRequest print;
    };
    std::vector<Opening> openings;
    qint32 stored = 0;

    // The base SetUp comes first because the seed writes through events. The place, the time and
    // the type that later tests expect (Symphony Hall, 8:00 pm, Concert) are not given here; they
    // come from the seed itself.
    void SetUp() override {
        EventWindow::SetUp();
        stored = test::EventSeed(events).event("Jazz Night", "2027/01/05",
                                               {{"ThroughDate", "2027/01/09"}, {"Telephone", "555-0100"},
                                                {"LowPrice", 10}, {"HighPrice", 20}, {"Dark", "Mondays"}});
    }
    // A stand-in registered under the window's name; it records each opening and closes at once.
    void standIn(const QString& name) {
        Launcher::add(name, [this, name](const WindowRequest& r) {
            openings.push_back({name, r.value, App().Print});
            auto* d = new QDialog(r.owner);
            d->setObjectName(name);
            return d;
        });
        // Queues one answer per call, enough for one opening. A test that needs something to
        // happen while the window is open replaces this handler.
        ui->modalHandlers.push_back([](QDialog*) { return int(QDialog::Accepted); });
    }
    // Most tests never show the window, and isVisible would then be false for every control.
    // isVisibleTo tells whether the control would appear if its window did.
    static bool shown(QWidget* w) { return w->isVisibleTo(w->window()); }
    // The focus leaves the box for another control of the window.
    static void leave(QWidget* box) {
        // The event is sent straight to the box, so the formatting on leaving runs before this
        // returns and needs no real focus.
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(box, &out);
    }
    // Expected dates go through ShortDateText, so the tests do not fix the short form themselves.
    QString shortDate(int y, int m, int d) { return ShortDateText(QDate(y, m, d)); }
};

TEST_P(EventWindowPanels, MaintainLinksAndOpeningAStoredLink) {
    // Built before the link window is registered, to compare with the window built after it: the
    // button follows the registration.
    frmEvent fresh({0, nullptr});
    EXPECT_FALSE(shown(c<QPushButton>(fresh, "cmdDocLink"))) << "no link window registered";

    standIn("frmContactDoc");
    frmEvent w({stored, nullptr});
    ASSERT_TRUE(shown(c<QPushButton>(w, "cmdDocLink")));
    // The link window stores a link while it is open; the list shows it afterwards.
    ui->modalHandlers.front() = [&](QDialog*) {
        // Runs inside cmdDocLink_Click, in place of the handler that standIn queued. The links go
        // in after the editor has loaded its list, so they can appear only if the editor reads the
        // list again once the window closes.
        InsertCDocumentCSR(stored, {{0, "Program", "https://example.com/program"}, {0, "Tool", "/bin/sh"}});
        return int(QDialog::Accepted);
    };
    w.cmdDocLink_Click();
    ASSERT_EQ(openings.size(), 1u);
    // QVariant gives a default-made request when it holds another type, so the checks on its
    // fields also prove the type.
    const auto request = openings[0].value.value<ContactDocRequest>();
    EXPECT_EQ(request.ownerKind, "E");
    EXPECT_EQ(request.ownerId, stored);
    EXPECT_EQ(request.ownerName, "Jazz Night");
    auto* docs = c<FlexGrid>(w, "grdDocument");
    // The heading row and the two links inserted above.
    ASSERT_EQ(docs->rows(), 3);

    // A web address goes to the desktop; a program is refused with its name.
    docs->setRow(1);
    w.grdDocument_DblClick();
    EXPECT_EQ(ui->opened, std::vector<QString>{"https://example.com/program"});
    docs->setRow(2);
    w.grdDocument_DblClick();
    // Still one: the refused program must reach neither the desktop nor the list of started
    // programs.
    EXPECT_EQ(ui->opened.size(), 1u);
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(ui->last().text.endsWith("/bin/sh"));
    EXPECT_TRUE(ui->programs.empty());

    // A new event has no links yet: the message, no window.
    frmEvent unsaved({0, nullptr});
    unsaved.cmdDocLink_Click();
    EXPECT_EQ(ui->last().text, "Please save the Basic Event Information before adding Linked Documents, thank you.");
    EXPECT_EQ(openings.size(), 1u);

    // Without right 8 a stored link is not opened.
    App().User.IsAuthorized = false;
    // The position in the text is the number of the right: seven ones grant rights 1 to 7 and
    // leave right 8 out.
    test::SecuritySeed(conn).rights(7, {{"Events", "1111111"}});
    // Row 1 is the web address that opened before, so only the missing right can stop it now.
    docs->setRow(1);
    w.grdDocument_DblClick();
    EXPECT_EQ(ui->last().text, "You are not authorized to View Event Linked Documents.");
    EXPECT_EQ(ui->opened.size(), 1u);
}

// An exception's description or a link's description and address holding Tabs and another
// row's number stays in its own cell: each listed row keeps its own key.
TEST_P(EventWindowPanels, ATabInAScheduleOrLinkTextNeverMovesItsKey) {
    const qint32 first = InsertEventSE(stored, {0, "2027/01/06", "2027/01/06", "Closed"});
    // With first at 1 the text reads "Closed", nothing, "1", "2" between its Tabs. Spread over the
    // cells from column 2, the "1" would land in column 4, where the list keeps the key, and the
    // row would pass for the other exception.
    const QString typed = "Closed\t\t" + QString::number(first) + "\t2";
    const qint32 second = InsertEventSE(stored, {0, "2027/01/07", "2027/01/08", typed});
    const qint32 link = InsertCDocument({"E", stored}, "Program", "https://example.com/p");
    // The same for the links: the address begins in column 1, so the number after its two Tabs
    // would land in the key's column 3.
    const qint32 tabbed = InsertCDocument({"E", stored}, "Seats\t\t" + QString::number(link), "/srv/a\t\t" + QString::number(link));
    ASSERT_GT(second, 0);
    ASSERT_GT(tabbed, 0);
    frmEvent w({stored, nullptr});
    auto* schedule = c<FlexGrid>(w, "grdSchedule");
    ASSERT_EQ(schedule->rows(), 3);
    // The loop does not depend on the order of the rows: it takes the key from the row and then
    // expects the text that belongs to that key.
    for (int r = 1; r < 3; ++r) {
        const qint32 id = schedule->textMatrix(r, 4).toInt();
        EXPECT_TRUE(id == first || id == second) << r;
        EXPECT_EQ(schedule->textMatrix(r, 2), id == first ? "Closed" : typed) << r;
    }
    auto* docs = c<FlexGrid>(w, "grdDocument");
    ASSERT_EQ(docs->rows(), 3);
    for (int r = 1; r < 3; ++r) {
        const qint32 id = docs->textMatrix(r, 3).toInt();
        EXPECT_TRUE(id == link || id == tabbed) << r;
        EXPECT_EQ(docs->textMatrix(r, 1), id == link ? "https://example.com/p" : "/srv/a\t\t" + QString::number(link)) << r;
    }
    // Picked from the list, the exception opens as itself.
    for (int r = 1; r < 3; ++r) {
        schedule->setRow(r);
        // The click loads the exception by the row's key, so a shifted key would show here as the
        // wrong number in lblSEID.
        w.grdSchedule_Click();
        EXPECT_EQ(c<QLabel>(w, "lblSEID")->text(), schedule->textMatrix(r, 4)) << r;
    }
}

TEST_P(EventWindowPanels, ReminderAndPrintHandTheEventsFields) {
    // Launcher is called through static functions, so a registration may outlast the test that
    // made it. Removing this one makes sure the first window starts without it.
    Launcher::remove(win::frmPrintObj);
    frmEvent hidden({stored, nullptr});
    EXPECT_FALSE(shown(c<QToolButton>(hidden, "imgReminder")));
    EXPECT_FALSE(shown(c<QToolButton>(hidden, "imgPrint"))) << "no report printer";

    standIn("frmEvtMessager");
    standIn("frmPrintObj");
    // The print button needs a printer for this report as well as the window. One that draws
    // nothing will do, since only the request is examined.
    ASSERT_TRUE(RegisterReport(rpt::obj::PrintEventEntry, [](PrintWindowBase&, const EventDetailsPrint&) {}));
    frmEvent w({stored, nullptr});
    ASSERT_TRUE(shown(c<QToolButton>(w, "imgReminder")));
    ASSERT_TRUE(shown(c<QToolButton>(w, "imgPrint")));
    // Typed but not saved, so finding this text in both requests shows that they are filled from
    // the window and not from the stored row.
    c<QPlainTextEdit>(w, "txtNotes")->setPlainText("Doors at 7");

    c<QToolButton>(w, "imgReminder")->click();
    ASSERT_EQ(openings.size(), 1u);
    EXPECT_EQ(openings[0].window, "frmEvtMessager");
    const auto reminder = openings[0].value.value<RecordReminderRequest>();
    EXPECT_EQ(reminder.kind, RecordReminderRequest::Kind::Event);
    // The receiver knows the values by their position, so the order counts: name, place,
    // telephone, both dates, time, type, prices. The prices stored as 10 and 20 arrive as "10.00"
    // and "20.00".
    const QStringList values = {"Jazz Night",          "Symphony Hall",        "555-0100", shortDate(2027, 1, 5),
                                shortDate(2027, 1, 9), "8:00 pm",              "Concert",  "10.00",
                                "20.00"};
    EXPECT_EQ(reminder.values, values);
    EXPECT_EQ(reminder.notes, "Doors at 7");

    c<QToolButton>(w, "imgPrint")->click();
    ASSERT_EQ(openings.size(), 2u);
    EXPECT_EQ(openings[1].window, "frmPrintObj");
    EXPECT_EQ(openings[1].print.ReportName, rpt::obj::PrintEventEntry.text());
    const EventDetailsPrint sheet = RequestedValue(rpt::obj::PrintEventEntry);
    // The sheet carries two values more than the reminder, "Mondays" and "Yes", placed between the
    // time and the type.
    EXPECT_EQ(sheet.fields, QStringList({"Jazz Night", "Symphony Hall", "555-0100", shortDate(2027, 1, 5),
                                         shortDate(2027, 1, 9), "8:00 pm", "Mondays", "Yes", "Concert", "10.00",
                                         "20.00"}));
    EXPECT_EQ(sheet.notes, "Doors at 7");
    EXPECT_TRUE(ui->messages.empty());

    // Without rights 6 and 7: the refusals, no window.
    App().User.IsAuthorized = false;
    // Five ones stop short of rights 6 and 7. The window was built while the user still had them,
    // so the refusals show that the rights are looked up at the click.
    test::SecuritySeed(conn).rights(7, {{"Events", "11111"}});
    c<QToolButton>(w, "imgPrint")->click();
    c<QToolButton>(w, "imgReminder")->click();
    EXPECT_EQ(ui->texts(), QStringList({"You are not authorized to Print Event Details.",
                                        "You are not authorized to Send Event Messages."}));
    // Both counts stand as before: a refusal gives its message and opens nothing.
    EXPECT_EQ(openings.size(), 2u);
}

TEST_P(EventWindowPanels, DateKeysAndCalendarStarts) {
    frmEvent w({0, nullptr});
    QLineEdit* start = c<QLineEdit>(w, "txtSelect(0)");
    QLineEdit* through = c<QLineEdit>(w, "txtSelect(1)");
    start->setText("2027/01/31");
    // The rows run on the same box, each starting from the date the last one left: 31 January, up
    // to 1 February and 2 February, then back down to 31 January. That crosses the end of a month
    // both ways, and the Left key changes nothing.
    struct Key {
        int key;
        QString after;
    } keys[] = {{Qt::Key_Up, shortDate(2027, 2, 1)},
                {Qt::Key_PageUp, shortDate(2027, 2, 2)},
                {Qt::Key_Down, shortDate(2027, 2, 1)},
                {Qt::Key_PageDown, shortDate(2027, 1, 31)},
                {Qt::Key_Left, shortDate(2027, 1, 31)}};
    for (const Key& k : keys) {
        // The event goes straight to the box, so its handler has finished before the text is read.
        QKeyEvent press(QEvent::KeyPress, k.key, Qt::NoModifier);
        QCoreApplication::sendEvent(start, &press);
        EXPECT_EQ(start->text(), k.after) << k.key;
    }
    through->setText("soon");
    QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    QCoreApplication::sendEvent(through, &up);
    EXPECT_EQ(through->text(), "soon") << "no date: nothing to step";

    // The calendar opens on the box's date; the through date, while it holds none, on the
    // starting date; with neither, on today.
    struct Drop {
        // The fallback works one way only. An empty through date borrows 2027/03/05 from the
        // starting date, but an empty starting date ignores a through date of 2027/04/01 and opens
        // on today, which for these tests is 13 December 2026.
        QString start, through;
        int index;
        QDate opensOn;
    } drops[] = {
        {"2027/03/05", "", 1, QDate(2027, 3, 5)},
        {"2027/03/05", "2027/04/01", 1, QDate(2027, 4, 1)},
        {"", "", 1, QDate(2026, 12, 13)},
        {"2027/03/05", "", 0, QDate(2027, 3, 5)},
        {"", "2027/04/01", 0, QDate(2026, 12, 13)},
    };
    for (const Drop& d : drops) {
        start->setText(d.start);
        through->setText(d.through);
        QDate opensOn;
        QLineEdit* target = nullptr;
        // The calendar exists only while picDropDown_Click runs, so the handler copies out what it
        // opens on and which box it serves. Rejected leaves the boxes as they were.
        ui->modalHandlers.push_back([&](QDialog* dialog) {
            EXPECT_NE(qobject_cast<frmCalendar*>(dialog), nullptr);
            auto* calendar = qobject_cast<frmCalendar*>(dialog);
            opensOn = calendar ? calendar->opensOn() : QDate();
            target = calendar ? calendar->target() : nullptr;
            return int(QDialog::Rejected);
        });
        w.picDropDown_Click(d.index);
        EXPECT_EQ(opensOn, d.opensOn) << d.index << qPrintable(d.start + "|" + d.through);
        EXPECT_EQ(target, d.index == 0 ? start : through);
    }
    // A locked box opens no calendar.
    App().User.IsAuthorized = false;
    App().Options.SecureEventsFlag = true;
    // Rights and options are set before this window is built, so its date box starts out locked.
    frmEvent locked({stored, nullptr});
    locked.picDropDown_Click(0);
    EXPECT_TRUE(ui->modalHandlers.empty());
    // One calendar for each of the five rows above; the locked box added none.
    EXPECT_EQ(ui->modalsShown.size(), 5u);
}

TEST_P(EventWindowPanels, NameAndTelephoneAreFormattedOnLeaving) {
    // The telephone format depends on both options. Seven digits get the area code in front, so
    // 5551234 becomes "310 555-1234"; ten digits bring their own, and 3105551234 becomes "(310)
    // 555-1234".
    setOption(opt::DefaultCountry, "USA");
    setOption(opt::DefaultAreaCode, "310");
    struct Case {
        bool properCase;
        QString typedName, name, typedPhone, phone;
    } cases[] = {
        {true, "john mcdonald", "John McDonald", "5551234", "310 555-1234"},
        {false, "john mcdonald", "john mcdonald", "3105551234", "(310) 555-1234"},
    };
    for (const Case& k : cases) {
        setOption(opt::ProperCaseName, k.properCase);
        frmEvent w({stored, nullptr});
        QLineEdit* name = c<QLineEdit>(w, "txtName");
        QLineEdit* phone = c<QLineEdit>(w, "txtTelephone");
        phone->setText(k.typedPhone);
        // Each box is formatted as it is left, so the telephone is finished before the name is
        // typed.
        leave(phone);
        name->setText(k.typedName);
        leave(name);
        EXPECT_EQ(name->text(), k.name);
        EXPECT_EQ(phone->text(), k.phone);
        // The typed name is still a change: closing asks, and No keeps the stored one.
        ui->answers.push_back(vb::vbNo);
        w.cmdExit_Click();
        // The messages are cleared at the end of each round, so a count of one means that
        // formatting the boxes raised no message of its own.
        ASSERT_EQ(ui->messages.size(), 1u) << k.properCase;
        EXPECT_EQ(ui->last().text, "Do you wish to save your changes?");
        ui->messages.clear();
    }
    // Read after both rounds: neither leaving the box nor closing with No may write the name.
    EXPECT_EQ(events->scalar("SELECT EventName FROM Event").toString(), "Jazz Night");
}

TEST_P(EventWindowPanels, PricesThroughDateAndDefaultButtons) {
    frmEvent w({stored, nullptr});
    auto* close = c<QPushButton>(w, "cmdExit");
    auto* save = c<QPushButton>(w, "cmdSave(0)");
    EXPECT_TRUE(close->isDefault()) << "Enter closes until a field changes";
    EXPECT_FALSE(save->isDefault());

    // Typed characters other than digits, comma, minus and period are not typed.
    QLineEdit* low = c<QLineEdit>(w, "txtLowPrice");
    low->clear();
    // Each character comes as a key press, because setText would pass by the filter on typing.
    // From "1a250.5x" the a and the x are dropped, which leaves "1250.5".
    for (QChar ch : QString("1a250.5x")) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QCoreApplication::sendEvent(low, &press);
    }
    EXPECT_EQ(low->text(), "1250.5");
    EXPECT_TRUE(save->isDefault()) << "a change makes Enter save";
    EXPECT_FALSE(close->isDefault());
    // The format applies only to what reads as a number. ".5" becomes ".50" without a leading
    // zero, "1,234,567" keeps its commas, "12-" stays as typed so that the user can mend it, and
    // an empty box does not turn into a zero.
    struct Case {
        QString typed, shown;
    } cases[] = {{"1250.5", "1,250.50"}, {".5", ".50"}, {"1,234,567", "1,234,567.00"}, {"-3", "-3.00"}, {"12-", "12-"}, {"", ""}};
    for (const Case& k : cases) {
        low->setText(k.typed);
        leave(low);
        EXPECT_EQ(low->text(), k.shown) << k.typed.toStdString();
    }

    QLineEdit* from = c<QLineEdit>(w, "txtSelect(0)");
    QLineEdit* through = c<QLineEdit>(w, "txtSelect(1)");
    through->clear();
    leave(through);
    EXPECT_EQ(through->text(), from->text()) << "an empty through date takes the starting date";
    // A single space is how an event without a date is stored. It counts as no date here, so the
    // through date stays empty instead of taking over the space.
    from->setText(" ");
    through->clear();
    leave(through);
    EXPECT_EQ(through->text(), "");
}

TEST_P(EventWindowPanels, ADateBoxIsAChangeOnlyWhereItMayBeSaved) {
    App().Options.SecureEventsFlag = true;
    App().User.IsAuthorized = false;
    frmEvent w({stored, nullptr});
    // One day later than the stored 5 January, so the text does differ. In a window that may not
    // save, that must not count as a change.
    c<QLineEdit>(w, "txtSelect(0)")->setText(shortDate(2027, 1, 6));
    w.cmdExit_Click();
    EXPECT_TRUE(ui->messages.empty()) << "nothing to save: no question";
}

TEST_P(EventWindowPanels, CardNumbersAreScreenedOnSave) {
    protectCards(true);
    // Yes puts DELETED CC# in place of the number and records nothing; No keeps the notes as typed
    // and adds one row to Suspicious. The save goes through either way.
    struct Case {
        int answer;
        QString notes;
        int suspicious;
    } cases[] = {
        {vb::vbYes, "Paid by DELETED CC# at the door", 0},
        {vb::vbNo, "Paid by " + kVisa + " at the door", 1},
    };
    for (const Case& k : cases) {
        frmEvent w({stored, nullptr});
        // Both rounds type the same text over whatever the last round stored, so the results
        // differ only by the answer.
        c<QPlainTextEdit>(w, "txtNotes")->setPlainText("Paid by " + kVisa + " at the door");
        ui->modalHandlers.push_back([&](QDialog* d) {
            EXPECT_EQ(d->objectName(), "frmCCQuery");
            return k.answer;
        });
        // Counted before each save, so a row left by another round cannot pass for this one's.
        const int before = scalar("SELECT COUNT(*) FROM Suspicious").toInt();
        ASSERT_TRUE(w.SaveEvent()) << k.answer;
        // The handler has been used, so the question did come up; without this, a save that
        // skipped the screening could pass the No case on its notes alone.
        EXPECT_TRUE(ui->modalHandlers.empty());
        EXPECT_EQ(GetTheEvent(stored)->event.Notes, k.notes) << k.answer;
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM Suspicious").toInt(), before + k.suspicious) << k.answer;
    }

    // A screening that cannot run saves nothing.
    frmEvent w({stored, nullptr});
    c<QPlainTextEdit>(w, "txtNotes")->setPlainText("Card " + kVisa);
    // The exception must not leave SaveEvent. It ends as an error message naming the screening
    // procedure, and the save returns false.
    ui->modalHandlers.push_back([](QDialog*) -> int { throw std::runtime_error("the question broke"); });
    EXPECT_FALSE(w.SaveEvent());
    EXPECT_TRUE(ui->last().text.endsWith("Procedure: CheckFormCCFields of Module modCommon"));
    // The notes are still those of the No round, so the text with "Card" in front never reached
    // the row.
    EXPECT_EQ(GetTheEvent(stored)->event.Notes, "Paid by " + kVisa + " at the door");
}

TEST_P(EventWindowPanels, LocalBackupCaptionAndNoSave) {
    for (bool ready : {true, false}) {
        // Set before the window is built, so that the caption and the buttons are made for that
        // state.
        App().DatabaseReady = ready;
        frmEvent w({stored, nullptr});
        EXPECT_TRUE(w.windowTitle().startsWith("Rozoziriz Uzudi Ruvazur - Ann Porter - "));
        // Compares two truths, so the suffix has to be there when the database is not ready and
        // has to be missing when it is.
        EXPECT_EQ(w.windowTitle().endsWith("   *****   LOCAL Backup - "), !ready);
        for (const char* b : {"cmdSave(0)", "cmdSave(1)", "cmdClear", "cmdDelete"})
            EXPECT_EQ(shown(c<QPushButton>(w, b)), ready) << b;
    }
}

TEST_P(EventWindowPanels, CloseQuestion) {
    struct Case {
        // The answer alone does not decide whether the window closes: Yes with an empty name asks
        // for a save that is refused, so the window stays open with the row unchanged.
        int answer;
        QString name;  // typed; empty: the save is refused
        bool closed;
        QString stored;
    } cases[] = {
        {vb::vbYes, "Jazz Evening", true, "Jazz Evening"},
        {vb::vbNo, "Jazz Evening", true, "Jazz Night"},
        {vb::vbYes, "", false, "Jazz Night"},
    };
    for (const Case& k : cases) {
        // The Close button and the window's own close must behave alike, so each case runs through
        // both.
        for (bool closeBox : {false, true}) {
            // The Yes case renames the row, so the stored name is put back before each round.
            events->execute("UPDATE Event SET EventName = 'Jazz Night'");
            frmEvent w({stored, nullptr});
            // Shown for real here, because isVisible is what tells whether the window closed.
            w.show();
            c<QLineEdit>(w, "txtName")->setText(k.name);
            ui->answers.push_back(k.answer);
            if (closeBox) w.close();
            else w.cmdExit_Click();
            EXPECT_EQ(w.isVisible(), !k.closed) << k.answer << closeBox;
            // The question comes first; when the save is refused, its message follows and is the
            // last one.
            EXPECT_EQ(ui->messages.front().text, "Do you wish to save your changes?");
            if (k.name.isEmpty()) {
                EXPECT_EQ(ui->last().text, "Please enter the Event Name.  Thank you.");
            }
            EXPECT_EQ(events->scalar("SELECT EventName FROM Event").toString(), k.stored);
            ui->messages.clear();
        }
    }
    // Nothing changed: no question.
    frmEvent w({stored, nullptr});
    // A window just loaded must not count as changed, although loading it filled its fields.
    w.show();
    w.cmdExit_Click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(ui->messages.empty());
}

TEST_P(EventWindowPanels, AStepWhoseSaveFailsStays) {
    const qint32 next = test::EventSeed(events).event("Piano Recital", "2027/02/01");
    auto nav = std::make_shared<test::ListNavigator>();
    nav->ids = {stored, next};
    // Refused by its checks, or gone from the database meanwhile: the message, no step.
    for (bool gone : {false, true}) {
        frmEvent w({stored, nav});
        // Both rounds share the navigator, so its place is set again; otherwise a step wrongly
        // taken in the first round would spoil the second.
        nav->at = 0;
        c<QLineEdit>(w, "txtName")->setText(gone ? "Jazz Evening" : "");
        // The row goes while the window is open on it, so the name passes the checks and the save
        // then finds no event to update.
        if (gone) events->execute("DELETE FROM Event WHERE EventID = ?", {stored});
        ui->answers.push_back(vb::vbYes);
        w.imgNext_Click(0);
        // Place, number and typed name must all stand still. A step taken before the save was
        // known to have worked would lose the user's text.
        EXPECT_EQ(nav->at, 0) << gone;
        EXPECT_EQ(c<QLabel>(w, "lblEventID")->text(), QString::number(stored)) << gone;
        EXPECT_EQ(c<QLineEdit>(w, "txtName")->text(), gone ? "Jazz Evening" : "") << gone;
        // The question and then the reason the save failed, with nothing after them.
        ASSERT_EQ(ui->messages.size(), 2u) << gone;
        EXPECT_TRUE(gone ? ui->last().text == kRecordGoneText
                         : ui->last().text == "Please enter the Event Name.  Thank you.")
            << ui->last().text.toStdString();
        ui->messages.clear();
    }
}

TEST_P(EventWindowPanels, SpellCheckOfTheNotes) {
    // A small dictionary of known words, so the test does not depend on the system's.
    QTemporaryDir dir;
    // The .aff file names only the encoding. The .dic file starts with its number of words, 3, and
    // then lists them one to a line.
    for (const auto& [name, text] : std::initializer_list<std::pair<const char*, const char*>>{
             {"en_US.aff", "SET UTF-8\n"}, {"en_US.dic", "3\ndoors\nat\nseven\n"}}) {
        QFile f(dir.path() + "/" + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    // The folders are shared by the whole program, so the old ones are kept here and put back at
    // the end for the tests that follow.
    const QStringList saved = SpellDictionaryFolders();
    SetSpellDictionaryFolders({dir.path()});
    frmEvent w({stored, nullptr});
    // "doors" and "at" are in the dictionary, so only "sevn" should bring up the window.
    c<QPlainTextEdit>(w, "txtNotes")->setPlainText("doors at sevn");
    ui->modalHandlers.push_back([](QDialog* d) {
        auto* dialog = qobject_cast<frmSpellCheck*>(d);
        EXPECT_NE(dialog, nullptr);
        // With the wrong kind of window there is nothing to type into, so the handler ends here
        // instead of using a null pointer.
        if (!dialog) return 0;
        EXPECT_EQ(dialog->word(), "sevn");
        // Plays the user's part: the new word goes into the box, and the result Change tells the
        // checker to put it in the notes.
        dialog->txtChangeTo->setText("seven");
        return int(frmSpellCheck::Change);
    });
    c<QPushButton>(w, "cmdSpellCheck")->click();
    EXPECT_EQ(c<QPlainTextEdit>(w, "txtNotes")->toPlainText(), "doors at seven");
    EXPECT_EQ(ui->last().text, "Spell check is completed.");

    // Notes the user may not change are not checked.
    App().User.IsAuthorized = false;
    // Three ones grant rights 1 to 3 only, too few to change the notes, so the button is off as
    // soon as the window is built.
    test::SecuritySeed(conn).rights(7, {{"Events", "111"}});
    frmEvent locked({stored, nullptr});
    EXPECT_FALSE(c<QPushButton>(locked, "cmdSpellCheck")->isEnabled());
    SetSpellDictionaryFolders(saved);
}

// As in the base suite, both values of the parameter run, and SharedName gives each run its name.
INSTANTIATE_TEST_SUITE_P(Events, EventWindowPanels, ::testing::Bool(), test::SharedName);

} // namespace
} // namespace brv
