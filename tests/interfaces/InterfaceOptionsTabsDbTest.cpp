// "Interface Options" as a whole and its PMS and Vertilinc tabs: the six tabs and switching
// between them (the limousine setup read at its first showing only), what the load fills,
// the PMS options read back as saved, the Vertilinc choices picked by double-clicks and
// stored in one go, and two desks saving either tab at once.
#include "app/AppState.h"
#include "app/OptionState.h"
#include "app/Options.h"
#include "app/Settings.h"
#include "app/UserState.h"
#include "contacts/ContactSeed.h"
#include "interfaces/InterfaceSeed.h"
#include "interfaces/frmInterfaceOpt.h"
#include "interfaces/frmInterfaceOptOds.h"
#include "interfaces/frmInterfaceOptPms.h"
#include "interfaces/frmInterfaceOptTranslation.h"
#include "interfaces/frmInterfaceOptVertilinc.h"
#include "logbook/LogbookSeed.h"
#include "platform/Clock.h"
#include "platform/FlexGrid.h"
#include "support/AppSeed.h"
#include "support/DeskFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QMouseEvent>
#include <QTableView>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>

#include <memory>

using namespace brv;
using namespace brv::test;

namespace {

class InterfaceOptionsTabs : public DeskFixture {
protected:
    void SetUp() override {
        DeskFixture::SetUp();
        App().User.IsAuthorized = true;
        LogbookSeed seed(conn);
        seed.category("Limousine");
        seed.category("Dining");
    }
    void open() { window = std::make_unique<frmInterfaceOpt>(); }
    QStringList otherValues(const char* type) {
        QStringList out;
        for (const db::Row& r : conn->select("SELECT OtherValue FROM Other WHERE OtherType = ? ORDER BY OtherID", {type}))
            out << r.text("OtherValue");
        return out;
    }
    static QStringList column(const FlexGrid& grid, int c) {
        QStringList out;
        for (int r = 1; r < grid.rows(); ++r) out << grid.textMatrix(r, c);
        return out;
    }
    static QStringList items(const QComboBox* box) {
        QStringList out;
        for (int i = 0; i < box->count(); ++i) out << box->itemText(i) + "=" + box->itemData(i).toString();
        return out;
    }
    // A real double-click on a data cell of a shown grid.
    static void doubleClick(FlexGrid& g, int r, int c) {
        auto* view = g.findChild<QTableView*>();
        const QRect twips = g.cellRect(r, c);
        const QPointF pos = view->viewport()->mapFrom(
            &g, QPoint(twips.center().x() / FlexGrid::TwipsPerPixel, twips.center().y() / FlexGrid::TwipsPerPixel));
        for (const auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                                QEvent::MouseButtonRelease}) {
            const bool up = type == QEvent::MouseButtonRelease;
            QMouseEvent e(type, pos, view->viewport()->mapToGlobal(pos), Qt::LeftButton, up ? Qt::NoButton : Qt::LeftButton,
                          Qt::NoModifier);
            QApplication::sendEvent(view->viewport(), &e);
        }
    }
    std::unique_ptr<frmInterfaceOpt> window;
};

} // namespace

TEST_F(InterfaceOptionsTabs, SixTabsAndTheLimousineSetupReadAtItsFirstShowingOnly) {
    test::InterfaceSeed seed(conn);
    seed.mapping({1, "Pickup Date", "pdate", 0, 0, true});
    seed.interface("XKDR Export", 1);
    seed.interface("Web Interface", 2);
    open();
    QStringList captions;
    for (int i = 0; i < window->tbsTab->count(); ++i) captions << window->tbsTab->tabText(i);
    EXPECT_EQ(captions, (QStringList{"Setup Open Table Interface", "Import Open Table Restaurant List",
                                     "Interface Field Mapping", "PMS Interface", "Vertlinc Interface", "ODS Limo Interface"}));
    EXPECT_EQ(window->CurrentTab, 1);
    // The category lists of tabs 1, 3 and 6 hold the same entries; the interfaces by name.
    EXPECT_EQ(items(window->cboCategory[1]), items(window->cboCategory[0]));
    EXPECT_EQ(items(window->odsPage->cboOdsLogCat), items(window->cboCategory[0]));
    EXPECT_EQ(items(window->translationPage->cboInterface), (QStringList{"Web Interface=2", "XKDR Export=1"}));

    auto* pages = window->findChild<QStackedWidget*>();
    for (int tab : {4, 4, 3, 1}) {
        window->selectTab(tab);
        EXPECT_EQ(window->CurrentTab, tab);
        EXPECT_EQ(pages->currentWidget(), window->picTab[tab]);
    }
    EXPECT_TRUE(window->odsPage->txtReqItem[0]->text().isEmpty());
    window->selectTab(6);
    EXPECT_EQ(window->odsPage->txtReqItem[0]->text(), "Pickup Date");
    EXPECT_TRUE(window->odsPage->txtReqItem[0]->isReadOnly());
    execute("UPDATE OdsLimoMapping SET OdsElement = 'Changed'");
    window->selectTab(2);
    window->selectTab(6);
    EXPECT_EQ(window->odsPage->txtReqItem[0]->text(), "Pickup Date");
}

// Escape closes the window as its own "Close" does.
TEST_F(InterfaceOptionsTabs, EscapeClosesAsCloseDoes) {
    open();
    window->show();
    App().LastActivityTime = QDateTime();
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &escape);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->result(), QDialog::Accepted);
    EXPECT_EQ(App().LastActivityTime, Clock::now());
}

TEST_F(InterfaceOptionsTabs, TheLanguageOfTheDeskIsChosenWhenTheListHasIt) {
    const std::pair<qint32, QString> cases[] = {{0, "English"}, {5, "Portuguese"}, {4, "User Defined"}, {9, ""}};
    for (const auto& [language, shown] : cases) {
        App().Options.CurrentLanguageID = language;
        open();
        EXPECT_EQ(window->translationPage->cboLanguage->currentText(), shown) << language;
    }
}

TEST_F(InterfaceOptionsTabs, PmsOptionsAreReadBackAsSaved) {
    const struct {
        QString stored;
        int chosen;  // the button chosen at the opening, -1 for none
    } cases[] = {{"DD.MM.YYYY", 4}, {"MM/DD/YYYY", 7}, {"dd.mm.yyyy", -1}, {"", -1}, {"YYYY-MM-DD", -1}};
    for (const auto& c : cases) {
        setOption(opt::PMSDateType, c.stored);
        open();
        const auto& buttons = window->pmsPage->optDate;
        for (int i = 0; i < 8; ++i) EXPECT_EQ(buttons[size_t(i)]->isChecked(), i == c.chosen) << c.stored.toStdString() << i;
        // Saved without choosing a button: the same format is stored again.
        window->pmsPage->cmdSavePMS->click();
        open();
        EXPECT_EQ(window->pmsPage->PmsDateFormat, c.stored);
    }

    setOption(opt::PMSSalutation, true);
    open();
    InterfacePmsPage& page = *window->pmsPage;
    EXPECT_TRUE(page.chkSalutation->isChecked());
    EXPECT_FALSE(page.chkScheduled->isChecked());
    page.optDate[1]->click();
    page.optDate[6]->click();
    EXPECT_FALSE(page.optDate[1]->isChecked());
    page.chkSalutation->click();
    page.chkScheduled->click();
    page.cmdSavePMS->click();
    EXPECT_TRUE(ui->messages.empty());
    EXPECT_TRUE(window->cmdExit->isDefault());  // Enter closes the window now

    open();
    EXPECT_TRUE(window->pmsPage->optDate[6]->isChecked());
    EXPECT_EQ(window->pmsPage->PmsDateFormat, "YY/MM/DD");
    EXPECT_FALSE(window->pmsPage->chkSalutation->isChecked());
    EXPECT_TRUE(window->pmsPage->chkScheduled->isChecked());
}

TEST_F(InterfaceOptionsTabs, VertilincChoicesByDoubleClicksStoredTogether) {
    ContactSeed contacts(conn);
    contacts.keyword("Zoo");
    contacts.keyword("Art");
    contacts.contactType("Phone", "P", 20);
    contacts.contactType("E-Mail", "E", 10);
    test::AppSeed lists(conn);
    lists.other("VLKeyword", "Old");
    lists.other("VLContact", "Fax");
    setSetting(setting::Vertilinc, true);
    open();
    InterfaceVertilincPage& page = *window->vertilincPage;
    EXPECT_TRUE(page.chkEnableV->isChecked());
    EXPECT_EQ(column(*page.grdKeywords, 0), (QStringList{"Art", "Zoo"}));
    EXPECT_EQ(column(*page.grdTypes, 1), (QStringList{"E-Mail", "Phone"}));
    EXPECT_EQ(column(*page.grdTypes, 4), (QStringList{"E", "P"}));
    EXPECT_EQ(page.chosenKeywords(), QStringList{"Old"});
    EXPECT_EQ(page.chosenTypes(), QStringList{"Fax"});

    page.grdKeywords_DblClick(0);  // the header adds nothing
    page.grdKeywords_DblClick(1);
    page.grdKeywords_DblClick(1);  // chosen twice, listed twice
    EXPECT_EQ(page.chosenKeywords(), (QStringList{"Old", "Art", "Art"}));
    page.grdKeywordsS_DblClick(0);  // several rows: the header takes none out
    page.grdKeywordsS_DblClick(1);
    EXPECT_EQ(page.chosenKeywords(), (QStringList{"Art", "Art"}));
    page.grdTypesS_DblClick(0);  // the only row goes wherever the click landed
    EXPECT_TRUE(page.chosenTypes().isEmpty());
    page.grdTypesS_DblClick(1);  // nothing left to take
    page.grdTypes_DblClick(2);
    EXPECT_EQ(page.chosenTypes(), QStringList{"Phone"});

    // The mouse reaches the same handlers.
    window->show();
    window->selectTab(5);
    QApplication::processEvents();
    doubleClick(*page.grdKeywords, 2, 0);
    EXPECT_EQ(page.chosenKeywords(), (QStringList{"Art", "Art", "Zoo"}));
    doubleClick(*page.grdKeywordsS, 3, 0);
    EXPECT_EQ(page.chosenKeywords(), (QStringList{"Art", "Art"}));

    page.cmdSaveV->click();
    EXPECT_EQ(otherValues("VLKeyword"), (QStringList{"Art", "Art"}));
    EXPECT_EQ(otherValues("VLContact"), QStringList{"Phone"});

    // A choice that cannot be stored keeps what was stored before: nothing half written.
    page.grdTypesS->setTextMatrix(1, 1, QString(251, 'x'));
    page.cmdSaveV->click();
    EXPECT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(otherValues("VLKeyword"), (QStringList{"Art", "Art"}));
    EXPECT_EQ(otherValues("VLContact"), QStringList{"Phone"});

    // Off: both lists emptied, the grids still show them.
    page.chkEnableV->setChecked(false);
    page.cmdSaveV->click();
    EXPECT_TRUE(otherValues("VLKeyword").isEmpty());
    EXPECT_TRUE(otherValues("VLContact").isEmpty());
    EXPECT_FALSE(GetSetting(setting::Vertilinc));
    EXPECT_EQ(page.chosenKeywords(), (QStringList{"Art", "Art"}));
}

// Two desks with the PMS tab open at once: each save stores only what its tab changed.
TEST_F(InterfaceOptionsTabs, TwoDesksSavingThePmsOptionsKeepEachOthersChanges) {
    setOption(opt::PMSDateType, "MM/DD/YY");
    setOption(opt::PMSDateTypeColumn, "MM/DD/YY");
    open();
    auto first = std::move(window);
    open();
    auto second = std::move(window);
    first->pmsPage->chkSalutation->click();
    first->pmsPage->cmdSavePMS->click();
    second->pmsPage->optDate[4]->click();
    second->pmsPage->cmdSavePMS->click();
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
    EXPECT_TRUE(GetOption(opt::PMSSalutation));
    EXPECT_EQ(GetOption(opt::PMSDateType), "DD.MM.YYYY");
    EXPECT_EQ(storedOption(opt::PMSDateTypeColumn).toString(), "DD.MM.YYYY");
    // A save without a change writes nothing: the second's format stays.
    first->pmsPage->cmdSavePMS->click();
    EXPECT_EQ(GetOption(opt::PMSDateType), "DD.MM.YYYY");
    EXPECT_TRUE(GetOption(opt::PMSSalutation));
}

// Two desks with the Vertilinc tab open at once: one changes the keywords, the other the
// types, and both are kept; a desk that switches the interface off empties both, and its tab
// switched on again stores what its grids show.
TEST_F(InterfaceOptionsTabs, TwoDesksSavingTheVertilincChoicesKeepEachOthersChanges) {
    ContactSeed contacts(conn);
    contacts.keyword("Art");
    contacts.contactType("Phone", "P", 20);
    contacts.contactType("E-Mail", "E", 10);
    test::AppSeed lists(conn);
    lists.other("VLKeyword", "Old");
    lists.other("VLContact", "Fax");
    setSetting(setting::Vertilinc, true);
    open();
    auto first = std::move(window);
    open();
    auto second = std::move(window);
    InterfaceVertilincPage& one = *first->vertilincPage;
    InterfaceVertilincPage& two = *second->vertilincPage;

    one.grdKeywords_DblClick(1);
    one.cmdSaveV->click();
    two.grdTypes_DblClick(2);
    two.cmdSaveV->click();
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
    EXPECT_EQ(otherValues("VLKeyword"), (QStringList{"Old", "Art"}));
    EXPECT_EQ(otherValues("VLContact"), (QStringList{"Fax", "Phone"}));

    // Switched off at the first desk: both lists go, whatever the second chose.
    one.chkEnableV->setChecked(false);
    one.cmdSaveV->click();
    EXPECT_FALSE(GetSetting(setting::Vertilinc));
    EXPECT_TRUE(otherValues("VLKeyword").isEmpty());
    EXPECT_TRUE(otherValues("VLContact").isEmpty());
    // On again: the first desk's grids are stored anew.
    one.chkEnableV->setChecked(true);
    one.cmdSaveV->click();
    EXPECT_TRUE(GetSetting(setting::Vertilinc));
    EXPECT_EQ(otherValues("VLKeyword"), (QStringList{"Old", "Art"}));
    EXPECT_EQ(otherValues("VLContact"), QStringList{"Fax"});
}
