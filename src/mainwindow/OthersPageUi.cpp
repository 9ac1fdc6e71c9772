#include "mainwindow/OthersPageUi.h"

#include "app/AppState.h"
#include "app/Options.h"
#include "common/modCommon.h"
#include "mainwindow/AdministrationPageUi.h"
#include "mainwindow/MainIconsUi.h"
#include "mainwindow/MainTabControlUi.h"
#include "mainwindow/frmSearch.h"
#include "platform/Clock.h"
#include "platform/Launcher.h"
#include "platform/UiService.h"
#include "requests/frmEditMsgCtr.h"
#include "requests/frmGroups.h"
#include "requests/frmKeyControl.h"
#include "requests/frmLostAndFound.h"
#include "requests/frmRental1.h"
#include "requests/frmReservation.h"
#include "requests/frmTimedService.h"
#include "requests/frmVenCom.h"
#include "security/MessageCenterPage.h"
#include "security/Rights.h"

#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace brv {

namespace {
constexpr int kIncident = 3, kMessageCenter = 4, kReportWriter = 5, kMap = 6, kWebImport = 10;
} // namespace

const std::array<LaunchPadEntry, 11>& LaunchPadEntries() {
    static const std::array<LaunchPadEntry, 11> entries = {{
        {"Work with Groups and Conventions", "Others", 1,
         "You are not authorized to Work with Groups and Conventions.", win::frmGroups},
        {"Work with the Rental and Inventory Items", "Others", 2,
         "You are not authorized to Work with Rental and Inventory Items.", win::frmRental1},
        {"Work with Reservations", "Others", 3, "You are not authorized to Work with Reservations.", win::frmReservation},
        {"Work with Incident Reporting System", "AddOns", 4, "You are not authorized to Work with Incident Reporting.", {}},
        {"Work with Your Personal Message Center", "Others", 4,
         "You are not authorized to Work with Your Personal Message Center.", win::frmEditMsgCtr},
        {"Work with the Logbook Report Writer", "Others", 5,
         "You are not authorized to Work with the Logbook Report Writer.", win::frmVenCom},
        {"Create Your Own Point-to-Point Map", "Others", 6, "You are not authorized to Create Your Own MapPoint Map.", {}},
        {"Work with Lost and Found Items", "AddOns", 2, "You are not authorized to Work with Lost and Found.",
         win::frmLostAndFound},
        {"Work with Key Control Application", "AddOns", 1, "You are not authorized to Work with Key Control.",
         win::frmKeyControl},
        {"Work with Timed Services", "AddOns", 3, "You are not authorized to Work with Timed Services.",
         win::frmTimedService},
        {"Import Your Web Site Requests", {}, 0, {}, {}},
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
    auto* pad = new QGridLayout(picBottomFrame);
    pad->setHorizontalSpacing(10);
    pad->setVerticalSpacing(8);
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
        // Two columns of entries: 0 to 5 on the left, 6 to 10 on the right.
        const int row = i % 6, column = (i / 6) * 2;
        pad->addWidget(img, row, column);
        pad->addWidget(caption, row, column + 1);
    }
    pad->setColumnStretch(1, 1);
    pad->setColumnStretch(3, 1);

    // Shown from the start: groups to the personal message center. The report writer waits
    // for the logon, the map for its page, the add-ons and the import for their options.
    for (int i = 0; i <= kMessageCenter; ++i) m_shown[size_t(i)] = true;

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addWidget(hint);
    layout->addSpacing(12);
    layout->addWidget(picBottomFrame);
    layout->addStretch();
    ApplyOffered();
}

bool OthersPage::entryOffered(int index) const {
    if (index < 0 || index > 10) return false;
    // The map page and an incident window are not there yet; the import starts its program.
    if (index == kMap || index == kIncident) return false;
    const QString& window = LaunchPadEntries()[size_t(index)].window;
    return window.isEmpty() || Launcher::has(window);
}

void OthersPage::setEntryShown(int index, bool shown) {
    if (index < 0 || index > 10) return;
    m_shown[size_t(index)] = shown;
    const bool visible = shown && entryOffered(index);
    imgOthers[size_t(index)]->setVisible(visible);
    lblOthers[size_t(index)]->setVisible(visible);
}

bool OthersPage::entryShown(int index) const { return index >= 0 && index <= 10 && m_shown[size_t(index)]; }

void OthersPage::ApplyOffered() {
    for (int i = 0; i < 11; ++i) setEntryShown(i, m_shown[size_t(i)]);
}

void OthersPage::Prepare() {
    setEntryShown(9, GetOptionBoolean("XKDRProperty") || GetOptionBoolean("TimedServicesEnabled"));
    setEntryShown(8, GetOptionBoolean("KeyControlEnabled"));
    setEntryShown(7, GetOptionBoolean("LostAndFoundEnabled"));
    setEntryShown(10, GetOptionBoolean("WebSiteInterface"));
}

void OthersPage::ApplyUser() {
    const UserState& user = App().User;
    const bool loggedOn = !user.CurrentConcierge.isEmpty();
    setEntryShown(kReportWriter, loggedOn && (user.IsAuthorized || GetOptionBoolean("ShowReport")));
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
    const LaunchPadEntry& entry = LaunchPadEntries()[size_t(index)];
    // Administrators are never asked; restricted users and the guest viewer cannot reach the tab.
    if (!entry.rightArea.isEmpty() && !App().User.IsAuthorized && !CheckSecurity(entry.rightArea, qint16(entry.rightPosition))) {
        Ui().msgBox(entry.refusal);
        return;
    }
    switch (index) {
    case kIncident:
        // There is no incident window.
        return;
    case kMessageCenter:
        openPersonalMessageCenter();
        return;
    case kReportWriter:
        Launcher::show(entry.window, {&form, {}});
        return;
    case kMap:
        // The map page lies on the Administration tab, which is chosen through its right check.
        if (form.tabControlMain->selectItem(6)) {
            App().Handover.CurrentListIndex = 6;
            form.tabPageAdministration->cmdSelect_Click(7);
        }
        return;
    case kWebImport:
        runWebSiteImport();
        return;
    default:
        // Each opening starts afresh: the launcher makes the window and deletes it when it closes.
        Launcher::showModal(entry.window, {&form, {}});
        return;
    }
}

void OthersPage::openPersonalMessageCenter() {
    const QString page = PersonalMessagePagePath(App().User.CurrentInitials);
    if (page.isEmpty() || !QFileInfo(page).isFile()) {
        Ui().msgBox(QStringLiteral("You have not created your personal message DayBook.\rThere is nothing to edit.  Thank you."));
        return;
    }
    // The editor's request value is the page to edit.
    Launcher::showModal(LaunchPadEntries()[kMessageCenter].window, {&form, page});
}

void OthersPage::runWebSiteImport() {
    if (Ui().msgBox(QStringLiteral("Do you wish to process the Web Site Import?"), vb::vbYesNo) != vb::vbYes) return;
    // A program that could not be started has imported nothing: its failure is the last word.
    if (WaitForProcessToEnd(App().DatabaseFolder + QStringLiteral("WebImport.exe")))
        Ui().msgBox(QStringLiteral("The Web Site Import process has completed."));
}

} // namespace brv
