/*
 * Writes three whole tables as CSV files through writeWholeFile, which opens the file, runs the
 * builder's lambda for the lines and commits. The event and profile lambdas first load long texts
 * into hashes, then each lambda reads its main table in one ordered pass. Cells are placed by
 * position, so the names given to columns must follow the heading's order. Event lines go through
 * writeRow, contact and profile lines through writeMailImportLine, which treats phone columns
 * differently.
 */
#include "export/WholeTableExports.h"

#include "app/AppState.h"
#include "app/AppTables.h"
#include "app/CsvFile.h"
#include "app/ErrorBoxes.h"
#include "app/MainConnection.h"
#include "app/Options.h"
#include "contacts/ContactsConnection.h"
#include "events/EventRecords.h"
#include "platform/RowMap.h"
#include "platform/Vb.h"

#include <QHash>
#include <algorithm>
#include <functional>

namespace brv {

namespace {


// A stored date as "yyyy/mm/dd"; a text that is no date as stored.
QString dateField(const db::Row& row, const QString& column) {
    const QString stored = row.text(column);
    const QDate d = vb::parseDateText(stored);
    return d.isValid() ? vb::dateText(d) : stored;
}

// The long texts of one kind, by owner: their pieces joined in order. One read for the whole
// file, so no statement runs inside the read of the rows.
QHash<qint32, QString> textsOfType(db::Connection& c, const QString& type) {
    QHash<qint32, QString> texts;
    c.forEach(QStringLiteral("SELECT EvConKey, NoteField FROM EvConText WHERE EvConType = ? ORDER BY EvConKey, Sequence"),
              {type}, [&](const db::Row& r) {
        // An owner's first piece starts from an empty text and later ones are appended, so the
        // order by Sequence decides how the text reads. The type keeps an event and a profile with
        // the same number apart.
        texts[r.int32(QStringLiteral("EvConKey"))] += db::textOf<EvConTextTable>(r, "NoteField");
    });
    return texts;
}

// Each profile's first value of one indicator type.
QHash<qint32, QString> indicatorsOfType(db::Connection& c, const QString& type) {
    QHash<qint32, QString> values;
    c.forEach(QStringLiteral("SELECT ProfileID, PreferenceSelection FROM ProfilePI WHERE PreferenceType = ? "
                             "ORDER BY ProfileID, ProfilePIID"),
              {type}, [&](const db::Row& r) {
                  const qint32 id = r.int32(QStringLiteral("ProfileID"));
                  // Rows of a profile come by rising ProfilePIID, so the value with the lowest one
                  // stays and later ones are passed over; an empty first value counts as well.
                  if (!values.contains(id)) values.insert(id, r.text(QStringLiteral("PreferenceSelection")));
              });
    return values;
}

// Writes the file of that name in the work folder: the heading (unless write gives it), then
// the lines that write gives; the box and false after any failure (an older file stays).
bool writeWholeFile(const QString& procedure, const QString& fileName, const QStringList& heading,
                    const std::function<void(GridCsvFile&)>& write) {
    try {
        // Folder and name are joined without a separator, so WorkFolder has to end with one.
        GridCsvFile file(App().WorkFolder + fileName, CsvQuoting::Always);
        if (!heading.isEmpty()) file.writeRow(heading);
        write(file);
        // The last step that can fail: an exception from the heading, the query or a line skips
        // it, and the new file doesn't take the older one's place.
        file.commit();
        return true;
    } catch (const std::exception& e) {
        ShowModuleError(procedure, kModDatabase, asProcError(e));
        return false;
    }
}

QStringList columns(const db::Row& row, std::initializer_list<const char*> names) {
    QStringList out;
    for (const char* name : names) out << row.text(QLatin1String(name));
    return out;
}

// One line of a file a mail program imports: the import would keep the guard's apostrophe in
// front of "+41 ...", so the phone columns write a phone number as it stands; every other
// cell, and anything in a phone column that is no phone number, keeps the guard.
void writeMailImportLine(GridCsvFile& file, const QStringList& line, std::initializer_list<qsizetype> phoneColumns) {
    // Positions count from 0 in the finished line: with {1}, the second cell alone is treated as a
    // phone column.
    QStringList fields;
    for (qsizetype i = 0; i < line.size(); ++i)
        fields << CsvField(line.at(i), CsvQuoting::Always,
                           std::find(phoneColumns.begin(), phoneColumns.end(), i) != phoneColumns.end()
                               ? CsvGuard::PhoneNumberAsIs
                               : CsvGuard::Formula);
    // The cells are already quoted, so they go out through writeFields; writeRow would quote them
    // a second time.
    file.writeFields(fields);
}

} // namespace

// "Business Phone", which holds the contact's data line.
constexpr qsizetype kContactPhoneColumn = 1;
// "Home Phone", "Mobile Phone" and "Business Phone".
constexpr qsizetype kProfileHomePhoneColumn = 4, kProfileMobilePhoneColumn = 6, kProfileBusinessPhoneColumn = 7;

// NickName goes out second, under "Business Phone", which is why position 1 is handed to
// writeMailImportLine. ContactID as second sort key gives contacts of the same name a fixed order.
bool BuildAllContactCSV() {
    const QStringList heading{"Company",       "Business Phone", "Business Street",      "Business Street 2", "Business City",
                              "Business State", "Business Postal Code", "Business Country", "Notes"};
    return writeWholeFile(QStringLiteral("BuildAllContactCSV"), QStringLiteral("AllContacts.csv"), heading, [](GridCsvFile& file) {
        ContactsConnection().forEach(QStringLiteral("SELECT * FROM Contact ORDER BY ContactName, ContactID"), {}, [&](const db::Row& r) {
            QStringList line = columns(r, {"ContactName", "NickName", "Address", "CrossStreets", "City", "State",
                                           "PostalCode", "Country"});
            // One cell with a line break inside: keywords "Spa", rating 4 and ranking 2 give "Spa"
            // and below it "Rating = 4  Ranking = 2". The plus signs bind before <<, so a new cell
            // starts only with the date.
            line << r.text(QStringLiteral("KeywordSet")) + QStringLiteral("\r\nRating = ") + r.text(QStringLiteral("Rating")) +
                        QStringLiteral("  Ranking = ") + r.text(QStringLiteral("Ranking"))
                 << dateField(r, QStringLiteral("UpdateDate"));
            writeMailImportLine(file, line, {kContactPhoneColumn});
        });
    });
}

bool BuildAllEventsCSV() {
    const QStringList heading{"Event Name", "Location",  "Telephone",           "Starting Date", "Through Date", "Dark",
                              "Time",       "Type of Event", "Low Price", "High Price", "Print on Guest List", "Event Notes"};
    return writeWholeFile(QStringLiteral("BuildAllEventsCSV"), QStringLiteral("AllEvents.csv"), heading, [](GridCsvFile& file) {
        db::Connection& c = EventsConnection();
        const QHash<qint32, QString> notes = textsOfType(c, QStringLiteral("E"));
        // A null price gives an empty cell straight away, without being read as a number.
        const auto price = [](const db::Row& r, const QString& column) {
            return r.isNull(column) ? QString() : EventPriceText(r.dbl(column));
        };
        c.forEach(QStringLiteral("SELECT * FROM Event ORDER BY EventName, StartingDate, EventID"), {}, [&](const db::Row& r) {
            QStringList line = columns(r, {"EventName", "Location", "Telephone"});
            line << dateField(r, QStringLiteral("StartingDate")) << dateField(r, QStringLiteral("ThroughDate"))
                 << r.text(QStringLiteral("Dark")) << r.text(QStringLiteral("EventTime")) << r.text(QStringLiteral("EventType"))
                 << price(r, QStringLiteral("LowPrice")) << price(r, QStringLiteral("HighPrice"))
                 << (r.boolean(QStringLiteral("PrintOnList")) ? QStringLiteral("Y") : QStringLiteral("N"))
                 << notes.value(r.int32(QStringLiteral("EventID")));
            file.writeRow(line);
        });
    });
}

bool BuildAllProfileCSV(const UserState& user) {
    QStringList heading{"First Name",    "Last Name",         "Job Title",     "E-Mail Address",   "Home Phone",
                        "Home Fax",      "Mobile Phone",      "Business Phone", "Home Street",     "Home Street 2",
                        "Home City",     "Home State",        "Home Postal Code", "Home Country",  "Business Street",
                        "Business Street 2", "Business City", "Business State", "Business Postal Code",
                        "Business Country", "Other Street",   "Other Street 2", "Other City",      "Other State",
                        "Other Postal Code", "Other Country", "Notes"};
    // The heading is passed empty because its last column depends on an option that is read
    // through the connection. Reading it inside the lambda lets a failure there end in the same
    // box. The lambda extends heading by reference, which holds because writeWholeFile runs it
    // before returning.
    return writeWholeFile(QStringLiteral("BuildAllProfileCSV"), QStringLiteral("AllProfiles.csv"), {}, [&](GridCsvFile& file) {
        db::Connection& c = RequireMainConnection();
        const bool arrivalColumn = GetOption(c, opt::XKDRProperty);
        if (arrivalColumn) heading << QStringLiteral("Arrival Date");
        file.writeRow(heading);
        const QHash<qint32, QString> notes = textsOfType(c, QStringLiteral("P"));
        const QHash<qint32, QString> arrivals =
            arrivalColumn ? indicatorsOfType(c, QStringLiteral("Arrival Date")) : QHash<qint32, QString>();
        c.forEach(QStringLiteral("SELECT * FROM Profile ORDER BY LastName, FirstName, ProfileID"), {}, [&](const db::Row& r) {
            // The query reads private profiles too; they are dropped here, before any cell is
            // built, for a user without IsAuthorized.
            if (r.boolean(QStringLiteral("PublicPrivate")) && !user.IsAuthorized) return;
            const qint32 id = r.int32(QStringLiteral("ProfileID"));
            // Twenty-six cells, with the exempt phones at 4, 6 and 7; the fax at 5 keeps the
            // guard. Address12 and Address22 fill the business street pair, Address13 and
            // Address23 the other street pair.
            QStringList line = columns(r, {"FirstName", "LastName", "Title", "EmailAddress", "HomePhone", "FaxPhone",
                                           "CellPhone", "BusinessPhone", "Address", "Address2", "City", "State",
                                           "PostalCode", "Country", "Address12", "Address22", "City2", "State2",
                                           "PostalCode2", "Country2", "Address13", "Address23", "City3", "State3",
                                           "PostalCode3", "Country3"});
            line << notes.value(id);
            // The same condition as for the heading, so both have 27 or 28 fields; a profile
            // without the indicator gets an empty cell.
            if (arrivalColumn) line << arrivals.value(id);
            writeMailImportLine(file, line, {kProfileHomePhoneColumn, kProfileMobilePhoneColumn, kProfileBusinessPhoneColumn});
        });
    });
}

} // namespace brv
