// The main window's rules that need no widget: the key/value settings its load puts right,
// who may open which tab, the personal page's size limit, where the window opens, and how
// list columns are fitted to a width.
#pragma once
#include "requests/MainList.h"

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace brv {

struct UserState;

// ---- Key/value settings of the load ---------------------------------------------------------

// What the load learns from the key/value settings.
struct StartupSettings {
    bool odsLimoInterface = false; // "OdsLimoInterface" reads "true" in any letter case
    QString tutorialURL;           // "TutorialURL": the Help menu's tutorials; none while empty
    QString homePageURL;           // "HomePageURL": the Help menu's maker's site; none while empty
    bool complete = false;         // every setting was read (a failed read stops the rules)
};
// Reads OdsLimoInterface, MapProvider, MapURL and PropertyID in this order and puts the last
// three right: an empty (or blank) MapProvider becomes "Google", a new site's web map page (any
// other value, "Routes" among them, stays: the Mapping Options tab chooses), an empty
// PropertyID becomes "0"; MapURL has no default and is left as it is. Then reads the two Help
// addresses. A read that fails shows its box and stops here: nothing is written after it.
StartupSettings ApplyStartupSettings();

// ---- Rights ---------------------------------------------------------------------------------

// Whether the user may change to the tab of a list. The guest viewer is refused Messages and
// the tabs after it, a restricted user the tabs after Messages; nobody logged on, an
// administrator, a restricted user and the guest viewer pass otherwise; any other user needs
// the tab's position of the "Tabs" rights (MainListRightPosition; holdsTabsRight is asked with it).
bool MayOpenTab(MainList list, const UserState& user, const std::function<bool(int position)>& holdsTabsRight);

// ---- Files of the shared folder ---------------------------------------------------------------

// The size above which an administrator is told that the personal message page is getting full.
constexpr qint64 kPersonalPageLimit = 36000;
// The length in bytes of the user's personal message page; 0 when it is missing.
qint64 PersonalPageLength(const QString& initials);

// ---- Placement ------------------------------------------------------------------------------

// The window's place as stored in the settings file (twips); only numeric values are given.
struct StoredPlacement {
    std::optional<qint64> top, left, height, width;
    int windowState = 0; // 2: it was closed maximized
};
// Where the window opens (twips).
struct PlacementPlan {
    QRect rect;            // left, top, width, height
    bool centred = false;  // centred on the primary work area, not at rect's place
    bool maximized = false;
};
// A new settings file gives the first-start size (12000 x 8685), centred. Otherwise each
// stored value within the 16-bit range replaces the design value; a value outside that range
// is skipped, and so is the stored place when the window would stand off every screen: the
// window is then centred. A window closed maximized opens maximized.
PlacementPlan PlanPlacement(const StoredPlacement& stored, bool newSettingsFile, const QRect& designTwips,
                            const QList<QRect>& screensTwips);
constexpr int kFirstStartWidth = 12000;
constexpr int kFirstStartHeight = 8685;
constexpr int kMinimumWidth = 8000;
constexpr int kMinimumHeight = 5000;

// ---- Column fitting ---------------------------------------------------------------------------

// The widths that fill `gridWidth` with the visible columns in their proportions: each
// column wider than 1 becomes round(gridWidth * width / total), halves to even; columns of
// width 0 (hidden) or 1 keep theirs. All widths stay when no column is visible.
std::vector<int> FitColumnWidths(int gridWidth, const std::vector<int>& widths);
// The same with a least width for each column (the room its header's text needs; missing
// entries count as none): a visible column whose share would be less takes its least width,
// and the other visible columns share the rest in their proportions. Where no least width
// binds, the result is that of FitColumnWidths; where they need more than the grid, each
// visible column gets its least width.
std::vector<int> FitColumnWidths(int gridWidth, const std::vector<int>& widths, const std::vector<int>& leastWidths);

} // namespace brv
