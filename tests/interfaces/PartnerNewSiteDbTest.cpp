// A new site reaches the restaurant partner through its windows alone: the administrator
// switches the interface on and sets up the partner's site on "Interface Options", gives a
// concierge an Open Table ID on the staff window and a restaurant its partner number on the
// contact window; the concierge then books a table from a logbook entry, over HTTPS with the
// partner's stand-in, and cancels it.
#include "PartnerBookingFixture.h"
#include "app/HandoverState.h"
#include "common/frmCalendar.h"
#include "contacts/frmContactForm.h"
#include "contacts/frmGetContact.h"
#include "interfaces/frmInterfaceOpt.h"
#include "interfaces/frmInterfaceOptPartner.h"
#include "interfaces/frmOTCancel.h"
#include "interfaces/frmOpenTable.h"
#include "logbook/EntryBookingLinksUi.h"
#include "logbook/EntryDataPanelUi.h"
#include "logbook/frmLogbook.h"
#include "platform/FlexGrid.h"
#include "requests/MainWindowListsUi.h"
#include "staff/frmStaffPlus.h"
#include "support/Controls.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

using namespace brv;
using namespace brv::test;

namespace {

const char* const kFields[] = {"Restaurant:", "Party Size:", "Time:", "Phone:", "Special Instructions:",
                               "Confirmation #:", "Address:"};

class PartnerNewSiteTest : public WithTestCertificates<EntryWindowFixture> {
protected:
    FlexGrid list;
    qint32 alpha = 0;

    void SetUp() override {
        EntryWindowFixture::SetUp();
        App().User.CurrentConcierge = "Anna";
        list.setCols(18);
        list.setRows(1);
        list.setFixedRows(1);
        MainWindowLists::registerGrid(MainGrid::Logbook, &list);
        App().Handover.CurrentListIndex = 2;
        LogbookSeed seed(conn);
        const qint32 dining = seed.category("Dining Out");
        for (int i = 0; i < 7; ++i)
            seed.designField(dining, kFields[i], {{"SequenceNo", i}, {"Contact2DE", QString(i == 0 ? "1" : i == 6 ? "2" : "")}});
        alpha = ContactSeed(conn).contact("Alpha Bistro",
                                          {{"Address", "1 Quay"}, {"KeywordSet", "Dining"}, {"CommissionType", "0"}});
        execute("UPDATE Concierge SET UserProfile = 'anna' WHERE Initials = 'AN'");
    }
    void TearDown() override {
        MainWindowLists::reset();
        EntryWindowFixture::TearDown();
    }

    static void choose(QComboBox* box, const QString& text) {
        const int at = box->findText(text);
        ASSERT_GE(at, 0) << text.toStdString();
        box->setCurrentIndex(at);
    }
    // The administrator's set-up on "Interface Options": the switch, the site, the hotel's
    // numbers and the category of partner bookings with its fields.
    void setUpPartner(int port) {
        frmInterfaceOpt w;
        auto* on = control<QCheckBox>(w, "chkOpenTable");
        EXPECT_FALSE(on->isChecked()) << "a new site has the interface off";
        on->click();
        control<QLineEdit>(w, "txtPartnerHost")->setText(QString("localhost:%1").arg(port));
        control<QLineEdit>(w, "txtPartnerCAFile")->setText(certs->ca);
        control<QLineEdit>(w, "txtOTHotelID")->setText("5");
        control<QLineEdit>(w, "txtOTAreaID")->setText("4");
        control<QLineEdit>(w, "txtOTMetroName")->setText("Harbour City");
        choose(control<QComboBox>(w, "cboCategory(0)"), "Dining Out");
        const int fields[] = {0, 1, 2, 5, 4, 3}; // name, party, time, confirmation, notes, phone
        for (int i = 0; i < 6; ++i) choose(control<QComboBox>(w, QString("cboDEElement(%1)").arg(i)), kFields[fields[i]]);
        control<QPushButton>(w, "cmdSaveOptions")->click();
        EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
    }
};

} // namespace

TEST_F(PartnerNewSiteTest, TheWindowsAloneSetUpBookAndCancelATable) {
    ASSERT_TRUE(certs) << "the test certificates could not be made";
    PartnerStandIn site(certs.get());
    ASSERT_GT(site.port, 0);

    // Before the switch: no partner ID is offered for a concierge or a restaurant.
    {
        frmStaffPlus staff;
        EXPECT_TRUE(staff.txtOTConciergeID->isHidden());
        frmContactForm contact(ContactFormRequest{alpha});
        EXPECT_TRUE(contact.txtOTRestaurantID->isReadOnly());
    }
    setUpPartner(site.port);
    EXPECT_TRUE(storedOption(opt::OpenTable).toBool());

    // The staff window offers Anna's partner ID at once, and stores it.
    {
        frmStaffPlus staff;
        ASSERT_FALSE(staff.txtOTConciergeID->isHidden());
        for (int i = 0; i < staff.lstStaff->count(); ++i)
            if (staff.lstStaff->item(i)->data(Qt::UserRole).toInt() == App().User.CurrentConciergeID)
                staff.lstStaff->setCurrentRow(i);
        staff.lstStaff_Click();
        staff.txtOTConciergeID->setText("15");
        staff.cmdChange_Click();
        EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
    }
    EXPECT_EQ(scalar("SELECT OTConciergeID FROM Concierge WHERE Initials = 'AN'").toInt(), 15);
    // The contact window takes the restaurant's partner number.
    {
        frmContactForm contact(ContactFormRequest{alpha});
        ASSERT_FALSE(contact.txtOTRestaurantID->isReadOnly());
        contact.txtOTRestaurantID->setText("7");
        contact.cmdSave_Click();
        EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
    }
    EXPECT_EQ(scalar("SELECT OTRestaurantID FROM Contact WHERE ContactID = ?", {alpha}).toInt(), 7);

    // The concierge's entry: the restaurant picked from the contacts, marked as a partner,
    // applied with "--->", then the offered search booked.
    frmLogbook entry(nullptr, LogbookOpenRequest{});
    entry.show();
    entry.txtLastName->setText("Lind");
    entry.txtFirstName->setText("Ada");
    entry.txtSelect[0]->setText(ShortDateText(QDate(2026, 12, 20)));
    entry.cboTypes->setCurrentIndex(entry.cboTypes->findText("Dining Out"));
    entry.panel().cboTypes_Click();
    entry.panel().imgShowForm_Click();
    ui->modalHandlers.push_back([&](QDialog* d) {
        auto* picker = static_cast<frmGetContact*>(d);
        picker->txtSelect0->setText("Alpha");
        picker->cmdGetData_Click();
        EXPECT_EQ(picker->grdSearch->textMatrix(1, 0), "Alpha Bistro (OT)");
        picker->grdSearch->setRow(1);
        picker->grdSearch_Pick();
        return picker->result();
    });
    MouseClick(entry.imgContact);
    ASSERT_FALSE(entry.picContactFrame->isHidden());
    MouseClick(control<QPushButton>(entry, "cmdSendAll"));
    QApplication::processEvents();
    EXPECT_TRUE(entry.imgOpenTable->isVisible()) << "the availability search is offered at once";
    EXPECT_EQ(entry.txtTextBox[0]->note(), "Alpha Bistro");
    entry.txtTextBox[1]->setNote("4");
    entry.txtTextBox[2]->setNote("7:30 pm");

    site.reply(200, PartnerOffers({"7,12/20/2026 8:00 PM,100"}));
    ui->modalHandlers.push_back([&](QDialog* d) {
        auto* booking = static_cast<frmOpenTable*>(d);
        booking->cmdSearch_Click();
        booking->grdSchedule_Click(1, 6);
        site.reply(200, PartnerConfirmation("R-501"));
        booking->cmdSave_Click();
        return booking->result();
    });
    MouseDoubleClick(entry.imgOpenTable);
    EXPECT_EQ(ui->texts().join("|"), "Reservation confirmed, confirmation #R-501.");
    const qint32 id = entry.logId();
    ASSERT_GT(id, 0) << "the entry is saved with the booking";
    EXPECT_EQ(scalar("SELECT OpenTableID FROM LogBook WHERE LogID = ?", {id}).toString(), "R-501");
    ASSERT_GE(site.requests().size(), 2);
    EXPECT_TRUE(site.requests()[0]["target"].toString().contains("cid=15")) << "Anna's own partner ID";

    // Cancelled and saved: the partner cancels the booking first.
    ui->messages.clear();
    site.reply(200, "<html>Your reservation is cancelled</html>");
    ui->modalHandlers.push_back([&](QDialog* d) {
        auto* cancel = static_cast<frmOTCancel*>(d);
        cancel->Form_Activate();
        EXPECT_EQ(control<QLabel>(*cancel, "lblCaption")->text(), "The reservation has been cancelled.");
        cancel->cmdOK_Click();
        return cancel->result();
    });
    entry.chkCancelled->click();
    entry.cmdSave[0]->click();
    EXPECT_TRUE(ui->modalHandlers.empty()) << "the cancellation was offered";
    EXPECT_EQ(site.requests().last()["target"].toString(), "/cs_cancel.asp?cid=15&rid=R-501&hid=5&pid=29");
    EXPECT_TRUE(scalar("SELECT Cancelled FROM LogBook WHERE LogID = ?", {id}).toBool());
    entry.state().DataChanged = false;
}
