// A category merged into another by the administrator ("Dining Out" into "Transport", which also has
// a Time row): its entries' blocks hold the old category's lines, which are now the user's words, as
// when one entry's category is changed in its window. The new category's rows are never read from
// them, and the panel's Save writes the new rows without touching them.
#include "DiningEntryFixture.h"
#include "itineraries/DesignStore.h"
#include "logbook/DataEntryLines.h"
#include "logbook/EntryDataPanelUi.h"
#include "logbook/LogbookCategories.h"
#include "logbook/LogbookSeed.h"
#include "logbook/frmLogbook.h"

using namespace brv;
using namespace brv::test;

namespace {

class PanelBlockAcrossCategoryMergeTest : public DiningEntryFixture {};

} // namespace

TEST_F(PanelBlockAcrossCategoryMergeTest, TheMergedCategorysRowsAreNotReadFromTheOldLines) {
    LogbookSeed seed(conn);
    const qint32 transport = seed.category("Transport");
    seed.designField(transport, "Time:", {{"SequenceNo", 0}});
    seed.designField(transport, "Pickup:", {{"SequenceNo", 1}});
    auto w = entry();
    w->cmdSave_Click(2);
    TypeInto(w->txtDescription, 0, kHeading);
    w->cmdSave_Click(0);
    const qint32 id = w->logId();
    ASSERT_GT(id, 0) << ui->texts().join("|").toStdString();
    w->state().DataChanged = false;
    w.reset();
    ASSERT_TRUE(MergeCategory("Dining Out", "Transport")) << ui->texts().join("|").toStdString();
    ASSERT_EQ(column(id, "EntryType"), "Transport");

    // The readers of the stored entry (prints, export, search) and the panel alike.
    const DENote read(stored(id), StoredPlace(column(id, "DEBlockStart").toInt(), column(id, "DEBlockLength").toInt()),
                      DesignRows(GetDEDesign(transport)));
    EXPECT_EQ(read.element("Time:").value, "");
    w = openStored(id);
    w->panel().imgShowForm_Click();
    EXPECT_EQ(w->txtTextBox[0]->note(), "") << "Transport's Time";
    w->txtTextBox[0]->setNote("8:15 pm");
    w->txtTextBox[1]->setNote("Lobby");
    w->cmdSave_Click(2);
    w->cmdSave_Click(0);
    w->state().DataChanged = false;
    const QString note = stored(id);
    EXPECT_EQ(note.count("Time: 7:30 pm\r\n"), 1) << "the old category's line as typed: " << note.toStdString();
    EXPECT_EQ(note.count("Time: 8:15 pm\r\n"), 1) << note.toStdString();
}

// An entry whose category an older desk stored in other letters or with an outer blank ("DINING OUT",
// "Dining Out "): the readers of its block (prints, export, search) read it as "Dining Out", with its
// design, and the entry window shows it so too: its category chosen, its panel's rows the block's.
TEST_F(PanelBlockAcrossCategoryMergeTest, AnEntryOfItsCategoryInOtherLettersShowsTheBlockTheReadersRead) {
    const qint32 id = storedEntry();
    ASSERT_GT(id, 0) << ui->texts().join("|").toStdString();
    const qint32 dining = scalar("SELECT LogTypeID FROM LogType WHERE LogType = 'Dining Out'").toInt();
    for (const char* spelt : {"DINING OUT", "Dining Out "}) {
        SCOPED_TRACE(spelt);
        execute("UPDATE LogBook SET EntryType = ? WHERE LogID = ?", {QString(spelt), id});
        const DENote read(stored(id), StoredPlace(column(id, "DEBlockStart").toInt(), column(id, "DEBlockLength").toInt()),
                          DesignRows(GetDEDesign(dining)));
        ASSERT_EQ(read.element("Restaurant:").value, "Alpha Bistro");
        auto w = openStored(id);
        EXPECT_EQ(w->cboTypes->currentText(), "Dining Out");
        w->panel().imgShowForm_Click();
        EXPECT_EQ(row(*w, Restaurant)->note(), "Alpha Bistro");
        EXPECT_EQ(row(*w, Time)->note(), "7:30 pm");
        w->state().DataChanged = false;
    }
}
