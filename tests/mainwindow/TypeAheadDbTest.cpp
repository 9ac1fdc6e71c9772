// The lists the user chooses from by typing their first letters (editable combos with a
// type-ahead), in every window that has one, typed into as a keyboard types: the keys go to the
// focused combo. Each key chooses the first entry that begins, in any case, with the letters
// typed so far and selects the rest of it; a letter no entry goes on with is not typed.
#include "app/Options.h"
#include "config/frmPrintOpt.h"
#include "contacts/ContactSeed.h"
#include "contacts/ContactsPageUi.h"
#include "contacts/frmGetContact.h"
#include "interfaces/frmInterfaceOpt.h"
#include "interfaces/frmInterfaceOptRestaurants.h"
#include "logbook/AdminCategoriesPageUi.h"
#include "logbook/LogbookPageUi.h"
#include "logbook/LogbookSeed.h"
#include "logbook/frmLogbook.h"
#include "mainwindow/AdministrationPageUi.h"
#include "mainwindow/MainTabControlUi.h"
#include "profiles/ProfileSearch.h"
#include "profiles/ProfilesPageUi.h"
#include "profiles/frmGetProfile.h"
#include "platform/Clock.h"
#include "support/Controls.h"
#include "support/MainWindowFixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QStackedWidget>
#include <functional>
#include <memory>

using namespace brv;
using namespace brv::test;

namespace {

class TypeAhead : public MainWindowFixture {
protected:
    // A window of its own the case opens, kept open while its keys are typed.
    std::unique_ptr<QWidget> opened;

    void SetUp() override {
        MainWindowFixture::SetUp();
        for (const char* method : {"Telephone", "Text message"}) AppSeed(conn).other("Notified", method);
        for (const char* type : {"Regular", "Vendor", "VIP"}) AppSeed(conn).other("ProType", type);
        for (const char* keyword : {"Museums", "Music", "Theatre"}) ContactSeed(conn).keyword(keyword);
        for (const char* city : {"Boston", "Brookline", "Salem"})
            ContactSeed(conn).contact(QString("Desk of ") + city, {{"City", city}});
        LogbookSeed logbook(conn);
        logbook.category("Dining");
        for (const char* designed : {"Spa", "Sports", "Transport"})
            logbook.designField(logbook.category(designed), "Pick-up Time");
        addStaff("BEN", "Ben Brown", "BB", Kind::User);
        addStaff("BERT", "Bert Stone", "BS", Kind::User);
        load();
        logOn(addStaff("ADA", "Ada Admin", "AA", Kind::Admin));
    }
    void TearDown() override {
        opened.reset();
        MainWindowFixture::TearDown();
    }

    template <typename Window>
    Window& open(std::unique_ptr<Window> window) {
        Window& w = *window;
        opened = std::move(window);
        return w;
    }
    template <typename Page>
    Page& tab(MainList list) {
        EXPECT_TRUE(window->tabControlMain->selectItem(window->placeOf(list)));
        return *tabPage<Page>(list);
    }
    // Shows the box's window with the box in view (the page of each stack it stands in) and
    // gives the box the focus, as a click would once the window has settled.
    static bool focus(QComboBox* box) {
        for (QWidget* w = box; w->parentWidget(); w = w->parentWidget())
            if (auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget())) stack->setCurrentWidget(w);
        QWidget* window = box->window();
        window->show();
        window->activateWindow();
        for (int i = 0; i < 20 && !window->isActiveWindow(); ++i) QCoreApplication::processEvents();
        QCoreApplication::processEvents(); // what the window does once active, such as placing its focus
        box->setFocus(Qt::MouseFocusReason);
        QCoreApplication::processEvents();
        return QApplication::focusWidget() == box;
    }
};

} // namespace

TEST_F(TypeAhead, EveryListChoosesByTheKeysTypedIntoIt) {
    setOption(opt::SecureNotifys, true);
    const auto entry = [&] { return &open(std::make_unique<frmLogbook>(nullptr, LogbookOpenRequest{})); };
    const struct {
        const char* where;
        std::function<QComboBox*()> box;
        QString keys, shown, selected;
    } cases[] = {
        {"the entry's Guest Notification", [&] { return entry()->cboNotified; }, "te", "Telephone", "lephone"},
        {"the entry's category", [&] { return entry()->cboTypes; }, "spo", "Sports", "rts"},
        {"the print options' notification mark",
         [&] { return control<QComboBox>(open(std::make_unique<frmPrintOpt>()), "cboNotified"); }, "te", "Telephone",
         "lephone"},
        {"the restaurant list's keyword",
         [&] {
             auto& page = *open(std::make_unique<frmInterfaceOpt>()).restaurantsPage;
             page.optAccess_Click(2);
             return page.findChild<QComboBox*>("cboSelect(0)");
         },
         "mus", "Museums", "eums"},
        {"the contact picker's keyword",
         [&] {
             auto& picker = open(std::make_unique<frmGetContact>());
             picker.optAccess_Click(2);
             return picker.cboSelect0;
         },
         "musi", "Music", "c"},
        {"the profile picker's type",
         [&] {
             auto& picker = open(std::make_unique<frmGetProfile>());
             picker.optAccess_Click(2);
             return picker.cboSelect0;
         },
         "ve", "Vendor", "ndor"},
        {"the Contacts tab's city",
         [&] {
             auto& page = tab<ContactsPage>(MainList::Contacts);
             page.RefillPlaces();
             return page.cboCityNames;
         },
         "br", "Brookline", "ookline"},
        {"the Logbook tab's concierge",
         [&] {
             auto& page = tab<LogbookPage>(MainList::Logbook);
             page.optAccess[1]->click();
             return page.cboSelect2;
         },
         "ber", "Bert Stone", "t Stone"},
        {"the Profiles tab's profile type",
         [&] {
             auto& page = tab<ProfilesPage>(MainList::Profiles);
             page.optPISelect[size_t(profilekind::ProfileType)]->setChecked(true);
             page.optPISelect_Click(profilekind::ProfileType);
             return page.cboSelectPI;
         },
         "vi", "VIP", "P"},
        {"the categories page's design to clone",
         [&] {
             EXPECT_TRUE(window->tabControlMain->selectItem(6));
             window->tabPageAdministration->cmdSelect_Click(2);
             auto& page = *window->tabPageAdministration->findChild<AdminCategoriesPage*>();
             page.lstCategories_Click(0);
             return page.cboTextDefinitions;
         },
         "spo", "Sports", "rts"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        QComboBox* box = c.box();
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(box->isEditable());
        ASSERT_TRUE(focus(box));
        box->lineEdit()->selectAll(); // typing starts afresh
        TypeKeys(QApplication::focusWidget(), c.keys);
        EXPECT_EQ(box->currentText(), c.shown);
        EXPECT_EQ(box->lineEdit()->selectedText(), c.selected);
        TypeKeys(QApplication::focusWidget(), "q");
        EXPECT_EQ(box->currentText(), c.shown) << "no entry goes on with q: the key is not typed";
        EXPECT_EQ(box->lineEdit()->selectedText(), c.selected);
        opened.reset();
    }
}

// A list without a box that already shows a choice: a letter typed after a pause chooses the first
// entry it begins, and letters typed one right after another go on with the search.
TEST_F(TypeAhead, ALetterAfterAPauseChoosesInAListThatShowsAChoice) {
    auto& page = tab<LogbookPage>(MainList::Logbook);
    QComboBox* box = page.cboCategory;
    ASSERT_FALSE(box->isEditable());
    ASSERT_TRUE(focus(box));
    box->setCurrentIndex(box->findText("Transport"));
    Clock::advance(5);
    TypeKeys(QApplication::focusWidget(), "d");
    EXPECT_EQ(box->currentText(), "Dining");
    Clock::advance(5);
    TypeKeys(QApplication::focusWidget(), "sp");
    EXPECT_EQ(box->currentText(), "Spa");
    TypeKeys(QApplication::focusWidget(), "o");
    EXPECT_EQ(box->currentText(), "Sports") << "typed right after: the search goes on";
}
