/*
 * Converts the main window's list and grid enums to and from their stored numbers and object
 * names. Numbers coming in are range-checked before the cast, so a bad one gives no value.
 */
#include "requests/MainList.h"

#include "app/AppState.h"
#include "app/HandoverState.h"

namespace brv {

// With a count of 7, 6 gives Administration, while 7 and -1 give nothing; the count must grow with
// the enum.
std::optional<MainList> MainListOfNumber(int number) {
    if (number < 0 || number >= kMainListCount) return std::nullopt;
    return static_cast<MainList>(number);
}

std::optional<MainGrid> MainGridOfNumber(int number) {
    if (number < 0 || number >= kMainGridCount) return std::nullopt;
    return static_cast<MainGrid>(number);
}

QString MainGridName(MainGrid grid) { return QStringLiteral("grdSearch(%1)").arg(MainGridNumber(grid)); }

QString MainWindowGrid::name() const {
    // The number alone is ambiguous: 0 is "grdSearch(0)" for a list grid but "grdProfiler" for a
    // page grid.
    if (!m_page) return MainGridName(static_cast<MainGrid>(m_number));
    switch (static_cast<MainPageGrid>(m_number)) {
    case MainPageGrid::Profiles:
        return QStringLiteral("grdProfiler");
    case MainPageGrid::GuestEvents:
        return QStringLiteral("grdEvents");
    case MainPageGrid::Whiteboard:
        return QStringLiteral("grdNews");
    case MainPageGrid::WhiteboardUsage:
        return QStringLiteral("grdWBViewer");
    case MainPageGrid::ManagedMessages:
        return QStringLiteral("grdMessages");
    }
    return QString();
}

std::optional<MainGrid> SearchGridOf(MainList list) {
    switch (list) {
    case MainList::Contacts:
        return MainGrid::Contacts;
    case MainList::Events:
        return MainGrid::Events;
    case MainList::Logbook:
        return MainGrid::Logbook;
    case MainList::Messages:
        return MainGrid::LogbookMessages;
    default:
        return std::nullopt;
    }
}

// An out-of-range stored number, say 7, reads as Contacts but stays stored until the next set.
MainList CurrentMainList() { return MainListOfNumber(App().Handover.CurrentListIndex).value_or(MainList::Contacts); }

void SetCurrentMainList(MainList list) { App().Handover.CurrentListIndex = MainListNumber(list); }

} // namespace brv
