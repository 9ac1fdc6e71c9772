/*
 * Turns the separately declared windows of the win namespace into one list of plain records. The
 * window declarations are templates over the request a window is opened with, so they have
 * different types; a small helper reduces each to the two things the list keeps, its text and its
 * built value. The records are made once, at the first call, and later calls return the same list.
 * Nothing is opened or created by asking for it.
 */
#include "requests/DeclaredWindows.h"

#include "requests/frmChangePW.h"
#include "requests/frmChangePWCC.h"
#include "requests/frmConfigOpt.h"
#include "requests/frmContactDoc.h"
#include "requests/frmContactForm.h"
#include "requests/frmContactType.h"
#include "requests/frmDEForm.h"
#include "requests/frmDEFormD.h"
#include "requests/frmDesignEdit.h"
#include "requests/frmEditMsgCtr.h"
#include "requests/frmEvent.h"
#include "requests/frmEvtMessager.h"
#include "requests/frmExport.h"
#include "requests/frmGetContact.h"
#include "requests/frmGetProfile.h"
#include "requests/frmGroupLog.h"
#include "requests/frmGroups.h"
#include "requests/frmGroupsD.h"
#include "requests/frmInterfaceOpt.h"
#include "requests/frmItinerary.h"
#include "requests/frmItineraryGI.h"
#include "requests/frmItinText.h"
#include "requests/frmKeyAssign.h"
#include "requests/frmKeyControl.h"
#include "requests/frmLanguage.h"
#include "requests/frmLogbook.h"
#include "requests/frmLogbookMsgs.h"
#include "requests/frmLogon.h"
#include "requests/frmLostAndFound.h"
#include "requests/frmLostDisposed.h"
#include "requests/frmLostFound.h"
#include "requests/frmLostLost.h"
#include "requests/frmLostMatched.h"
#include "requests/frmMTime.h"
#include "requests/frmMail.h"
#include "requests/frmMailAccount.h"
#include "requests/frmNewsNote.h"
#include "requests/frmOTCancel.h"
#include "requests/frmOdsCodes.h"
#include "requests/frmOpenTable.h"
#include "requests/frmOtherData.h"
#include "requests/frmPrintLH.h"
#include "requests/frmPrintObj.h"
#include "requests/frmPrintOpt.h"
#include "requests/frmPrintPanel.h"
#include "requests/frmProfileEdit.h"
#include "requests/frmPropShow.h"
#include "requests/frmQMaster.h"
#include "requests/frmQuarter.h"
#include "requests/frmQuickViewer.h"
#include "requests/frmRental1.h"
#include "requests/frmRWDefaults.h"
#include "requests/frmReservation.h"
#include "requests/frmSelectPhoto.h"
#include "requests/frmSetMessager.h"
#include "requests/frmShowEncCC.h"
#include "requests/frmShowEncCCP.h"
#include "requests/frmStaffPlus.h"
#include "requests/frmTickler.h"
#include "requests/frmTSCalendar.h"
#include "requests/frmTSPSchedule.h"
#include "requests/frmTimedService.h"
#include "requests/frmVenCom.h"
#include "requests/frmWaitList.h"

namespace brv {

namespace {
// Reduces a window declaration of whatever request type to the common DeclaredWindow. Request is
// deduced from the argument, so the list below need not name it: frmLogbook, which the report
// writer opens with a LogbookOpenRequest, is written like its neighbours. The request type is lost
// in the record, so a record cannot stand in for the win:: object where a window is to be opened
// with a typed request.
template <typename Request>
DeclaredWindow declared(const Window<Request>& window) {
    // The braces fill the record by position, the text first and the built value second, so a
    // change to the order of DeclaredWindow's members has to be followed here.
    return {window.text(), window.built};
}
} // namespace

// Returns the same const list at each call, by reference and without copying. The records hold no
// pointer back to the win:: objects by design of the helper's two values, so a caller tells
// windows apart by what the record carries.
const std::vector<DeclaredWindow>& DeclaredWindows() {
    // A function-local static is set up when control first reaches it, and the language lets only
    // one thread do so while others wait; text() is therefore asked once per entry, not at each
    // call. The entries keep the order of the includes above, which makes a missing one easy to
    // spot. That comparison matters because an included window without its declared() line still
    // compiles and is simply absent from the list.
    static const std::vector<DeclaredWindow> windows = {
        declared(win::frmChangePW),
        declared(win::frmChangePWCC),
        declared(win::frmConfigOpt),
        declared(win::frmContactDoc),
        declared(win::frmContactForm),
        declared(win::frmContactType),
        declared(win::frmDEForm),
        declared(win::frmDEFormD),
        declared(win::frmDesignEdit),
        declared(win::frmEditMsgCtr),
        declared(win::frmEvent),
        declared(win::frmEvtMessager),
        declared(win::frmExport),
        declared(win::frmGetContact),
        declared(win::frmGetProfile),
        declared(win::frmGroupLog),
        declared(win::frmGroups),
        declared(win::frmGroupsD),
        declared(win::frmInterfaceOpt),
        declared(win::frmItinerary),
        declared(win::frmItineraryGI),
        declared(win::frmItinText),
        declared(win::frmKeyAssign),
        declared(win::frmKeyControl),
        declared(win::frmLanguage),
        declared(win::frmLogbook),
        declared(win::frmLogbookMsgs),
        declared(win::frmLogon),
        declared(win::frmLostAndFound),
        declared(win::frmLostDisposed),
        declared(win::frmLostFound),
        declared(win::frmLostLost),
        declared(win::frmLostMatched),
        declared(win::frmMTime),
        declared(win::frmMail),
        declared(win::frmMailAccount),
        declared(win::frmNewsNote),
        declared(win::frmOTCancel),
        declared(win::frmOdsCodes),
        declared(win::frmOpenTable),
        declared(win::frmOtherData),
        declared(win::frmPrintLH),
        declared(win::frmPrintObj),
        declared(win::frmPrintOpt),
        declared(win::frmPrintPanel),
        declared(win::frmProfileEdit),
        declared(win::frmPropShow),
        declared(win::frmQMaster),
        declared(win::frmQuarter),
        declared(win::frmQuickViewer),
        declared(win::frmRental1),
        declared(win::frmRWDefaults),
        declared(win::frmReservation),
        declared(win::frmSelectPhoto),
        declared(win::frmSetMessager),
        declared(win::frmShowEncCC),
        declared(win::frmShowEncCCP),
        declared(win::frmStaffPlus),
        declared(win::frmTickler),
        declared(win::frmTSCalendar),
        declared(win::frmTSPSchedule),
        declared(win::frmTimedService),
        declared(win::frmVenCom),
        declared(win::frmWaitList),
    };
    return windows;
}

} // namespace brv
