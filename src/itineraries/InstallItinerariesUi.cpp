/*
 * Connects the itinerary windows, reports and design reads to the rest of the program at start.
 * Windows are registered as factories that build a new window for the owner and request they are
 * given, and reports as routines under their keys. Other areas get functions to call for designs,
 * forms and group itineraries, so nothing is read from the database until one of these is called.
 */
#include "itineraries/InstallItinerariesUi.h"

#include "app/MainConnection.h"
#include "itineraries/DesignStore.h"
#include "itineraries/FormStore.h"
#include "itineraries/GuestItineraryUi.h"
#include "itineraries/frmDEForm.h"
#include "itineraries/frmDEFormD.h"
#include "itineraries/frmDesignEdit.h"
#include "itineraries/ItineraryData.h"
#include "itineraries/frmItinText.h"
#include "itineraries/frmItinerary.h"
#include "itineraries/frmItineraryGI.h"
#include "logbook/EntryWindowReads.h"
#include "logbook/LogbookEntries.h"
#include "printing/PrintWindowUi.h"
#include "requests/ItineraryPrints.h"
#include "requests/GroupItineraryReads.h"
#include "requests/MainWindowSources.h"
#include "requests/frmItinText.h"
#include "requests/frmItinerary.h"
#include "requests/frmItineraryGI.h"

namespace brv {

void InstallItineraries() {
    RegisterWindow(win::frmDesignEdit,
                   [](QWidget* owner, const CategoryDesignRequest& r) { return new frmDesignEdit(r, owner); });
    RegisterWindow(win::frmDEFormD, [](QWidget* owner, const CategoryDesignRequest& r) { return new frmDEFormD(r, owner); });
    RegisterWindow(win::frmDEForm, [](QWidget* owner, const CustomFormEntry& entry) { return new frmDEForm(entry, owner); });
    DataEntryDesignReads reads;
    reads.CheckForAnyDE = CheckForAnyDE;
    // The lambda picks the overload that takes just the category's ID; the other overload takes a
    // connection first.
    reads.GetDEDesign = [](qint32 logTypeId) { return GetDEDesign(logTypeId); };
    // Lets a caller tell a failed read from an empty design: an exception, including one from
    // RequireMainConnection, becomes nullopt and shows no box here.
    reads.ReadDEDesign = [](qint32 logTypeId) -> std::optional<std::vector<DEDesignRow>> {
        try {
            return GetDEDesign(RequireMainConnection(), logTypeId);
        } catch (const std::exception&) {
            return std::nullopt;
        }
    };
    reads.GetDEDesigns = GetDEDesigns;
    reads.HasDEFormS = HasDEFormS;
    reads.GetFormSettings = GetFormSettings;
    reads.GetDEFormElements = GetDEFormElements;
    // The reads are moved away here, so each member has to be set before this call.
    SetDataEntryDesignReads(std::move(reads));
    SetHeldDesignCaptions([](db::Connection& c, qint32 logTypeId) -> std::optional<std::vector<QString>> {
        return HeldDesignCaptionsOn(c, logTypeId);
    });
    MainWindowSources::setElementLabels(GetUniqueDEs);

    RegisterWindow(win::frmItinerary, [](QWidget* owner, const QString& searchText) { return new frmItinerary(searchText, owner); });
    RegisterWindow(win::frmItineraryGI, [](QWidget* owner, const QString& guestId) { return new frmItineraryGI(guestId, owner); });
    RegisterWindow(win::frmItinText, [](QWidget* owner) { return new frmItinText(owner); });
    RegisterReport(rpt::obj::PrintGuestItinerary, PrintGuestItinerary);
    RegisterReport(rpt::lh::PrintGuestItinerary, PrintLetterheadItinerary);
    RegisterReport(rpt::lh::PrintGroupItineraries, PrintGroupItineraries);
    // Gives nullopt for a group without entries and also after a failed read, since
    // GetGroupItineraries then clears hasEntries. A group whose entries are all left out still
    // gives a print, with no rows.
    SetGroupItineraryReader([](qint32 groupId) -> std::optional<GroupItinerariesPrint> {
        GroupItineraries found = GetGroupItineraries(groupId);
        if (!found.hasEntries) return std::nullopt;
        return GroupItinerariesPrint{groupId, std::move(found.rows)};
    });
}

} // namespace brv
