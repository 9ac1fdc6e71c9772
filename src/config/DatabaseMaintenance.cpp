/*
 * Holds the wording and the dispatch of the four maintenance actions, tied together by one action
 * number from 0 to 3. That number picks a row of the text table, a question naming the date, and
 * the purge that does the work. Nothing here checks the right, the date or the answer to the
 * question, so the caller must settle all three before it calls RunMaintenance. No state is kept
 * between the calls.
 */
#include "config/DatabaseMaintenance.h"

#include "events/EventRecords.h"
#include "logbook/LogbookArchive.h"
#include "messaging/MessageLists.h"
#include "platform/Vb.h"
#include "profiles/ProfilePurge.h"

#include <algorithm>

namespace brv {

namespace {

// The row index is the action number, so the rows must stay in the order of the cases in
// RunMaintenance and MaintenanceQuestion. The right positions do not follow that order: action 1
// asks for position 4, action 2 for position 3.
const MaintenanceTexts kTexts[kMaintenanceActions] = {
    {2, "You are not authorized to Archive Logbook Entries.",
     "Please select the date to be used for archiving the CURRENT Logbook Entries.  Thank you.",
     "Your Logbook Entries have been archived.  Thank you."},
    {4, "You are not authorized to Delete Logbook Archives.",
     "Please select the date to be used for purging the ARCHIVE file.  Thank you.",
     "Your Archive Logbook Entries have been deleted.  Thank you."},
    {3, "You are not authorized to Delete Events.",
     "Please select the date to be used for purging the Event Entries.  Thank you.",
     "Your Event Entries have been deleted.  Thank you."},
    {6, "You are not authorized to Delete Guest Profiles.",
     "Please select the date to be used for purging the Profile Entries.  Thank you.",
     "Your Profile Entries have been deleted.  Thank you."},
};

} // namespace

// An action out of range gets the nearest row instead of reading past the table: -1 gives row 0
// and 9 gives row 3. RunMaintenance does not clamp and refuses such numbers.
const MaintenanceTexts& MaintenanceTextsOf(int action) { return kTexts[std::clamp(action, 0, kMaintenanceActions - 1)]; }

QString MaintenanceFutureDateText() {
    return QStringLiteral("The date selected to be used for archiving the Guest\nInformation cannot be a future date.  Thank you.");
}

QString MaintenanceQuestion(int action, const QString& dateText, const QString& profileType) {
    switch (action) {
    case 0:
        return QStringLiteral("Press <Yes> to ARCHIVE all Logbook Entries PRIOR to %1.\n"
                              "Press <No> if you DO NOT wish to archive the Logbook Entries.")
            .arg(dateText);
    case 1:
        return QStringLiteral("Press <Yes> to DELETE all Log ARCHIVE Entries prior to %1.\n"
                              "Press <No> if you DO NOT wish to delete the Log ARCHIVE Entries.")
            .arg(dateText);
    case 2:
        return QStringLiteral("Press <Yes> to DELETE all Event Entries prior to %1.\n"
                              "Press <No> if you DO NOT wish to delete the Event Entries.")
            .arg(dateText);
    default:
        break;
    }
    // Reached for action 3 and for every number without a case of its own. An empty profile type
    // leaves the type out of the question.
    const QString whose = profileType.isEmpty()
                              ? QStringLiteral("Press <Yes> to DELETE all Profile Entries")
                              : QStringLiteral("Press <Yes> to DELETE all Profile Entries of the Profile Type:  \n") +
                                    profileType.toUpper();
    // The date is filled into this literal before the two parts are joined, so a "%1" inside a
    // profile type stays as typed.
    return whose + QStringLiteral(" who departed PRIOR to %1.\n\nPress <No> if you DO NOT wish to delete the Guest "
                                  "Profile Entries.")
                       .arg(dateText);
}

bool RunMaintenance(int action, const QDate& before, const QString& profileType) {
    switch (action) {
    case 0:
        PurgeMessages(before);
        return PurgeLogBook(before) == 0;
    case 1:
        return PurgeArchive(before) == 0;
    case 2:
        // The event purge takes its day as text, the others as a QDate.
        return PurgeEvents(vb::dateText(before)) == 0;
    case 3:
        return PurgeProfiles(profileType, before).ok;
    default:
        // An unknown action purges nothing and counts as failed.
        return false;
    }
}

} // namespace brv
