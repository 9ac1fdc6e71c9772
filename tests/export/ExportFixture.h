// A small logbook for the export's tests: Dining with three data-entry fields, Spa with one,
// Tours with none; two profiles of two types, a group, three staff members and four entries
// that the criteria tell apart.
#pragma once
#include "app/AppState.h"
#include "export/ExportCriteria.h"
#include "groups/GroupSeed.h"
#include "logbook/LogbookSeed.h"
#include "profiles/ProfileSeed.h"
#include "security/SecuritySeed.h"
#include "support/AppSeed.h"
#include "support/DeskFixture.h"

#include <QFile>

namespace brv::test {

// Fills a fresh desk with rows before each test and keeps their IDs in members, so tests can name
// rows without knowing numbers. SetUp seeds in order of need: categories before their fields,
// profiles and the group before the entries that point to them. category() builds a matching
// ExportCategory from those members without asking the database, so it is of use once SetUp has
// run. The file helpers read and write the files a test works with.
class ExportFixture : public DeskFixture {
protected:
    qint32 dining = 0, spa = 0, tours = 0;
    qint32 partySize = 0, time = 0, notes = 0, treatment = 0; // their fields' DesignIDs
    qint32 vip = 0, regular = 0;                              // the profile types (Other)
    qint32 wedding = 0;                                       // the group
    qint32 pat = 0, ann = 0;                                  // staff
    // Smith: Dining, open, VIP profile, the group; Baker: Spa, closed, no profile; Formula:
    // Dining, open but cancelled, Regular profile, cells a spreadsheet would run; Cole: Tours.
    qint32 smith = 0, baker = 0, formula = 0, cole = 0;

    void SetUp() override {
        // Comes first because the lines below use the home folder and the connection of the base
        // fixture.
        DeskFixture::SetUp();
        App().WorkFolder = home.path() + "/";
        LogbookSeed logbook(conn);
        dining = logbook.category("Dining");
        spa = logbook.category("Spa");
        tours = logbook.category("Tours");
        // The stored captions end with a colon, while category() gives the same fields without it.
        partySize = logbook.designField(dining, "Party Size:", {{"SequenceNo", 0}});
        time = logbook.designField(dining, "Time:", {{"SequenceNo", 1}});
        notes = logbook.designField(dining, "Notes:", {{"SequenceNo", 2}});
        treatment = logbook.designField(spa, "Treatment:", {{"SequenceNo", 0}});
        vip = AppSeed(conn).other("ProType", "VIP");
        regular = AppSeed(conn).other("ProType", "Regular");
        const qint32 vipGuest = ProfileSeed(conn).profile("Smith", {{"ProfileType", "VIP"}});
        const qint32 regularGuest = ProfileSeed(conn).profile("Doe", {{"ProfileType", "Regular"}});
        wedding = GroupSeed(conn).group("Wedding", "2026/12/01", "2026/12/20");
        pat = SecuritySeed(conn).member("Pat Lee", "PL", {{"UserProfile", "PAT"}});
        ann = SecuritySeed(conn).member("Ann Ray", "AR", {{"UserProfile", "ANN"}});
        // Its values are awkward on purpose of checking: a comma in the last name, blanks around
        // the first, quotes in the note, and a "Pickup Time:" line that contains the caption
        // "Time:" ahead of the real one.
        smith = entry({{"LastName", "Smith, Jr."}, {"FirstName", " Ann "}, {"EntryType", "Dining"},
                       {"ReferDate", "2026/12/10"}, {"ReferTime", "19:30"}, {"ArrivalDate", "2026/12/01"},
                       {"EnteredBy", "Pat Lee"}, {"RoomNumber", "101"}, {"ProfileID", vipGuest}, {"GroupID", wedding},
                       {"NoteField", "Party Size: 4\r\nPickup Time: 18:45\r\nTime: 19:30\r\nNotes: window, \"quiet\"\r\n"}});
        baker = entry({{"LastName", "Baker"}, {"FirstName", "Bo"}, {"EntryType", "Spa"}, {"ReferDate", "2026/12/11"},
                       {"ReferTime", "10:00"}, {"ArrivalDate", "2026/12/09"}, {"EnteredBy", "Ann Ray"},
                       {"RoomNumber", "202"}, {"Complete", 1}, {"NoteField", "Treatment: Massage\r\n"}});
        // The one entry whose ReferDate lies in November; the other three fall between 2026/12/10
        // and 2026/12/12.
        formula = entry({{"LastName", "=HYPERLINK(\"x\")"}, {"FirstName", "Cy"}, {"EntryType", "Dining"},
                         {"ReferDate", "2026/11/30"}, {"ReferTime", "20:00"}, {"ArrivalDate", "2026/11/30"},
                         {"EnteredBy", "Ann Ray"}, {"RoomNumber", "-"}, {"ProfileID", regularGuest},
                         {"Cancelled", 1}, {"NoteField", "Party Size:  -2+3 \r\n"}});
        cole = entry({{"LastName", "Cole"}, {"FirstName", "Di"}, {"EntryType", "Tours"}, {"ReferDate", "2026/12/12"},
                      {"ReferTime", "09:00"}, {"ArrivalDate", "2026/12/12"}, {"EnteredBy", "Pat Lee"},
                      {"Complete", 1}, {"NoteField", ""}});
    }

    qint32 entry(const FieldsOf<LogBookTable>& fields) { return LogbookSeed(conn).entry(fields); }

    // A category of the fixture with the fields named chosen (by DesignID).
    ExportCategory category(qint32 logTypeId, std::initializer_list<qint32> chosen = {}) {
        // An ID that is neither Dining nor Spa is taken for Tours, without a check.
        ExportCategory c{logTypeId, logTypeId == dining ? "Dining" : logTypeId == spa ? "Spa" : "Tours", {}};
        const std::pair<qint32, const char*> fields[] = {
            {partySize, "Party Size"}, {time, "Time"}, {notes, "Notes"}, {treatment, "Treatment"}};
        for (const auto& [id, label] : fields) {
            // Treatment belongs to Spa, the other three to Dining. Tours therefore matches no
            // field and comes back with an empty list.
            const qint32 owner = id == treatment ? spa : dining;
            if (owner != logTypeId) continue;
            BackPanelItem field;
            field.DesignID = id;
            field.LogTypeID = owner;
            field.LabelText = label;
            // A chosen ID of another category is passed over silently: category(dining,
            // {treatment}) gives Dining with nothing chosen.
            field.Chosen = std::find(chosen.begin(), chosen.end(), id) != chosen.end();
            c.fields.push_back(field);
        }
        return c;
    }

    QByteArray file(const QString& path) const {
        QFile f(path);
        // The marker keeps a file that cannot be opened apart from one that is empty.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    void writeFile(const QString& path, const QByteArray& bytes) const {
        QFile f(path);
        // The assertion needs a function returning void, and its failure leaves this helper but
        // not the calling test. Opening for writing alone empties a file that exists.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
};

} // namespace brv::test
