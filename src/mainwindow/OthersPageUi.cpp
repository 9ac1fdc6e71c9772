/*
 * Shows a pad of eleven pictures with captions, each tied to the command of its place. A place has
 * three flags, for the options, the logon and the window, and entryShown() joins them with what
 * the registered entry and Commands say at that moment. Prepare(), ApplyUser() and setEntryShown()
 * each change one set of flags, while ApplyOffered() refills captions and pictures. The new state
 * reaches the screen through showEntries(), which sets what is visible and then has layOutPad()
 * close the gaps.
 */
#include "mainwindow/OthersPageUi.h"

#include "app/AppState.h"
#include "app/Options.h"
#include "app/UserState.h"
#include "common/DeskPictures.h"
#include "mainwindow/frmSearch.h"
#include "platform/Clock.h"
#include "platform/Commands.h"
#include "requests/CommandIds.h"
#include "requests/MainWindowPlacesUi.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace brv {

// kMap must stay the place of cmd::PointToPointMap in this list, which is 6 counted from 0. If a
// command moves across it, the constructor holds back, and frmSearch::offerMap() releases, the
// wrong entry.
const std::array<int, 11>& LaunchPadOrder() {
    static const std::array<int, 11> order = {cmd::Groups,        cmd::Rentals,      cmd::Reservations,
                                              cmd::IncidentReports, cmd::PersonalMessageCenter, cmd::ReportWriter,
                                              cmd::PointToPointMap, cmd::LostAndFound, cmd::KeyControl,
                                              cmd::TimedServices,   cmd::WebSiteImport};
    return order;
}

OthersPage::OthersPage(frmSearch& owner) : MainTabPage(owner, "tabPageOthers", "Others"), form(owner) {
    auto* intro = label("lblOthersIntro", "This is where we present the options that defy easy categorization.");
    auto* hint = label("lblOthersHint", "Double-Click on the associated Icon to launch the selected program");
    QFont bold = intro->font();
    bold.setBold(true);
    intro->setFont(bold);

    auto* picBottomFrame = new QWidget(this);
    picBottomFrame->setObjectName("picBottomFrame(4)");
    m_pad = new QGridLayout(picBottomFrame);
    m_pad->setHorizontalSpacing(10);
    m_pad->setVerticalSpacing(8);
    for (int i = 0; i < 11; ++i) {
        auto* img = new QLabel(picBottomFrame);
        img->setObjectName(QStringLiteral("imgOthers(%1)").arg(i));
        img->setCursor(Qt::PointingHandCursor);
        OnPictureClick(img, [this, i] { imgOthers_DblClick(i); });
        auto* caption = new QLabel(picBottomFrame);
        caption->setObjectName(QStringLiteral("lblOthers(%1)").arg(i));
        caption->setCursor(Qt::PointingHandCursor);
        OnPictureClick(caption, [this, i] { lblOthers_Click(i); });
        imgOthers[size_t(i)] = img;
        lblOthers[size_t(i)] = caption;
    }
    // Columns 1 and 3 hold the captions and take the spare width, so the pictures in columns 0 and
    // 2 stay beside their texts.
    m_pad->setColumnStretch(1, 1);
    m_pad->setColumnStretch(3, 1);

    // An entry with add-on options waits for the tab's preparation, one with a rule of the
    // logon for the logon; the others are shown from the start.
    for (int i = 0; i < 11; ++i) {
        const auto entry = FindLaunchPadEntry(LaunchPadOrder()[size_t(i)]);
        // A place without an entry gets true here as well, which does not show it, since
        // entryShown() requires the entry itself.
        m_byOptions[size_t(i)] = !entry || entry->options.empty();
        m_byLogon[size_t(i)] = !entry || !entry->shownAtLogon;
        m_byWindow[size_t(i)] = i != kMap;  // the map waits until a map provider is known
    }

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addWidget(hint);
    layout->addSpacing(12);
    layout->addWidget(picBottomFrame);
    layout->addStretch();
    // This runs last because it needs the labels, the grid and the flags; the flag arrays start
    // out all false, which would hide every place.
    ApplyOffered();
}

bool OthersPage::entryShown(int index) const {
    if (index < 0 || index > 10) return false;
    const int command = LaunchPadOrder()[size_t(index)];
    const auto entry = FindLaunchPadEntry(command);
    // The entry is tested first because the later conditions read it. An entry that brings no
    // available function counts as available.
    return entry && Commands::offered(command) && (!entry->available || entry->available()) &&
           m_byOptions[size_t(index)] && m_byLogon[size_t(index)] && m_byWindow[size_t(index)];
}

void OthersPage::setEntryShown(int index, bool shown) {
    if (index < 0 || index > 10) return;
    // The window's answer is kept apart from the other two flags, so a later Prepare() or
    // ApplyUser() cannot undo it.
    m_byWindow[size_t(index)] = shown;
    showEntries();
}

void OthersPage::showEntries() {
    for (int i = 0; i < 11; ++i) {
        const bool visible = entryShown(i);
        imgOthers[size_t(i)]->setVisible(visible);
        lblOthers[size_t(i)]->setVisible(visible);
    }
    layOutPad();
}

void OthersPage::layOutPad() {
    // The entries on show, in their order, in two columns (the first one the longer) with no
    // gap where a hidden entry stands.
    std::vector<int> shown;
    for (int i = 0; i < 11; ++i) {
        // Every place leaves the grid first, hidden ones too, so the positions can be given out
        // afresh. The labels keep their parent and their visible state.
        m_pad->removeWidget(imgOthers[size_t(i)]);
        m_pad->removeWidget(lblOthers[size_t(i)]);
        // isHidden() tells what showEntries() decided even while the tab is not on screen;
        // isVisible() would be false for all places then, as during construction.
        if (!imgOthers[size_t(i)]->isHidden()) shown.push_back(i);
    }
    // Rounding up makes the first column the longer one: 11 entries give 6 and 5, and 5 entries
    // give 3 and 2.
    const int perColumn = std::max(1, int(shown.size() + 1) / 2);
    for (int k = 0; k < int(shown.size()); ++k) {
        // Each pad column takes two grid columns, picture and caption. With 5 entries on show, k =
        // 3 gives row 0 and column 2, so its caption goes to column 3.
        const int i = shown[size_t(k)], row = k % perColumn, column = (k / perColumn) * 2;
        m_pad->addWidget(imgOthers[size_t(i)], row, column);
        m_pad->addWidget(lblOthers[size_t(i)], row, column + 1);
    }
}

void OthersPage::ApplyOffered() {
    for (int i = 0; i < 11; ++i) {
        const auto entry = FindLaunchPadEntry(LaunchPadOrder()[size_t(i)]);
        lblOthers[size_t(i)]->setText(entry ? entry->caption : QString());
        imgOthers[size_t(i)]->setPixmap(entry ? entry->icon.pixmap(32, 32) : QPixmap());
    }
    showEntries();
}

void OthersPage::Prepare() {
    for (int i = 0; i < 11; ++i) {
        const auto entry = FindLaunchPadEntry(LaunchPadOrder()[size_t(i)]);
        if (!entry || entry->options.empty()) continue;
        // One option that is switched on is enough to show the entry. Places without options are
        // skipped above and keep the true set by the constructor.
        m_byOptions[size_t(i)] = std::any_of(entry->options.begin(), entry->options.end(),
                                             [](const BoolOption& option) { return GetOption(option); });
    }
    showEntries();
}

void OthersPage::ApplyUser() {
    for (int i = 0; i < 11; ++i) {
        const auto entry = FindLaunchPadEntry(LaunchPadOrder()[size_t(i)]);
        // Only entries with a logon rule are decided anew for the current user; the others keep
        // their flag.
        if (entry && entry->shownAtLogon) m_byLogon[size_t(i)] = entry->shownAtLogon(App().User);
    }
    showEntries();
}

void OthersPage::lblOthers_Click(int index) { imgOthers_DblClick(index); }

void OthersPage::imgOthers_DblClick(int index) {
    if (index < 0 || index > 10) return;
    App().LastActivityTime = Clock::now();
    Commands::run(LaunchPadOrder()[size_t(index)], &form);
}

} // namespace brv

// Qt's meta-object code of this file's classes, compiled with it.
#include "moc_OthersPageUi.cpp"
