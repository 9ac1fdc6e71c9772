// The rental window's reports and the values it hands over: a list as a grid shows it (the
// due-back list, the shopping list, an item list, the search results) with what its title
// names, or a receipt of one item with the guest fields still filled.
#pragma once
#include "requests/Report.h"
#include "requests/frmPrintObj.h"

#include <QDate>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <vector>

namespace brv {

struct RentalListPrint {
    QString frameIndex;  // the window's lblIndex: "3" the first tab, "4" .. "6" an item tab
    QStringList headings;
    std::vector<QStringList> rows;
    QString category;           // the search's category, or the item tab's chosen category
    QStringList categories;     // an item tab's category list
    QString from, through;      // the search's dates as typed
    bool showAll = false;       // the due-back list: every item out
    QString listDate;           // the due-back list's date as typed
    QDate listDay;              // that date as the window reads it; invalid when it is no date
};

struct RentalReceiptPrint {
    QString frameIndex;  // "3" the return panel, "4" .. "6" an item tab
    QStringList row;     // the chosen row of the frame's grid (due-back list or item list)
    QString itemName, itemNumber, category;
    QString renterName, roomNumber;
    QString returnDate, returnTime;
    QString charge, quantity;
    QString checkoutDate, checkoutTime;
    // The category's confirmation text; empty for an inventory item.
    QString confirmation;
    QString concierge;  // the logged-on concierge, who signs the receipt

    // Whether the receipt has its rental conditions: always for the return panel; for an item
    // tab only when the item's rental period (its row's fourth cell) reads above "0" as text,
    // so an inventory item with period "0" has none.
    bool printsConditions() const {
        return frameIndex == QLatin1String("3") || row.value(3) > QLatin1String("0");
    }
};

} // namespace brv

Q_DECLARE_METATYPE(brv::RentalListPrint)
Q_DECLARE_METATYPE(brv::RentalReceiptPrint)

namespace brv::rpt::obj {
inline constexpr Report<RentalReceiptPrint> PrintRentalCharges{win::frmPrintObj, "PrintRentalCharges"};
inline constexpr Report<RentalListPrint> PrintDueBack{win::frmPrintObj, "PrintDueBack"};
inline constexpr Report<RentalListPrint> PrintInventoryList{win::frmPrintObj, "PrintInventoryList"};
inline constexpr Report<RentalListPrint> PrintRentalResults{win::frmPrintObj, "PrintRentalResults"};
inline constexpr Report<RentalListPrint> PrintShoppingList{win::frmPrintObj, "PrintShoppingList"};
} // namespace brv::rpt::obj
