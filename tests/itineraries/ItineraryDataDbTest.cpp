// The itinerary data: the name and arrival searches, a guest's entries with their colours,
// the Guest ID read, a group's itineraries and the texts kept per language.
#include "app/TextStore.h"
#include "groups/GroupSeed.h"
#include "itineraries/ItineraryData.h"
#include "logbook/LogbookSeed.h"
#include "support/AppSeed.h"
#include "support/DeskFixture.h"
#include "support/DeskRace.h"
#include "support/RefusingTrigger.h"

#include <algorithm>

namespace brv {
namespace {

// Seeds log book entries, calls the free functions that search, list, save and delete itinerary
// data, and compares what comes back. SetUp stores three categories that differ in their
// DNPItinerary flag, and that flag decides whether an entry may appear in a guest's or group's
// rows. The tests write entries through entry(), keep the returned ids, and flatten results with
// shown() or ids() so that one comparison covers content and order. Tests of texts leave the log
// book alone and work on EvConText rows, the last of them with several desks saving at once.
class ItineraryDataTest : public test::DeskFixture {
protected:
    void SetUp() override {
        DeskFixture::SetUp();
        test::LogbookSeed s(conn);
        s.category("Dinner");
        // A null flag must count as printable, while Spa's 1 keeps its entries off the itinerary;
        // the Tour and Spa rows in the tests below depend on this difference.
        s.category("Tour", {{"DNPItinerary", QVariant()}});
        s.category("Spa", {{"DNPItinerary", 1}});
    }
    // Starts from a set of default columns and lets the caller override or extend them. Without an
    // override, the arrival date is 2026/06/01 whatever the refer date is, which the arrival
    // searches rely on. The result is the id that tests compare with logId.
    qint32 entry(const QString& last, const QString& first, const QString& category, const QString& date,
                 const test::FieldsOf<LogBookTable>& more = {}) {
        test::FieldsOf<LogBookTable> f{{"LastName", last}, {"FirstName", first}, {"EntryType", category}, {"ReferDate", date},
                       {"ArrivalDate", "2026/06/01"}};
        for (const auto& field : more) {
            // An override replaces the default in place, so a column such as ArrivalDate is not
            // listed twice in the fields handed to the seed.
            auto same = std::find_if(f.begin(), f.end(), [&](const auto& p) { return p.column.name() == field.column.name(); });
            if (same != f.end()) same->value = field.value;
            else f.push_back(field);
        }
        return test::LogbookSeed(conn).entry(f);
    }
    // Puts the display form beside the stored names, since the two may differ: SMITH and JANE are
    // shown as "Smith, Jane" but must come back as stored.
    static QStringList shown(const std::vector<GuestName>& names) {
        QStringList out;
        for (const GuestName& n : names) out << n.display + "|" + n.lastName + "|" + n.firstName;
        return out;
    }
    static QStringList ids(const std::vector<ItineraryRow>& rows) {
        QStringList out;
        for (const ItineraryRow& r : rows) out << QString::number(r.logId);
        return out;
    }
};

TEST_F(ItineraryDataTest, NameSearchAsTyped) {
    entry("Smith", "John", "Dinner", "2026/06/01");
    entry("SMITH", "JANE", "Dinner", "2026/06/01");
    // Ohnsorg is here for the search "Smith,John": with the J skipped, "ohn" is looked for at the
    // start of the first name, which finds Ohnsorg and not John.
    entry("Smith", "Ohnsorg", "Dinner", "2026/06/01");
    entry("Goldsmith", "Bob", "Dinner", "2026/06/01");
    entry("O'Brien", "Pat", "Dinner", "2026/06/01");
    entry("Gone", "Guy", "Dinner", "2026/06/01", {{"Cancelled", 1}});
    const struct {
        const char* typed;
        QStringList names;
    } cases[] = {
        {"mith", {"Goldsmith, Bob|Goldsmith|Bob", "Smith, Jane|SMITH|JANE", "Smith, John|Smith|John", "Smith, Ohnsorg|Smith|Ohnsorg"}},
        {"smith, j", {"Smith, Jane|SMITH|JANE", "Smith, John|Smith|John"}},
        {"Smith,John", {"Smith, Ohnsorg|Smith|Ohnsorg"}}, // the character after the comma is skipped
        {"Gold,", {"Goldsmith, Bob|Goldsmith|Bob"}},
        {"o'b", {"O'brien, Pat|O'Brien|Pat"}},
        {"gone", {"Gone, Guy|Gone|Guy"}}, // entries all cancelled: listed all the same
        {"zzz", {}},
        {"%", {}},
    };
    // The "%" case expects no names, so the character has to be matched literally; taken as a
    // wildcard it would list all six.
    for (const auto& c : cases) EXPECT_EQ(shown(GetGuestList(c.typed)), c.names) << c.typed;
    EXPECT_EQ(GetGuestList("").size(), 6u) << "an empty text lists every name";
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(ItineraryDataTest, ArrivalsOfADate) {
    entry("Smith", "John", "Dinner", "2026/06/01");
    // A second entry with the same arrival date; John Smith must still be listed once.
    entry("Smith", "John", "Tour", "2026/06/02");
    entry("Adams", "Amy", "Dinner", "2026/06/01");
    // The refer date is the day searched for but the arrival is a day later, so this guest shows
    // that the arrival date decides.
    entry("Late", "Lou", "Dinner", "2026/06/01", {{"ArrivalDate", "2026/06/02"}});
    EXPECT_EQ(shown(GetGuestListA(QDate(2026, 6, 1))), (QStringList{"Adams, Amy|Adams|Amy", "Smith, John|Smith|John"}));
    EXPECT_TRUE(GetGuestListA(QDate(2026, 5, 1)).empty());
}

TEST_F(ItineraryDataTest, AGuestsEntriesInOrderWithTheirColours) {
    setOption(opt::ColorPending, "255");
    // The text begins with usable digits, so a reader that stopped at the first letter would give
    // 65280 instead of the default.
    setOption(opt::ColorComplete, "65280xxxxxxx"); // its first ten characters are no number
    setOption(opt::ColorIncomplete, "16711680");
    const qint32 both = entry("Smith", "John", "Dinner", "2026/06/02", {{"ReferTime", "19:00"}, {"Pending", 1}, {"Complete", 1}});
    const qint32 tour = entry("Smith", "John", "Tour", "2026/06/01", {{"Complete", 1}});
    const qint32 open = entry("smith", "john", "Dinner", "2026/06/01", {{"ReferTime", "08:00"}, {"NoteField", "Table: 4\r\n"},
                                                                        {"ProfileID", 7}, {"RoomNumber", "12"}, {"ContactID", 3}});
    entry("Smith", "John", "Spa", "2026/06/01");
    entry("Smith", "John", "Dinner", "2026/06/01", {{"Cancelled", 1}});
    const qint32 july = entry("Smith", "John", "Dinner", "2026/07/02", {{"ArrivalDate", "2026/07/01"}});
    entry("Smith", "Joan", "Dinner", "2026/06/01");

    const auto rows = GetGuestDetails("Smith", "John");
    // Rows run by refer date, then time: both entries of 06/01 come before 19:00 on 06/02, and
    // July is last. The name matches in any case, as the "smith", "john" entry shows. The Spa
    // entry, the cancelled one and Joan's are left out.
    EXPECT_EQ(ids(rows), (QStringList{QString::number(tour), QString::number(open), QString::number(both), QString::number(july)}));
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[1].note, "Table: 4\r\n");
    EXPECT_EQ(rows[1].referTime, "08:00");
    EXPECT_EQ(rows[1].profileId, 7);
    EXPECT_EQ(rows[1].room, "12");
    EXPECT_EQ(rows[1].contactId, 3);
    EXPECT_EQ(rows[2].color, 255) << "pending before complete";
    EXPECT_EQ(rows[0].color, -1) << "a colour that is not a number gives the default";
    // This entry is neither pending nor complete, so it takes the incomplete colour.
    EXPECT_EQ(rows[1].color, 16711680);
    // The extra date is the arrival, which separates one stay from another: the July entry drops
    // out, while the entry of 06/02 stays because its guest arrived on 06/01.
    EXPECT_EQ(ids(GetGuestDetailsA("Smith", "John", "2026/06/01")),
              (QStringList{QString::number(tour), QString::number(open), QString::number(both)}));
    setOption(opt::ColorIncomplete, "");
    // A colour kept from the calls above would still be 16711680 here, so the changed option has
    // to take effect.
    EXPECT_EQ(GetGuestDetailsA("Smith", "John", "2026/07/01").at(0).color, -1);
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join('\n').toStdString();
}

TEST_F(ItineraryDataTest, AMissingCategoryLeavesItsEntriesOutWithOneBox) {
    const qint32 kept = entry("Smith", "John", "Dinner", "2026/06/01");
    entry("Smith", "John", "Old Category", "2026/06/02");
    entry("Smith", "John", "Old Category", "2026/06/03");
    EXPECT_EQ(ids(GetGuestDetails("Smith", "John")), QStringList{QString::number(kept)});
    // Two entries share the missing category, yet one box is expected, not one for each entry.
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(ui->messages[0].text.contains("PrintOnIntinerary")) << ui->messages[0].text.toStdString();
    EXPECT_FALSE(PrintOnIntinerary("Spa"));
    // The category is stored as "Tour", so the lookup must ignore case as well as accept the null
    // flag.
    EXPECT_TRUE(PrintOnIntinerary("tour"));
}

TEST_F(ItineraryDataTest, GuestIdWithTheGuestsName) {
    const qint32 a = entry("O'Brien", "Pat", "Dinner", "2026/06/02", {{"GuestID", "G-17"}});
    const qint32 b = entry("O'Brien", "Pat", "Tour", "2026/06/01", {{"GuestID", "g-17"}});
    entry("O'Brien", "Pat", "Dinner", "2026/06/01", {{"GuestID", "G-18"}});
    const auto rows = GetGuestDetailsByGuestID("G-17");
    // The id matches in any case, so "g-17" belongs to the same guest, and rows are ordered by
    // date rather than by insertion. The G-18 entry has the same name and is still left out.
    EXPECT_EQ(ids(rows), (QStringList{QString::number(b), QString::number(a)}));
    EXPECT_EQ(rows.at(0).guestName, "Pat O'Brien");
    EXPECT_TRUE(GetGuestDetailsByGuestID("nobody").empty());
}

TEST_F(ItineraryDataTest, GroupItinerariesGuestAfterGuest) {
    test::GroupSeed g(conn);
    const qint32 group = g.group("Dental Congress", "2026/06/01", "2026/06/05");
    const qint32 other = g.group("Other Group", "2026/06/01", "2026/06/05");
    const qint32 empty = g.group("No Entries", "2026/06/01", "2026/06/05");
    const qint32 cancelled = g.group("Cancelled", "2026/06/01", "2026/06/05");
    const qint32 s2 = entry("Smith", "John", "Dinner", "2026/06/03", {{"GroupID", group}});
    const qint32 s1 = entry("SMITH", "JOHN", "Tour", "2026/06/02", {{"GroupID", group}});
    entry("Smith", "John", "Spa", "2026/06/01", {{"GroupID", group}});
    const qint32 a1 = entry("Adams", "Amy", "Dinner", "2026/06/04", {{"GroupID", group}});
    entry("Adams", "Amy", "Dinner", "2026/06/01", {{"GroupID", other}});
    entry("Adams", "Amy", "Dinner", "2026/06/01");
    entry("Zed", "Zoe", "Dinner", "2026/06/01", {{"GroupID", group}, {"Cancelled", 1}});
    entry("Late", "Lou", "Dinner", "2026/06/01", {{"GroupID", cancelled}, {"Cancelled", 1}});

    const GroupItineraries found = GetGroupItineraries(group);
    EXPECT_TRUE(found.hasEntries);
    // Guests are sorted by name first and dates count within a guest: Adams on 06/04 precedes
    // Smith on 06/02 and 06/03. SMITH JOHN and Smith John sort together, though the later date was
    // inserted first.
    EXPECT_EQ(ids(found.rows), (QStringList{QString::number(a1), QString::number(s1), QString::number(s2)}));
    EXPECT_EQ(found.rows.at(0).guestName, "Amy Adams");
    EXPECT_EQ(found.rows.at(2).guestName, "John Smith");
    EXPECT_EQ(found.rows.at(0).color, -1) << "group rows carry no status colour";

    const GroupItineraries none = GetGroupItineraries(empty);
    EXPECT_FALSE(none.hasEntries);
    EXPECT_TRUE(none.rows.empty());
    const GroupItineraries allCancelled = GetGroupItineraries(cancelled);
    // hasEntries tells a group whose entries are all cancelled from one that has none; rows is
    // empty in both cases.
    EXPECT_TRUE(allCancelled.hasEntries);
    EXPECT_TRUE(allCancelled.rows.empty());
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(ItineraryDataTest, TextsPerLanguage) {
    const QString header = QString(250, 'h') + "é'&" + QString(347, 'x');
    // The piece sizes below depend on this length: 250 + 3 + 347 = 600, with the accented letter
    // counted as one character.
    ASSERT_EQ(header.size(), 600);
    ASSERT_TRUE(SaveItineraryTexts(0, {header, "Footer 'quoted'", "Confirmation"}));
    ASSERT_TRUE(SaveItineraryTexts(1, {"En-tête", "", "Pied"}));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM EvConText WHERE EvConKey = 0 AND EvConType = 'H0'").toInt(), 3);
    // A long text is split over numbered rows. With 90 characters in the third, the first two hold
    // 510 between them.
    EXPECT_EQ(scalar("SELECT NoteField FROM EvConText WHERE EvConType = 'H0' AND Sequence = 3").toString().size(), 90);
    const ItineraryTexts english = GetItineraryTexts(0);
    EXPECT_EQ(english.header, header);
    EXPECT_EQ(english.footer, "Footer 'quoted'");
    EXPECT_EQ(english.confirmationFooter, "Confirmation");
    // The type is a letter for the text and a digit for the language, so F1 is the footer of
    // language 1.
    EXPECT_EQ(GetECT(0, "F1"), "") << "a blank text leaves no rows";
    EXPECT_EQ(GetItineraryTexts(1).header, "En-tête");

    // Saving one language again replaces only its own texts; a blank removes.
    ASSERT_TRUE(SaveItineraryTexts(1, {" ", "", ""}));
    // A single space counts as blank, so the header saved earlier for language 1 goes, along with
    // its other texts.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM EvConText WHERE EvConType IN ('H1', 'F1', 'S1')").toInt(), 0);
    EXPECT_EQ(GetItineraryTexts(0).header, header);

    // The three texts go together: refused at the footer, the header stays too, said in a box.
    {
        // The trigger lives as long as this block, so the second delete below runs without it.
        // Here success is 0, unlike the saves, which return true.
        test::RefusingTrigger refuse(*conn, "EvConText", "DELETE", "EvConType", "F0");
        EXPECT_NE(DeleteItineraryTexts(0), 0);
    }
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(ui->messages[0].text.contains("DeleteItineraryTexts"));
    EXPECT_EQ(GetItineraryTexts(0).header, header);
    EXPECT_EQ(DeleteItineraryTexts(0), 0);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM EvConText WHERE EvConType IN ('H0', 'F0', 'S0')").toInt(), 0);
}

// Desks saving one language's texts at the same moment, each over the set it loaded: exactly
// one desk's set is stored, whole, the others are refused without a database error, and
// another language's texts stay.
TEST_F(ItineraryDataTest, DesksSavingOneLanguagesTextsAtOnceStoreExactlyOneSet) {
    ASSERT_TRUE(SaveItineraryTexts(2, {"Kopf", "Fuss", ""}));
    ASSERT_TRUE(SaveItineraryTexts(3, {"Testata", "", ""}));
    const ItineraryTexts loaded = GetItineraryTexts(2);
    constexpr int desks = 4;
    const test::RaceCounts race = test::RaceDesks(*testDb, desks, [&](db::Connection& c, int n) {
        // Each desk hands over its own copy through a pointer, so desks running together share no
        // state, yet all of them start from the same loaded set.
        ItineraryTexts seen = loaded;
        const QString mark = QStringLiteral("Desk %1 ").arg(n);
        return test::OutcomeOf(
            SaveItineraryTextsOn(c, 2, {mark + QString(300, 'h'), mark + "footer", mark + "confirmation"}, &seen, n == 0));
    });
    EXPECT_EQ(race, test::OneSavedOf(desks));
    const ItineraryTexts stored = GetItineraryTexts(2);
    // "Desk 0 " is seven characters. The cut fits one-digit desk numbers; from number 10 on it
    // would lose the trailing space and the comparisons below would fail.
    const QString mark = stored.header.left(7);
    ASSERT_TRUE(mark.startsWith("Desk "));
    EXPECT_EQ(stored.header, mark + QString(300, 'h'));
    EXPECT_EQ(stored.footer, mark + "footer");
    EXPECT_EQ(stored.confirmationFooter, mark + "confirmation");
    // The winning header has 7 + 300 = 307 characters and fills two rows; a higher count would
    // mean that pieces of another desk's header were left behind.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM EvConText WHERE EvConType = 'H2'").toInt(), 2) << "one desk's pieces only";
    // Desk 0 alone passes true for the option, so it must be on exactly when desk 0's texts are
    // the stored ones.
    EXPECT_EQ(storedOption(opt::UseHeadFoot).toBool(), mark == "Desk 0 ") << "the option went with its desk's save alone";
    EXPECT_EQ(GetItineraryTexts(3).header, "Testata");
}

} // namespace
} // namespace brv
