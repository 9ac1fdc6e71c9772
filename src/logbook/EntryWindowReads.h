// What the logbook entry window reads of areas that have no procedures of their own yet:
// a category's data-entry design and custom form, the groups, the web interface's
// user and a contact's restaurant at the booking partner. Each read answers its empty value
// (0, "", nothing) when its table is not in the database or the read fails, and shows
// nothing; the areas that own these tables take the reads over when they are built.
// Also the reference-time reading of the entry window.
#pragma once
#include <QDate>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace brv {

// One field of a category's data-entry design.
struct DEDesignRow {
    int sequence = 0;        // the panel row it takes, 0 to 14
    QString labelText;       // the caption, with single ampersands
    QString contactCode;     // "1" to "8": the contact datum the row takes; "" none
    bool numbersOnly = false; // the row takes only the characters of an amount or a time
    bool doNotPrint = false;
};

// The number of design rows of the category; 0 when it has no data-entry panel.
qint32 CheckForAnyDE(qint32 logTypeId);
// The category's design rows in sequence order.
std::vector<DEDesignRow> GetDEDesign(qint32 logTypeId);
// Whether the category has a custom printed form.
bool HasDEFormS(qint32 logTypeId);


// The contact's restaurant ID at the booking partner; 0 when none.
qint32 GetOpenTableID(qint32 contactId);
// The staff member under whom the web interface creates entries; 0 when none.
qint32 GetConciergeWebIF();
// The guest profile's home e-mail address, read by the profiles area once it registered its
// reader; "" when there is none or before that.
void SetGuestEmailReader(std::function<QString(qint32 profileId)> reader);
QString GuestEmailAddress(qint32 profileId);
// Every group (ID, name) in name order.
std::vector<std::pair<qint32, QString>> GetTheGroups();

// A typed reference time as "hh:mm" (24-hour): one or two digits are an hour, three or four
// digits an hour and minutes; otherwise "h:mm" or "h:mm" with am/pm. Nothing when the text
// is no time of day. An empty text is not read here.
std::optional<QString> ReadReferTime(const QString& text);

} // namespace brv
