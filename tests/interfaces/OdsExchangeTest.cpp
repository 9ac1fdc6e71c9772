// The limousine dispatch's request and answer files: which lines a request gets, what stops
// it, and how the answer's two values are read.
#include "interfaces/OdsExchange.h"

#include <gtest/gtest.h>

using namespace brv;

namespace {

// Feeds hand-built entries, mappings and billing codes to the request builder, and raw bytes to
// the answer reader, without a database, window or dispatch program. The complete entry, the full
// mapping and the two codes together make a request that is ready to send; the table test alters a
// fresh copy of them for each case. Today's date is passed in as a fixed day, so the prior-date
// checks do not depend on the clock. The remaining tests pin down the bytes written to the request
// and read from the answer.
const QDate kToday(2026, 12, 13);

// A complete entry: names, room, a date two days ahead, its ID, the property and a user whose
// display name holds one comma; the panel holds the five special fields and a pickup place.
OdsEntry completeEntry() {
    OdsEntry e;
    // The blanks around the name must be gone from the request, which expects "fname:Zoë".
    e.firstName = " Zoë ";
    e.lastName = "Smith";
    e.room = "1207";
    // The text is day first while the request's date is month first: 15/12/2026 here is sent as
    // 12/15/2026.
    e.refDateText = "15/12/2026";
    e.refDate = kToday.addDays(2);
    e.logId = "5031";
    e.propertyId = "77";
    // Split at the comma into two request lines, "Anna Berg" as concname and "Front Desk" as
    // concdesk, without the blank after the comma.
    e.userName = "Anna Berg, Front Desk";
    e.userEmail = "anna@hotel.test";
    e.userPhone = "555-0100";
    const QStringList labels{"Pickup:", "Card:", "Billing:", "Vehicle:", "Flight:", "Confirmation:"};
    const QStringList values{"Main door", "4111111111111111", "2", "Sedan", "UA-123", ""};
    for (int i = 0; i < labels.size(); ++i) {
        // A label and its value share an index, which is the panel row; cases below change a row
        // by that index, such as 5 for the confirmation.
        e.labels[i] = labels[i];
        e.values[i] = values[i];
    }
    return e;
}

std::vector<OdsMappedField> fullMapping() {
    const QStringList shorts{"pickup", "ccnumb", "bcode", "vtype", "airflight", "odsconf"};
    const QStringList labels{"Pickup:", "Card:", "Billing:", "Vehicle:", "Flight:", "Confirmation:"};
    std::vector<OdsMappedField> m;
    // Only the first two fields, pickup and card, are marked required.
    for (int i = 0; i < shorts.size(); ++i) m.push_back({{i + 1, labels[i], shorts[i], 10 + i, 3, i < 2}, labels[i]});
    return m;
}

// The panel's billing value is a code's ID, not the code itself: "2" finds the second entry and is
// sent as "bcode:9002".
const std::vector<OdsBillingCode> kCodes{{1, "9001", "House"}, {2, "9002", "Guest"}};

TEST(OdsRequest, ACompleteEntryGivesEveryLineInOrder) {
    const OdsRequest r = ValidateODS(completeEntry(), fullMapping(), kCodes, OdsSendKind::Booking, kToday);
    ASSERT_EQ(r.outcome, OdsRequest::Outcome::Ready) << r.problem.toStdString();
    // Six mapped fields give seven lines, since "UA-123" is split at its dash into airline and
    // airflight. The 16-digit card keeps its last four digits behind twelve x's.
    EXPECT_EQ(r.lines, QStringList({"fname:Zoë", "lname:Smith", "room:1207", "refdate:12/15/2026", "logid:5031",
                                    "propid:77", "concname:Anna Berg", "concdesk:Front Desk", "concemail:anna@hotel.test",
                                    "concphone:555-0100", "pickup:Main door", "ccnumb:xxxxxxxxxxxx1111", "bcode:9002",
                                    "vtype:Sedan", "airline:UA", "airflight:123", "odsconf:", "restype:new"}));
    EXPECT_EQ(r.confirmationRow, 5);
}

TEST(OdsRequest, EntriesAndKindsAsATable) {
    struct Case {
        const char* what;
        std::function<void(OdsEntry&, std::vector<OdsMappedField>&)> change;
        OdsSendKind kind;
        OdsRequest::Outcome outcome;
        QString expected;  // the problem, or a line the request holds
    };
    using O = OdsRequest::Outcome;
    // The last two cases count places: ten lines from the entry itself, one for each mapped field
    // and one more for the airline. Twenty fields thus fill 31 places, with restype after them,
    // and twenty-one would need a 32nd, which is an error. In the line-end case CR and LF each
    // become a blank, so the value stays on its own line and cannot add a second restype.
    const std::vector<Case> cases{
        {"today passes", [](OdsEntry& e, auto&) { e.refDate = kToday; }, OdsSendKind::Booking, O::Ready,
         "refdate:12/13/2026"},
        {"yesterday", [](OdsEntry& e, auto&) { e.refDate = kToday.addDays(-1); }, OdsSendKind::Booking, O::Incomplete,
         "Reference Date must be a valid date\r\nAND must not be a prior date."},
        {"yesterday, cancelling", [](OdsEntry& e, auto&) { e.refDate = kToday.addDays(-1); e.values[5] = "88"; },
         OdsSendKind::Cancellation, O::Incomplete,
         "Reference Date must be a valid date AND\r\nmust not be a prior date as you can not\r\ncancel a reservation "
         "that has already taken place."},
        {"no date at all", [](OdsEntry& e, auto&) { e.refDate = QDate(); e.refDateText = "soon"; }, OdsSendKind::Booking,
         O::Error, ""},
        {"unsaved entry", [](OdsEntry& e, auto&) { e.logId = "0"; }, OdsSendKind::Booking, O::Incomplete,
         "You must first SAVE the logbook entry prior\r\nto submitting an ODS reservation."},
        {"short card unchanged", [](OdsEntry& e, auto&) { e.values[1] = "4111111111"; }, OdsSendKind::Booking, O::Ready,
         "ccnumb:4111111111"},
        {"masked card unchanged", [](OdsEntry& e, auto&) { e.values[1] = "xxxxxxxxxxxx1111"; }, OdsSendKind::Booking,
         O::Ready, "ccnumb:xxxxxxxxxxxx1111"},
        {"code not found", [](OdsEntry& e, auto&) { e.values[2] = "7"; }, OdsSendKind::Booking, O::Incomplete,
         "ODS Billing Code (7) was not found."},
        {"code not a number", [](OdsEntry& e, auto&) { e.values[2] = "two"; }, OdsSendKind::Booking, O::Error, ""},
        {"flight with a letter after", [](OdsEntry& e, auto&) { e.values[4] = "UA-123B"; }, OdsSendKind::Booking,
         O::Ready, "airflight:"},
        {"flight without dash", [](OdsEntry& e, auto&) { e.values[4] = "UA123"; }, OdsSendKind::Booking, O::Ready,
         "airline:UA123"},
        {"cancel without confirmation", [](OdsEntry&, auto&) {}, OdsSendKind::Cancellation, O::Incomplete,
         "Confirmation: is required."},
        {"cancel with confirmation", [](OdsEntry& e, auto&) { e.values[5] = "88"; }, OdsSendKind::Cancellation, O::Ready,
         "vtype:*CXL*"},
        {"a change once confirmed", [](OdsEntry& e, auto&) { e.values[5] = "88"; }, OdsSendKind::Reinstatement,
         O::Ready, "restype:change"},
        {"required field empty", [](OdsEntry& e, auto&) { e.values[0] = " "; }, OdsSendKind::Booking, O::Incomplete,
         "Pickup: is required."},
        {"required label not on the panel adds nothing",
         [](OdsEntry& e, auto&) { e.labels[0] = "Somewhere:"; }, OdsSendKind::Booking, O::Ready, "ccnumb:xxxxxxxxxxxx1111"},
        {"confirmation label not on the panel",
         [](OdsEntry& e, auto&) { e.labels[5] = "Other:"; }, OdsSendKind::Booking, O::Incomplete,
         "Confirmation: is required."},
        {"line ends in a value become blanks", [](OdsEntry& e, auto&) { e.values[0] = "Door\r\nrestype:cancel"; },
         OdsSendKind::Booking, O::Ready, "pickup:Door  restype:cancel"},
        {"31 places and the type after them",
         [](OdsEntry&, std::vector<OdsMappedField>& m) {
             while (m.size() < 20) m.push_back({{int(m.size()) + 1, "x", "extra", 0, 3, false}, "Pickup:"});
         },
         OdsSendKind::Booking, O::Ready, "restype:new"},
        {"a 32nd place", [](OdsEntry&, std::vector<OdsMappedField>& m) {
             while (m.size() < 21) m.push_back({{int(m.size()) + 1, "x", "extra", 0, 3, false}, "Pickup:"});
         },
         OdsSendKind::Booking, O::Error, ""},
    };
    for (const Case& c : cases) {
        // Rebuilt for each case, so one case's change does not carry over into the next.
        OdsEntry e = completeEntry();
        std::vector<OdsMappedField> m = fullMapping();
        c.change(e, m);
        const OdsRequest r = ValidateODS(e, m, kCodes, c.kind, kToday);
        EXPECT_EQ(r.outcome, c.outcome) << c.what;
        // The problem text is compared only for an incomplete request; the Error cases leave their
        // expected text empty and it is not looked at.
        if (c.outcome == O::Incomplete) {
            EXPECT_EQ(r.problem, c.expected) << c.what;
        }
        if (c.outcome == O::Ready) {
            // The list is searched for a whole line, not a part of one, so "airflight:" passes
            // only when the flight number was sent empty.
            EXPECT_TRUE(r.lines.contains(c.expected)) << c.what << ": " << r.lines.join('|').toStdString();
            EXPECT_TRUE(r.lines.last().startsWith("restype:")) << c.what;
        } else {
            EXPECT_TRUE(r.lines.isEmpty()) << c.what;
        }
    }
    // With no billing codes at all, even a complete entry gets an outcome of its own, distinct
    // from the Incomplete given for a code that is not found.
    EXPECT_EQ(ValidateODS(completeEntry(), fullMapping(), {}, OdsSendKind::Booking, kToday).outcome, O::NoBillingCodes);
}

TEST(OdsRequest, TheFileIsWesternTextWithCrLf) {
    // The ë must be the single byte EB, where UTF-8 would write two, and the last line ends in CR
    // LF like the others.
    EXPECT_EQ(OdsRequestBytes({"fname:Zoë", "restype:new"}), QByteArray("fname:Zo\xEB\r\nrestype:new\r\n"));
}

TEST(OdsAnswer, TheFirstTwoValuesAreRead) {
    struct Case {
        QByteArray bytes;
        std::optional<std::pair<QString, QString>> values;
    };
    // A value is what follows the first colon, so "odsconf:12:30" gives "12:30", and a line
    // without a colon is taken whole. The name before the colon does not matter: conf and odsconf
    // both serve. A CR alone ends a line, and the second line needs no ending; without a second
    // line there is no answer.
    const std::vector<Case> cases{
        {"logid:5031\r\nconf:884422\r\nmore:x\r\n", {{"5031", "884422"}}},
        {"logid: 5031\rconf:884422", {{" 5031", "884422"}}},  // a blank after the colon stays
        {"5031\r\nodsconf:12:30\r\n", {{"5031", "12:30"}}},
        {"logid:5031\nconf:884422\r\n", std::nullopt},  // a lone LF ends no line
        {"logid:5031\r\n", std::nullopt},
        {"logid:5031", std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<OdsAnswer> a = ReadOdsAnswer(c.bytes);
        // Stops the test on a mismatch, because the comparisons below read the expected pair
        // whenever an answer was returned.
        ASSERT_EQ(a.has_value(), c.values.has_value()) << c.bytes.toStdString();
        if (a) {
            EXPECT_EQ(a->logId, c.values->first) << c.bytes.toStdString();
            EXPECT_EQ(a->confirmation, c.values->second) << c.bytes.toStdString();
        }
    }
}

} // namespace
