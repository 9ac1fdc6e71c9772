// The text boxes of the rentals, groups, events, itineraries, reservations, timed services,
// lost and found, key control and quick viewer windows against the columns they are stored
// in: a box bound to a column takes no more than the column holds, so that a long name is
// stopped as it is typed instead of coming back from the store as a database error. Each
// window family lists its boxes bound to a column and those that are not (dates, numbers,
// searches, texts stored in pieces or not at all); a box in neither list fails the test, so a
// box added later has to be placed.
#include "platform/Db.h"
#include "support/Controls.h"
#include "support/MainWindowFixture.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

using namespace brv;
using namespace brv::test;

namespace {

struct Bound {
    QString box, table, column;
};
struct WindowBoxes {
    QString window;
    std::vector<Bound> bound;
    QStringList free;
};

// "txtItem(4)" .. for each index.
QStringList indexed(const QString& name, std::initializer_list<int> indexes) {
    QStringList out;
    for (int i : indexes) out << QStringLiteral("%1(%2)").arg(name).arg(i);
    return out;
}
std::vector<Bound> boundIndexed(const QString& name, std::initializer_list<int> indexes, const QString& table,
                                const QString& column) {
    std::vector<Bound> out;
    for (const QString& box : indexed(name, indexes)) out.push_back({box, table, column});
    return out;
}
template <typename T>
void append(std::vector<T>& to, const std::vector<T>& more) {
    to.insert(to.end(), more.begin(), more.end());
}

// The boxes a user types into: line edits (not those inside a combo or spin box), editable
// combos and text boxes, read-only ones left out.
std::vector<QWidget*> typedBoxes(QWidget& w) {
    std::vector<QWidget*> out;
    for (QWidget* c : w.findChildren<QWidget*>()) {
        if (auto* line = qobject_cast<QLineEdit*>(c)) {
            if (qobject_cast<QComboBox*>(line->parentWidget()) || qobject_cast<QAbstractSpinBox*>(line->parentWidget()))
                continue;
            if (!line->isReadOnly()) out.push_back(c);
        } else if (auto* combo = qobject_cast<QComboBox*>(c)) {
            if (combo->isEditable()) out.push_back(c);
        } else if (auto* text = qobject_cast<QTextEdit*>(c)) {
            if (!text->isReadOnly()) out.push_back(c);
        } else if (auto* plain = qobject_cast<QPlainTextEdit*>(c)) {
            if (!plain->isReadOnly()) out.push_back(c);
        }
    }
    return out;
}

// The most a box takes: what it keeps of a text longer than the width pasted into it.
int mostTaken(QWidget* box, int width) { return int(PasteIntoEmptied(box, QString(width + 20, QLatin1Char('x'))).size()); }

void checkBoxes(QWidget& w, const WindowBoxes& expected) {
    SCOPED_TRACE(expected.window.toStdString());
    QStringList seen;
    for (QWidget* box : typedBoxes(w)) {
        const QString name = box->objectName();
        seen << name;
        const auto bound = std::find_if(expected.bound.begin(), expected.bound.end(),
                                        [&](const Bound& b) { return b.box == name; });
        if (bound == expected.bound.end()) {
            EXPECT_TRUE(expected.free.contains(name)) << "a box in neither list: " << name.toStdString();
            continue;
        }
        const int width = db::declaredWidth(bound->table, bound->column);
        ASSERT_GT(width, 0) << (bound->table + "." + bound->column).toStdString();
        const int most = mostTaken(box, width);
        EXPECT_GT(most, 0) << name.toStdString();
        EXPECT_LE(most, width) << name.toStdString() << " takes more than " << (bound->table + "." + bound->column).toStdString();
    }
    for (const Bound& b : expected.bound) EXPECT_TRUE(seen.contains(b.box)) << "no box " << b.box.toStdString();
    for (const QString& f : expected.free) EXPECT_TRUE(seen.contains(f)) << "no box " << f.toStdString();
}

} // namespace

class ColumnLimits : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        load();
        logOn(addStaff("ADA", "Ada Admin", "AA", Kind::Admin));
    }
    // Opens each window as the desk opens it and checks its boxes.
    void check(const std::vector<WindowBoxes>& windows) {
        for (const WindowBoxes& expected : windows) {
            ASSERT_TRUE(Launcher::has(expected.window)) << expected.window.toStdString();
            bool seen = false;
            ui->modalHandlers.push_back([&](QDialog* d) {
                seen = true;
                checkBoxes(*d, expected);
                return int(QDialog::Rejected);
            });
            Launcher::showModal(expected.window, {window.get(), QVariant()});
            EXPECT_TRUE(seen) << expected.window.toStdString();
            ui->modalHandlers.clear();
            ui->messages.clear();
        }
    }
};

TEST_F(ColumnLimits, Rentals) {
    WindowBoxes rentals{"frmRental1", {}, {}};
    append(rentals.bound, boundIndexed("txtItem", {4, 5, 6}, "Stuff", "ItemName"));
    append(rentals.bound, boundIndexed("txtItemNumber", {4, 5, 6}, "Stuff", "ItemNumber"));
    append(rentals.bound, boundIndexed("txtName", {1, 4, 5, 6}, "StuffArch", "RenterName"));
    append(rentals.bound, boundIndexed("txtRoomNumber", {1, 4, 5, 6}, "StuffArch", "RoomNumber"));
    for (const char* number : {"txtRentalPeriod", "txtCharge", "txtPar", "txtOnHand"}) rentals.free << indexed(number, {4, 5, 6});
    rentals.free << indexed("txtGuestCharge", {1, 4, 5, 6}) << "txtQuantity(6)" << indexed("txtSelect", {0, 1, 2, 3, 4, 5})
                 // The confirmation texts are stored in pieces; the window holds each to 500 characters.
                 << indexed("txtConfirmation", {0, 4, 5});
    check({rentals});
}

TEST_F(ColumnLimits, Groups) {
    check({{"frmGroupsD",
            {{"txtGroupName", "GroupName", "GroupName"},
             {"txtMeetingPlanner", "GroupName", "MeetingPlanner"},
             {"txtGroupContact", "GroupName", "GroupContact"},
             {"txtWhat", "GroupSchedule", "MeetingName"}},
            QStringList{"txtAttendees", "txtNotes"} << indexed("txtSelect", {1, 2, 3})},
           {"frmGroups", {}, {"txtSelect(0)"}},
           // The template's rows are composed into its text, whose length the save checks.
           {"frmGroupLog",
            {{"txtLogName", "GroupLog", "LogName"}},
            QStringList{"txtSelect(0)", "txtReferTime", "txtLogEntry"} <<
                indexed("txtTextBox", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14})}});
}

TEST_F(ColumnLimits, Events) {
    check({{"frmEvent",
            {{"txtName", "Event", "EventName"},
             {"txtTime", "Event", "EventTime"},
             {"txtLocation", "Event", "Location"},
             {"txtTelephone", "Event", "Telephone"},
             {"txtDark", "Event", "Dark"},
             {"txtSE(0)", "EventSE", "SEFrom"},
             {"txtSE(1)", "EventSE", "SEThrough"},
             {"txtSE(2)", "EventSE", "SEDescription"}},
            {"txtLowPrice", "txtHighPrice", "txtSelect(0)", "txtSelect(1)", "txtNotes"}}});
}

TEST_F(ColumnLimits, Itineraries) {
    check({{"frmDesignEdit",
            {{"txtLabel", "DEDesign", "LabelText"}},
            // The rows show the design as an entry will; nothing typed there is kept.
            indexed("txtTextBox", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14})},
           {"frmDEFormD",
            {},
            QStringList{"txtHeight", "txtWidth", "txtLogoTop", "txtLogoLeft", "txtLogoAspect", "txtDisclaimer"}
                << indexed("txtCFMargin", {0, 1, 2, 3})},
           {"frmItinText", {}, {"txtHeader", "txtFooter", "txtConfFoot"}},
           {"frmItinerary", {}, {"txtLastName", "txtSelect(0)", "txtValediction"}},
           {"frmItineraryGI", {}, {"txtValediction"}}});
}

TEST_F(ColumnLimits, Reservations) {
    check({{"frmReservation",
            {{"txtResType", "ResType", "Category"},
             {"txtColumnHeader", "ResType", "ColumnHeader"},
             {"txtItemName", "ResItem", "ItemName"},
             {"txtReservation", "Reservation", "ReservationFor"},
             {"txtCorrespondenceName", "Other", "OtherValue"}},
            QStringList{"txtPrice", "txtSequence", "txtCost", "txtRowLimit", "txtAttendees", "txtName", "txtCorrespondence"}
                << indexed("txtSelect", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10})},
           {"frmWaitList", {{"txtName", "ResWaitList", "RequestedBy"}, {"txtContact", "ResWaitList", "HowToContact"}}, {}}});
}

TEST_F(ColumnLimits, TimedServices) {
    check({{"frmTimedService",
            {{"txtNameP", "Providers", "ProviderName"},
             {"txtNameS", "Services", "ServiceName"},
             {"txtLastName", "TimedService", "LastName"},
             {"txtFirstName", "TimedService", "FirstName"},
             {"txtConfirmation", "TimedService", "Confirmation"},
             {"txtPOSNumber", "TimedService", "POSNumber"}},
            QStringList{"txtCommission", "txtPriceS", "txtGratuity", "txtInstructions"} << indexed("txtSelect", {10, 11, 12, 13})},
           {"frmTSPSchedule", {{"txtMPS", "ProviderSchedule", "EndDate"}}, QStringList{"txtWeeks"} << indexed("txtSelect", {0, 1, 2})},
           {"frmTSCalendar", {}, {"txtSelect(0)", "cboSelect(1)", "cboSelect(2)"}}});
}

TEST_F(ColumnLimits, LostAndFound) {
    const char* const owner[] = {"FirstName", "LastName",  "Address",   "City",       "State",
                                 "PostalCode", "HomePhone", "WorkPhone", "OtherPhone", "EmailAddress"};
    WindowBoxes lost{"frmLostLost", {{"txtLost(12)", "LostAndFound", "RoomNumber"}}, {"txtLost(0)", "txtLost(1)", "txtSelect(0)", "txtSearch"}};
    WindowBoxes matched{"frmLostMatched",
                        {{"txtDisposed(23)", "LostAndFound", "PaymentMethod"}},
                        {"txtDisposed(22)", "txtDisposed(24)", "txtSelect(0)", "txtSelect(1)"}};
    for (int i = 0; i < 10; ++i) {
        lost.bound.push_back({QStringLiteral("txtLost(%1)").arg(i + 2), "LostAndFound", owner[i]});
        matched.bound.push_back({QStringLiteral("txtDisposed(%1)").arg(i + 12), "LostAndFound", owner[i]});
    }
    check({{"frmLostFound",
            {{"txtFound(2)", "LostAndFound", "TagNumber"},
             {"txtFound(3)", "LostAndFound", "FinderName"},
             {"txtFound(4)", "LostAndFound", "RoomNumber"}},
            {"txtFound(0)", "txtFound(1)", "txtSelect(0)", "txtSelect(1)", "txtSearch"}},
           lost,
           matched,
           // Charge and payment are shown, never saved; the notes are stored in pieces.
           {"frmLostDisposed", {}, {"txtDisposed(22)", "txtDisposed(23)", "txtDisposed(24)"}},
           {"frmLostAndFound", {}, indexed("txtSelect", {0, 1, 2, 3, 4})}});
}

TEST_F(ColumnLimits, KeyControl) {
    WindowBoxes keys{"frmKeyControl",
                     {{"txtData(5)", "KeyMaster", "Description"},
                      {"txtData(6)", "KeyEmployee", "EmployeeName"},
                      {"txtData(7)", "KeyEmployee", "JobTitle"}},
                     QStringList{"txtData(0)"} << indexed("txtSelect", {0, 1, 2})};
    // Key numbers and employee numbers, stored on the maintenance page and looked up on the others.
    append(keys.bound, boundIndexed("txtData", {1, 3, 4}, "KeyMaster", "KeyNumber"));
    append(keys.bound, boundIndexed("txtData", {2, 8, 9}, "KeyEmployee", "EmployeeNumber"));
    check({keys});
}

TEST_F(ColumnLimits, QuickViewer) {
    WindowBoxes viewer{"frmQuickViewer",
                       {{"txtLabel(0)", "QVCategory", "Category"},
                        {"txtDescription", "Documents", "Description"},
                        {"txtTask", "TaskMaster", "Description"},
                        {"txtNotes", "TaskStatus", "TaskNotes"},
                        {"txtDailyNotes", "DayNotes", "NoteText"}},
                       // The card file's notes are stored in two pieces, held by the window to 500.
                       QStringList{"txtLabel(6)", "txtDoM", "txtSequence", "txtDayOfMonth", "txtDay", "txtDisplay"}
                           << indexed("txtSelect", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12})};
    for (int i = 1; i <= 5; ++i) {
        viewer.bound.push_back({QStringLiteral("txtLabel(%1)").arg(i), "QVCategory", QStringLiteral("Label%1").arg(i)});
        viewer.bound.push_back({QStringLiteral("txtData(%1)").arg(i), "QVData", QStringLiteral("Label%1Data").arg(i)});
    }
    check({viewer});
}
