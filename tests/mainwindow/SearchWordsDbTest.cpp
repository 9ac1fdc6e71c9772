// Every "holds" and "begins with" search of the desk takes a typed word literally on both
// engines: "%" and "_" are plain characters and a backslash is a backslash. One table of
// hostile words runs over every search, each on a database of its own holding the same
// stored texts.
#include "app/AppState.h"
#include "app/UserState.h"
#include "contacts/ContactSearch.h"
#include "contacts/ContactSeed.h"
#include "contacts/GuestList.h"
#include "events/EventSearch.h"
#include "events/EventSeed.h"
#include "itineraries/ItineraryData.h"
#include "logbook/LogbookSearch.h"
#include "logbook/LogbookSeed.h"
#include "lostfound/LostFoundItems.h"
#include "lostfound/LostFoundSeed.h"
#include "profiles/ProfileLookups.h"
#include "profiles/ProfileSearch.h"
#include "profiles/ProfileSeed.h"
#include "reservations/ReservationSearches.h"
#include "reservations/ReservationSeed.h"
#include "support/DeskFixture.h"

#include <QHash>
#include <QRegularExpression>
#include <functional>

using namespace brv;
using namespace brv::test;

namespace {

// The texts every search finds its rows by.
const QStringList kStored = {"a\\b", "ab", "a%b", "a_b", "axb", "100%", "1000", "a\\", "x\\_y"};
// What a user may type; each finds exactly the stored texts that hold it (or begin with it).
const QStringList kWords = {"a\\b", "\\", "%", "_", "a%b", "a_b", "\\%", "\\_", "100%", "a\\", "\\b", "_y", "%%"};

// The key of the one row the statement reads for the value, on the test's database.
qint32 scalarId(const QString& sql, const QString& value);

// One row of the test table. `seed` and `find` must speak of the same key: whatever number `seed`
// returns for a text is the number `find` has to give back when the search lists that text. `find`
// receives just the word, so a case that needs a further lookup on the test's database goes
// through `scalarId`.
struct Search {
    // Stands in the failure trace and, stripped to its letters, becomes the test's name. Two
    // entries must therefore differ in their letters; a difference in digits or punctuation alone
    // would give gtest a duplicate name.
    const char* name;
    // Chooses how the expected texts are worked out. For a typed backslash, holding it gives
    // `a\b`, `a\` and `x\_y`, while beginning with it gives none.
    bool startsWith = false;
    // Puts one row holding the text in, returning its key.
    std::function<qint32(db::Connection& c, const QString& text)> seed;
    // The keys of the rows the search lists for the word.
    std::function<QList<qint32>(const QString& word)> find;
};

// The key of a row a search only counts.
constexpr qint32 kCounted = -2;

// Works for the different row types through `keyOf`, which picks the key out of one row. Order and
// duplicates are kept, so a row listed twice reaches the comparison twice and fails it.
QList<qint32> keys(const auto& rows, auto&& keyOf) {
    QList<qint32> out;
    for (const auto& r : rows) out << keyOf(r);
    return out;
}

// Built once, on the first call, which comes when gtest registers the tests and no fixture exists
// yet. The entries may therefore touch the database and `App()` inside their lambdas but not while
// the table is being built. An entry's position is the test parameter.
const std::vector<Search>& searches() {
    static const std::vector<Search> all = {
        {"profiles tab, last name", false,
         [](db::Connection& c, const QString& t) { return ProfileSeed(c).profile(t, {{"PublicPrivate", 0}}); },
         [](const QString& w) {
             ProfileListSearch s;
             s.criterion.kind = profilekind::LastName;
             s.criterion.text = w;
             // The list gives its key as the ninth cell of the row. If the columns shift, this
             // index has to follow, or the keys no longer lead back to the seeded texts.
             return keys(GetTheProfiles(s, App().User).rows, [](const ProfileListRow& r) { return r.cells[8].toInt(); });
         }},
        {"profiles tab, first name", false,
         [](db::Connection& c, const QString& t) {
             // The last name is the same for each row and holds none of the typed words, so a row
             // can be found by its first name alone.
             return ProfileSeed(c).profile("Guest", {{"FirstName", t}, {"PublicPrivate", 0}});
         },
         [](const QString& w) {
             ProfileListSearch s;
             s.criterion.kind = profilekind::FirstName;
             s.criterion.text = w;
             return keys(GetTheProfiles(s, App().User).rows, [](const ProfileListRow& r) { return r.cells[8].toInt(); });
         }},
        {"profile picker, last name", false,
         [](db::Connection& c, const QString& t) { return ProfileSeed(c).profile(t, {{"PublicPrivate", 0}}); },
         [](const QString& w) {
             return keys(GetTheProfilesB({0, w, {}}, App().User).rows,
                         [](const ProfilePickerRow& r) { return r.cells[9].toInt(); });
         }},
        {"entry window's profile pane", false,
         [](db::Connection& c, const QString& t) { return ProfileSeed(c).profile(t, {{"PublicPrivate", 0}}); },
         [](const QString& w) {
             return keys(GetGuestSelections(w, false, 0).rows, [](const GuestSelectionRow& r) { return r.cells[3].toInt(); });
         }},
        {"contacts tab, name holds", false,
         [](db::Connection& c, const QString& t) { return ContactSeed(c).contact(t, {{"CommissionType", "0"}}); },
         [](const QString& w) {
             ContactCriteria k;
             k.text = w;
             const auto list = GetTheContactsSQL(k, App().User);
             // A search that returns no value gives the key -1 instead of an empty list. Some
             // words, such as `%%`, rightly find nothing, and a failed search would otherwise pass
             // for them.
             return list ? keys(list->rows, [](const ContactListRow& r) { return r.contactId; }) : QList<qint32>{-1};
         }},
        {"contacts tab, name begins with", true,
         [](db::Connection& c, const QString& t) { return ContactSeed(c).contact(t, {{"CommissionType", "0"}}); },
         [](const QString& w) {
             ContactCriteria k;
             k.text = w;
             // The word is tied to the start of the name: `a\` must find `a\b` and `a\` but not
             // `x\_y`, and `%` must find nothing although `a%b` and `100%` hold it.
             k.startsWith = true;
             const auto list = GetTheContactsSQL(k, App().User);
             return list ? keys(list->rows, [](const ContactListRow& r) { return r.contactId; }) : QList<qint32>{-1};
         }},
        {"contacts tab, keyword", false,
         [](db::Connection& c, const QString& t) {
             return ContactSeed(c).contact("Contact " + t, {{"CommissionType", "0"}, {"KeywordSet", t}});
         },
         [](const QString& w) {
             ContactCriteria k;
             k.type = 13;
             k.keyword = w;
             const auto list = GetTheContactsSQL(k, App().User);
             return list ? keys(list->rows, [](const ContactListRow& r) { return r.contactId; }) : QList<qint32>{-1};
         }},
        {"contact picker, address", false,
         [](db::Connection& c, const QString& t) {
             return ContactSeed(c).contact("Contact " + t, {{"CommissionType", "0"}, {"Address", t}});
         },
         [](const QString& w) {
             return keys(GetTheContactsB({"Address", w}, 0, App().User), [](const PickerRow& r) { return r.contactId; });
         }},
        {"contact guest list, keyword", false,
         [](db::Connection& c, const QString& t) {
             return ContactSeed(c).contact("Contact " + t, {{"CommissionType", "0"}, {"KeywordSet", t},
                                                             {"Commissionable", 1}, {"IsClosed", 0}});
         },
         [](const QString& w) {
             // The guest list's count stands for its rows: a count of the contacts that hold
             // the word is as many rows of the key -2.
             GuestListCriteria k;
             k.keyword = w;
             return QList<qint32>(CountGLContacts(k, App().User), kCounted);
         }},
        {"events tab, event name", false,
         [](db::Connection& c, const QString& t) { return EventSeed(c).event(t, "2026/12/20"); },
         [](const QString& w) {
             EventCriteria k;
             k.kind = 21;
             k.text = w;
             const auto list = GetTheEventsSQL(k);
             return list ? keys(list->rows, [](const EventListRow& r) { return r.eventId; }) : QList<qint32>{-1};
         }},
        {"events tab, location", false,
         [](db::Connection& c, const QString& t) { return EventSeed(c).event("Event " + t, "2026/12/20", {{"Location", t}}); },
         [](const QString& w) {
             EventCriteria k;
             k.kind = 22;
             k.text = w;
             const auto list = GetTheEventsSQL(k);
             return list ? keys(list->rows, [](const EventListRow& r) { return r.eventId; }) : QList<qint32>{-1};
         }},
        {"reservation search by name", false,
         [](db::Connection& c, const QString& t) {
             ReservationSeed seed(c);
             const qint32 list = seed.list("Tennis " + t);
             seed.booking(list, "2026/12/20", t);
             // The key handed back is the list's, not the booking's, because `find` gets from the
             // search a category name and turns that into a `ResTypeID`.
             return list;
         },
         [](const QString& w) {
             // The list's name stands for the booking: each booking has a list of its own.
             const auto rows = GetTheReservationsByName(w);
             QList<qint32> out;
             if (!rows) return QList<qint32>{-1};
             for (const FoundBooking& b : *rows)
                 out << scalarId("SELECT ResTypeID FROM ResType WHERE Category = ?", b.category);
             return out;
         }},
        {"lost and found, description", false,
         [](db::Connection& c, const QString& t) { return LostFoundSeed(c).found(t, "Bags", "2026/12/01"); },
         [](const QString& w) {
             ItemSearch s;
             s.option = 0;
             s.word = w;
             const auto rows = LFGetTheItems(s);
             return rows ? keys(*rows, [](const ItemListRow& r) { return r.id; }) : QList<qint32>{-1};
         }},
        {"lost and found, finder", false,
         [](db::Connection& c, const QString& t) { return LostFoundSeed(c).found("Bag", "Bags", "2026/12/01", {{"FinderName", t}}); },
         [](const QString& w) {
             ItemSearch s;
             s.option = 6;
             s.word = w;
             const auto rows = LFGetTheItems(s);
             return rows ? keys(*rows, [](const ItemListRow& r) { return r.id; }) : QList<qint32>{-1};
         }},
        {"lost and found, matches", false,
         [](db::Connection& c, const QString& t) { return LostFoundSeed(c).found(t, "Bags", "2026/12/01"); },
         [](const QString& w) {
             MatchSearch s;
             // With this false the search is made on behalf of a lost item and lists found ones,
             // which is the kind the seed stores.
             s.forFoundItem = false;
             s.word = w;
             const auto rows = LFGetTheMatches(s);
             return rows ? keys(*rows, [](const ItemListRow& r) { return r.id; }) : QList<qint32>{-1};
         }},
        {"logbook list, last name", false,
         [](db::Connection& c, const QString& t) {
             return LogbookSeed(c).entry({{"LastName", t}, {"EntryType", "Dining"}, {"EntryDate", "2026/12/13"},
                                          {"ReferDate", "2026/12/13"}, {"Restricted", 0}});
         },
         [](const QString& w) {
             LogbookSearch s;
             s.criteria.selectBy = LogbookCriteria::SelectBy::LastName;
             s.criteria.text = w;
             const auto list = GetTheLogEntries(s, App().User);
             return list ? keys(list->rows, [](const LogbookListRow& r) { return r.cells[10].toInt(); }) : QList<qint32>{-1};
         }},
        {"itinerary guest names", false,
         [](db::Connection& c, const QString& t) { return LogbookSeed(c).entry({{"LastName", t}, {"FirstName", "Ann"}}); },
         [](const QString& w) {
             // A guest's name stands for the entry: each entry has a last name of its own.
             QList<qint32> out;
             for (const GuestName& g : GetGuestList(w)) out << scalarId("SELECT LogID FROM LogBook WHERE LastName = ?", g.lastName);
             return out;
         }},
    };
    return all;
}

// The parameter is an index into `searches()`, and each index runs as a test with its own set-up
// and tear-down.
class SearchWordsTest : public DeskFixture, public ::testing::WithParamInterface<size_t> {
protected:
    void SetUp() override {
        DeskFixture::SetUp();
        // Has to follow the base set-up, which provides `conn`. The pointer is borrowed; the
        // fixture keeps the ownership.
        current = conn.get();
        // Whoever may list everything: an administrator (private rows), as the guest viewer
        // reads every logbook category.
        App().User.IsAuthorized = true;
        App().User.CurrentUserProfile = "Guest";
        App().User.CurrentConcierge = "Guest Viewer";
    }
    void TearDown() override {
        // Cleared before the base fixture tears down, so the static pointer does not outlast the
        // connection it borrows.
        current = nullptr;
        DeskFixture::TearDown();
    }

public:
    // Static because the table's lambdas have no fixture object to ask, and public because the
    // free function `scalarId` reads it. It is null outside a running test.
    static db::Connection* current;
};

db::Connection* SearchWordsTest::current = nullptr;

// Defined down here because it needs the complete class, while the table above needs only its
// declaration. It may be called only between `SetUp` and `TearDown`. The value is bound and
// compared with `=`, so looking up `a%b` does not also read the row of `axb`.
qint32 scalarId(const QString& sql, const QString& value) { return SearchWordsTest::current->scalar(sql, {value}).toInt(); }

} // namespace

// Seeds the stored texts once, then runs the words one after another over the same rows. The
// expected texts come from plain `QString` matching, which knows no wildcards. Typing `a_b` must
// find only `a_b`, where a wildcard would also bring `a\b`, `a%b` and `axb`; typing `100%` must
// not bring `1000`.
TEST_P(SearchWordsTest, EveryTypedCharacterMatchesItself) {
    const Search& search = searches()[GetParam()];
    SCOPED_TRACE(search.name);
    QHash<qint32, QString> textOf;
    // Leads from a key back to its text, so a failure shows texts instead of numbers. It relies on
    // each seeded row having a key of its own.
    for (const QString& text : kStored) textOf.insert(search.seed(*conn, text), text);
    for (const QString& word : kWords) {
        QStringList expected, found;
        for (const QString& text : kStored)
            if (search.startsWith ? text.startsWith(word) : text.contains(word)) expected << text;
        const QList<qint32> listed = search.find(word);
        // A search that only counts is checked by the number of its rows, since it cannot tell
        // which they are: `%` is held by `a%b` and `100%`, so two keys of -2 are right. An empty
        // list goes on to the comparison below, where it passes only if no text was expected.
        if (!listed.isEmpty() && listed.count(kCounted) == listed.size()) {
            EXPECT_EQ(listed.size(), expected.size()) << "typed: " << word.toStdString();
            continue;
        }
        // A key that was not seeded here becomes a text such as `<row 17>`, which equals no stored
        // text, so a stray row fails the test and is named in the output.
        for (qint32 key : listed) found << textOf.value(key, QStringLiteral("<row %1>").arg(key));
        // Both sides are sorted because the order in which a search lists its rows is not under
        // test.
        expected.sort();
        found.sort();
        EXPECT_EQ(found, expected) << "typed: " << word.toStdString();
    }
    // Checked once after the last word: a search that lists the right rows but puts a message
    // before the user still fails, and the message texts are printed.
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
}

// The end of the range is exclusive, so the indexes run from 0 to the last entry, and a search
// added to the table becomes a test without a change here.
INSTANTIATE_TEST_SUITE_P(EverySearch, SearchWordsTest, ::testing::Range<size_t>(0, searches().size()),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                             QString name = QString::fromLatin1(searches()[info.param].name);
                             // gtest accepts only ASCII letters, digits and underscores in a
                             // parameter's name, so blanks and commas must go: "contacts tab,
                             // keyword" becomes `contactstabkeyword`.
                             name.remove(QRegularExpression("[^A-Za-z]"));
                             return name.toStdString();
                         });
