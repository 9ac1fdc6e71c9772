// The Others tab: the launch pad of the work areas that have no tab of their own. Each icon,
// or its caption, runs its command: the area that owns the window registers what it does
// (its right check and opening), the pad's own entries (the incident reports, the map page
// and the web-site import) are registered here. An icon whose command is not offered is hidden.
#pragma once
#include "mainwindow/MainTabPageUi.h"

#include <array>

class QGridLayout;

namespace brv {

// One entry of the launch pad: its caption and the command it runs.
struct LaunchPadEntry {
    QString caption;
    int command = 0;
};
// The eleven entries by index.
const std::array<LaunchPadEntry, 11>& LaunchPadEntries();

class OthersPage : public MainTabPage {
    Q_OBJECT
public:
    explicit OthersPage(frmSearch& form);
    // The commands of the pad's own entries: the incident reports, the map page, the import.
    static const std::array<int, 3>& ownCommands();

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
    // Places the entries on show one after another in the pad's two columns.
    void layOutPad();
    void openIncidentReports();
    void openMapPage();
    void runWebSiteImport();
    std::array<bool, 11> m_shown{};
    QGridLayout* m_pad = nullptr;
};

} // namespace brv
