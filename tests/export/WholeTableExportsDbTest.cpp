// The whole contact, event and profile files read back: headings, quoting, dates, prices,
// private profiles by the user's kind, the arrival column, the formula guard (telephone
// numbers behind a "+" too, but for the phone columns of the contact and profile files), and a
// failure that keeps the older file.
#include "app/AppState.h"
#include "contacts/ContactSeed.h"
#include "events/EventSeed.h"
#include "export/WholeTableExports.h"
#include "profiles/ProfileSeed.h"
#include "support/AppSeed.h"
#include "support/CsvReader.h"
#include "support/DeskFixture.h"

#include <QFile>

using namespace brv;
using namespace brv::test;

namespace {

// The base for the three whole-file exports. Each test seeds rows, runs a builder that writes into
// the work folder, and compares the bytes of the file with lines put together here, so a changed
// quote, blank or line end fails the test.
class WholeTableExportsTest : public DeskFixture {
protected:
    void SetUp() override {
        DeskFixture::SetUp();
        // The trailing slash is needed: file() joins the folder and the file name without adding a
        // separator.
        App().WorkFolder = home.path() + "/";
    }
    QByteArray file(const QString& name) const {
        QFile f(App().WorkFolder + name);
        // A file that can't be opened gives a marker text instead of empty bytes, so a missing
        // export can't pass for an empty one and shows up plainly in the failure output.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    // Puts quotes around each field, empty ones included, and ends the line with CRLF. It doesn't
    // double quotes inside a field, so the expected values have to carry them doubled already: 12
    // ""Old"" Quay for 12 "Old" Quay.
    static QByteArray line(const QStringList& fields) {
        return ("\"" + fields.join("\",\"") + "\"\r\n").toUtf8();
    }
    // The first line of a file, behind the byte-order mark.
    static QByteArray first(const QStringList& fields) { return "\xEF\xBB\xBF" + line(fields); }
    // The tests fill their expected lines by position in this list of 27 headings, for example 4,
    // 6 and 7 for the home, mobile and business phones and 26 for the notes. A column added or
    // moved here shifts those indexes too.
    static QStringList profileHeading() {
        return {"First Name", "Last Name", "Job Title", "E-Mail Address", "Home Phone", "Home Fax",
                "Mobile Phone", "Business Phone", "Home Street", "Home Street 2", "Home City", "Home State",
                "Home Postal Code", "Home Country", "Business Street", "Business Street 2", "Business City",
                "Business State", "Business Postal Code", "Business Country", "Other Street",
                "Other Street 2", "Other City", "Other State", "Other Postal Code", "Other Country", "Notes"};
    }
};

} // namespace

// The mail program that imports the file keeps a guard's apostrophe: a phone number in the
// phone column goes as it stands; anything else there, and every other column, keeps the guard.
TEST_F(WholeTableExportsTest, ContactsByNameWithTheirNotesFieldAndUpdateDateQuotesDoubledPhoneNumbersAsTheyStand) {
    // Seeded ahead of Alpha but expected after it, which shows that the file is ordered by name
    // and not by insertion.
    ContactSeed(conn).contact("Harbour Grill",
                              {{"NickName", "+41 44 123 45 67"}, {"Address", "12 \"Old\" Quay"}, {"CrossStreets", "Pier 4"},
                               {"City", "=1+1"}, {"State", "ZH"}, {"PostalCode", "8001"}, {"Country", "CH"},
                               {"KeywordSet", "Italian, Seafood"}, {"Rating", 4}, {"Ranking", 2}, {"UpdateDate", "2026/03/05"}});
    // The null rating, ranking and date come out as empty text. The captions in the notes remain,
    // and with no keywords before them the field starts with the line break.
    ContactSeed(conn).contact("Alpha", {{"Rating", QVariant()}, {"Ranking", QVariant()}, {"UpdateDate", QVariant()}});
    // Both sides of the phone rule in one row: a "+" followed by a formula is guarded even in the
    // phone column, and a real phone number is guarded in the street column.
    ContactSeed(conn).contact("Zed Bar", {{"NickName", "+SUM(A1)"}, {"Address", "+1-800-555-0100"}, {"Rating", 1},
                                          {"Ranking", 3}, {"UpdateDate", "2026/03/06"}});
    ASSERT_TRUE(BuildAllContactCSV());
    EXPECT_EQ(file("AllContacts.csv"),
              first({"Company", "Business Phone", "Business Street", "Business Street 2", "Business City", "Business State",
                    "Business Postal Code", "Business Country", "Notes"}) +
                  line({"Alpha", "", "", "", "", "", "", "", "\r\nRating =   Ranking = ", ""}) +
                  line({"Harbour Grill", "+41 44 123 45 67", "12 \"\"Old\"\" Quay", "Pier 4", "'=1+1", "ZH", "8001", "CH",
                        "Italian, Seafood\r\nRating = 4  Ranking = 2", "2026/03/05"}) +
                  line({"Zed Bar", "'+SUM(A1)", "'+1-800-555-0100", "", "", "", "", "", "\r\nRating = 1  Ranking = 3",
                        "2026/03/06"}));
    EXPECT_TRUE(ui->messages.empty());
    // A mail program or spreadsheet reads the same cells back.
    const CsvRead read = ReadCsvFile(App().WorkFolder + "AllContacts.csv");
    EXPECT_EQ(read.error, "");
    EXPECT_TRUE(read.byteOrderMark);
    // The heading and three contacts make four rows, although each notes field holds a CRLF:
    // inside quotes it doesn't end the row.
    ASSERT_EQ(read.rows.size(), 4);
    // Row 2 is Harbour Grill, behind the heading and Alpha. Reading undoes the doubled quotes, but
    // the guard's apostrophe in '=1+1 is part of the cell and stays.
    EXPECT_EQ(read.rows[2], (QStringList{"Harbour Grill", "+41 44 123 45 67", "12 \"Old\" Quay", "Pier 4", "'=1+1", "ZH",
                                         "8001", "CH", "Italian, Seafood\r\nRating = 4  Ranking = 2", "2026/03/05"}));
}

TEST_F(WholeTableExportsTest, EventsWithPricesFlagsAndNotesAndAFailureKeepsTheOlderFile) {
    EventSeed events(conn);
    const qint32 gala = events.event("Gala", "2026/12/31",
                                     {{"ThroughDate", "2027/01/01"}, {"Dark", "Mondays"}, {"LowPrice", 1200.5},
                                      {"HighPrice", 1250000}, {"PrintOnList", 0}, {"Telephone", "(555) 010-0100"}});
    // The null low price is expected as an empty field, while the high price, which isn't set
    // here, is expected as ".00", without a leading zero.
    events.event("Ballet", "2026/12/01", {{"LowPrice", QVariant()}});
    // The notes are stored in numbered pieces that are joined with nothing between them. The blank
    // at the end of this piece is what separates "formal" from "only" in the file.
    AppSeed(conn).text(gala, "E", 1, "Black tie, \"formal\" ");
    AppSeed(conn).text(gala, "E", 2, "only");
    ASSERT_TRUE(BuildAllEventsCSV());
    const QByteArray written = file("AllEvents.csv");
    EXPECT_EQ(written, first({"Event Name", "Location", "Telephone", "Starting Date", "Through Date", "Dark", "Time",
                             "Type of Event", "Low Price", "High Price", "Print on Guest List", "Event Notes"}) +
                           line({"Ballet", "Symphony Hall", "", "2026/12/01", "2026/12/01", "", "8:00 pm", "Concert", "",
                                 ".00", "Y", ""}) +
                           line({"Gala", "Symphony Hall", "(555) 010-0100", "2026/12/31", "2027/01/01", "Mondays", "8:00 pm",
                                 "Concert", "1,200.50", "1,250,000.00", "N", "Black tie, \"\"formal\"\" only"}));

    // The events database cannot be reached: the box, and the file of the last export stays.
    App().CommonEventsOn = true;
    EXPECT_FALSE(BuildAllEventsCSV());
    // Compared with the bytes read before the failing run, so a file that was emptied, cut short
    // or removed would be noticed.
    EXPECT_EQ(file("AllEvents.csv"), written);
    // The count covers both runs, so it also shows that the successful export raised no box.
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(ui->messages[0].text.contains("Occurred at:  BuildAllEventsCSV of Module modDatabase"))
        << ui->messages[0].text.toStdString();
}

TEST_F(WholeTableExportsTest, PrivateProfilesOnlyForAnAdministratorAndTheArrivalColumnWithItsOption) {
    ProfileSeed profiles(conn);
    const qint32 smith = profiles.profile("Smith", {{"FirstName", "Ann"}, {"HomePhone", "+1 555 0100"}, {"City2", "Bern"},
                                                    {"Country3", "CH"}, {"EmailAddress", "@x"}});
    // PublicPrivate 1 makes this profile private: it is missing from the first file below and
    // appears once the user is authorized.
    const qint32 zed = profiles.profile("Zed", {{"FirstName", "Bo"}, {"PublicPrivate", 1}});
    AppSeed(conn).text(smith, "P", 1, "Likes tea");
    // The arrival dates are stored before the first export, so the first two files show that the
    // option, and not the presence of data, brings the column in.
    profiles.indicator(smith, "Arrival Date", "2026/12/01");
    profiles.indicator(zed, "Arrival Date", "2026/12/24");
    const QStringList heading = profileHeading();
    // 27 empty fields, one for each heading; only the seeded ones are filled in. City2 lands in
    // the business city (16) and Country3 in the other country (25).
    QStringList smithLine(27), zedLine(27);
    smithLine[0] = "Ann", smithLine[1] = "Smith", smithLine[3] = "'@x", smithLine[4] = "+1 555 0100";
    smithLine[16] = "Bern", smithLine[25] = "CH", smithLine[26] = "Likes tea";
    zedLine[0] = "Bo", zedLine[1] = "Zed";

    // A user state left at its defaults stands for the ordinary user, who doesn't get private
    // profiles.
    UserState concierge;
    ASSERT_TRUE(BuildAllProfileCSV(concierge));
    EXPECT_EQ(file("AllProfiles.csv"), first(heading) + line(smithLine));
    UserState admin;
    admin.IsAuthorized = true;
    ASSERT_TRUE(BuildAllProfileCSV(admin));
    EXPECT_EQ(file("AllProfiles.csv"), first(heading) + line(smithLine) + line(zedLine));

    // The same user and profiles as in the run before, so the added last column can come only from
    // this option.
    setOption(opt::XKDRProperty, true);
    ASSERT_TRUE(BuildAllProfileCSV(admin));
    EXPECT_EQ(file("AllProfiles.csv"), first(heading + QStringList{"Arrival Date"}) +
                                           line(smithLine + QStringList{"2026/12/01"}) +
                                           line(zedLine + QStringList{"2026/12/24"}));
    EXPECT_TRUE(ui->messages.empty());
}

// The profile file goes to the same mail program as the contact file: its three phone columns
// write a phone number as it stands. Anything else there, and a phone number in any other
// column, keeps the guard.
TEST_F(WholeTableExportsTest, ProfilePhoneColumnsWritePhoneNumbersAsTheyStandAndGuardEverythingElse) {
    ProfileSeed profiles(conn);
    // A phone number in each of the three phone columns, all expected unchanged, and a formula
    // behind a "+" in the city, which gets the apostrophe.
    profiles.profile("Adler", {{"FirstName", "Ann"}, {"HomePhone", "+41 44 123 45 67"}, {"CellPhone", "+1-800-555-0100"},
                               {"BusinessPhone", "+44 20 7946 0000"}, {"City", "+SUM(A1)"}});
    // The reverse of Adler: a phone number in the job title is guarded, and so are the three
    // formulas in the phone columns, whether they start with "=", "+" or "-".
    profiles.profile("Brand", {{"FirstName", "Bo"}, {"Title", "+41 44 123 45 67"}, {"HomePhone", "=HYPERLINK(A1)"},
                               {"CellPhone", "+SUM(A1)"}, {"BusinessPhone", "-2+3"}});
    QStringList adler(27), brand(27);
    adler[0] = "Ann", adler[1] = "Adler", adler[4] = "+41 44 123 45 67", adler[6] = "+1-800-555-0100";
    adler[7] = "+44 20 7946 0000", adler[10] = "'+SUM(A1)";
    brand[0] = "Bo", brand[1] = "Brand", brand[2] = "'+41 44 123 45 67", brand[4] = "'=HYPERLINK(A1)";
    brand[6] = "'+SUM(A1)", brand[7] = "'-2+3";

    ASSERT_TRUE(BuildAllProfileCSV(UserState()));
    EXPECT_EQ(file("AllProfiles.csv"), first(profileHeading()) + line(adler) + line(brand));
    EXPECT_TRUE(ui->messages.empty());
}
