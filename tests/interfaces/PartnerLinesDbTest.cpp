// A partner's booking written by itself into the stored note while another desk has
// saved the entry: where the booking's lines go when the note holds words in the panel's form.
#include "DiningEntryFixture.h"
#include "app/HandoverState.h"
#include "common/frmCalendar.h"
#include "interfaces/frmOpenTable.h"
#include "logbook/EntryBookingLinksUi.h"
#include "logbook/EntryClonesUi.h"
#include "logbook/EntryDataPanelUi.h"
#include "logbook/EntryStoreUi.h"
#include "logbook/LogbookEntries.h"
#include "logbook/frmLogbook.h"
#include "platform/FlexGrid.h"
#include "platform/Launcher.h"
#include "platform/Vb.h"
#include "requests/MainWindowListsUi.h"
#include "requests/frmOpenTable.h"
#include "support/AnotherDeskWriting.h"
#include "support/Controls.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <functional>

using namespace brv;
using namespace brv::test;


class PartnerLinesTest : public test::DiningEntryFixture {};

// The panel's block holds the three rows a booking needs; below it the user typed a second table
// in the panel's own form, four lines. Another desk saves the entry; the booking confirmed then is
// written by itself into the stored note: its lines must go into the panel's block, and the
// user's second table must stay as typed.
TEST_F(PartnerLinesTest, ABookingWrittenBesideAnotherDesksSaveLeavesTheTypedSecondTable) {
    const QString secondTable =
        "Second table for the children:\r\nRestaurant: Beta Grill\r\nParty Size: 3\r\nTime: 6:00 pm\r\nPhone: 555 0101\r\n";
    auto w = entry();
    row(*w, Notes)->setNote("");
    w->cmdSave_Click(2);
    w->txtDescription->setNote(w->txtDescription->note() + secondTable);
    w->cmdSave_Click(0);
    const qint32 id = w->logId();
    ASSERT_GT(id, 0);
    ASSERT_EQ(GetTheLogEntry(id, "Current")->NoteText.count(secondTable), 1);
    execute("UPDATE LogBook SET RoomNumber = '9', RowVersion = RowVersion + 1 WHERE LogID = ?", {id});
    ui->messages.clear();
    bookWhenShown("R-88");
    ui->answers.push_back(vb::vbNo);
    w->booking().imgOpenTable_DblClick();
    EXPECT_EQ(column(id, "OpenTableID"), "R-88");
    const QString stored = GetTheLogEntry(id, "Current")->NoteText;
    EXPECT_EQ(stored.count(secondTable), 1) << "the typed second table in " << stored.toStdString();
    EXPECT_TRUE(stored.startsWith("Restaurant: Alpha Bistro\r\nParty Size: 4\r\nTime: 8:00 PM\r\n")) << stored.toStdString();
    EXPECT_EQ(stored.count("Confirmation #: R-88\r\n"), 1) << stored.toStdString();
    w->state().DataChanged = false;
}
