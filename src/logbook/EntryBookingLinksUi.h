// The logbook entry window's bookings with partners: the restaurant booking at Open Table
// (its checks, the booking window, the booking saved into the entry, its release and its
// cancellation when the entry is cancelled), the limousine dispatch (the entry sent as a
// booking, a cancellation or a reinstatement, the confirmation written back) and the
// reservation check, which hands the entry to the reservations window. The controls stay the
// window's (built by its panes); this part handles them and holds the booking's IDs.
#pragma once
#include <QString>
#include <functional>
#include <optional>

class QCheckBox;
class QLabel;
class QToolButton;
class QWidget;

namespace brv {

class EntryWindowHost;
struct OpenTableBooking;
struct OpenTableRequest;
struct TextOption;
enum class BookingKept;
enum class OdsSendKind;

// The booking number the partner cancelled for an entry window, kept on the window.
inline constexpr char kCancelledAtPartner[] = "cancelledAtPartner";

class EntryBookingLinks {
public:
    struct Controls {
        QLabel* lblOpenTableID = nullptr;    // the partner's booking number; "0" or empty none
        QLabel* lblOTRestaurantID = nullptr; // the partner's number of the entry's restaurant
        QToolButton *imgOpenTable = nullptr, *imgOTEntry = nullptr, *imgODS = nullptr, *imgResCheck = nullptr;
        QWidget* panel = nullptr;            // the data-entry panel: the focus after a refused dispatch
        QWidget* focusAfterDispatch = nullptr; // the panel's exit: the focus after a dispatch not sent
    };

    // Connects the controls to the handlers.
    EntryBookingLinks(EntryWindowHost& host, const Controls& controls);

    // The restaurant booking of the entry at the partner, and its release after the booking
    // was changed with the partner by other means.
    void imgOpenTable_DblClick();
    void imgOTEntry_DblClick();
    // Offers the partner's cancellation of the entry's booking (an entry being cancelled).
    // `store` stores the entry; it runs as soon as the partner has answered, the booking's
    // number emptied when the partner cancelled, whatever becomes of the windows after. Its
    // result when it ran; nothing when no answer came (the caller stores the entry itself).
    std::optional<bool> OfferOTCancel(const std::function<bool()>& store);
    // Empties the partner's confirmation row and unlocks every row; with clearBookingId the
    // entry also lets go of its booking and the contact's restaurant is read again.
    void resetBooking(bool clearBookingId);
    // The rows the partner's booking locks.
    static bool IsOTLockedLabel(const QString& caption);

    // The limousine dispatch: the booking of the dispatch icon, and the exchange of the entry
    // with the dispatch program (a booking, or the Cancel box ticked or cleared); true when the
    // dispatch's confirmation was written into the entry.
    void imgODS_DblClick();
    bool TransmitToODS(OdsSendKind kind);

    // The reservations window for the entry's guest, date, category and party.
    void imgResCheck_Click();

private:
    // Says why the entry cannot be booked now, puts the focus on the row at fault, and answers
    // false; rewrites a typed time into the partner's form on the way.
    bool mayBookTable();
    // An entry another workstation booked since the window read it: says its number and asks
    // whether a second table is wanted all the same (once for each such number).
    bool mayBookBesideStored();
    // The first row in use whose caption is the option's text; -1 when there is none.
    int bookingRow(const TextOption& option) const;
    std::optional<QString> bookingRowValue(const TextOption& option) const;
    void setBookingRowValue(const TextOption& option, const QString& value);
    // What came of a booking, kept in the entry as soon as the partner has answered: the
    // booking written into its rows, or the warning that one may have been made added to its
    // note; each saved by the desk. How it went.
    BookingKept keepBooking(const OpenTableBooking& booked);
    BookingKept keepWarning(const OpenTableRequest& answered);
    // The panel's save and the entry's, as the desk's own while the idle log-off waits for them,
    // asking nobody; `note` joins the entry's history, or the note being typed when the save
    // stopped where it would have asked.
    bool saveAsTheDesk(const QString& note = QString());
    // The entry's save, as the user's Save makes it, once the log-off waits no more.
    bool saveAfterTheHold();
    // What the limousine dispatch confirmed, kept while the log-off waits for it: true when a
    // booking's entry was stored whole.
    bool keepDispatchAnswer(OdsSendKind kind, const QString& confirmation, int confirmationRow);

    EntryWindowHost& m_host;
    Controls m_c;
    QString m_otherBooking; // the booking another workstation stored on the entry meanwhile
    QString m_agreedBeside; // another workstation's booking the user chose to book a second table beside
};

} // namespace brv
