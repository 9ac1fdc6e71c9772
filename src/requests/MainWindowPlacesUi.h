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

// The places of the Administration tab's page buttons (cmdSelect(place)) in their column. The
// main window's own pages (the whiteboard, its usage and the message manager) take places 4
// to 6.
namespace adminpage {
constexpr int Keywords = 0;    // "Contact List Keywords", the contacts' page
constexpr int EventTypes = 1;  // "Event Types", the events' page
constexpr int Categories = 2;  // "Logbook Categories", the logbook's page
constexpr int Indicators = 3;  // "Profile Indicators", the profiles' page
constexpr int Map = 7;         // "Create Your Own Map", the point-to-point map's page
constexpr int Count = 8;
} // namespace adminpage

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
    int place = -1;      // its place in the column (adminpage::Map)
    QString caption;     // its button's caption and its heading
    qint16 right = 0;    // its position of the "Administration" rights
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
std::optional<AdminPageEntry> FindAdminPage(int place);

// Registers (or replaces) an entry, with its command: placed with the entry's caption, its run
// asks the right (a refusal shows its box and ends it), then does what the entry does.
void AddLaunchPadEntry(LaunchPadEntry entry);
std::optional<LaunchPadEntry> FindLaunchPadEntry(int command);

// Brings the main window to its Administration tab (through the tab's right check) and chooses
// the registered page of a place there (through the page's); nothing without a main window or
// without a page registered at the place.
void ShowAdminPage(int place);
// Set by the main window while it is there.
void SetAdminPageOpener(std::function<void(int place)> open);

} // namespace brv
