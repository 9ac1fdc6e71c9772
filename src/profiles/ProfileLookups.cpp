#include "profiles/ProfileLookups.h"

#include "app/AppState.h"
#include "app/ErrorBoxes.h"
#include "app/MainConnection.h"
#include "app/OptionState.h"
#include "app/TextStore.h"
#include "app/UserState.h"
#include "profiles/ProfileCards.h"

namespace brv {

namespace {


// One value of an indicator type of a profile; "" when it has none.
QString indicatorValue(db::Connection& c, qint32 profileId, const QString& type) {
    const auto r = c.selectOne("SELECT PreferenceSelection FROM ProfilePI WHERE ProfileID = ? AND PreferenceType = ? "
                               "ORDER BY ProfilePIID",
                               {profileId, type});
    return r ? r->text("PreferenceSelection") : QString();
}

} // namespace

GuestSelections GetGuestSelections(const QString& text, bool byGuestId, qint32 linkedProfileId) {
    GuestSelections out;
    try {
        db::Connection& c = RequireMainConnection();
        std::vector<db::Row> rows;
        if (byGuestId) {
            rows = c.select("SELECT DISTINCT Profile.ProfileID, Salutation, FirstName, LastName, City, State, GroupID, "
                            "Profile.PublicPrivate, DocumentLink FROM Profile INNER JOIN ProfilePI ON ProfilePI.ProfileID = "
                            "Profile.ProfileID WHERE PreferenceType = ? AND PreferenceSelection = ? ORDER BY Profile.ProfileID",
                            {QStringLiteral("GuestID"), text});
        } else {
            db::Where where(c.engine());
            where.contains(QStringLiteral("LastName"), text);
            rows = c.select("SELECT ProfileID, Salutation, FirstName, LastName, City, State, GroupID, PublicPrivate, "
                            "DocumentLink FROM Profile" +
                                where.clause() + " ORDER BY FirstName, LastName, ProfileID",
                            where.params());
        }
        for (const db::Row& r : rows) {
            // Only profiles marked public are listed; the pane never shows private ones.
            if (r.isNull("PublicPrivate") || r.boolean("PublicPrivate")) continue;
            GuestSelectionRow row;
            auto& cell = row.cells;
            const qint32 id = r.int32("ProfileID");
            const QString salutation = r.text("Salutation");
            const QString first = r.text("FirstName");
            const QString last = r.text("LastName");
            const bool hasSalutation = !salutation.trimmed().isEmpty();
            cell[0] = hasSalutation ? salutation + ' ' + first + ' ' + last : first + ' ' + last;
            cell[1] = r.text("City") + ", " + r.text("State");
            cell[3] = QString::number(id);
            cell[4] = hasSalutation ? salutation + ' ' + first : first;
            cell[5] = last;
            cell[6] = r.isNull("GroupID") ? QString() : QString::number(r.int32("GroupID"));
            cell[7] = indicatorValue(c, id, QStringLiteral("GuestID"));
            cell[8] = indicatorValue(c, id, QStringLiteral("Arrival Date"));
            cell[9] = indicatorValue(c, id, QStringLiteral("Departure Date"));
            cell[10] = r.text("DocumentLink");
            if (linkedProfileId > 0 && id == linkedProfileId) out.linkedRow = int(out.rows.size());
            out.rows.push_back(std::move(row));
        }
    } catch (const std::exception& e) {
        out.complete = false;
        out.linkedRow = -1;
        ShowProcedureError(QStringLiteral("GetGuestSelections"), kModDatabase, asProcError(e));
    }
    return out;
}

std::optional<ProfileDisplay> GetProfileDisplayInformation(qint32 profileId) {
    try {
        const auto r = RequireMainConnection().selectOne("SELECT * FROM Profile WHERE ProfileID = ?", {profileId});
        if (!r) return std::nullopt;
        ProfileDisplay d;
        d.profileId = r->int32("ProfileID");
        const QString salutation = r->text("Salutation");
        const QString names = r->text("FirstName") + ' ' + r->text("LastName");
        d.name = salutation.trimmed().isEmpty() ? names : salutation + ' ' + names;
        d.address = r->text("Address1S") + '\n' + r->text("CityS") + ", " + r->text("StateS") + "  " + r->text("PostalCodeS");
        d.emailAddress = r->text("EmailAddress");
        d.emailAddressB = r->text("EmailAddressB");
        d.telephone = r->text("HomePhone");
        d.cellPhone = r->text("CellPhone");
        d.businessPhone = r->text("BusinessPhone");
        d.facsimile = r->text("FaxPhone");
        d.unit = r->text("DocumentLink");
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
            if (!admin && !r.isNull("PublicPrivate") && r.boolean("PublicPrivate")) continue;
            out.push_back({r.text("PreferenceType"), r.text("PreferenceSelection"), r.int32("ProfilePIID")});
        }
    } catch (const std::exception& e) {
        ShowModuleError(QStringLiteral("GetProfilePI"), kModDatabase, asProcError(e));
    }
    return out;
}

// The pane lists the cards as the profile editor does: masked under card protection,
// deciphered for the desk without it.
std::vector<PaneCard> GetPaneCards(qint32 profileId) {
    std::vector<PaneCard> out;
    const bool masked = App().Options.CardProtectionOn;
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
