// The contacts' reports and the values their requesters hand over: the contact list of the
// main window (the list as shown, requests/MainListPrints.h), the guest contact list of the
// Contacts tab, and the contact window's detail sheet, directions and extras page. Its route
// sheet is declared with the route's value (requests/RoutePrints.h).
#pragma once
#include "platform/RouteService.h"
#include "requests/MainListPrints.h"
#include "requests/Report.h"
#include "requests/frmPrintLH.h"
#include "requests/frmPrintObj.h"

#include <QMetaType>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <utility>
#include <vector>

namespace brv {

// The contact open in the contact window as its boxes hold it, edits not saved included: the
// detail sheet, the directions sheet and the extras page print it.
struct ContactSheetPrint {
    QString name, nickName, address, crossStreets, city, state, country, postalCode, keywords;
    int rating = 0; // 0 not rated, 1 to 5 stars
    QString guestInfo, guestList, directions, notes, proximity;
    // The further contact data: the type's name and the number or address, in the grid's order.
    std::vector<std::pair<QString, QString>> contactData;
    // Where a route's summary and directions go back to the window, as edits of its Proximity
    // and Directions boxes.
    std::function<void(const RouteBoxes&)> returnBoxes;
};

// What the guest contact list selects: the keyword (held anywhere in a contact's keywords), a
// city or, with `area`, an area (empty for none), the language, and how many contacts the
// requester counted.
struct ContactGuestListPrint {
    QString keyword;
    QString place;
    bool area = false;
    qint32 language = 0;
    qint32 counted = 0;
};

} // namespace brv

Q_DECLARE_METATYPE(brv::ContactSheetPrint)
Q_DECLARE_METATYPE(brv::ContactGuestListPrint)

namespace brv::rpt::obj {
inline constexpr Report<MainListPrint> PrintContactList{win::frmPrintObj, "PrintContactList", RtfMark::Rtf};
inline constexpr Report<ContactSheetPrint> PrintContactEntry{win::frmPrintObj, "PrintContactEntry"};
inline constexpr Report<ContactGuestListPrint> PrintContactGL{win::frmPrintObj, "PrintContactGL", RtfMark::Rtf};
} // namespace brv::rpt::obj

namespace brv::rpt::lh {
inline constexpr Report<ContactSheetPrint> PrintContactD{win::frmPrintLH, "PrintContactD", RtfMark::RtfWithoutMapPoint};
inline constexpr Report<ContactSheetPrint> PrintContactExtras{win::frmPrintLH, "PrintContactExtras"};
inline constexpr Report<ContactGuestListPrint> PrintContactGL{win::frmPrintLH, "PrintContactGL", RtfMark::Rtf};
} // namespace brv::rpt::lh
