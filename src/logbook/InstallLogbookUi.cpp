#include "logbook/InstallLogbookUi.h"

#include "app/AppState.h"
#include "app/UserState.h"
#include "common/MainIcons.h"
#include "logbook/CategoryLists.h"
#include "logbook/CorrespondenceLetterUi.h"
#include "logbook/GuestArrivalsUi.h"
#include "logbook/LogbookListReportUi.h"
#include "logbook/LogbookPageUi.h"
#include "logbook/frmLogbook.h"
#include "logbook/frmLogbookMsgs.h"
#include "platform/UiService.h"
#include "platform/Vb.h"
#include "printing/PrintWindowUi.h"
#include "requests/LogbookPrints.h"
#include "requests/MainTabsUi.h"
#include "requests/frmLogbook.h"
#include "requests/frmLogbookMsgs.h"
#include "staff/StaffHooks.h"

#include <QWidget>

namespace brv {

void InstallLogbook() {
    // The main window's Logbook tab: the logbook list, its selection and its ready-made lists.
    AddMainTab({MainList::Logbook, QStringLiteral("Logbook"), MainIcon(MainListNumber(MainList::Logbook) + 1),
                [](MainWindowHost& host) { return new LogbookPage(host); }});
    // The entry window. One at a time: a second opening while one is open gets nothing, and
    // is told so (an entry held for its owner by the idle log-off counts as none).
    RegisterWindow(win::frmLogbook, [](QWidget* owner, const LogbookOpenRequest& request) -> QWidget* {
        if (frmLogbook::isOpen()) {
            Ui().msgBox(QStringLiteral("Another logbook entry is open. Please save or close it before opening one more."),
                        vb::vbInformation);
            return nullptr;
        }
        return new frmLogbook(owner, request);
    });
    // The entry's messages and history; the window places itself over its owner, the entry window.
    RegisterWindow(win::frmLogbookMsgs, [](QWidget* owner, qint32 logId) {
        std::optional<QPoint> place;
        if (owner) place = owner->window()->frameGeometry().topLeft();
        return new frmLogbookMsgs(owner, logId, place);
    });
    // The bulk confirmations of the main window's logbook list on plain paper.
    RegisterReport(rpt::obj::PrintGuestArrivals, PrintGuestArrivals);
    // The same as letters on letterhead.
    RegisterReport(rpt::lh::PrintGuestArrivals, PrintGuestArrivalLetters);
    // The main window's logbook list, with the entries' whole notes.
    RegisterReport(rpt::obj::PrintLogbookList, PrintLogbookList);
    // The entry window's correspondence letter, from its category's template.
    RegisterReport(rpt::lh::PrintLogbookCorrespondence, PrintLogbookCorrespondence);
    // The staff window's categories to grant, for the logged-on user.
    SetStaffLogbookHooks({[](bool authorizedUsersOnly) {
        std::vector<GrantableCategory> categories;
        for (const auto& item : AllCategoriesItems(96, authorizedUsersOnly, App().User).items)
            categories.emplace_back(item.name, item.id);
        return categories;
    }});
}

} // namespace brv
