#include "interfaces/frmInterfaceOpt.h"

#include "app/AppState.h"
#include "app/ErrorBoxes.h"
#include "app/UserState.h"
#include "app/OptionState.h"
#include "common/DeskPictures.h"
#include "common/NamedWidgets.h"
#include "interfaces/frmInterfaceOptOds.h"
#include "interfaces/frmInterfaceOptPartner.h"
#include "interfaces/frmInterfaceOptPms.h"
#include "interfaces/frmInterfaceOptRestaurants.h"
#include "interfaces/frmInterfaceOptTranslation.h"
#include "interfaces/frmInterfaceOptVertilinc.h"
#include "logbook/CategoryLists.h"
#include "platform/Clock.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

namespace brv {

namespace {

constexpr int kPartnerTab = 1;
constexpr int kRestaurantsTab = 2;
constexpr int kTranslationTab = 3;
constexpr int kPmsTab = 4;
constexpr int kVertilincTab = 5;
constexpr int kOdsTab = 6;
// The category lists offer the categories that are not reserved, or all to an administrator.
constexpr int kInterfaceCategories = 97;

void stampActivity() { App().LastActivityTime = Clock::now(); }

// Fills a category list with the categories the user may use, none chosen; a failure shows
// its box and leaves the list empty.
void fillCategories(QComboBox* box) {
    const QSignalBlocker quiet(box);
    box->clear();
    try {
        const CategoryList list = AllCategoriesItems(kInterfaceCategories, false, App().User);
        for (const CategoryItem& item : list.items) box->addItem(item.name, item.id);
    } catch (const std::exception& e) {
        ShowModuleError(QStringLiteral("GetAllCategories"), QStringLiteral("modDatabase"), asProcError(e));
    }
    box->setCurrentIndex(-1);
}

// The same entries, text and item data, in the same order, none chosen.
void copyItems(const QComboBox* from, QComboBox* to) {
    const QSignalBlocker quiet(to);
    to->clear();
    for (int i = 0; i < from->count(); ++i) to->addItem(from->itemText(i), from->itemData(i));
    to->setCurrentIndex(-1);
}

} // namespace

frmInterfaceOpt::frmInterfaceOpt(QWidget* parent) : QDialog(parent) {
    setObjectName("frmInterfaceOpt");
    setWindowTitle(QStringLiteral("Interface Options"));

    tbsTab = new QTabBar(this);
    tbsTab->setObjectName("tbsTab");
    // Every caption shows in one row: the window is as wide as its tabs.
    tbsTab->setExpanding(false);
    tbsTab->setUsesScrollButtons(false);
    tbsTab->setElideMode(Qt::ElideNone);
    m_pages = new QStackedWidget(this);
    cmdExit = new QPushButton(QStringLiteral("&Close"), this);
    cmdExit->setObjectName("cmdExit");
    cmdExit->setAutoDefault(false);

    partnerPage = new InterfacePartnerPage(*this);
    cboCategory[0] = partnerPage->categoryList();
    restaurantsPage = new InterfaceRestaurantsPage(*this);
    translationPage = new InterfaceTranslationPage(*this);
    cboCategory[1] = translationPage->categoryList();
    pmsPage = new InterfacePmsPage(*this);
    vertilincPage = new InterfaceVertilincPage(*this);
    odsPage = new InterfaceOdsPage(*this);
    insertTab(kPartnerTab, QStringLiteral("Setup Open Table Interface"), partnerPage);
    insertTab(kRestaurantsTab, QStringLiteral("Import Open Table Restaurant List"), restaurantsPage);
    insertTab(kTranslationTab, QStringLiteral("Interface Field Mapping"), translationPage);
    insertTab(kPmsTab, QStringLiteral("PMS Interface"), pmsPage);
    insertTab(kVertilincTab, QStringLiteral("Vertlinc Interface"), vertilincPage);
    insertTab(kOdsTab, QStringLiteral("ODS Limo Interface"), odsPage);

    // The window's heading: the desk's picture beside its name.
    auto* heading = new QHBoxLayout;
    auto* imgIcon = named(new QLabel(this), QStringLiteral("imgIcon"));
    ShowPicture(imgIcon, Picture::About, QStringLiteral("Interface Options"));
    heading->addWidget(imgIcon);
    heading->addWidget(titleLabel(this, QStringLiteral("lblCaption(2)"), QStringLiteral("Interface Options")));
    heading->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(heading);
    layout->addWidget(tbsTab);
    layout->addWidget(m_pages, 1);
    layout->addWidget(cmdExit, 0, Qt::AlignRight);

    // Room for the lists' columns without scrolling; the layouts may ask for more.
    resize(layout->sizeHint().expandedTo(QSize(780, 660)));

    connect(cmdExit, &QPushButton::clicked, this, [this] { cmdExit_Click(); });
    Form_Load();
    connect(tbsTab, &QTabBar::currentChanged, this, [this] { tbsTab_Click(); });
}

// ---- Tabs --------------------------------------------------------------------------------

int frmInterfaceOpt::tabNumber() const {
    const int index = tbsTab->currentIndex();
    return index < 0 ? 0 : tbsTab->tabData(index).toInt();
}

bool frmInterfaceOpt::hasTab(int number) const {
    for (int i = 0; i < tbsTab->count(); ++i)
        if (tbsTab->tabData(i).toInt() == number) return true;
    return false;
}

void frmInterfaceOpt::selectTab(int number) {
    for (int i = 0; i < tbsTab->count(); ++i)
        if (tbsTab->tabData(i).toInt() == number) tbsTab->setCurrentIndex(i);
}

void frmInterfaceOpt::insertTab(int number, const QString& caption, QWidget* page) {
    if (hasTab(number) || !page) return;
    page->setObjectName(QStringLiteral("picTab(%1)").arg(number));
    picTab[number] = page;
    if (m_pages->indexOf(page) < 0) m_pages->addWidget(page);
    int at = 0;
    while (at < tbsTab->count() && tbsTab->tabData(at).toInt() < number) ++at;
    const QSignalBlocker quiet(tbsTab);
    tbsTab->insertTab(at, caption);
    tbsTab->setTabData(at, number);
}

// ---- Load, tab switch, close -------------------------------------------------------------

void frmInterfaceOpt::Form_Load() {
    for (QComboBox* box : cboCategory)
        if (box) fillCategories(box);
    copyItems(cboCategory[0], odsPage->categoryList());
    partnerPage->GetOpenTableA();
    partnerPage->loadSettings();
    pmsPage->loadOptions();
    translationPage->chooseLanguage(App().Options.CurrentLanguageID);
    translationPage->GetIFParameters();
    restaurantsPage->startSearchByName();
    {
        const QSignalBlocker quiet(tbsTab);
        selectTab(kPartnerTab);
    }
    CurrentTab = 0;
    tbsTab_Click();
    FormatInterfaceGrids();
    vertilincPage->loadChoices();
}

void frmInterfaceOpt::FormatInterfaceGrids() {
    restaurantsPage->FormatInterfaceGrids();
    vertilincPage->FormatGrids();
}

void frmInterfaceOpt::tbsTab_Click() {
    stampActivity();
    if (m_tabSwitching) return;
    const int selected = tabNumber();
    if (selected == CurrentTab) return;
    m_tabSwitching = true;
    if (QWidget* page = picTab.count(selected) ? picTab[selected] : nullptr) m_pages->setCurrentWidget(page);
    CurrentTab = selected;
    m_tabSwitching = false;
    // The limousine setup is read at its first showing only.
    if (selected == kOdsTab) odsPage->LoadOdsTab();
}

void frmInterfaceOpt::cmdExit_Click() {
    stampActivity();
    accept();
}

void frmInterfaceOpt::reject() { cmdExit_Click(); }

} // namespace brv

// Qt's meta-object code of this file's classes, compiled with it.
#include "moc_frmInterfaceOpt.cpp"
