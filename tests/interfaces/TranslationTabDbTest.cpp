// The interface field mapping tab of "Interface Options": the save's checks in their order,
// insert, update, clear and delete (a failed delete shown, a done one gone from the list),
// the export's rows only looked at, the web interface's prefill, a stored category or label
// no longer offered, a failed write that keeps what was typed, and a save refused over
// another desk's save.
#include "app/AppState.h"
#include "app/OptionState.h"
#include "app/UserState.h"
#include "interfaces/InterfaceSeed.h"
#include "interfaces/InterfaceTranslations.h"
#include "interfaces/frmInterfaceOpt.h"
#include "interfaces/frmInterfaceOptTranslation.h"
#include "logbook/LogbookCategories.h"
#include "logbook/LogbookSeed.h"
#include "support/DeskFixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <memory>

using namespace brv;
using namespace brv::test;

namespace {

// Drives the mapping tab through its widgets and handlers, then checks the outcome in three
// places: the boxes, the captured messages and the IFTranslate table. The set-up seeds two logbook
// categories with fields and three interfaces before a window is built. A test has to call open()
// before any helper that touches tab, since it builds the window and points tab at its page. From
// there it chooses an interface, loads a row with pick() or fills the boxes, and presses a button.
// Questions are answered from ui->answers, which must be filled before the press that raises them.
class TranslationTab : public DeskFixture {
protected:
    void SetUp() override {
        DeskFixture::SetUp();
        App().User.IsAuthorized = true;
        LogbookSeed seed(conn);
        const qint32 dining = seed.category("Dining");
        // The sequence numbers run against the alphabet: "Restaurant:" is index 0 and "Guests:"
        // index 1 in the field boxes. The insert test picks by these indexes, so it depends on
        // this order.
        seed.designField(dining, "Restaurant:", {{"SequenceNo", 1}});
        seed.designField(dining, "Guests:", {{"SequenceNo", 2}});
        seed.designField(seed.category("Spa"), "Therapist:", {{"SequenceNo", 1}});
        test::InterfaceSeed interfaces(conn);
        for (const char* type : {"Kiosk", "Web Interface", "XKDR Export"}) interfaces.interface(type, 1);
        // Language 0 is chosen when the tab opens, so tests can save without touching the language
        // box. The test of the save's checks overrides this with 9.
        App().Options.CurrentLanguageID = 0;
    }
    // Calling this again destroys the window held so far, unless it was moved out first, and
    // leaves older copies of tab dangling.
    void open() {
        window = std::make_unique<frmInterfaceOpt>();
        tab = window->translationPage;
    }
    // Setting the index from code does not emit the combo box's activated signal, so the handler
    // is called by hand, after the index it reads is in place. A name that is not offered gives
    // findText's -1 and clears the choice instead of stopping the test.
    void chooseInterface(const QString& name) {
        tab->cboInterface->setCurrentIndex(tab->cboInterface->findText(name));
        tab->cboInterface_Click();
    }
    void chooseCategory(const QString& name) { tab->cboCategory1->setCurrentIndex(tab->cboCategory1->findText(name)); }
    // Making the current row current again emits no signal. The direct call to the handler lets a
    // second pick(0) reload the same mapping over whatever the boxes hold.
    void pick(int row) {
        tab->lstTypes->setCurrentRow(row);
        tab->lstTypes_Click();
    }
    QStringList listed() const {
        QStringList out;
        for (int i = 0; i < tab->lstTypes->count(); ++i) out << tab->lstTypes->item(i)->text();
        return out;
    }
    // Counts the whole table, not one interface's mappings, so a row written under the wrong
    // interface would show as well.
    qint64 rows() { return scalar("SELECT COUNT(*) FROM IFTranslate").toLongLong(); }
    std::unique_ptr<frmInterfaceOpt> window;
    // A plain pointer to the page of the window held above; it must be set again whenever another
    // window is put there.
    InterfaceTranslationPage* tab = nullptr;
};

} // namespace

// The steps build on each other: each one supplies what the last refusal asked for and presses the
// same button, so the message that follows belongs to the next check. The blank text is the
// exception: "   " has to be refused just like an empty category.
TEST_F(TranslationTab, TheSaveChecksInOrderAndStopsAtTheFirst) {
    App().Options.CurrentLanguageID = 9;  // no language chosen at the opening
    open();
    const std::vector<std::pair<std::function<void()>, QString>> steps{
        {[] {}, "Please select the Type of Interface.  Thank you."},
        {[&] { chooseInterface("Kiosk"); }, "Please enter the Interface Category.  Thank you."},
        {[&] { tab->txtIFCategory->setText("   "); }, "Please enter the Interface Category.  Thank you."},
        {[&] { tab->txtIFCategory->setText("Dinner"); }, "Please select the Logbook Category.  Thank you."},
        {[&] { chooseCategory("Dining"); }, "Please select the Language.  Thank you."},
    };
    for (const auto& [step, message] : steps) {
        step();
        // Emptied before each press, so that the count of one below speaks for this press alone.
        ui->messages.clear();
        tab->cmdSave->click();
        ASSERT_EQ(ui->messages.size(), 1u) << message.toStdString();
        EXPECT_EQ(ui->messages[0].text, message);
        EXPECT_EQ(rows(), 0);
    }
    // The language was the last thing missing, so this save writes the row.
    tab->cboLanguage->setCurrentIndex(tab->cboLanguage->findText("German"));
    ui->messages.clear();
    tab->cmdSave->click();
    EXPECT_TRUE(ui->messages.empty());
    EXPECT_EQ(rows(), 1);
}

// One mapping goes through its whole life. The id label decides what a save does: "0" means no
// stored mapping is loaded and the save inserts, any other number is the row it updates.
TEST_F(TranslationTab, InsertUpdateClearAndDelete) {
    open();
    chooseInterface("Kiosk");
    tab->txtIFCategory->setText("Dinner");
    chooseCategory("Dining");
    tab->txtWebElement[0]->setText("party");
    // Index 1 is "Guests:" in Dining's fields.
    tab->cboWebElement[0]->setCurrentIndex(1);
    tab->txtWebElement[1]->setText("no field for it");  // not kept without a data-entry field
    tab->cboWebElement[2]->setCurrentIndex(0);          // a field without a name is kept
    tab->cmdSave->click();
    ASSERT_EQ(rows(), 1);
    const qint32 id = scalar("SELECT IFTranslateID FROM IFTranslate").toInt();
    auto stored = GetIFCategory(id);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->TypeOfInterface, "Kiosk");
    EXPECT_EQ(stored->LogType, "Dining");
    // No language was picked here: the 0 is the choice made at the opening.
    EXPECT_EQ(stored->LanguageCode, 0);
    EXPECT_EQ(stored->IFDE[0], "party");
    EXPECT_EQ(stored->DEElement[0], "Guests:");
    EXPECT_EQ(stored->IFDE[1], "");
    EXPECT_EQ(stored->DEElement[1], "");
    EXPECT_EQ(stored->DEElement[2], "Restaurant:");
    EXPECT_EQ(listed(), QStringList{"Dinner"});
    // After the insert the tab is back to a new mapping, so another save would not change the one
    // just stored.
    EXPECT_EQ(tab->lblIFTranslateID->text(), "0");
    EXPECT_TRUE(tab->txtIFCategory->text().isEmpty());

    pick(0);
    EXPECT_EQ(tab->lblIFTranslateID->text(), QString::number(id));
    EXPECT_EQ(tab->txtIFCategory->text(), "Dinner");
    EXPECT_EQ(tab->cboWebElement[0]->currentText(), "Guests:");
    // The text typed without a field was dropped by the save, so nothing is chosen here when the
    // row comes back.
    EXPECT_EQ(tab->cboWebElement[1]->currentIndex(), -1);
    // Loading a row again shows only its own fields chosen.
    tab->cboWebElement[5]->setCurrentIndex(0);
    pick(0);
    EXPECT_EQ(tab->cboWebElement[5]->currentIndex(), -1);
    // The loaded id makes this an update: the count stays 1 and the same id now carries "Supper".
    tab->txtIFCategory->setText("Supper");
    tab->cmdSave->click();
    EXPECT_EQ(rows(), 1);
    EXPECT_EQ(GetIFCategory(id)->TypeOfRequest, "Supper");

    pick(0);
    tab->cmdClear->click();
    EXPECT_EQ(tab->lblIFTranslateID->text(), "0");
    EXPECT_TRUE(tab->txtWebElement[0]->text().isEmpty());
    EXPECT_EQ(tab->cboWebElement[0]->currentIndex(), -1);
    EXPECT_EQ(tab->cboCategory1->currentText(), "Dining");  // the choices stay

    pick(0);
    // Used up in order: the first delete is declined and leaves the row, the second is confirmed
    // and removes it.
    ui->answers = {vb::vbNo, vb::vbYes};
    tab->cmdDelete->click();
    EXPECT_EQ(rows(), 1);
    tab->cmdDelete->click();
    EXPECT_EQ(rows(), 0);
    EXPECT_TRUE(listed().isEmpty());
    EXPECT_EQ(tab->lblIFTranslateID->text(), "0");
    EXPECT_TRUE(tab->txtIFCategory->text().isEmpty());
}

// Two different failures: a value the database refuses on insert, then a table that is gone when
// the delete runs.
TEST_F(TranslationTab, FailedWritesAreShownAndKeepTheTab) {
    open();
    chooseInterface("Kiosk");
    tab->txtIFCategory->setText(QString(101, 'x'));  // longer than its column
    chooseCategory("Spa");
    tab->txtWebElement[0]->setText("who");
    tab->cboWebElement[0]->setCurrentIndex(0);
    tab->cmdSave->click();
    EXPECT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(rows(), 0);
    EXPECT_EQ(tab->txtIFCategory->text(), QString(101, 'x'));
    EXPECT_EQ(tab->txtWebElement[0]->text(), "who");

    // Only the overlong text is replaced. The category and field left from the failed save are
    // used again, which shows the tab stayed usable.
    tab->txtIFCategory->setText("Massage");
    tab->cmdSave->click();
    pick(0);
    // Dropped after the row was loaded, so the delete passes its question and fails in the
    // database. rows() cannot be used from here on.
    execute("DROP TABLE IFTranslate");
    ui->messages.clear();
    ui->answers = {vb::vbYes};
    tab->cmdDelete->click();
    EXPECT_EQ(ui->messages.size(), 2u);  // the question and the failure
    EXPECT_EQ(listed(), QStringList{"Massage"});
    // The mapping stays loaded, because its row was not deleted as far as the tab knows.
    EXPECT_NE(tab->lblIFTranslateID->text(), "0");
}

TEST_F(TranslationTab, TheExportIsOnlyLookedAtAndTheWebInterfacePrefills) {
    open();
    const struct {
        QString name;
        bool changeable, prefill;
    } cases[] = {{"XKDR Export", false, false}, {"Web Interface", true, true}, {"Kiosk", true, false}};
    // The order matters: the export hides the buttons first, so the web interface has to bring
    // them back, and the kiosk after it has to hide the prefill again.
    for (const auto& c : cases) {
        chooseInterface(c.name);
        // isHidden() tells whether the button itself was hidden; isVisible() would be false for
        // every child of a window that is not shown.
        for (QPushButton* b : {tab->cmdSave, tab->cmdClear, tab->cmdDelete})
            EXPECT_EQ(!b->isHidden(), c.changeable) << c.name.toStdString();
        EXPECT_EQ(!tab->cmdPrefill->isHidden(), c.prefill) << c.name.toStdString();
    }
    chooseInterface("Web Interface");
    // The prefill writes over typed text: this box must end as "WebData4", since the names count
    // from 1 and the boxes from 0.
    tab->txtWebElement[3]->setText("typed");
    tab->cmdPrefill->click();
    for (int i = 0; i < 15; ++i) EXPECT_EQ(tab->txtWebElement[size_t(i)]->text(), QString("WebData%1").arg(i + 1));
}

TEST_F(TranslationTab, ACategoryOrLabelNoLongerOfferedLeavesItsBox) {
    // Inserted directly, past the tab's checks. No category "Closed Outlet" or field "Table:" is
    // seeded, while "Therapist:" belongs to Spa.
    InterfaceTranslation gone;
    gone.TypeOfInterface = "Kiosk";
    gone.TypeOfRequest = "Old";
    gone.LogType = "Closed Outlet";
    gone.LanguageCode = 9;
    gone.IFDE[0] = "name";
    gone.DEElement[0] = "Therapist:";
    gone.IFDE[1] = "table";
    gone.DEElement[1] = "Table:";
    ASSERT_TRUE(InsertInterfaceTranslation(gone));
    open();
    chooseInterface("Kiosk");
    // Choices made before the row is loaded, so there is something for an unknown category and
    // language to leave in place.
    chooseCategory("Spa");
    tab->cboLanguage->setCurrentIndex(tab->cboLanguage->findText("French"));
    pick(0);
    EXPECT_EQ(tab->cboCategory1->currentText(), "Spa");
    EXPECT_EQ(tab->cboLanguage->currentText(), "French");
    EXPECT_EQ(tab->txtIFCategory->text(), "Old");
    EXPECT_EQ(tab->cboWebElement[0]->currentText(), "Therapist:");
    // The unknown label leaves the field box empty, yet the interface's own text beside it is
    // still shown.
    EXPECT_EQ(tab->cboWebElement[1]->currentIndex(), -1);
    EXPECT_EQ(tab->txtWebElement[1]->text(), "table");
    EXPECT_TRUE(ui->messages.empty());
}

// Two desks with one mapping open: the later save over the earlier one is refused with the
// entry window's question, what was typed stays or the stored mapping is reloaded; a mapping
// renamed with its category, or deleted, at another desk is not written over either.
TEST_F(TranslationTab, ASaveOverAnotherDesksSaveOfTheMappingIsRefused) {
    InterfaceTranslation t;
    t.TypeOfInterface = "Kiosk";
    t.TypeOfRequest = "Dinner";
    t.LogType = "Dining";
    const qint32 id = *InsertInterfaceTranslation(t);
    // Moving the window out leaves the member empty, so the next open() does not destroy it. Both
    // windows thus hold the mapping as it stood before either save.
    const auto openOn = [&] {
        open();
        chooseInterface("Kiosk");
        pick(0);
        return std::move(window);
    };
    auto first = openOn();
    auto second = openOn();

    window = std::move(first);
    tab = window->translationPage;
    tab->txtIFCategory->setText("Supper");
    tab->cmdSave->click();
    ASSERT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
    EXPECT_EQ(GetIFCategory(id)->TypeOfRequest, "Supper");

    // This destroys the first desk's window, so tab has to be pointed at the second page before
    // its next use.
    window = std::move(second);
    tab = window->translationPage;
    tab->txtWebElement[0]->setText("party");
    tab->cboWebElement[0]->setCurrentIndex(0);
    ui->answers = {vb::vbNo};
    tab->cmdSave->click();
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text,
              "This interface field mapping was changed at another workstation since you opened it.  Your changes have "
              "not been saved; they are still on the screen.\r\rReload the interface field mapping now?  (Your changes "
              "will be lost.)");
    EXPECT_EQ(GetIFCategory(id)->IFDE[0], "");
    EXPECT_EQ(tab->txtWebElement[0]->text(), "party");
    EXPECT_EQ(tab->txtIFCategory->text(), "Dinner");
    // Reloaded, it shows the first desk's save, and a save then goes through.
    ui->answers = {vb::vbYes};
    // Answering No did not bring the second window up to date, so the same save is refused again
    // and this time the answer reloads.
    tab->cmdSave->click();
    EXPECT_EQ(tab->txtIFCategory->text(), "Supper");
    EXPECT_EQ(tab->txtWebElement[0]->text(), "");
    tab->txtWebElement[0]->setText("party");
    tab->cboWebElement[0]->setCurrentIndex(0);
    ui->messages.clear();
    tab->cmdSave->click();
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
    EXPECT_EQ(GetIFCategory(id)->IFDE[0], "party");
    EXPECT_EQ(GetIFCategory(id)->TypeOfRequest, "Supper");

    // The category renamed meanwhile: the mapping's stamp moved, the old name is not written back.
    pick(0);
    // The row was loaded just before, so the rename alone makes the next save out of date.
    ASSERT_TRUE(RenameCategory("Dining", "Dining Room"));
    tab->txtIFCategory->setText("Late supper");
    ui->messages.clear();
    ui->answers = {vb::vbNo};
    tab->cmdSave->click();
    EXPECT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(GetIFCategory(id)->LogType, "Dining Room");

    // Deleted at another desk: told, and what was typed stays to be saved as a new mapping.
    EXPECT_EQ(DeleteIFTranslate(id), 0);
    ui->messages.clear();
    tab->cmdSave->click();
    EXPECT_EQ(ui->texts(), QStringList{"This Interface Field Mapping no longer exists.  It was deleted at another workstation."});
    // Back to "0" with the typed text kept: pressing save once more would insert instead of
    // looking for the lost row.
    EXPECT_EQ(tab->lblIFTranslateID->text(), "0");
    EXPECT_EQ(tab->txtIFCategory->text(), "Late supper");
    EXPECT_EQ(rows(), 0);
}
