#include "mainwindow/OthersPageUi.h"

#include "app/AppState.h"
#include "app/HandoverState.h"
#include "app/Options.h"
#include "app/UserState.h"
#include "common/modCommon.h"
#include "mainwindow/AdministrationPageUi.h"
#include "mainwindow/MainIconsUi.h"
#include "mainwindow/MainTabControlUi.h"
#include "mainwindow/frmSearch.h"
#include "platform/Clock.h"
#include "platform/Commands.h"
#include "platform/UiService.h"
#include "requests/CommandIds.h"
#include "security/Rights.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace brv {

namespace {
constexpr int kIncident = 3, kMessageCenter = 4, kReportWriter = 5, kMap = 6, kWebImport = 10;
} // namespace

const std::array<LaunchPadEntry, 11>& LaunchPadEntries() {
    static const std::array<LaunchPadEntry, 11> entries = {{
        {"Work with Groups and Conventions", cmd::Groups},
        {"Work with the Rental and Inventory Items", cmd::Rentals},
        {"Work with Reservations", cmd::Reservations},
        {"Work with Incident Reporting System", cmd::IncidentReports},
        {"Work with Your Personal Message Center", cmd::PersonalMessageCenter},
        {"Work with the Logbook Report Writer", cmd::ReportWriter},
        {"Create Your Own Point-to-Point Map", cmd::PointToPointMap},
        {"Work with Lost and Found Items", cmd::LostAndFound},
        {"Work with Key Control Application", cmd::KeyControl},
        {"Work with Timed Services", cmd::TimedServices},
        {"Import Your Web Site Requests", cmd::WebSiteImport},
    }};
    return entries;
}

OthersPage::OthersPage(frmSearch& owner) : MainTabPage(owner, "tabPageOthers", "Others") {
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
    const auto& entries = LaunchPadEntries();
    for (int i = 0; i < 11; ++i) {
        auto* img = new QLabel(picBottomFrame);
        img->setObjectName(QStringLiteral("imgOthers(%1)").arg(i));
        img->setPixmap(OthersIcon(i).pixmap(32, 32));
        img->setCursor(Qt::PointingHandCursor);
        img->installEventFilter(this);
        auto* caption = new QLabel(entries[size_t(i)].caption, picBottomFrame);
        caption->setObjectName(QStringLiteral("lblOthers(%1)").arg(i));
        caption->setCursor(Qt::PointingHandCursor);
        caption->installEventFilter(this);
        imgOthers[size_t(i)] = img;
        lblOthers[size_t(i)] = caption;
    }
    m_pad->setColumnStretch(1, 1);
    m_pad->setColumnStretch(3, 1);

    // Shown from the start: groups to the personal message center. The report writer waits
    // for the logon, the map for its page, the add-ons and the import for their options.
    for (int i = 0; i <= kMessageCenter; ++i) m_shown[size_t(i)] = true;

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addWidget(hint);
    layout->addSpacing(12);
    layout->addWidget(picBottomFrame);
    layout->addStretch();

    // The pad's own entries (the main window forgets them when it goes).
    for (const LaunchPadEntry& e : entries) Commands::place(e.command, e.caption);
    const QPointer<OthersPage> self(this);
    Commands::add(cmd::IncidentReports, [self](QWidget*) { if (self) self->openIncidentReports(); });
    Commands::add(cmd::PointToPointMap, [self](QWidget*) { if (self) self->openMapPage(); });
    Commands::add(cmd::WebSiteImport, [self](QWidget*) { if (self) self->runWebSiteImport(); });
    ApplyOffered();
}

const std::array<int, 3>& OthersPage::ownCommands() {
    static const std::array<int, 3> ids = {cmd::IncidentReports, cmd::PointToPointMap, cmd::WebSiteImport};
    return ids;
}

bool OthersPage::entryOffered(int index) const {
    if (index < 0 || index > 10) return false;
    // The map page and an incident window are not there yet.
    if (index == kMap || index == kIncident) return false;
    return Commands::offered(LaunchPadEntries()[size_t(index)].command);
}

void OthersPage::setEntryShown(int index, bool shown) {
    if (index < 0 || index > 10) return;
    m_shown[size_t(index)] = shown;
    const bool visible = shown && entryOffered(index);
    imgOthers[size_t(index)]->setVisible(visible);
    lblOthers[size_t(index)]->setVisible(visible);
    layOutPad();
}

void OthersPage::layOutPad() {
    // The entries on show, in their order, in two columns (the first one the longer) with no
    // gap where a hidden entry stands.
    std::vector<int> shown;
    for (int i = 0; i < 11; ++i) {
        m_pad->removeWidget(imgOthers[size_t(i)]);
        m_pad->removeWidget(lblOthers[size_t(i)]);
        if (!imgOthers[size_t(i)]->isHidden()) shown.push_back(i);
    }
    const int perColumn = std::max(1, int(shown.size() + 1) / 2);
    for (int k = 0; k < int(shown.size()); ++k) {
        const int i = shown[size_t(k)], row = k % perColumn, column = (k / perColumn) * 2;
        m_pad->addWidget(imgOthers[size_t(i)], row, column);
        m_pad->addWidget(lblOthers[size_t(i)], row, column + 1);
    }
}

bool OthersPage::entryShown(int index) const { return index >= 0 && index <= 10 && m_shown[size_t(index)]; }

void OthersPage::ApplyOffered() {
    for (int i = 0; i < 11; ++i) setEntryShown(i, m_shown[size_t(i)]);
}

void OthersPage::Prepare() {
    setEntryShown(9, GetOption(opt::XKDRProperty) || GetOption(opt::TimedServicesEnabled));
    setEntryShown(8, GetOption(opt::KeyControlEnabled));
    setEntryShown(7, GetOption(opt::LostAndFoundEnabled));
    setEntryShown(10, GetOption(opt::WebSiteInterface));
}

void OthersPage::ApplyUser() {
    const UserState& user = App().User;
    const bool loggedOn = !user.CurrentConcierge.isEmpty();
    setEntryShown(kReportWriter, loggedOn && (user.IsAuthorized || GetOption(opt::ShowReport)));
}

bool OthersPage::eventFilter(QObject* watched, QEvent* event) {
    for (int i = 0; i < 11; ++i) {
        if (watched == imgOthers[size_t(i)] && event->type() == QEvent::MouseButtonDblClick) {
            imgOthers_DblClick(i);
            return true;
        }
        if (watched == lblOthers[size_t(i)] && event->type() == QEvent::MouseButtonRelease) {
            lblOthers_Click(i);
            return true;
        }
    }
    return MainTabPage::eventFilter(watched, event);
}

void OthersPage::lblOthers_Click(int index) { imgOthers_DblClick(index); }

void OthersPage::imgOthers_DblClick(int index) {
    if (index < 0 || index > 10) return;
    App().LastActivityTime = Clock::now();
    Commands::run(LaunchPadEntries()[size_t(index)].command, &form);
}

namespace {

// Administrators are never asked; restricted users and the guest viewer cannot reach the tab.
bool mayUse(const QString& area, qint16 position, const QString& refusal) {
    if (App().User.IsAuthorized || CheckSecurity(area, position, App().User)) return true;
    Ui().msgBox(refusal);
    return false;
}

} // namespace

void OthersPage::openIncidentReports() {
    // There is no incident window: the right is asked, and nothing opens.
    mayUse(QStringLiteral("AddOns"), 4, QStringLiteral("You are not authorized to Work with Incident Reporting."));
}

void OthersPage::openMapPage() {
    if (!mayUse(QStringLiteral("Others"), 6, QStringLiteral("You are not authorized to Create Your Own MapPoint Map.")))
        return;
    // The map page lies on the Administration tab, which is chosen through its right check.
    if (form.tabControlMain->selectItem(6)) {
        App().Handover.CurrentListIndex = 6;
        form.tabPageAdministration->cmdSelect_Click(7);
    }
}

void OthersPage::runWebSiteImport() {
    if (Ui().msgBox(QStringLiteral("Do you wish to process the Web Site Import?"), vb::vbYesNo) != vb::vbYes) return;
    // A program that could not be started has imported nothing: its failure is the last word.
    if (WaitForProcessToEnd(App().DatabaseFolder + QStringLiteral("WebImport.exe")))
        Ui().msgBox(QStringLiteral("The Web Site Import process has completed."));
}

} // namespace brv
