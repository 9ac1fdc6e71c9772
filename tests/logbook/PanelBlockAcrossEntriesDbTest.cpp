// The panel's remembered block: what the panel kept of one entry's block when the window
// goes on to another entry (the stepping arrows, Save and Repeat, Clear).
#include "EntryWindowFixture.h"
#include "app/AppState.h"
#include "app/HandoverState.h"
#include "logbook/EntryDataPanelUi.h"
#include "logbook/EntryStoreUi.h"
#include "logbook/LogbookEntries.h"
#include "logbook/LogbookSeed.h"
#include "logbook/frmLogbook.h"
#include "platform/FlexGrid.h"
#include "platform/Vb.h"
#include "requests/MainWindowListsUi.h"
#include "requests/frmLogbook.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace brv;

namespace {

class PanelBlockAcrossEntries : public test::EntryWindowFixture {
protected:
    FlexGrid list;
    qint32 dining = 0;

    void SetUp() override {
        EntryWindowFixture::SetUp();
        dining = scalar("SELECT LogTypeID FROM LogType WHERE LogType = 'Dining'").toInt();
        int seq = 0;
        for (const char* label : {"Restaurant:", "Party Size:", "Seating:"})
            test::LogbookSeed(conn).designField(dining, label, {{"SequenceNo", seq++}, {"EncryptThis", 0}});
        list.setCols(18);
        list.setRows(1);
        list.setFixedRows(1);
        MainWindowLists::registerGrid(MainGrid::Logbook, &list);
        App().Handover.CurrentListIndex = 2;
    }
    void TearDown() override {
        MainWindowLists::reset();
        DeskFixture::TearDown();
    }
    qint32 stored(const QString& last, const QString& note) {
        LogbookEntry e;
        e.LastName = last;
        e.FirstName = "Ada";
        e.EntryType = "Dining";
        e.ReferDate = "2026/12/24";
        e.NoteText = note;
        e.OpenTableID = "0";
        return InsertLogBook(e, false, false, false, false, App().User).value_or(0);
    }
    std::unique_ptr<frmLogbook> openListed(const QList<qint32>& ids, int at) {
        LogbookOpenRequest r;
        r.logId = ids.at(at);
        r.stepIds = ids;
        r.stepIndex = at;
        return std::make_unique<frmLogbook>(nullptr, r);
    }
    QString note(qint32 id) { return GetTheLogEntry(id, "Current")->NoteText; }
};

} // namespace

// Two entries of one list. The panel is opened on the first, closed unchanged, and the arrow steps to
// the second, whose panel is opened: it must show the second entry's own block, and a row changed
// there must stand once in the stored note, every other word of the note as it stood.
TEST_F(PanelBlockAcrossEntries, ThePanelAfterASteppingArrowReadsTheNextEntrysOwnBlock) {
    const struct {
        const char* what;
        QString first, second;
        std::vector<QString> shown; // the second entry's rows in its panel
        QString stored;            // the second entry's note after its seating is changed to Window
    } cases[] = {
        {"the first entry's block a part of the second's",
         "Restaurant: Alpha Bistro\r\nParty Size: 2\r\n (BB 2026/12/01 10:00)",
         "Restaurant: Alpha Bistro\r\nParty Size: 2\r\nSeating: Terrace\r\n (BB 2026/12/01 10:00)",
         {"Alpha Bistro", "2", "Terrace"},
         "Restaurant: Alpha Bistro\r\nParty Size: 2\r\nSeating: Window\r\n (BB 2026/12/01 10:00)"},
        {"the first entry's block repeated in a later note of the second",
         "Restaurant: Alpha Bistro\r\nParty Size: 2\r\n (BB 2026/12/01 10:00)",
         "Restaurant: Beta Grill\r\nParty Size: 6\r\n (BB 2026/12/01 10:00) ~~~ Moved here from:\r\nRestaurant: Alpha "
         "Bistro\r\nParty Size: 2\r\n (CC 2026/12/02 11:00)",
         {"Beta Grill", "6", ""},
         "Restaurant: Beta Grill\r\nParty Size: 6\r\nSeating: Window\r\n (BB 2026/12/01 10:00) ~~~ Moved here from:\r\n"
         "Restaurant: Alpha Bistro\r\nParty Size: 2\r\n (CC 2026/12/02 11:00)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const qint32 first = stored("Able", c.first);
        const qint32 second = stored("Baker", c.second);
        auto w = openListed({first, second}, 0);
        w->panel().imgShowForm_Click();
        EXPECT_EQ(w->txtTextBox[0]->note(), "Alpha Bistro");
        w->panel().cmdExitDE_Click();
        w->imgNext_DblClick(0);
        ASSERT_EQ(w->txtLastName->text(), "Baker");
        w->panel().imgShowForm_Click();
        for (size_t i = 0; i < c.shown.size(); ++i) EXPECT_EQ(w->txtTextBox[i]->note(), c.shown[i]) << "row " << i;
        w->txtTextBox[2]->setNote("Window");
        w->cmdSave_Click(2);
        ASSERT_TRUE(w->store().SaveLogEntry()) << ui->texts().join("|").toStdString();
        EXPECT_EQ(note(second), c.stored);
    }
}

// The owner's Save meets another desk's save of the entry and reloads it (Yes); the other desk
// had added a seating to the block. The panel opened on the reloaded entry must show it, and a
// seating changed there must stand once.
TEST_F(PanelBlockAcrossEntries, ThePanelAfterAReloadReadsTheReloadedBlock) {
    const qint32 id = stored("Able", "Restaurant: Alpha Bistro\r\nParty Size: 2\r\n (BB 2026/12/01 10:00)");
    LogbookOpenRequest r;
    r.logId = id;
    auto w = std::make_unique<frmLogbook>(nullptr, r);
    w->panel().imgShowForm_Click();
    w->txtTextBox[1]->setNote("3");
    w->cmdSave_Click(2);
    execute("UPDATE LogBook SET NoteField = ?, RowVersion = RowVersion + 1 WHERE LogID = ?",
            {"Restaurant: Alpha Bistro\r\nParty Size: 3\r\nSeating: Terrace\r\n (BB 2026/12/01 10:00)", id});
    ui->answers.push_back(vb::vbYes); // reload
    w->cmdSave_Click(0);
    ASSERT_TRUE(w->txtLogEntry->note().contains("Seating: Terrace")) << ui->texts().join("|").toStdString();
    w->panel().imgShowForm_Click();
    EXPECT_EQ(w->txtTextBox[2]->note(), "Terrace") << "the reloaded seating is not shown in the panel";
    w->txtTextBox[2]->setNote("Window");
    w->cmdSave_Click(2);
    ASSERT_TRUE(w->store().SaveLogEntry()) << ui->texts().join("|").toStdString();
    EXPECT_EQ(note(id), "Restaurant: Alpha Bistro\r\nParty Size: 3\r\nSeating: Window\r\n (BB 2026/12/01 10:00)");
}
