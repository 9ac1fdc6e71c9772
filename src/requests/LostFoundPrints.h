// The lost-and-found prints and the values their requesters hand over: the hub's list, a
// found item's details sheet and the acknowledgement of a returned item.
#pragma once
#include "requests/Report.h"
#include "requests/frmPrintLH.h"
#include "requests/frmPrintObj.h"

#include <QMetaType>
#include <QString>
#include <QStringList>
#include <vector>

namespace brv {

// The hub's list: which list (0 lost, 1 found, 2 disposed) and its rows, the heading first,
// columns 0 to 4 as shown.
struct LostFoundListPrint {
    int list = 1;
    std::vector<QStringList> rows;
};

// A found item as its window shows it, saved or not.
struct FoundItemPrint {
    bool tagShown = true;   // "TAG#" and the tag number, else "ID#" and the item ID
    QString tagNumber, itemId, foundDate, category, description, whereFound, roomNumber, storage, finder, value;
    QString photoPath;      // the photograph's file, "" for none
};

// The acknowledgement sheet of a return: the item and the owner as the return window shows them.
struct MatchedItemPrint {
    QString description, category, whereLost, dateLost, lostValue, finder;
    QString firstName, lastName, address, city, state, postalCode, homePhone, workPhone, otherPhone, email;
};

} // namespace brv

Q_DECLARE_METATYPE(brv::LostFoundListPrint)
Q_DECLARE_METATYPE(brv::FoundItemPrint)
Q_DECLARE_METATYPE(brv::MatchedItemPrint)

namespace brv::rpt::obj {
inline constexpr Report<LostFoundListPrint> PrintLostFoundList{win::frmPrintObj, "PrintLostFoundList"};
} // namespace brv::rpt::obj

namespace brv::rpt::lh {
inline constexpr Report<FoundItemPrint> PrintFoundItem{win::frmPrintLH, "PrintFoundItem"};
inline constexpr Report<MatchedItemPrint> PrintMatchedItemSheet{win::frmPrintLH, "PrintMatchedItemSheet"};
} // namespace brv::rpt::lh
