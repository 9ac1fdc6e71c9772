// The profile editor's contact-history page driven headless: the grid, picking an entry,
// Add and Change with their checks, Delete, Delete by Date, the rights, and the two windows
// the page opens (answered by the scripted UI).
#include "ProfileFixture.h"
#include "common/frmCalendar.h"
#include "platform/FlexGrid.h"
#include "profiles/ProfileHistory.h"
#include "profiles/frmProfileCHR.h"
#include "profiles/frmProfileCor.h"
#include "profiles/frmProfileEdit.h"
#include "support/AppSeed.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextEdit>

using namespace brv;

// Works the profile editor by filling its controls and calling its click handlers, then looks at
// the grid, the database and the texts shown to the user. The page remembers the picked entry as
// an ID in lblProfileCHID, where "0" means none, and Change and Delete depend on it. Answers and
// modal windows are scripted: a test queues them in the UI object before the click that will use
// them. Lists and entries have to be in the database before the editor is built, because it is
// already filled when the constructor returns.
class ProfileHistoryEditTest : public test::ProfileFixture {
protected:
    qint32 guest = 0;
    void SetUp() override {
        ProfileFixture::SetUp();
        test::AppSeed seed(conn);
        // These rows feed the page's combos: "Contacted" the contact types, "Result" the results,
        // and the "B" letter below is offered as a type too.
        for (const char* v : {"Phone", "Email"}) seed.other("Contacted", v);
        for (const char* v : {"Booked", "Declined"}) seed.other("Result", v);
        seed.other("B", "Welcome Letter");
        guest = addProfile("Ann", "Able");
    }
    std::unique_ptr<frmProfileEdit> open() {
        ProfileEditRequest r;
        r.profileId = guest;
        return std::make_unique<frmProfileEdit>(r);
    }
    static void pick(frmProfileEdit& f, const QString& date) {
        // Row 0 holds the headings, so the search starts at 1. If no row has the date, the grid's
        // current row stays as it was and the click applies to that one.
        for (int r = 1; r < f.grdContactHistory->rows(); ++r)
            if (f.grdContactHistory->textMatrix(r, 0) == date) f.grdContactHistory->setRow(r);
        f.grdContactHistory_Click();
    }
    static QStringList column(const FlexGrid* g, int c) {
        QStringList out;
        for (int r = 1; r < g->rows(); ++r) out << g->textMatrix(r, c);
        return out;
    }
    // The grid and the date box use the short date form while the table stores yyyy/mm/dd, so
    // checks on controls go through this helper and checks in SQL use the stored form.
    static QString shortDate(int y, int m, int d) { return ShortDateText(QDate(y, m, d)); }
};

TEST_F(ProfileHistoryEditTest, AddPickChangeAndDelete) {
    InsertProfileCH(guest, QDate(2024, 3, 1), "Phone", "Booked");
    // This type is not among the seeded ones, which is what later leaves the combo empty when the
    // entry is picked.
    InsertProfileCHRD(guest, QDate(2024, 5, 2), "Gone Type");
    auto f = open();
    EXPECT_TRUE(f->cmdAddCH->isEnabled());
    EXPECT_EQ(column(f->grdContactHistory, 0), (QStringList{shortDate(2024, 5, 2), shortDate(2024, 3, 1)}));
    EXPECT_EQ(column(f->grdContactHistory, 2), (QStringList{"", "Booked"}));
    EXPECT_EQ(f->cboContactType->itemText(f->cboContactType->count() - 1), "Welcome Letter");  // letters after the types

    // Add checks the date, then the type.
    f->txtSelect0->setText("not a date");
    f->cmdAddCH_Click();
    f->txtSelect0->setText(shortDate(2024, 6, 1));
    f->cmdAddCH_Click();
    // Two clicks gave two messages. The first had neither a valid date nor a type, yet only the
    // date was named, so Add stops at the first check that fails.
    EXPECT_EQ(ui->texts(), (QStringList{"Please enter a valid Contact Date.  Thank you.", "Please select a Contact Type.  Thank you."}));
    f->cboContactType->setCurrentIndex(f->cboContactType->findText("Email"));
    f->cmdAddCH_Click();
    EXPECT_EQ(column(f->grdContactHistory, 1), (QStringList{"Email", "Gone Type", "Phone"}));
    EXPECT_EQ(f->txtSelect0->text(), "");
    EXPECT_EQ(f->cboContactType->currentIndex(), -1);
    EXPECT_EQ(scalar("SELECT ContactDate FROM ProfileCH WHERE ContactType = 'Email'").toString(), "2024/06/01");

    // A picked entry whose type is gone from the list leaves the combo empty: Change refuses it.
    ui->messages.clear();
    pick(*f, shortDate(2024, 5, 2));
    EXPECT_NE(f->lblProfileCHID->text(), "0");
    EXPECT_EQ(f->cboContactType->currentIndex(), -1);
    EXPECT_EQ(f->txtSelect0->text(), shortDate(2024, 5, 2));
    // Picking an entry makes Change the default button, so Enter applies to the picked entry.
    EXPECT_TRUE(f->cmdChangeCH->isDefault());
    f->cmdChangeCH_Click();
    EXPECT_EQ(ui->texts(), QStringList{"Please select a Contact Type.  Thank you."});
    // Now the type is valid and the date is missing, so the other check of Change is the one that
    // refuses.
    f->txtSelect0->clear();
    f->cboContactType->setCurrentIndex(f->cboContactType->findText("Phone"));
    f->cmdChangeCH_Click();
    EXPECT_EQ(ui->last().text, "Please enter a valid Contact Date.  Thank you.");
    // Neither refused Change reached the table.
    EXPECT_EQ(scalar("SELECT ContactType FROM ProfileCH WHERE ContactDate = '2024/05/02'").toString(), "Gone Type");

    // The entry is still picked after both refusals, so this Change needs no new pick. It moves
    // the entry from May 2 to May 3.
    f->txtSelect0->setText(shortDate(2024, 5, 3));
    f->cboContactResult->setCurrentIndex(f->cboContactResult->findText("Declined"));
    f->cmdChangeCH_Click();
    // In SQL, joining text with a Null gives Null, so the match also shows that the entry's
    // result, Null until now, has been filled.
    EXPECT_EQ(scalar("SELECT ContactType || '/' || ContactResult FROM ProfileCH WHERE ContactDate = '2024/05/03'").toString(),
              "Phone/Declined");
    EXPECT_EQ(f->lblProfileCHID->text(), "0");

    // The successful Change dropped the picked entry, so both buttons now have no target and must
    // ask for one.
    ui->messages.clear();
    f->cmdChangeCH_Click();
    f->cmdDeleteCH_Click();
    EXPECT_EQ(ui->texts(), (QStringList{"Please select the Contact History entry before pressing the Change button.  Thank you.",
                                        "Please select the Contact History entry before pressing the Delete button.  Thank you."}));
    pick(*f, shortDate(2024, 3, 1));
    f->cmdDeleteCH_Click();
    EXPECT_EQ(column(f->grdContactHistory, 0), (QStringList{shortDate(2024, 6, 1), shortDate(2024, 5, 3)}));
}

TEST_F(ProfileHistoryEditTest, DeleteByDateAsksAndKeepsThatDay) {
    for (const QDate& d : {QDate(2024, 2, 29), QDate(2024, 3, 1)}) InsertProfileCH(guest, d, "Phone", "");
    auto f = open();
    f->cmdDeleteBD_Click();
    EXPECT_EQ(ui->last().text, "Please enter the Date to be used for this mass delete.  Thank you.");
    f->txtSelect0->setText(shortDate(2024, 3, 1));
    // The answer is queued before the click, because the question is asked and answered inside the
    // handler.
    ui->answers.push_back(vb::vbNo);
    f->cmdDeleteBD_Click();
    EXPECT_EQ(ui->last().text, "Do you wish to delete ALL Contact History entries prior to " + shortDate(2024, 3, 1));
    // Three rows are the heading and both entries, so No deleted nothing.
    EXPECT_EQ(f->grdContactHistory->rows(), 3);
    ui->answers.push_back(vb::vbYes);
    f->cmdDeleteBD_Click();
    EXPECT_EQ(column(f->grdContactHistory, 0), QStringList{shortDate(2024, 3, 1)});
    EXPECT_EQ(f->txtSelect0->text(), shortDate(2024, 3, 1));  // the box keeps its date
}

TEST_F(ProfileHistoryEditTest, WithoutTheRightThePageOnlyShows) {
    InsertProfileCH(guest, QDate(2024, 3, 1), "Phone", "");
    // Position 7 of the rights string governs this page. It is withheld before the editor opens,
    // and the entry above was written directly to the table.
    plainUser(rightsWithout({7}));
    auto f = open();
    for (QPushButton* b : {f->cmdAddCH, f->cmdChangeCH, f->cmdDeleteCH, f->cmdDeleteBD, f->cmdRecur, f->cmdCorrespondence})
        EXPECT_TRUE(b->isHidden()) << b->objectName().toStdString();
    pick(*f, shortDate(2024, 3, 1));
    EXPECT_EQ(ui->texts(), QStringList{"You are not authorized to Maintain Contact History."});
    EXPECT_EQ(f->lblProfileCHID->text(), "0");
    // The handlers refuse as well, whatever calls them.
    f->txtSelect0->setText(shortDate(2020, 1, 1));
    // With a valid date and a type chosen, the input checks would pass, so only the missing right
    // can keep the count at 1.
    f->cboContactType->setCurrentIndex(0);
    f->cmdAddCH_Click();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ProfileCH").toInt(), 1);
}

TEST_F(ProfileHistoryEditTest, RecurringTakesTheTypeAndDateAndRefillsTheGrid) {
    auto f = open();
    // No type is chosen yet, so the handler stops with a message. No modal handler is queued at
    // this point.
    f->cmdRecur_Click();
    EXPECT_EQ(ui->last().text, "Please select the Contact Type to be used for the recurring entries.");
    f->cboContactType->setCurrentIndex(f->cboContactType->findText("Phone"));
    f->txtSelect0->setText(shortDate(2024, 1, 1));
    // Stands in for the user at the modal window and hands back the dialog's result. It uses
    // EXPECT with an early return because ASSERT cannot be used in a lambda that returns a value.
    ui->modalHandlers.push_back([&](QDialog* d) {
        auto* w = qobject_cast<frmProfileCHR*>(d);
        EXPECT_TRUE(w);
        if (!w) return 0;
        EXPECT_EQ(w->lblCaption[2]->text(), "Phone");
        EXPECT_EQ(w->txtSelect[0]->text(), shortDate(2024, 1, 1));
        w->txtSelect[1]->setText(shortDate(2024, 1, 22));
        // Option 1 is the weekly pattern: from January 1 through January 22 it gives the 1st, 8th,
        // 15th and 22nd, the through date included.
        w->optRecur_Click(1);
        w->cmdSave_Click();
        return d->result();
    });
    f->cmdRecur_Click();
    EXPECT_EQ(column(f->grdContactHistory, 0),
              (QStringList{shortDate(2024, 1, 22), shortDate(2024, 1, 15), shortDate(2024, 1, 8), shortDate(2024, 1, 1)}));
    EXPECT_EQ(f->cboContactType->currentText(), "Phone");  // the page keeps its values
}

TEST_F(ProfileHistoryEditTest, CorrespondenceMergesWhatTheWindowShowsAndPosts) {
    // The value of this indicator is what the letter's ~~~NameSpouse field is filled from.
    addType("Spouse Name", 1);
    addValue(guest, "Spouse Name", "Tom", 1);
    const qint32 letter = scalar("SELECT OtherID FROM Other WHERE OtherType = 'B'").toInt();
    // The text is stored under the letter's ID, so the ID is looked up first. The second line
    // holds nothing but one address field, to show what happens when that field is empty.
    test::AppSeed(conn).text(letter, "B", 1, "Dear ~~~NameFirst and ~~~NameSpouse,\r\n~~~AddressHomeLine2\r\nfrom ~~~NameSender");
    auto f = open();
    f->txtFirstName->setText("Annie");  // not saved yet
    f->txtAddress2[0]->setText("");
    ui->modalHandlers.push_back([&](QDialog* d) {
        auto* w = qobject_cast<frmProfileCor*>(d);
        EXPECT_TRUE(w);
        if (!w) return 0;
        EXPECT_EQ(w->lstLetter->count(), 1);
        w->lstLetter->setCurrentRow(0);
        w->lstLetter_DblClick();
        // Three stored lines become two: the address line is empty and drops out altogether. The
        // first name comes from the editor's box and not from the table, and the sender is the
        // signed-on user.
        EXPECT_EQ(w->txtCorrespondence->toPlainText(), "Dear Annie and Tom,\nfrom Ann Porter");
        w->cmdPost_Click();
        w->cmdClose_Click();
        return d->result();
    });
    f->cmdCorrespondence_Click();
    // Posting writes a history entry with the letter's name as its type, and the grid shows it
    // once the window has closed.
    EXPECT_EQ(column(f->grdContactHistory, 1), QStringList{"Welcome Letter"});
    EXPECT_EQ(column(f->grdContactHistory, 0), QStringList{shortDate(2026, 12, 13)});
}

TEST_F(ProfileHistoryEditTest, SteppingToAnotherProfileDropsThePickedEntry) {
    const qint32 next = addProfile("Bob", "Baker");
    InsertProfileCH(guest, QDate(2024, 3, 1), "Phone", "");
    InsertProfileCH(next, QDate(2025, 1, 2), "Email", "");
    ProfileEditRequest r;
    r.profileId = guest;
    // The list starts at position 0, the first guest, so one step forward reaches the second.
    r.navigator = std::make_shared<test::ListNavigator>(std::vector<qint32>{guest, next}, 0);
    frmProfileEdit f(r);
    pick(f, shortDate(2024, 3, 1));
    // Without a picked entry here, the "0" after the step would prove nothing.
    ASSERT_NE(f.lblProfileCHID->text(), "0");
    f.imgNext_DblClick(0);
    EXPECT_EQ(f.lblProfileCHID->text(), "0");
    EXPECT_EQ(column(f.grdContactHistory, 1), QStringList{"Email"});
    // Change now has nothing to rewrite: the first guest's entry stays as it was.
    f.txtSelect0->setText(shortDate(2025, 1, 3));
    // Date and type are both valid, so what stops Change is the dropped ID and not an input check.
    f.cboContactType->setCurrentIndex(f.cboContactType->findText("Phone"));
    f.cmdChangeCH_Click();
    EXPECT_EQ(scalar("SELECT ContactDate FROM ProfileCH WHERE ProfileID = ?", {guest}).toString(), "2024/03/01");
}
