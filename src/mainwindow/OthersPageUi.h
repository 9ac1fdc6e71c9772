// The Others tab: the launch pad of the work areas that have no tab of their own. Each icon,
// or its caption, checks the user's right for the area and opens its window through the
// launcher (or starts the web-site import). An icon whose window is not registered is hidden.
#pragma once
#include "mainwindow/MainTabPageUi.h"

#include <array>

namespace brv {

// One entry of the launch pad: its caption, the right it needs (area and position; none for
// the web-site import), the refusal, and the window it opens.
struct LaunchPadEntry {
    QString caption;
    QString rightArea;
    int rightPosition = 0;
    QString refusal;
    QString window;
};
// The eleven entries by index.
const std::array<LaunchPadEntry, 11>& LaunchPadEntries();

class OthersPage : public MainTabPage {
    Q_OBJECT
public:
    explicit OthersPage(frmSearch& form);

    std::array<QLabel*, 11> imgOthers{};
    std::array<QLabel*, 11> lblOthers{};

    void Prepare() override;
    void ApplyUser() override;
    void ApplyOffered() override;

    void imgOthers_DblClick(int index);
    void lblOthers_Click(int index);

    // Whether the rules of the options, the logon and the start-up show entry i; it is on the
    // pad while its window is registered too.
    void setEntryShown(int index, bool shown);
    bool entryShown(int index) const;
    bool entryOffered(int index) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void openPersonalMessageCenter();
    void runWebSiteImport();
    std::array<bool, 11> m_shown{};
};

} // namespace brv
