// The Others tab: the launch pad of the work areas that have no tab of their own. The pad
// keeps its eleven places in their order; each place shows the entry its area registered
// (requests/MainWindowPlacesUi.h: caption, icon, right check, options), and its icon or caption
// runs the entry's command. A place without an entry, or whose entry is not offered, is hidden.
#pragma once
#include "common/MainTabPage.h"

#include <array>

class QGridLayout;

namespace brv {

class frmSearch;

// The pad's order: the command of each place, imgOthers(i) and lblOthers(i).
const std::array<int, 11>& LaunchPadOrder();
// The point-to-point map's place.
inline constexpr int kMap = 6;

class OthersPage : public MainTabPage {
    Q_OBJECT
public:
    explicit OthersPage(frmSearch& form);

    frmSearch& form;  // the window the page is made for (until the page is its area's)

    std::array<QLabel*, 11> imgOthers{};
    std::array<QLabel*, 11> lblOthers{};

    // The entries' add-on options, read each time the tab is chosen.
    void Prepare() override;
    // The entries' rules for the user logged on.
    void ApplyUser() override;
    // Fills the places from the registered entries and shows those offered.
    void ApplyOffered() override;

    void imgOthers_DblClick(int index);
    void lblOthers_Click(int index);

    // Whether place i shows its entry: registered, its command offered (its window registered),
    // available, and shown by its options and by the logon.
    bool entryShown(int index) const;
    // The window's own say on place i: the map's entry waits for the start-up (or the logon) to
    // know that a map provider is there.
    void setEntryShown(int index, bool shown);

private:
    // Places the entries on show one after another in the pad's two columns.
    void layOutPad();
    void showEntries();
    // What the options and the logon decided for each place.
    std::array<bool, 11> m_byOptions{};
    std::array<bool, 11> m_byLogon{};
    std::array<bool, 11> m_byWindow{};
    QGridLayout* m_pad = nullptr;
};

} // namespace brv
