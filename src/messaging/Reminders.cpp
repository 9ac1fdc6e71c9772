/*
 * Builds the opening text of a record's reminder, names its window kind, shifts a preset day and
 * turns times into clock text and back. Each function works from its arguments and the constant
 * caption tables alone, so they can be called in any order. ClockText and ClockTime are a pair:
 * what the first writes for a valid time, the second reads back to the minute.
 */
#include "messaging/Reminders.h"

namespace brv {

namespace {
const QString kCrLfReminders = QStringLiteral("\r\n");
// Captions are matched to record.values by position, so the order here must follow the order in
// which the values are filled, and likewise in the three tables below.
const char* const kContact[] = {"Primary Name:", "Contact Data:", "Address:", "Cross Streets:", "City:", "State:",
                                "Postal Code:"};
const char* const kProfile[] = {"Last Name:", "First Name:", "Address:", "Address 2:", "City:", "State:",
                                "Postal Code:", "Home Email:"};
const char* const kGroup[] = {"Group Name:", "Attendees:", "Arrival Date:", "Departing:", "Group Contact:",
                              "Meeting Planner:", "Group Manager:", "Sales Manager"};
const char* const kEvent[] = {"Event Name:", "Location:", "Telephone:", "Starting Date:", "Through Date:", "Time:",
                              "Type of Event:", "Low Price:", "High Price:"};
} // namespace

QString ReminderWindowKind(RecordReminderRequest::Kind kind) {
    switch (kind) {
    case RecordReminderRequest::Kind::Contact: return QStringLiteral("Contact Msg");
    case RecordReminderRequest::Kind::Profile: return QStringLiteral("Profile Msg");
    case RecordReminderRequest::Kind::Group: return QStringLiteral("Group Msg");
    case RecordReminderRequest::Kind::Event: break;
    }
    // Event leaves the switch to end here, so a kind added without its own case would also be
    // named as an event.
    return QStringLiteral("Event Msg");
}

QString ReminderPrefill(const RecordReminderRequest& record, bool hideNotes) {
    using K = RecordReminderRequest::Kind;
    QString heading;
    std::vector<const char*> captions;
    switch (record.kind) {
    case K::Contact: heading = "Contact"; captions.assign(std::begin(kContact), std::end(kContact)); break;
    case K::Profile: heading = "Profile"; captions.assign(std::begin(kProfile), std::end(kProfile)); break;
    case K::Group: heading = "Group"; captions.assign(std::begin(kGroup), std::end(kGroup)); break;
    case K::Event: heading = "Event"; captions.assign(std::begin(kEvent), std::end(kEvent)); break;
    }
    QString text = QStringLiteral("Please Note the following ") + heading + QStringLiteral(" information:") + kCrLfReminders + kCrLfReminders;
    for (size_t i = 0; i < captions.size(); ++i)
        text += QString::fromLatin1(captions[i]) + QStringLiteral("   ") + record.values.value(int(i)) + kCrLfReminders;
    // Only contacts and events carry notes into the text; for a profile or a group hideNotes
    // changes nothing. Contact data rows are added even when the notes are hidden.
    if (record.kind == K::Contact) {
        if (!hideNotes) text += QStringLiteral("Additional Information or Notes:   ") + record.notes;
        if (!record.contactData.isEmpty()) {
            text += kCrLfReminders + kCrLfReminders + QStringLiteral("Contact Information:") + kCrLfReminders;
            for (const auto& [type, value] : record.contactData) text += type + QStringLiteral(" = ") + value + kCrLfReminders;
        }
    } else if (record.kind == K::Event && !hideNotes) {
        text += QStringLiteral("Notes:   ") + record.notes;
    }
    return text;
}

QDate PresetDay(const QDate& chosen, const QTime& preset, const QDateTime& now) {
    // At 14:30 today a 09:00 or 14:30 preset gives tomorrow, while 15:00 keeps the chosen day.
    if (chosen <= now.date() && preset <= QTime(now.time().hour(), now.time().minute())) return now.date().addDays(1);
    return chosen;
}

QString ClockText(const QTime& time) {
    // Hours 0 and 12 both leave 0 and are written as 12: 00:05 is "12:05 AM", 13:07 is "01:07 PM".
    const int h = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
    return QStringLiteral("%1:%2 %3")
        .arg(h, 2, 10, QLatin1Char('0'))
        .arg(time.minute(), 2, 10, QLatin1Char('0'))
        .arg(time.hour() < 12 ? QStringLiteral("AM") : QStringLiteral("PM"));
}

QTime ClockTime(const QString& clockText) {
    const QString t = clockText.trimmed().toUpper();
    // The size is tested first, as the fixed positions read after it need all eight characters.
    if (t.size() != 8 || t[2] != ':' || t[5] != ' ') return {};
    bool okH = false, okM = false;
    const int h = t.left(2).toInt(&okH), m = t.mid(3, 2).toInt(&okM);
    const QString half = t.mid(6, 2);
    if (!okH || !okM || h < 1 || h > 12 || m > 59 || (half != "AM" && half != "PM")) return {};
    // 12 counts as 0 before the half day is added: "12:05 AM" gives 0:05 and "12:05 PM" gives
    // 12:05.
    return QTime((h % 12) + (half == "PM" ? 12 : 0), m);
}

} // namespace brv
