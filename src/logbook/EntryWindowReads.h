// What the logbook entry window reads of other areas: a category's data-entry design and
// custom form (read by the itineraries area, handed over at start), the correspondence
// templates of the configuration, the web interface's user and a contact's restaurant at the
// booking partner. Each read answers its empty value (0, "", nothing) when its table is not
// in the database, the read fails, or its area has not handed it over, and shows nothing.
// Also the reference-time reading of the entry window.
#pragma once
#include <QDate>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <map>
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


// The set-up of a category's custom printed form; without a form (or when the read fails)
// formId 0, topMargin -99, no field chosen, no closing.
struct DEFormSettings {
    qint32 formId = 0;
    QString fontName, fontSize;
    double pageHeight = 0, pageWidth = 0;
    double topMargin = -99, bottomMargin = 0, leftMargin = 0, rightMargin = 0;
    QString disclaimer;          // the additional-information text
    qint16 valediction = 2;      // 0 "Sincerely", 1 "Thank you", 2 none, 3 the desk's own valediction
    QString staticArray = QStringLiteral("000000"); // last-first name, first-last name, room, arrival, reference date, type
    bool printLogId = false;
    bool logoYesNo = false;
    double logoLeft = 3.5, logoTop = 0.5, logoAspect = 0.85;

    // Whether fixed field n (1 to 6) is chosen.
    bool chosen(int n) const { return n >= 1 && n <= staticArray.size() && staticArray[n - 1] == QLatin1Char('1'); }
};

// The reads of the data-entry designs and custom forms, given by the itineraries area at
// start: the number of design rows of a category (0: no data-entry panel), its design rows
// in sequence order, every category's design rows in one read (by category ID; for a reader of
// many categories' entries), whether it has a custom printed form, the form's set-up, and the
// captions of the fields a form prints in printing order. Until they are given each answers
// its empty value (0, nothing, false, no form).
struct DataEntryDesignReads {
    std::function<qint32(qint32 logTypeId)> CheckForAnyDE = [](qint32) { return 0; };
    std::function<std::vector<DEDesignRow>(qint32 logTypeId)> GetDEDesign = [](qint32) {
        return std::vector<DEDesignRow>{};
    };
    // The design as GetDEDesign reads it, or nothing when it could not be read (a design with no
    // rows is an empty one).
    std::function<std::optional<std::vector<DEDesignRow>>(qint32 logTypeId)> ReadDEDesign = [](qint32) {
        return std::optional<std::vector<DEDesignRow>>{};
    };
    std::function<std::map<qint32, std::vector<DEDesignRow>>()> GetDEDesigns = [] {
        return std::map<qint32, std::vector<DEDesignRow>>{};
    };
    std::function<bool(qint32 logTypeId)> HasDEFormS = [](qint32) { return false; };
    std::function<DEFormSettings(qint32 logTypeId)> GetFormSettings = [](qint32) { return DEFormSettings{}; };
    std::function<std::vector<QString>(qint32 formId)> GetDEFormElements = [](qint32) {
        return std::vector<QString>{};
    };
};
void SetDataEntryDesignReads(DataEntryDesignReads reads);
const DataEntryDesignReads& DesignReads();

// The correspondence template (lookup list "B") named like the category; 0 when none.
qint32 GetLogCorrespondenceID(const QString& categoryName);


// The staff member under whom the web interface creates entries; 0 when none.
qint32 GetConciergeWebIF();
// The guest profile's home e-mail address, read by the profiles area once it registered its
// reader; "" when there is none or before that.
void SetGuestEmailReader(std::function<QString(qint32 profileId)> reader);
QString GuestEmailAddress(qint32 profileId);
// Every group (ID, name) in name order, read by the groups area once it registered its
// reader; nothing before that.
void SetGroupsComboReader(std::function<std::vector<std::pair<qint32, QString>>()> reader);
std::vector<std::pair<qint32, QString>> EntryWindowGroups();

// A typed reference time as "hh:mm" (24-hour): one or two digits are an hour, three or four
// digits an hour and minutes; otherwise "h:mm" or "h:mm" with am/pm. Nothing when the text
// is no time of day. An empty text is not read here.
std::optional<QString> ReadReferTime(const QString& text);

} // namespace brv
