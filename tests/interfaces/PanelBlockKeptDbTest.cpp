// The panel's block as the desk keeps it: its place stored with the entry and carried through what
// the user types in the window, so that words typed around it in the panel's own form (a heading, a
// second table longer than the block), a remark of two lines typed inside it and the lines of rows a
// design freed never move the rows, whatever the panel, a booking, a partner's outcome or a design
// change then does.
#include "DiningEntryFixture.h"
#include "itineraries/DesignStore.h"
#include "logbook/EntryBookingLinksUi.h"
#include "logbook/EntryDataPanelUi.h"
#include "logbook/EntryStoreUi.h"
#include "logbook/DataEntryLines.h"
#include "logbook/LogbookSeed.h"
#include "logbook/LogbookEntries.h"
#include "logbook/frmLogbook.h"

#include <QComboBox>
#include <QLabel>
#include <QTextCursor>

using namespace brv;
using namespace brv::test;

namespace {

const QString kRemark = "(ask for Marco at the door,\r\nhe keeps the table)\r\n";

class PanelBlockKeptTest : public DiningEntryFixture {
protected:
    // The panel's rows composed into the note, then the heading typed above them and the children's
    // table below them.
    std::unique_ptr<frmLogbook> typedAround() {
        auto w = entry();
        w->cmdSave_Click(2);
        TypeInto(w->txtDescription, w->txtDescription->note().size(), kChildrensTable);
        TypeInto(w->txtDescription, 0, kHeading);
        return w;
    }
    // The entry saved, its window closed, and the stored entry opened in a window of its own.
    void saveAndOpenAnew(std::unique_ptr<frmLogbook>& w) {
        w->cmdSave_Click(0);
        const qint32 id = w->logId();
        ASSERT_GT(id, 0) << ui->texts().join("|").toStdString();
        w->state().DataChanged = false;
        w = openStored(id);
    }
    // The rows the panel shows: Restaurant, Party Size, Time, Special Instructions.
    static std::vector<QString> shown(frmLogbook& w) {
        return {row(w, Restaurant)->note(), row(w, Party)->note(), row(w, Time)->note(), row(w, Notes)->note()};
    }
    // The stored note's text between the heading and the children's table: where the block stands.
    static QString between(const QString& note) {
        const qsizetype table = note.indexOf(kChildrensTable);
        return table < 0 ? QString() : note.mid(kHeading.size(), table - kHeading.size());
    }
};

} // namespace

// A heading typed above the block and the children's table below it, one line longer than the
// block: the panel shows the block's rows in the same window after a line of the block was mended
// there and in a window opened anew; the panel's Save and a booking write into the block alone, and
// the children's table stays as typed.
TEST_F(PanelBlockKeptTest, WordsTypedAroundTheBlockInItsOwnFormStayTheUsers) {
    enum How { MendedInTheWindow, OpenedAnew, BookedAnew };
    for (const How how : {MendedInTheWindow, OpenedAnew, BookedAnew}) {
        SCOPED_TRACE(int(how));
        auto w = typedAround();
        std::vector<QString> rows = {"Alpha Bistro", "4", "7:30 pm", "quiet table"};
        if (how == MendedInTheWindow) {
            // "Party Size: 4" mended to 6 where it stands in the note.
            const qsizetype party = w->txtDescription->note().indexOf("Party Size: 4");
            TypeInto(w->txtDescription, party + 12, "6", 1);
            rows[1] = "6";
        } else {
            ASSERT_NO_FATAL_FAILURE(saveAndOpenAnew(w));
        }
        w->panel().imgShowForm_Click();
        EXPECT_EQ(shown(*w), rows) << "the block's rows";
        ui->messages.clear();
        if (how == BookedAnew) {
            bookWhenShown("R-93");
            w->booking().imgOpenTable_DblClick();
        } else {
            row(*w, Time)->setNote("8:00 PM");
            w->cmdSave_Click(2);
            w->cmdSave_Click(0);
        }
        const QString note = stored(w->logId());
        EXPECT_EQ(note.count(kChildrensTable), 1) << "the children's table as typed: " << note.toStdString();
        EXPECT_TRUE(note.startsWith(kHeading + "Restaurant: Alpha Bistro\r\nParty Size: " + rows[1] + "\r\nTime: 8:00 PM\r\n"))
            << note.toStdString();
        EXPECT_EQ(note.count("Time: 8:00 PM\r\n"), 1) << note.toStdString();
        if (how == BookedAnew) {
            EXPECT_TRUE(between(note).contains("Confirmation #: R-93\r\n")) << note.toStdString();
        }
        w->state().DataChanged = false;
    }
}

// A remark of two lines typed between two of the block's lines: the rows behind it are shown when the
// panel opens again and in a window opened anew, and a row set again is written once, by the panel's
// Save and by a partner's outcome written by itself.
TEST_F(PanelBlockKeptTest, ARemarkOfTwoLinesInsideTheBlockEndsNothing) {
    enum How { OpenedAgain, OpenedAnew, PartnersOutcome };
    for (const How how : {OpenedAgain, OpenedAnew, PartnersOutcome}) {
        SCOPED_TRACE(int(how));
        auto w = entry();
        row(*w, Confirmation)->setNote("R-12");
        w->cmdSave_Click(2);
        TypeInto(w->txtDescription, w->txtDescription->note().indexOf("Time:"), kRemark);
        if (how != OpenedAgain) {
            ASSERT_NO_FATAL_FAILURE(saveAndOpenAnew(w));
        }
        w->panel().imgShowForm_Click();
        EXPECT_EQ(shown(*w), (std::vector<QString>{"Alpha Bistro", "4", "7:30 pm", "quiet table"}));
        EXPECT_EQ(row(*w, Confirmation)->note(), "R-12");
        row(*w, Time)->setNote("8:30 PM");
        if (how == PartnersOutcome) {
            row(*w, Confirmation)->setNote("R-95");
            ASSERT_TRUE(w->store().recordPartnerOutcome("R-95", std::nullopt, "Open Table reservation #R-95 was confirmed.",
                                                        {Restaurant, Party, Time, Confirmation}));
        } else {
            w->cmdSave_Click(2);
            w->cmdSave_Click(0);
        }
        const QString note = stored(w->logId());
        EXPECT_EQ(note.count("Time:"), 1) << note.toStdString();
        EXPECT_EQ(note.count("Time: 8:30 PM\r\n"), 1) << note.toStdString();
        EXPECT_EQ(note.count(kRemark), 1) << note.toStdString();
        EXPECT_EQ(note.count("Confirmation #:"), 1) << note.toStdString();
        w->state().DataChanged = false;
    }
}

// The design editor frees two neighbouring rows (Time, Phone), and later renames a row below them
// (Confirmation # to Booking #): an entry written before keeps its value under the new caption,
// and its panel shows it there.
TEST_F(PanelBlockKeptTest, AValueKeepsItsRowAcrossFreedRowsAndARename) {
    auto w = entry();
    row(*w, Phone)->setNote("555 0199");
    row(*w, Confirmation)->setNote("R-12");
    w->cmdSave_Click(2);
    w->cmdSave_Click(0);
    const qint32 id = w->logId();
    ASSERT_GT(id, 0) << ui->texts().join("|").toStdString();
    w->state().DataChanged = false;
    w.reset();
    const qint32 dining = scalar("SELECT LogTypeID FROM LogType WHERE LogType = 'Dining Out'").toInt();
    DataEntryDesign design = GetDEEditDefinition(dining);
    design[Time].label.clear();
    design[Phone].label.clear();
    ASSERT_TRUE(UpdateDEDefinition(dining, "Dining Out", design, App().User));
    design = GetDEEditDefinition(dining);
    design[Confirmation].label = "Booking #:";
    ASSERT_TRUE(UpdateDEDefinition(dining, "Dining Out", design, App().User));

    const QString note = stored(id);
    EXPECT_EQ(note.count("Booking #: R-12\r\n"), 1) << note.toStdString();
    EXPECT_FALSE(note.contains("Confirmation #:")) << note.toStdString();
    EXPECT_EQ(note.count("Time: 7:30 pm\r\nPhone: 555 0199\r\n"), 1) << "the freed rows' lines as they stood";
    w = openStored(id);
    w->panel().imgShowForm_Click();
    EXPECT_EQ(w->lblLabel[Confirmation]->text(), "Booking #:");
    EXPECT_EQ(row(*w, Confirmation)->note(), "R-12");
    EXPECT_EQ(row(*w, Notes)->note(), "quiet table");
    w->state().DataChanged = false;
}

// A block whose rows the design freed (a block of the confirmation's row alone), and a block of
// another category's fields (the entry's category changed to one that also has a Time row): the
// block keeps its place, its lines the user's words. The panel shows no row read from them nor from
// the children's table, and its Save writes the rows at the block's start, every typed line as typed.
TEST_F(PanelBlockKeptTest, ABlockWhoseRowsAreGoneKeepsItsPlace) {
    LogbookSeed seed(conn);
    const qint32 transport = seed.category("Transport");
    seed.designField(transport, "Time:", {{"SequenceNo", 0}});
    seed.designField(transport, "Pickup:", {{"SequenceNo", 1}});
    const qint32 dining = scalar("SELECT LogTypeID FROM LogType WHERE LogType = 'Dining Out'").toInt();
    enum How { RowsFreed, CategoryChanged };
    for (const How how : {RowsFreed, CategoryChanged}) {
        SCOPED_TRACE(int(how));
        auto w = entry();
        const QString block = how == RowsFreed ? "Confirmation #: R-12\r\n"
                                               : "Restaurant: Alpha Bistro\r\nParty Size: 4\r\nTime: 7:30 pm\r\n"
                                                 "Special Instructions: quiet table\r\n";
        if (how == RowsFreed) {
            for (const DiningRow r : {Restaurant, Party, Time, Notes}) row(*w, r)->setNote(QString());
            row(*w, Confirmation)->setNote("R-12");
        }
        w->cmdSave_Click(2);
        TypeInto(w->txtDescription, w->txtDescription->note().size(), kChildrensTable);
        TypeInto(w->txtDescription, 0, kHeading);
        ASSERT_EQ(w->txtDescription->note(), kHeading + block + kChildrensTable);
        ASSERT_NO_FATAL_FAILURE(saveAndOpenAnew(w));
        const qint32 id = w->logId();
        if (how == RowsFreed) {
            w.reset();
            DataEntryDesign design = GetDEEditDefinition(dining);
            design[Confirmation].label.clear();
            ASSERT_TRUE(UpdateDEDefinition(dining, "Dining Out", design, App().User));
            w = openStored(id);
        } else {
            ui->answers.push_back(vb::vbYes); // "Do you REALLY wish to change the Type..."
            w->cboTypes->setCurrentIndex(w->cboTypes->findText("Transport"));
            w->panel().cboTypes_Click();
            ASSERT_NO_FATAL_FAILURE(saveAndOpenAnew(w));
        }
        EXPECT_EQ(column(id, "DEBlockStart").toInt(), kHeading.size()) << "the block's place is kept";
        w->panel().imgShowForm_Click();
        for (int r = 0; r < 7; ++r) {
            if (w->lblLabel[size_t(r)]->isVisibleTo(w.get())) {
                EXPECT_EQ(w->txtTextBox[size_t(r)]->note(), "") << r;
            }
        }
        // What every other reader of the stored entry reads: nothing either.
        const DENote read(stored(id), StoredPlace(column(id, "DEBlockStart").toInt(), column(id, "DEBlockLength").toInt()),
                          DesignRows(GetDEDesign(how == RowsFreed ? dining : transport)));
        EXPECT_EQ(read.element("Time:").value, "");
        EXPECT_EQ(read.element("Restaurant:").value, "");
        const size_t timeSlot = how == RowsFreed ? size_t(Time) : 0;
        w->txtTextBox[timeSlot]->setNote("8:00 PM");
        w->cmdSave_Click(2);
        w->cmdSave_Click(0);
        w->state().DataChanged = false;
        const QString note = stored(id);
        EXPECT_TRUE(note.startsWith(kHeading + "Time: 8:00 PM\r\n" + block + kChildrensTable)) << note.toStdString();
        EXPECT_EQ(note.count("Time: 8:00 PM\r\n"), 1) << note.toStdString();
        w = openStored(id);
        w->panel().imgShowForm_Click();
        EXPECT_EQ(w->txtTextBox[timeSlot]->note(), "8:00 PM");
        w->state().DataChanged = false;
    }
}
