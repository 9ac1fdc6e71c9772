// The partner booking desk with a "Dining Out" category whose panel holds the booking's rows (the
// restaurant, party, time, phone, notes, confirmation and the contact's address), the partner's
// options naming them, and the main window's logbook list: new entries of it, stored ones opened
// again, and the partner booking them.
#pragma once
#include "PartnerBookingFixture.h"
#include "app/HandoverState.h"
#include "common/frmCalendar.h"
#include "interfaces/frmOpenTable.h"
#include "logbook/EntryDataPanelUi.h"
#include "logbook/LogbookEntries.h"
#include "logbook/LogbookSeed.h"
#include "logbook/frmLogbook.h"
#include "platform/FlexGrid.h"
#include "requests/MainWindowListsUi.h"

#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QTextCursor>
#include <memory>

namespace brv::test {

enum DiningRow { Restaurant, Party, Time, Phone, Notes, Confirmation, Address };
inline const char* const kDiningCaptions[] = {"Restaurant:", "Party Size:",     "Time:",   "Phone:",
                                              "Special Instructions:", "Confirmation #:", "Address:"};

// The lines the panel composes for the fixture's entry.
inline const QString kBlock = "Restaurant: Alpha Bistro\r\nParty Size: 4\r\nTime: 7:30 pm\r\nSpecial Instructions: quiet table\r\n";

// What a user types around the panel's block: a heading above it, and a second table in the
// panel's own form, longer than the block, below it.
inline const QString kHeading = "VIP guest, birthday\r\n";
inline const QString kChildrensTable = "Second table for the children:\r\nRestaurant: Beta Grill\r\nParty Size: 3\r\n"
                                       "Time: 6:00 pm\r\nPhone: 555 0101\r\nSpecial Instructions: high chair\r\n";

// A position of a note box's note in its document (a CR LF is one character there).
inline int DocumentPosition(NoteBox* box, qsizetype at) {
    const QString note = box->note();
    return int(at - note.left(at).count(QStringLiteral("\r\n")));
}

// Types into a note box as the user's keys would: at a place of its note, over `replacing` of its
// characters; a CR LF typed is Enter.
inline void TypeInto(NoteBox* box, qsizetype at, const QString& text, qsizetype replacing = 0) {
    QTextCursor cursor(box->document());
    cursor.setPosition(DocumentPosition(box, at));
    if (replacing > 0) cursor.setPosition(DocumentPosition(box, at + replacing), QTextCursor::KeepAnchor);
    cursor.insertText(QString(text).replace(QStringLiteral("\r\n"), QChar(QChar::ParagraphSeparator)));
}

class DiningEntryFixture : public PartnerBookingFixture {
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
        LogbookSeed seed(conn);
        const qint32 dining = seed.category("Dining Out");
        for (int i = 0; i < 7; ++i)
            seed.designField(dining, kDiningCaptions[i], {{"SequenceNo", i}, {"Contact2DE", QString(i == Address ? "2" : "")}});
        setOption(opt::OTName, QString(kDiningCaptions[Restaurant]));
        setOption(opt::OTNumber, QString(kDiningCaptions[Party]));
        setOption(opt::OTTime, QString(kDiningCaptions[Time]));
        setOption(opt::OTPhone, QString(kDiningCaptions[Phone]));
        setOption(opt::OTNotes, QString(kDiningCaptions[Notes]));
        setOption(opt::OTConfirmation, QString(kDiningCaptions[Confirmation]));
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
    // The entry above, saved; its LogID.
    qint32 storedEntry() {
        auto first = entry();
        first->cmdSave_Click(0);
        return first->logId();
    }
    // The stored entry opened in a window of its own.
    std::unique_ptr<frmLogbook> openStored(qint32 id) {
        LogbookOpenRequest r;
        r.logId = id;
        return std::make_unique<frmLogbook>(nullptr, r);
    }
    static NoteBox* row(frmLogbook& w, DiningRow r) { return w.txtTextBox[size_t(r)]; }
    // The booking window, once shown, searches the 21st (offered at 8 PM), picks the time and
    // books it; the partner confirms with the number after `delay` seconds, within the booking's
    // time limit (ms, 0: the window's own) or not.
    void bookWhenShown(const QByteArray& number, double delay = 0, int timeoutMs = 0) {
        site.reply(200, PartnerOffers({"7,12/21/2026 8:00 PM,100"}));
        ui->modalHandlers.push_back([this, number, delay, timeoutMs](QDialog* d) {
            auto* booking = static_cast<frmOpenTable*>(d);
            booking->cmdSearch_Click();
            booking->grdSchedule_Click(1, 6);
            if (timeoutMs > 0) booking->client()->setTimeoutMs(timeoutMs);
            site.reply(200, PartnerConfirmation(number), delay);
            booking->cmdSave_Click();
            return booking->result();
        });
    }
    QString column(qint32 id, const QString& name = QStringLiteral("NoteField")) {
        return scalar("SELECT " + name + " FROM LogBook WHERE LogID = ?", {id}).toString();
    }
    // The entry's whole stored note.
    QString stored(qint32 id) { return GetTheLogEntry(id, "Current")->NoteText; }
};

} // namespace brv::test
