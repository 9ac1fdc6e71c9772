// The design editor, the custom form's set-up window and the form's print, driven headless.
#include "app/AppState.h"
#include "app/OptionState.h"
#include "app/PrintRequest.h"
#include "app/UserState.h"
#include "itineraries/frmDEForm.h"
#include "itineraries/frmDEFormD.h"
#include "itineraries/frmDesignEdit.h"
#include "logbook/LogbookSeed.h"
#include "platform/FlexGrid.h"
#include "platform/PageModel.h"
#include "platform/Vb.h"
#include "support/Controls.h"
#include "support/DeskFixture.h"
#include "support/DeskRace.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace brv {
namespace {

using test::control;

// Each test gets one category, "Dinner", a known desk user and a printer that records instead of
// printing. The tests call the windows' handlers directly, look controls up by name and then check
// the grid, the message boxes held by ui, or the tables.
class DesignWindowsTest : public test::DeskFixture {
protected:
    qint32 dinner = 0;
    // One element for each print job, not for each page: a job arrives as its whole page list, so
    // printed.size() counts the jobs.
    std::vector<std::vector<Page>> printed;
    // The base set-up comes first because the seeding below works on its conn.
    void SetUp() override {
        DeskFixture::SetUp();
        App().User.CurrentInitials = "AB";
        App().User.CurrentConcierge = "Ann Baker";
        dinner = test::LogbookSeed(conn).category("Dinner");
        // Returning true reports the job as printed, and the error text is left alone. The lambda
        // holds this, so it may be called only while the fixture lives.
        SetDocumentPrinter([this](const std::vector<Page>& pages, QString*) {
            printed.push_back(pages);
            return true;
        });
    }
    // Reads the stored design past the window, each line as its SequenceNo and caption. A gap in
    // the numbering therefore shows in the result, as in "1 ::" followed by "3 ...".
    QStringList labels() {
        QStringList out;
        for (const auto& r : conn->select("SELECT SequenceNo, LabelText FROM DEDesign WHERE LogTypeID = ? ORDER BY SequenceNo",
                                          {dinner}))
            out << QString::number(r.int32("SequenceNo")) + " " + r.text("LabelText");
        return out;
    }
    // Enters one label as a user would: choose the grid row, click it, replace the text, press
    // Add. The row must be set before grdLabel_Click, which acts on the current row. Rows count
    // from 1, while the stored SequenceNo counts from 0.
    static void type(frmDesignEdit& w, int row, const QString& label) {
        control<FlexGrid>(w, "grdLabel")->setRow(row);
        w.grdLabel_Click();
        control<QLineEdit>(w, "txtLabel")->setText(label);
        w.cmdAdd_Click();
    }
};

TEST_F(DesignWindowsTest, EditorAddsColonsChecksLabelsAndSaves) {
    // The third value says whether the whole category is locked. With false the labels may be
    // changed; the next test passes true.
    frmDesignEdit w({"Dinner", dinner, false});
    type(w, 1, "Table");
    EXPECT_EQ(control<FlexGrid>(w, "grdLabel")->textMatrix(1, 3), "Table:");
    EXPECT_EQ(control<FlexGrid>(w, "grdLabel")->row(), 2) << "the next row is selected";
    // The lblLabel index is the grid row less one: row 1 shows lblLabel(0), and deleting row 6
    // further down hides lblLabel(5).
    EXPECT_FALSE(control<QLabel>(w, "lblLabel(0)")->isHidden());
    // A colon with nothing before it counts as no label and is refused. That this is the first
    // message also proves that adding "Table" raised none.
    type(w, 2, ":");
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(ui->messages[0].text.startsWith("Please enter the Label Text for this line.\r\rNote:"));
    // Text that already ends in a colon gets no second one, so "::" is accepted and stored as it
    // stands.
    type(w, 2, "::");
    // Row 3 is passed over to leave a gap for the save. The 50 letters grow to 51 characters with
    // the added colon and are not cut.
    type(w, 4, QString(50, 'x'));
    EXPECT_EQ(control<FlexGrid>(w, "grdLabel")->textMatrix(4, 3), QString(50, 'x') + ":");

    // Duplicates and captions inside others are refused, nothing stored.
    type(w, 6, "Table:");
    EXPECT_FALSE(w.cmdSave_Click());
    EXPECT_TRUE(ui->messages.back().text.startsWith("We have found duplicate labels (Table:) defined.\r")) << ui->messages.back().text.toStdString();
    // The two captions differ, but "Table:" is contained in "Home Table:", which is refused just
    // as an exact duplicate is.
    type(w, 6, "Home Table:");
    EXPECT_FALSE(w.cmdSave_Click());
    EXPECT_TRUE(ui->messages.back().text.startsWith("We have found two labels ('Table:' And 'Home Table:')\r"));
    // Rows 1, 2 and 4 were valid all along, yet neither refused save wrote them: the labels are
    // checked before the first one is stored.
    EXPECT_TRUE(labels().isEmpty());

    // Taking row 6 out removes the only conflict, so the same window can now save.
    control<FlexGrid>(w, "grdLabel")->setRow(6);
    w.grdLabel_Click();
    w.cmdDelete_Click();
    EXPECT_TRUE(control<QLabel>(w, "lblLabel(5)")->isHidden());
    ASSERT_TRUE(w.cmdSave_Click());
    // Row n is stored as SequenceNo n - 1 and empty rows are neither stored nor closed up: rows 1,
    // 2 and 4 become 0, 1 and 3.
    EXPECT_EQ(labels(), (QStringList{"0 Table:", "1 ::", "3 " + QString(50, 'x') + ":"}));
    EXPECT_FALSE(w.isVisible());
}

TEST_F(DesignWindowsTest, EditorAsksOnCloseAndLocksWhatIsLocked) {
    // One locked label in an otherwise open category. Its link code, 12, lies outside the range
    // the link panel offers.
    test::LogbookSeed(conn).designField(dinner, "Table:", {{"SequenceNo", 0}, {"XKDRLocked", 1}, {"Contact2DE", "12"}});
    {
        frmDesignEdit w({"Dinner", dinner, false});
        EXPECT_EQ(control<QLabel>(w, "lblLocked")->text(), "The Labels in Red are LOCKED and may not be changed.");
        // A single locked label is enough to take these four controls away, though other rows may
        // still be filled, as row 2 is below.
        for (const char* hidden : {"cmdClear", "cmdClone", "cmdC2DE", "cboDefinitions"})
            EXPECT_TRUE(control<QWidget>(w, hidden)->isHidden()) << hidden;
        // Row 1 holds the locked label, so selecting it hides the Add button.
        control<FlexGrid>(w, "grdLabel")->setRow(1);
        w.grdLabel_Click();
        EXPECT_TRUE(control<QPushButton>(w, "cmdAdd")->isHidden());
        // A code outside 0 to 8 opens the link panel on "Do Not Link this Element".
        w.cmdC2DE_Click();
        EXPECT_TRUE(control<QRadioButton>(w, "optC2DE(0)")->isChecked());
        // An unlocked row is changed so that closing has something to ask about.
        type(w, 2, "Guests");
        // Answers are queued before the click that raises the question. Cancel neither saves nor
        // drops the typed label: the next cmdExit_Click asks again, and its Yes stores "Guests:".
        ui->answers.push_back(vb::vbCancel);
        w.cmdExit_Click();
        EXPECT_EQ(ui->messages.back().text, "Do you wish to save your changes?");
        ui->answers.push_back(vb::vbYes);
        w.cmdExit_Click();
        EXPECT_EQ(labels(), (QStringList{"0 Table:", "1 Guests:"}));
        // The save must carry the lock flag along with the caption. Were it lost, the label would
        // be open to change the next time the editor loads it.
        EXPECT_EQ(scalar("SELECT XKDRLocked FROM DEDesign WHERE LogTypeID = ? AND SequenceNo = 0", {dinner}).toInt(), 1);
    }
    // The same design opened with the category itself locked: now the save, add and delete buttons
    // go as well, and the encryption box is disabled.
    frmDesignEdit locked({"Dinner", dinner, true});
    EXPECT_EQ(control<QLabel>(locked, "lblLocked")->text(), "This Logbook Category is LOCKED and may not be changed.");
    for (const char* hidden : {"cmdSave", "cmdAdd", "cmdDelete", "cmdClear", "cmdClone", "cmdC2DE", "cboDefinitions"})
        EXPECT_TRUE(control<QWidget>(locked, hidden)->isHidden()) << hidden;
    EXPECT_FALSE(control<QCheckBox>(locked, "chkEncrypt")->isEnabled());
    locked.cmdExit_Click(); // unchanged: no question
    EXPECT_EQ(ui->messages.back().text, "Do you wish to save your changes?");
    // Both messages are the questions of the first window, answered with Cancel and Yes. A third
    // would mean that closing the unchanged, locked window had asked too.
    EXPECT_EQ(ui->messages.size(), 2u);
}

// ---- The set-up window ------------------------------------------------------------------------

TEST_F(DesignWindowsTest, SetUpValidatesSavesOnceAndDeletes) {
    // Two fields for the set-up window to choose from. The test then mends one refusal after
    // another until the form can be saved, saves it twice, deletes it, saves it anew and loads it
    // in a second window.
    test::LogbookSeed(conn).designField(dinner, "Table:", {{"SequenceNo", 0}});
    test::LogbookSeed(conn).designField(dinner, "Guests:", {{"SequenceNo", 1}});
    frmDEFormD w({"Dinner", dinner, false});
    // With no form stored for the category the window starts from a page 11.0 high and 8.5 wide.
    EXPECT_EQ(control<QLineEdit>(w, "txtHeight")->text(), "11.0");
    EXPECT_EQ(control<QLineEdit>(w, "txtWidth")->text(), "8.5");
    // Each case spoils one box while the others keep valid values, so the message can only come
    // from that box. 14.5 and 3.9 lie just outside 4 to 14, 0 and 6 outside .1 to 5.5, and "x" is
    // no number at all.
    const struct {
        const char* box;
        const char* value;
        const char* message;
    } refused[] = {
        {"txtHeight", "14.5", "Please enter a number in the range of 4 to 14 for the Form Size Height.  Thank you."},
        {"txtHeight", "x", "Please enter a number in the range of 4 to 14 for the Form Size Height.  Thank you."},
        {"txtWidth", "3.9", "Please enter a number in the range of 4 to 14 for the Form Size Width.  Thank you."},
        {"txtCFMargin(2)", "0", "Please enter a number in the range of .1 to 5.5 for this Margin value.  Thank you."},
        {"txtCFMargin(3)", "6", "Please enter a number in the range of .1 to 5.5 for this Margin value.  Thank you."},
    };
    w.show();
    for (const auto& r : refused) {
        QLineEdit* box = control<QLineEdit>(w, r.box);
        // The valid text is put back after each case; otherwise the next case could be refused for
        // the wrong box.
        const QString was = box->text();
        box->setText(r.value);
        // ValidateCustomForm answers 99 for a refusal. It shows one message and moves the focus to
        // the box to be corrected.
        EXPECT_EQ(w.ValidateCustomForm(), 99) << r.box;
        EXPECT_EQ(ui->messages.back().text, r.message);
        EXPECT_EQ(w.focusWidget(), box) << r.box;
        box->setText(was);
    }
    // With sizes and margins valid again the check gets as far as the font. No field is chosen yet
    // either, so this message also shows that the font is checked before the fields.
    EXPECT_EQ(w.ValidateCustomForm(), 99);
    EXPECT_EQ(ui->messages.back().text, "Please select a Font.  Thank you.");
    // The test adds a font name of its own and selects the last item, which makes it independent
    // of the fonts installed on the machine.
    control<QComboBox>(w, "cboFontNames")->addItem("Brevane Sans");
    control<QComboBox>(w, "cboFontNames")->setCurrentIndex(control<QComboBox>(w, "cboFontNames")->count() - 1);
    control<QComboBox>(w, "cboFontSize")->setCurrentText("10");
    control<QLineEdit>(w, "txtLogoTop")->setText("0");
    control<QLineEdit>(w, "txtLogoLeft")->setText(".0");
    EXPECT_EQ(w.ValidateCustomForm(), 99);
    EXPECT_EQ(ui->messages.back().text, "Please select at least one Data Entry Design Element to print.  Thank you.");
    // Validation writes into the boxes even when it goes on to refuse the form: the "0" in
    // txtLogoTop became 0.5, while the ".0" in txtLogoLeft stayed as typed.
    EXPECT_EQ(control<QLineEdit>(w, "txtLogoTop")->text(), "0.5");
    EXPECT_EQ(control<QLineEdit>(w, "txtLogoLeft")->text(), ".0");
    EXPECT_EQ(control<QLineEdit>(w, "txtLogoAspect")->text(), "1.00");

    // Fields move between the lists; the name boxes exclude each other.
    QListWidget* dynamic = control<QListWidget>(w, "lstDynamic");
    // A double click moves the current field to the form's list. "Guests:" goes first and "Table:"
    // second, the reverse of the design's order, so that the stored order can be told from the
    // design's.
    dynamic->setCurrentRow(1);
    w.lstDynamic_DblClick();
    dynamic->setCurrentRow(0);
    w.lstDynamic_DblClick();
    EXPECT_EQ(control<QListWidget>(w, "lstFormDynamic")->count(), 2);
    // Two clicks leave this box ticked, and ticking it clears chkFormFields(0). The stored
    // staticArray "011111", with its leading 0, records that state.
    control<QCheckBox>(w, "chkFormFields(1)")->click();
    control<QCheckBox>(w, "chkFormFields(1)")->click();
    EXPECT_FALSE(control<QCheckBox>(w, "chkFormFields(0)")->isChecked());
    // The text tests what the save does to it: outer blanks go, the apostrophe stays, "&" becomes
    // "and" and "|" becomes "!". The result is 19 characters plus 600, or 619.
    control<QPlainTextEdit>(w, "txtDisclaimer")->setPlainText("  O'Brien & Sons | " + QString(600, 'a'));
    control<QRadioButton>(w, "optValediction(3)")->setChecked(true);
    w.cmdSave_Click();
    w.cmdSave_Click();
    // The second save has to update the form the first one made; otherwise the category would have
    // two.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM DEFormS WHERE LogTypeID = ?", {dinner}).toInt(), 1);
    const LoadedForm stored = GetDEFormDesign(dinner);
    ASSERT_EQ(stored.result, 0);
    EXPECT_EQ(stored.form.settings.staticArray, "011111");
    EXPECT_EQ(stored.form.settings.valediction, 3);
    EXPECT_EQ(stored.form.settings.pageWidth, 8.5);
    EXPECT_EQ(stored.form.settings.disclaimer, "O'Brien and Sons ! " + QString(600, 'a'));
    // The disclaimer is kept in pieces. 619 characters take three rows here, while the 307
    // characters of the race test at the end take two.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM EvConText WHERE EvConType = 'A' AND EvConKey = ?", {stored.form.settings.formId}).toInt(), 3);
    EXPECT_EQ(stored.form.fields, (QStringList{"Guests:", "Table:"}));

    // Deleting asks first, so the Yes must be queued. Afterwards the id shown is 0, meaning no
    // stored form, and the form's field rows are gone with it.
    ui->answers.push_back(vb::vbYes);
    w.cmdDelete_Click();
    EXPECT_EQ(control<QLabel>(w, "lblDEFormID")->text(), "0");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM DEFormD").toInt(), 0);
    w.cmdSave_Click();
    // The window keeps its values after the delete, so it can be saved again straight away. That
    // makes a new form with a new id rather than reviving the deleted one.
    EXPECT_NE(control<QLabel>(w, "lblDEFormID")->text().toInt(), stored.form.settings.formId);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM DEFormS").toInt(), 1);

    // Loaded again: the stored values, ".5" margins and a dropped caption left out.
    execute("UPDATE DEFormS SET TopMargin = 0.5");
    // The caption is renamed behind the form's back, leaving the form with a field the design no
    // longer has.
    execute("UPDATE DEDesign SET LabelText = 'Seat:' WHERE LabelText = 'Table:'");
    frmDEFormD again({"Dinner", dinner, false});
    EXPECT_EQ(control<QLineEdit>(again, "txtCFMargin(0)")->text(), ".5");
    // Only "Guests:" is still found in the design. The stored "Table:" is dropped, and its renamed
    // successor "Seat:" is offered as a field not yet chosen.
    EXPECT_EQ(control<QListWidget>(again, "lstFormDynamic")->count(), 1);
    EXPECT_EQ(control<QListWidget>(again, "lstDynamic")->item(0)->text(), "Seat:");
}

// ---- The form's print -------------------------------------------------------------------------

TEST_F(DesignWindowsTest, AnEntryPrintsOnItsForm) {
    // The entry is filled by hand, since the form window prints from these values alone. The
    // author differs from the desk's user, Ann Baker, so the closing line shows whose name signs.
    CustomFormEntry entry;
    entry.logTypeId = dinner;
    entry.lastName = "Smith";
    entry.firstName = "John";
    entry.logId = "42";
    entry.room = "512";
    entry.category = "Dinner";
    // "Guests:" is followed only by blanks. It counts as empty, and its line is missing from the
    // expected print even though the form lists the field.
    entry.note = "Table: 5\r\nGuests:  \r\nWine: red\r\n";
    entry.author = "Nobody Known";
    {
        frmDEForm missing(entry);
        EXPECT_EQ(ui->messages.back().text, "I cannot find the forms definition for this type of Logbook entry.  Please verify "
                                            "that the form has been defined.  Thank you.");
        // Loading and printing happen inside the constructor, so closedOnLoad can be read as soon
        // as the object exists.
        EXPECT_TRUE(missing.property("closedOnLoad").toBool());
    }
    CustomForm form;
    form.settings.fontName = "Arial";
    form.settings.fontSize = "10";
    // Form sizes are in inches and the page model works in twips, 1440 to the inch: 8 by 11
    // becomes 11520 by 15840. Margins of 0.5 and 1.5 leave a column of 6 inches, or 8640 twips.
    form.settings.pageHeight = 11;
    form.settings.pageWidth = 8;
    form.settings.topMargin = form.settings.bottomMargin = 1;
    form.settings.leftMargin = 0.5;
    form.settings.rightMargin = 1.5;
    form.settings.staticArray = "111000";
    form.settings.printLogId = true;
    form.settings.valediction = 1;
    form.settings.logoYesNo = true; // no logo file: printed without one, nothing said
    form.settings.disclaimer = "Valet parking included.";
    form.fields = {"Table:", "Guests:", "Wine:"};
    ASSERT_NE(SaveDEForm(dinner, form), 0);
    // The count is taken after the refusal above and after the save, so the later comparison shows
    // that the print itself said nothing.
    const size_t messages = ui->messages.size();

    frmDEForm print(entry);
    const PageModel& doc = print.doc();
    ASSERT_EQ(doc.pageCount(), 1);
    EXPECT_EQ(doc.pages()[0].size, QSizeF(8 * 1440, 11 * 1440));
    // Points into the flow of print's own document and so is valid only while that window lives.
    // With several tables the last one would win.
    const FlowBlock* table = nullptr;
    for (const FlowBlock& b : doc.flow())
        if (b.kind == FlowBlock::Table) table = &b;
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->table->colWidths[0], 6.0 * 1440) << "8in less 1.5in and .5in";
    QStringList lines;
    for (int r = 0; r < table->table->rows; ++r) lines << table->table->cell(r, 0).text;
    EXPECT_EQ(lines, (QStringList{"Smith, John", "Logbook ID: 42", "Room Number: 512", "Table: 5", "Wine: red", "",
                                  "Valet parking included.", "", "Thank you, Nobody Known, Concierge Services", "", ""}))
        << "a new database's job title caption";
    // Without the direct flag the window only lays the document out, and the recording printer has
    // received no job.
    EXPECT_TRUE(printed.empty());
    EXPECT_EQ(ui->messages.size(), messages);

    // Printed directly: the printer gets it and the window is never seen.
    App().Print.PrintDirectFlag = true;
    frmDEForm direct(entry);
    // Constructing the window was enough to print: exactly one job, since the earlier window sent
    // none.
    EXPECT_EQ(printed.size(), 1u);
    EXPECT_TRUE(direct.property("closedOnLoad").toBool());
}

// An entry whose panel block the desk keeps prints the fields of its block alone on its form: a field
// the block lacks is left out, whatever a second table typed below it in the panel's own form says.
// Where the place is not known (an older desk's note), the fields are read by caption.
TEST_F(DesignWindowsTest, AKeptBlockPrintsItsOwnFieldsOnTheForm) {
    int slot = 0;
    for (const char* label : {"Table:", "Guests:", "Wine:"}) test::LogbookSeed(conn).designField(dinner, label, {{"SequenceNo", slot++}});
    CustomForm form;
    form.settings.fontName = "Arial";
    form.settings.fontSize = "10";
    form.settings.pageHeight = 11;
    form.settings.pageWidth = 8;
    form.settings.topMargin = form.settings.bottomMargin = form.settings.leftMargin = form.settings.rightMargin = 1;
    form.settings.staticArray = "000000";
    form.settings.valediction = 2;
    form.fields = {"Table:", "Guests:", "Wine:"};
    ASSERT_NE(SaveDEForm(dinner, form), 0);
    // The heading is 10 characters long and the block 21, so the block covers offsets 10 to 30.
    // "Guests: 3" starts at offset 50, after the 19 characters of the line for the children, and
    // so lies outside it.
    const QString heading = "Birthday\r\n", block = "Table: 5\r\nWine: red\r\n";
    CustomFormEntry entry;
    entry.logTypeId = dinner;
    entry.category = "Dinner";
    entry.note = heading + block + "For the children:\r\nGuests: 3\r\n";
    for (const bool kept : {true, false}) {
        SCOPED_TRACE(kept ? "kept" : "not known");
        // A start of -1 with length 0 marks an unknown place. The note is the same in both rounds,
        // so only these two values can change the print.
        entry.blockStart = kept ? heading.size() : -1;
        entry.blockLength = kept ? block.size() : 0;
        frmDEForm print(entry);
        QStringList lines;
        for (const FlowBlock& b : print.doc().flow())
            if (b.kind == FlowBlock::Table)
                for (int r = 0; r < b.table->rows; ++r) lines << b.table->cell(r, 0).text;
        EXPECT_TRUE(lines.contains("Table: 5")) << lines.join("|").toStdString();
        // The line must be missing when the block is known and present when it is not, because a
        // search by caption runs through the whole note.
        EXPECT_EQ(lines.contains("Guests: 3"), !kept) << lines.join("|").toStdString();
    }
}

// Two desks editing one category's design: the later save is refused with the question to
// reload and writes nothing (no caption carried into the entries); Yes shows the stored
// design, and a save from there goes through.
TEST_F(DesignWindowsTest, ASaveOverAnotherDesksDesignIsRefusedAndOffersAReload) {
    // Both windows load the same empty design before either saves, so whichever saves second works
    // from an outdated state.
    frmDesignEdit first({"Dinner", dinner, false});
    frmDesignEdit second({"Dinner", dinner, false});
    type(first, 1, "Table");
    ASSERT_TRUE(first.cmdSave_Click());
    type(second, 1, "Guests");
    // No keeps the typed design in the window for the user to compare, and the stored one remains
    // as the first desk left it.
    ui->answers.push_back(vb::vbNo);
    EXPECT_FALSE(second.cmdSave_Click());
    ASSERT_FALSE(ui->messages.empty());
    EXPECT_TRUE(ui->last().text.startsWith("This data entry design was changed at another workstation since you opened it."));
    EXPECT_EQ(labels(), QStringList{"0 Table:"});
    EXPECT_EQ(control<FlexGrid>(second, "grdLabel")->textMatrix(1, 3), "Guests:") << "the typed design stays";

    ui->answers.push_back(vb::vbYes);
    // Even with Yes the call returns false: it reloaded the design and saved nothing, so a caller
    // must not take it for a finished save.
    EXPECT_FALSE(second.cmdSave_Click());
    EXPECT_EQ(control<FlexGrid>(second, "grdLabel")->textMatrix(1, 3), "Table:") << "reloaded";
    // Row 1 now holds the other desk's label, so the new one goes into row 2. The window now
    // starts from the stored state, and the save is accepted.
    type(second, 2, "Guests");
    ASSERT_TRUE(second.cmdSave_Click());
    EXPECT_EQ(labels(), (QStringList{"0 Table:", "1 Guests:"}));
}

// The custom form's set-up on two desks: a save over a form another desk saved (or made)
// since is refused with the question to reload and writes nothing; Yes shows the stored form,
// and a save from there goes through.
TEST_F(DesignWindowsTest, ASaveOverAnotherDesksFormIsRefusedAndOffersAReload) {
    test::LogbookSeed(conn).designField(dinner, "Table:", {{"SequenceNo", 0}});
    test::LogbookSeed(conn).designField(dinner, "Guests:", {{"SequenceNo", 1}});
    // A form the desk may save: a font, a size and the first field chosen.
    auto ready = [](frmDEFormD& w) {
        control<QComboBox>(w, "cboFontNames")->setCurrentIndex(0);
        control<QComboBox>(w, "cboFontSize")->setCurrentText("10");
        control<QListWidget>(w, "lstDynamic")->setCurrentRow(0);
        w.lstDynamic_DblClick();
    };
    auto forms = [&] { return scalar("SELECT COUNT(*) FROM DEFormS WHERE LogTypeID = ?", {dinner}).toInt(); };
    // Both windows open while the category has no form at all, so the clash is over a form that
    // came into being, not one that was changed.
    frmDEFormD first({"Dinner", dinner, false});
    frmDEFormD second({"Dinner", dinner, false});
    ready(first);
    control<QPlainTextEdit>(first, "txtDisclaimer")->setPlainText("Jackets required.");
    first.cmdSave_Click();
    ASSERT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();

    // The second desk made its own form of the category meanwhile: refused, no second form.
    ready(second);
    control<QPlainTextEdit>(second, "txtDisclaimer")->setPlainText("Valet parking included.");
    // Without this refusal the second desk, which knows of no stored form, would add another one
    // for the same category.
    ui->answers.push_back(vb::vbNo);
    second.cmdSave_Click();
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(ui->last().text.startsWith("This custom form was changed at another workstation since you opened it."));
    EXPECT_EQ(forms(), 1);
    EXPECT_EQ(GetDEFormDesign(dinner).form.settings.disclaimer, "Jackets required.");
    EXPECT_EQ(control<QPlainTextEdit>(second, "txtDisclaimer")->toPlainText(), "Valet parking included.") << "kept";

    ui->answers.push_back(vb::vbYes);
    second.cmdSave_Click();
    EXPECT_EQ(control<QPlainTextEdit>(second, "txtDisclaimer")->toPlainText(), "Jackets required.") << "reloaded";
    // The reload replaces the field lists too: of the two design fields one is chosen, as the
    // first desk saved it, and one remains.
    EXPECT_EQ(control<QListWidget>(second, "lstFormDynamic")->count(), 1);
    EXPECT_EQ(control<QListWidget>(second, "lstDynamic")->count(), 1);
    control<QComboBox>(second, "cboFontNames")->setCurrentIndex(0);
    control<QPlainTextEdit>(second, "txtDisclaimer")->setPlainText("Valet parking included.");
    // Cleared so that the empty list below speaks for the coming save alone.
    ui->messages.clear();
    second.cmdSave_Click();
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
    EXPECT_EQ(GetDEFormDesign(dinner).form.settings.disclaimer, "Valet parking included.");

    // The first desk's next save is over the second's: refused in turn.
    control<QRadioButton>(first, "optValediction(0)")->setChecked(true);
    ui->answers.push_back(vb::vbNo);
    first.cmdSave_Click();
    EXPECT_TRUE(ui->last().text.startsWith("This custom form was changed at another workstation"));
    EXPECT_EQ(GetDEFormDesign(dinner).form.settings.valediction, 2);
    EXPECT_EQ(forms(), 1);
}

// Desks making one category's form at the same moment, each over the none it loaded: one
// form is stored, whole, and the others are refused without a database error.
TEST_F(DesignWindowsTest, DesksMakingOneCategorysFormAtOnceStoreOneForm) {
    constexpr int desks = 4;
    const test::RaceCounts race = test::RaceDesks(*testDb, desks, [&](db::Connection& c, int n) {
        // Left as constructed, it stands for a desk that found no form. Each desk hands over this
        // same starting state, so only the first to store can still be right about it.
        LoadedForm loaded; // none
        CustomForm form;
        form.settings.fontName = "Arial";
        form.settings.fontSize = "10";
        form.settings.pageHeight = 11;
        form.settings.pageWidth = 8.5;
        // "Desk n " is 7 characters long, and with the 300 letters the text needs two rows. Pieces
        // from two different desks would therefore show up as a mixture.
        form.settings.disclaimer = QStringLiteral("Desk %1 ").arg(n) + QString(300, 'd');
        form.fields = {QStringLiteral("Desk %1 field").arg(n), QStringLiteral("Desk %1 other").arg(n)};
        return test::OutcomeOf(SaveDEFormOn(c, dinner, form, loaded));
    });
    // One save and the rest refused is the only accepted count, so a database error at a single
    // desk would fail the comparison.
    EXPECT_EQ(race, test::OneSavedOf(desks));
    const LoadedForm stored = GetDEFormDesign(dinner);
    ASSERT_EQ(stored.result, 0);
    // Takes "Desk 2 ", say, with its trailing blank, and builds the expected "Desk 2 field" from
    // it. This works only while the desk numbers have one digit.
    const QString mark = stored.form.settings.disclaimer.left(7);
    EXPECT_EQ(stored.form.fields, (QStringList{mark + "field", mark + "other"})) << "one desk's form, whole";
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM DEFormS").toInt(), 1);
    // Two field rows and two text pieces are exactly one desk's form: the refused desks left
    // nothing behind in either table.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM DEFormD").toInt(), 2);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM EvConText WHERE EvConType = 'A'").toInt(), 2);
}

} // namespace
} // namespace brv
