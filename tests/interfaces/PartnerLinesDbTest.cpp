// A partner's booking written by itself into the stored note while another desk has
// saved the entry: where the booking's lines go when the note holds words in the panel's form.
#include "PartnerBookingFixture.h"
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

namespace {

enum Row { Restaurant, Party, Time, Phone, Notes, Confirmation, Address };
const char* const kCaptions[] = {"Restaurant:", "Party Size:", "Time:", "Phone:", "Special Instructions:",
                                 "Confirmation #:", "Address:"};

} // namespace

class PartnerLinesTest : public test::PartnerBookingFixture {
protected:
    FlexGrid list;

    void SetUp() override {
        PartnerBookingFixture::SetUp();
        configure();
        list.setCols(18);
        list.setRows(1);
        list.setFixedRows(1);
        MainWindowLists::registerGrid(MainGrid::Logbook, &list);
        App().Handover.CurrentListIndex = 2;
        test::LogbookSeed seed(conn);
        const qint32 dining = seed.category("Dining Out");
        for (int i = 0; i < 7; ++i)
            seed.designField(dining, kCaptions[i], {{"SequenceNo", i}, {"Contact2DE", QString(i == Address ? "2" : "")}});
        setOption(opt::OTName, QString(kCaptions[Restaurant]));
        setOption(opt::OTNumber, QString(kCaptions[Party]));
        setOption(opt::OTTime, QString(kCaptions[Time]));
        setOption(opt::OTPhone, QString(kCaptions[Phone]));
        setOption(opt::OTNotes, QString(kCaptions[Notes]));
        setOption(opt::OTConfirmation, QString(kCaptions[Confirmation]));
    }
    void TearDown() override {
        MainWindowLists::reset();
        PartnerBookingFixture::TearDown();
    }

    // A new entry of "Dining Out" on the 20th with its panel open and its booking rows filled.
    std::unique_ptr<frmLogbook> entry() {
        auto w = std::make_unique<frmLogbook>(nullptr, LogbookOpenRequest{});
        w->txtLastName->setText("Lind");
        w->txtFirstName->setText("Ada");
        w->txtSelect[0]->setText(ShortDateText(QDate(2026, 12, 20)));
        w->cboTypes->setCurrentIndex(w->cboTypes->findText("Dining Out"));
        w->panel().cboTypes_Click();
        w->panel().imgShowForm_Click();
        row(*w, Restaurant)->setNote("Alpha Bistro");
        row(*w, Party)->setNote("4");
        row(*w, Time)->setNote("7:30 pm");
        row(*w, Notes)->setNote("quiet table");
        return w;
    }
    static NoteBox* row(frmLogbook& w, Row r) { return w.txtTextBox[size_t(r)]; }
    // The booking window, once shown, searches the 21st (offered at 8 PM), picks the time and
    // books it; the partner confirms with the number after `delay` seconds, within the booking's
    // time limit (ms, 0: the window's own) or not.
    void bookWhenShown(const QByteArray& number, double delay = 0, int timeoutMs = 0) {
        site.reply(200, test::PartnerOffers({"7,12/21/2026 8:00 PM,100"}));
        ui->modalHandlers.push_back([this, number, delay, timeoutMs](QDialog* d) {
            auto* booking = static_cast<frmOpenTable*>(d);
            booking->cmdSearch_Click();
            booking->grdSchedule_Click(1, 6);
            if (timeoutMs > 0) booking->client()->setTimeoutMs(timeoutMs);
            site.reply(200, test::PartnerConfirmation(number), delay);
            booking->cmdSave_Click();
            return booking->result();
        });
    }
    QString column(qint32 id, const QString& name) {
        return scalar("SELECT " + name + " FROM LogBook WHERE LogID = ?", {id}).toString();
    }
};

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
