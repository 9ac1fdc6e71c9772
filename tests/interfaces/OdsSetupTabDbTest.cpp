// The limousine setup tab of "Interface Options": matching the request's fields to the
// category's data-entry fields by name, the stored matches shown again, the save's check and
// the running category taken only once the mapping is stored, a save refused over another
// desk's mapping, and the billing codes added, edited and removed through the billing-codes
// window.
#include "app/AppState.h"
#include "app/UserState.h"
#include "interfaces/InterfaceSeed.h"
#include "interfaces/OdsStore.h"
#include "interfaces/frmInterfaceOpt.h"
#include "interfaces/frmInterfaceOptOds.h"
#include "interfaces/frmOdsCodes.h"
#include "logbook/LogbookSeed.h"
#include "support/DeskFixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <memory>

using namespace brv;
using namespace brv::test;

namespace {

const QString kInvalid = "Invalid Field Matchup";

class OdsSetupTab : public DeskFixture {
protected:
    void SetUp() override {
        DeskFixture::SetUp();
        App().User.IsAuthorized = true;
        LogbookSeed seed(conn);
        limousine = seed.category("Limousine");
        int n = 0;
        for (const char* label : {"Date:", "Pickup Date/Time", "Passenger Name:", "Phone", "Notes", "Phone"})
            fields.push_back(seed.designField(limousine, label, {{"SequenceNo", ++n}}));
        empty = seed.category("Empty");
    }
    void mapping(const QStringList& labels, qint32 category = 0, const std::vector<qint32>& elements = {}) {
        for (int i = 0; i < labels.size(); ++i)
            test::InterfaceSeed(conn).mapping(
                {i + 1, labels[i], "k" + QString::number(i), i < int(elements.size()) ? elements[size_t(i)] : 0, category, true});
    }
    void codes(const std::vector<int>& ids) {
        for (int id : ids)
            test::InterfaceSeed(conn).billCode({qint16(id), QString::number(9000 + id), "Account " + QString::number(id)});
    }
    void open() {
        window = std::make_unique<frmInterfaceOpt>();
        tab = window->odsPage;
        window->selectTab(6);
    }
    void chooseCategory(qint32 id) {
        tab->cboOdsLogCat->setCurrentIndex(tab->cboOdsLogCat->findData(id));
        tab->cboOdsLogCat_Click();
    }
    QStringList chosen(int rows) const {
        QStringList out;
        for (int i = 0; i < rows; ++i) out << tab->cboLogItem[size_t(i)]->currentText();
        return out;
    }
    QStringList listedCodes() const {
        QStringList out;
        for (int i = 0; i < tab->lvOdsBillingCodes->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = tab->lvOdsBillingCodes->topLevelItem(i);
            out << item->text(0) + " " + item->text(1) + " " + item->text(2);
        }
        return out;
    }
    void selectCode(int row) { tab->lvOdsBillingCodes->setCurrentItem(tab->lvOdsBillingCodes->topLevelItem(row)); }
    std::vector<int> storedElements() {
        std::vector<int> out;
        for (const db::Row& r : conn->select("SELECT BvElementID, LogbookCategoryID FROM OdsLimoMapping ORDER BY ID")) {
            out.push_back(r.int32("BvElementID"));
            EXPECT_EQ(r.int32("LogbookCategoryID"), limousine);
        }
        return out;
    }
    qint32 limousine = 0, empty = 0;
    std::vector<qint32> fields;
    std::unique_ptr<frmInterfaceOpt> window;
    InterfaceOdsPage* tab = nullptr;
};

} // namespace

TEST_F(OdsSetupTab, ChoosingTheCategoryMatchesFieldsByName) {
    // Either name within the other, letter case aside; the first in the fields' order wins.
    const std::pair<QString, QString> cases[] = {
        {"Pickup Date", "Date"}, {"PASSENGER", "Passenger Name"}, {"phone number", "Phone"},
        {"Flight", ""},          {"Pickup Date/Time", "Date"},     {"Notes", "Notes"},
    };
    QStringList labels, expected;
    for (const auto& [label, match] : cases) {
        labels << label;
        expected << match;
    }
    mapping(labels);
    open();
    for (int i = 0; i < 15; ++i) EXPECT_EQ(!tab->txtReqItem[size_t(i)]->isHidden(), i < labels.size()) << i;
    EXPECT_EQ(chosen(labels.size()), QStringList(labels.size(), QString()));
    chooseCategory(limousine);
    EXPECT_EQ(chosen(labels.size()), expected);
    EXPECT_EQ(tab->cboLogItem[0]->count(), 6);
    EXPECT_EQ(tab->cboLogItem[0]->itemText(2), "Passenger Name");  // trailing colon gone

    chooseCategory(empty);
    for (QComboBox* box : tab->cboLogItem) EXPECT_EQ(box->count(), 0);
}

TEST_F(OdsSetupTab, StoredMatchesReturnAndTheSaveChecksEveryRow) {
    // The third stored field is gone from the category: that row comes back unmatched.
    mapping({"Pickup Date", "Passenger", "Telephone"}, limousine, {fields[1], fields[2], 99999});
    open();
    EXPECT_EQ(tab->cboOdsLogCat->currentData().toInt(), limousine);
    EXPECT_EQ(chosen(3), (QStringList{"Pickup Date/Time", "Passenger Name", ""}));
    EXPECT_TRUE(tab->OdsAutoSync);

    // The running category moves only with a stored mapping.
    SetOdsLimoCategoryID(0);
    const struct {
        const char* label;
        int thirdRow;  // entry chosen in row 3, -1 none
        bool saves;
    } cases[] = {
        {"a row without a match", -1, false},
        {"a field used twice", 1, false},
        {"every row on a field of its own", 5, true},
    };
    for (const auto& c : cases) {
        tab->cboLogItem[2]->setCurrentIndex(c.thirdRow);
        ui->messages.clear();
        tab->btnSaveODS->click();
        ASSERT_EQ(ui->messages.size(), 1u) << c.label;
        EXPECT_EQ(ui->messages[0].title, c.saves ? "Data Successfully Saved" : kInvalid) << c.label;
        EXPECT_EQ(OdsLimoCategoryID(), c.saves ? limousine : 0) << c.label;
    }
    EXPECT_EQ(storedElements(), (std::vector<int>{fields[1], fields[2], fields[5]}));

    // Two rows on fields that share a name count as one field.
    tab->cboLogItem[1]->setCurrentIndex(3);
    ui->messages.clear();
    tab->btnSaveODS->click();
    EXPECT_EQ(ui->messages.back().title, kInvalid);

    // A mapping that cannot be stored leaves the running category as it was.
    SetOdsLimoCategoryID(0);
    tab->cboLogItem[1]->setCurrentIndex(2);
    execute("DROP TABLE OdsLimoMapping");
    ui->messages.clear();
    tab->btnSaveODS->click();
    EXPECT_EQ(ui->messages.size(), 1u);
    EXPECT_NE(ui->messages[0].title, "Data Successfully Saved");
    EXPECT_EQ(OdsLimoCategoryID(), 0);
}

TEST_F(OdsSetupTab, BillingCodesAddedEditedAndRemovedThroughTheirWindow) {
    codes({1, 2, 4});
    open();
    EXPECT_EQ(listedCodes(), (QStringList{"1 9001 Account 1", "2 9002 Account 2", "4 9004 Account 4"}));

    ui->modalHandlers.push_back([](QDialog* d) {
        auto* w = qobject_cast<frmOdsCodes*>(d);
        EXPECT_EQ(w->txtOdsID->text(), "3");
        EXPECT_EQ(w->lblHeader->text(), "Add New ODS Billing Code");
        w->txtOdsCode->setText("9003");
        w->txtDescription->setText("Account 2");  // a duplicate: refused, the window stays
        w->cmdSave_Click();
        w->txtDescription->setText("Folio");
        w->cmdSave_Click();
        return w->result();
    });
    tab->cmdAddOdsCode->click();
    EXPECT_EQ(listedCodes().value(2), "3 9003 Folio");

    // Edit and Remove ask for a selected code first.
    ui->messages.clear();
    tab->cmdEditOdsCode->click();
    tab->cmdDelOdsCode->click();
    ASSERT_EQ(ui->messages.size(), 2u);
    EXPECT_EQ(ui->messages[0].title, "No Billing Code Selected");
    EXPECT_TRUE(ui->messages[1].text.endsWith("Please select the Billing Code you wish to Remove."));

    selectCode(1);
    ui->modalHandlers.push_back([](QDialog* d) {
        auto* w = qobject_cast<frmOdsCodes*>(d);
        EXPECT_EQ(w->lblHeader->text(), "Modify ODS Billing Code");
        EXPECT_EQ(w->txtOdsCode->text(), "9002");
        w->txtDescription->setText("Account 2");  // its own description again: no duplicate
        w->txtOdsCode->setText("9022");
        w->cmdSave_Click();
        return w->result();
    });
    tab->cmdEditOdsCode->click();
    EXPECT_EQ(listedCodes().value(1), "2 9022 Account 2");

    // Closed without saving: the list is not read again.
    execute("DELETE FROM OdsLimoBillCodes WHERE ID = 4");
    selectCode(0);
    ui->modalHandlers.push_back([](QDialog*) { return int(QDialog::Rejected); });
    tab->cmdEditOdsCode->click();
    EXPECT_EQ(listedCodes().size(), 4);

    selectCode(0);
    ui->messages.clear();
    ui->answers = {vb::vbNo, vb::vbYes};
    tab->cmdDelOdsCode->click();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM OdsLimoBillCodes").toInt(), 3);
    EXPECT_EQ(ui->messages[0].text,
              "Are you sure you wish to DELETE the following item:\r\n\r\nID: 1\r\nOdsCode: 9001\r\nDescription: Account 1");
    EXPECT_EQ(ui->messages[0].title, "Confirm Billing Code Deletion");
    tab->cmdDelOdsCode->click();
    EXPECT_EQ(listedCodes(), (QStringList{"2 9022 Account 2", "3 9003 Folio"}));
}

// Two desks with the limousine setup open: the later save over the earlier one is refused
// with the entry window's question, since the rows hang together; the tab keeps its matches or
// takes the stored ones, after which a save goes through.
TEST_F(OdsSetupTab, ASaveOverAnotherDesksMappingIsRefused) {
    mapping({"Pickup Date", "Passenger", "Telephone"}, limousine, {fields[1], fields[2], fields[3]});
    open();
    auto first = std::move(window);
    InterfaceOdsPage* one = tab;
    open();
    InterfaceOdsPage* two = tab;

    one->cboLogItem[2]->setCurrentIndex(5);
    one->btnSaveODS->click();
    ASSERT_EQ(ui->messages.back().title, "Data Successfully Saved");
    EXPECT_EQ(storedElements(), (std::vector<int>{fields[1], fields[2], fields[5]}));

    two->cboLogItem[0]->setCurrentIndex(0);
    ui->messages.clear();
    ui->answers = {vb::vbNo};
    two->btnSaveODS->click();
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text,
              "This ODS interface setup was changed at another workstation since you opened it.  Your changes have not "
              "been saved; they are still on the screen.\r\rReload the ODS interface setup now?  (Your changes will be "
              "lost.)");
    EXPECT_EQ(storedElements(), (std::vector<int>{fields[1], fields[2], fields[5]}));
    EXPECT_EQ(two->cboLogItem[0]->currentIndex(), 0);

    ui->answers = {vb::vbYes};
    two->btnSaveODS->click();
    tab = two;
    EXPECT_EQ(chosen(3), (QStringList{"Pickup Date/Time", "Passenger Name", "Phone"}));
    EXPECT_EQ(two->cboLogItem[2]->currentData().toInt(), fields[5]);
    two->cboLogItem[0]->setCurrentIndex(0);
    ui->messages.clear();
    two->btnSaveODS->click();
    EXPECT_EQ(ui->texts().join("|"), "The ODS Interface Options have been successfully saved!");
    EXPECT_EQ(storedElements(), (std::vector<int>{fields[0], fields[2], fields[5]}));
}
