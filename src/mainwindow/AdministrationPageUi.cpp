#include "mainwindow/AdministrationPageUi.h"

#include "app/AppState.h"
#include "mainwindow/MainIconsUi.h"
#include "mainwindow/MainWindowRules.h"
#include "mainwindow/frmSearch.h"
#include "platform/Clock.h"
#include "platform/FlexGrid.h"
#include "platform/UiService.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace brv {

namespace {
const char* const kPageCaptions[] = {"Contact List Keywords", "Event Types",     "Logbook Categories",
                                     "Profile Indicators",    "Concierge Whiteboard", "Check Whiteboard Usage",
                                     "Manage Messages",       "Create Your Own Map"};
} // namespace

AdministrationPage::AdministrationPage(frmSearch& owner)
    : MainTabPage(owner, "tabPageAdministration", "Administration") {
    tabControlAdmin = new QTabWidget(this);
    tabControlAdmin->setObjectName("tabControlAdmin");
    // The buttons are the chooser: the inner tabs show no headers.
    tabControlAdmin->tabBar()->hide();
    tabControlAdmin->setDocumentMode(true);

    auto* buttons = new QVBoxLayout;
    for (int i = 0; i < 8; ++i) {
        cmdSelect[size_t(i)] = button(QStringLiteral("cmdSelect(%1)").arg(i), kPageCaptions[i]);
        buttons->addWidget(cmdSelect[size_t(i)]);
        connect(cmdSelect[size_t(i)], &QPushButton::clicked, this, [this, i] { cmdSelect_Click(i); });

        auto* page = new QWidget;
        page->setObjectName(QStringLiteral("tabControlPageAdmin(%1)").arg(i == 7 ? 8 : i));
        adminPages[size_t(i)] = page;
        auto* heading = new QLabel(kPageCaptions[i], page);
        QFont bold = heading->font();
        bold.setBold(true);
        bold.setPointSize(bold.pointSize() + 2);
        heading->setFont(bold);
        auto* pageLayout = new QVBoxLayout(page);
        pageLayout->addWidget(heading);
        tabControlAdmin->addTab(page, kPageCaptions[i]);
    }
    buttons->addStretch();
    // The map page is offered once a map page is there.
    cmdSelect[7]->hide();

    grdNews = grid("grdNews");
    grdWBViewer = grid("grdWBViewer");
    grdMessages = grid("grdMessages");
    pbSearch4 = button("pbSearch(4)", "Search", icon::Search);
    lblCaption46 = label("lblCaption(46)", "Message Sent from:");
    lblSentFrom = label("lblSentFrom", QString());
    adminPages[4]->layout()->addWidget(grdNews);
    adminPages[5]->layout()->addWidget(grdWBViewer);
    auto* sentFrom = new QHBoxLayout;
    sentFrom->addWidget(lblCaption46);
    sentFrom->addWidget(lblSentFrom, 1);
    sentFrom->addWidget(pbSearch4);
    auto* messagesLayout = static_cast<QVBoxLayout*>(adminPages[6]->layout());
    messagesLayout->addLayout(sentFrom);
    messagesLayout->addWidget(grdMessages, 1);
    for (int i : {0, 1, 2, 3, 7}) static_cast<QVBoxLayout*>(adminPages[size_t(i)]->layout())->addStretch();

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(tabControlAdmin, 1);
}

int AdministrationPage::shownPage() const { return tabControlAdmin->currentIndex(); }

void AdministrationPage::cmdSelect_Click(int index) {
    if (index < 0 || index > 7) return;
    const UserState& user = App().User;
    // Pages 0 to 3 need positions 1 to 4, pages 4 to 7 positions 6 to 9 (5 is the staff window's).
    const int position = index <= 3 ? index + 1 : index + 2;
    if (!form.SkipAdminRightCheck && !HoldsRight(user, "Administration", position)) {
        Ui().msgBox(QStringLiteral("You are not authorized to use this Administration feature."));
        return;
    }
    App().LastActivityTime = Clock::now();
    tabControlAdmin->setCurrentIndex(index);
    for (int i = 0; i < 8; ++i) {
        QFont f = cmdSelect[size_t(i)]->font();
        f.setBold(i == index);
        cmdSelect[size_t(i)]->setFont(f);
    }
}

} // namespace brv
