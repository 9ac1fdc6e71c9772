// What an area places in the main window besides its commands: a page of the Administration
// tab and an entry of the Others tab's launch pad. The area registers them in its install
// file, as it registers its windows and commands; the main window keeps the frame, the order
// and the placement: at each place of the page buttons' column and of the pad it shows what is
// registered there, and nothing where nothing is.
#pragma once
#include "app/OptionKeys.h"

#include <QIcon>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

namespace brv {

struct UserState;

class MainWindowHost;

// The pages of the Administration tab in the order of their buttons (cmdSelect(n)) in the
// column, as a tab is named by its list: a page's place is also its position of the
// "Administration" rights (AdminPageRightPosition). The main window makes its own pages (the
// whiteboard, its usage and the message manager); the areas register the others.
enum class AdminPage {
    Keywords,         // "Contact List Keywords", the contacts' page
    EventTypes,       // "Event Types", the events' page
    Categories,       // "Logbook Categories", the logbook's page
    Indicators,       // "Profile Indicators", the profiles' page
    Whiteboard,       // "Concierge Whiteboard", the main window's
    WhiteboardUsage,  // "Check Whiteboard Usage", the main window's
    Messages,         // "Manage Messages", the main window's
    Map,              // "Create Your Own Map", the point-to-point map's page
};
constexpr int kAdminPageCount = 8;

// The page's place in the column, cmdSelect(n).
constexpr int AdminPageNumber(AdminPage page) { return static_cast<int>(page); }
// The page of a place; nothing for a number out of range.
std::optional<AdminPage> AdminPageOfNumber(int number);
// The position of the page among the "Administration" rights: 1 to 4 for the areas' pages
// before the staff window's button, whose right is 5; 6 to 9 for the pages after it.
constexpr int AdminPageRightPosition(AdminPage page) {
    return AdminPageNumber(page) + (page < AdminPage::Whiteboard ? 1 : 2);
}

// The controls of a page an area places on the Administration tab: made into the page the
// main window gives it, under the page's heading.
class AdminPageContent : public QWidget {
public:
    using QWidget::QWidget;
    // The page was chosen and its right granted: reads what it shows.
    virtual void chosen() {}
    // A log-off: empties its lists and editors.
    virtual void emptied() {}
    // Shows or hides the controls whose windows are registered (or not).
    virtual void ApplyOffered() {}

    // The main window, given by it as it places the page (before any of the hooks above runs).
    void setHost(MainWindowHost& host) { m_host = &host; }

protected:
    // What the page reaches of the main window: the default button, the owner of the windows
    // it opens, the tabs' pages.
    MainWindowHost& host() const { return *m_host; }

private:
    MainWindowHost* m_host = nullptr;
};

struct AdminPageEntry {
    AdminPage place = AdminPage::Keywords;  // its place in the column and its right
    QString caption;                        // its button's caption and its heading
    std::function<AdminPageContent*(QWidget* page)> make;
};

// Who may run an entry of the launch pad (security/Rights.h: AdministratorOrRight).
using RightCheck = std::function<bool(const UserState& user)>;

struct LaunchPadEntry {
    int command = 0;          // its command (requests/CommandIds.h), whose place the pad's order gives
    QString caption;
    QIcon icon;
    RightCheck mayUse;        // asked before it runs; null: no right is asked
    QString refusal;          // the box a refused right shows
    // The add-on options that show it, any one of them, read each time the Others tab is
    // chosen; none: it needs no option.
    std::vector<BoolOption> options;
    // Whether the logon shows it to the user logged on (nobody included); null: every user.
    std::function<bool(const UserState& user)> shownAtLogon;
    // Besides its window: whether it can be offered at all now; null: yes.
    std::function<bool()> available;
    QString window;           // the window it opens: offered while that is registered; empty: none
    std::function<void(QWidget* origin)> run;  // what it does once the right is granted
};

// Registers (or replaces) a page at its place.
void AddAdminPage(AdminPageEntry page);
std::optional<AdminPageEntry> FindAdminPage(AdminPage place);

// Registers (or replaces) an entry, with its command: placed with the entry's caption, its run
// asks the right (a refusal shows its box and ends it), then does what the entry does.
void AddLaunchPadEntry(LaunchPadEntry entry);
std::optional<LaunchPadEntry> FindLaunchPadEntry(int command);

// Brings the main window to its Administration tab (through the tab's right check) and chooses
// the registered page of a place there (through the page's); nothing without a main window or
// without a page registered at the place.
void ShowAdminPage(AdminPage place);
// Set by the main window while it is there.
void SetAdminPageOpener(std::function<void(AdminPage place)> open);

} // namespace brv
