/*
 * Supplies a pane with its guest search, profile details, indicators and cards, and registers the
 * four readers together through InstallProfilePaneReads. The readers get their rows through the
 * main connection or the profile card functions, and private rows are left out in code after the
 * query, not by the SQL. Guest search, details and indicators catch their own failures and show
 * them, but differ in what they then return: partial rows marked incomplete, nothing, or the rows
 * read so far.
 */
#include "profiles/ProfileLookups.h"

#include "app/AppState.h"
#include "app/ErrorBoxes.h"
#include "app/MainConnection.h"
#include "app/OptionState.h"
#include "app/Options.h"
#include "app/TextStore.h"
#include "app/UserState.h"
#include "profiles/ProfileCards.h"
#include "profiles/ProfileRows.h"
#include "profiles/ProfileTables.h"

namespace brv {

namespace {

// Built once, on the first call, and shared by later ones. Each pair ties a column of ProfilePI to
// the member that receives it.
const db::RowMap<PaneIndicator, ProfilePITable>& paneIndicatorRow() {
    static const db::RowMap<PaneIndicator, ProfilePITable> map{{"PreferenceType", &PaneIndicator::type},
                                                               {"PreferenceSelection", &PaneIndicator::value},
                                                               {"ProfilePIID", &PaneIndicator::id}};
    return map;
}

// What a guest selection row shows of its profile.
struct GuestSelectionFields {
    // GroupID and PublicPrivate are not among these fields: both need a null test, so the search
    // reads them straight from the row.
    qint32 ProfileID = 0;
    QString Salutation, FirstName, LastName, City, State, DocumentLink;
};

const db::RowMap<GuestSelectionFields, ProfileTable>& guestSelectionRow() {
    using G = GuestSelectionFields;
    static const db::RowMap<GuestSelectionFields, ProfileTable> map{
        {"ProfileID", &G::ProfileID}, {"Salutation", &G::Salutation}, {"FirstName", &G::FirstName},
        {"LastName", &G::LastName},   {"City", &G::City},             {"State", &G::State},
        {"DocumentLink", &G::DocumentLink}};
    return map;
}

// One value of an indicator type of a profile; "" when it has none.
QString indicatorValue(db::Connection& c, qint32 profileId, const QString& type) {
    // With several values of the type, the one with the lowest ProfilePIID wins. Errors are not
    // caught here but end the search that called.
    const auto r = c.selectOne("SELECT PreferenceSelection FROM ProfilePI WHERE ProfileID = ? AND PreferenceType = ? "
                               "ORDER BY ProfilePIID",
                               {profileId, type});
    return r ? r->text("PreferenceSelection") : QString();
}

} // namespace

// The text must equal a GuestID value when byGuestId is set; otherwise it may stand anywhere in
// the last name. A linkedProfileId of 0 or less means that no row is to be marked.
GuestSelections GetGuestSelections(const QString& text, bool byGuestId, qint32 linkedProfileId) {
    GuestSelections out;
    try {
        db::Connection& c = RequireMainConnection();
        std::vector<db::Row> rows;
        if (byGuestId) {
            // The join gives one row per matching indicator, so DISTINCT keeps a profile that
            // holds the same GuestID twice from being listed twice. ProfileID and PublicPrivate
            // exist in both tables and must stay qualified.
            rows = c.select("SELECT DISTINCT Profile.ProfileID, Salutation, FirstName, LastName, City, State, GroupID, "
                            "Profile.PublicPrivate, DocumentLink FROM Profile INNER JOIN ProfilePI ON ProfilePI.ProfileID = "
                            "Profile.ProfileID WHERE PreferenceType = ? AND PreferenceSelection = ? ORDER BY Profile.ProfileID",
                            {QStringLiteral("GuestID"), text});
        } else {
            db::Where where(c.engine());
            where.contains(QStringLiteral("LastName"), text);
            // The clause and its parameters come from the same Where object and must be passed
            // together. ProfileID as last sort key gives guests of the same name a fixed order.
            rows = c.select("SELECT ProfileID, Salutation, FirstName, LastName, City, State, GroupID, PublicPrivate, "
                            "DocumentLink FROM Profile" +
                                where.clause() + " ORDER BY FirstName, LastName, ProfileID",
                            where.params());
        }
        for (const db::Row& r : rows) {
            // Only profiles marked public are listed; the pane never shows private ones.
            if (r.isNull("PublicPrivate") || r.boolean("PublicPrivate")) continue;
            GuestSelectionRow row;
            // The cells are addressed by position, so the numbers must stay as the pane's reader
            // expects them.
            auto& cell = row.cells;
            const GuestSelectionFields g = guestSelectionRow().read(r);
            const qint32 id = g.ProfileID;
            // A salutation of spaces counts as none, which avoids a leading gap. "Mr.", "John",
            // "Doe" give "Mr. John Doe" in cell 0 and "Mr. John" in cell 4; without the salutation
            // they read "John Doe" and "John".
            const bool hasSalutation = !g.Salutation.trimmed().isEmpty();
            const QString firstLast = g.FirstName + ' ' + g.LastName;
            cell[0] = hasSalutation ? g.Salutation + ' ' + firstLast : firstLast;
            cell[1] = g.City + ", " + g.State;
            cell[3] = QString::number(id);
            cell[4] = hasSalutation ? g.Salutation + ' ' + g.FirstName : g.FirstName;
            cell[5] = g.LastName;
            // A profile without a group gets an empty text, which keeps it apart from a stored 0.
            cell[6] = r.isNull("GroupID") ? QString() : QString::number(r.int32("GroupID"));
            // Each of these three values costs a query of its own for every listed guest.
            cell[7] = indicatorValue(c, id, QStringLiteral("GuestID"));
            cell[8] = indicatorValue(c, id, QStringLiteral("Arrival Date"));
            cell[9] = indicatorValue(c, id, QStringLiteral("Departure Date"));
            cell[10] = g.DocumentLink;
            // Must run before the push: the size is then the index this row is about to get, 2
            // when two rows are already listed. Skipped private profiles do not count.
            if (linkedProfileId > 0 && id == linkedProfileId) out.linkedRow = int(out.rows.size());
            out.rows.push_back(std::move(row));
        }
    } catch (const std::exception& e) {
        // Rows collected before the failure stay in the result, so the caller has to look at
        // complete; the link mark is withdrawn.
        out.complete = false;
        out.linkedRow = -1;
        ShowProcedureError(QStringLiteral("GetGuestSelections"), kModDatabase, asProcError(e));
    }
    return out;
}

// An empty result has two causes: no such profile, which shows nothing, or a failure, which has
// been shown.
std::optional<ProfileDisplay> GetProfileDisplayInformation(qint32 profileId) {
    try {
        // All columns are fetched because two row maps, the profile's and the primary address
        // copy's, read from this one row.
        const auto r = RequireMainConnection().selectOne("SELECT * FROM Profile WHERE ProfileID = ?", {profileId});
        if (!r) return std::nullopt;
        const ProfileRecord p = ProfileRow().read(*r);
        const ProfileAddress a = PrimaryCopyRow().read(*r);
        ProfileDisplay d;
        d.profileId = p.ProfileID;
        const QString names = p.FirstName + ' ' + p.LastName;
        d.name = p.Salutation.trimmed().isEmpty() ? names : p.Salutation + ' ' + names;
        // Two lines with two spaces before the postal code, such as "12 Main St" over "Denver, CO
        // 80202". The second address line is not part of it.
        d.address = a.Address + '\n' + a.City + ", " + a.State + "  " + a.PostalCode;
        d.emailAddress = p.EmailAddress;
        d.emailAddressB = p.EmailAddressB;
        d.telephone = p.HomePhone;
        d.cellPhone = p.CellPhone;
        d.businessPhone = p.BusinessPhone;
        d.facsimile = p.FaxPhone;
        d.unit = p.Unit;
        d.notes = GetECT(d.profileId, QStringLiteral("P"));
        return d;
    } catch (const std::exception& e) {
        ShowModuleError(QStringLiteral("GetProfileDisplayInformation"), kModDatabase, asProcError(e));
        return std::nullopt;
    }
}

std::vector<PaneIndicator> GetPaneIndicators(qint32 profileId, const UserState& user) {
    std::vector<PaneIndicator> out;
    try {
        const bool admin = user.IsAuthorized;
        for (const db::Row& r : RequireMainConnection().select(
                 "SELECT ProfilePIID, PreferenceType, PreferenceSelection, PublicPrivate FROM ProfilePI WHERE ProfileID = ? "
                 "ORDER BY SequenceNo, PreferenceType, PreferenceSelection, ProfilePIID",
                 {profileId})) {
            // An empty flag counts as public here, the opposite of the guest search, where a
            // profile with an empty flag is left out.
            if (!admin && !r.isNull("PublicPrivate") && r.boolean("PublicPrivate")) continue;
            out.push_back(paneIndicatorRow().read(r));
        }
    } catch (const std::exception& e) {
        // The box names GetProfilePI, not this function. Indicators read before the failure are
        // still returned.
        ShowModuleError(QStringLiteral("GetProfilePI"), kModDatabase, asProcError(e));
    }
    return out;
}

// The pane lists the cards as the profile editor does: masked under card protection,
// deciphered for the desk without it.
std::vector<PaneCard> GetPaneCards(qint32 profileId) {
    std::vector<PaneCard> out;
    // Asked once before the loop, so number and expiry of every card in the list are treated
    // alike.
    const bool masked = FollowCardProtection();
    // Number and expiry are each deciphered with their own companion field, EncCC or EncExp, plus
    // the profile's ID. Both companions go into the pane's card in either case.
    for (const ProfileCardRow& card : GetProfileCC(profileId))
        out.push_back({card.CreditCardType,
                       masked ? card.CardNumber : ClearCardValue(card.CardNumber, card.EncCC, profileId),
                       masked ? card.Expires : ClearCardValue(card.Expires, card.EncExp, profileId), card.ProfileCCID,
                       card.EncCC, card.EncExp});
    return out;
}

void InstallProfilePaneReads() {
    SetProfilePaneReads({&GetGuestSelections, &GetProfileDisplayInformation, &GetPaneIndicators, &GetPaneCards});
}

} // namespace brv
