// The definition editor through its controls: its checks, a new definition with no option
// touched, loading and rewriting one, cloning, saves and deletes that fail (the editor kept as
// it stood), a definition another desk deleted, and typing into the definition box.
#include "app/AppState.h"
#include "app/UserState.h"
#include "logbook/LogbookSeed.h"
#include "platform/UiService.h"
#include "reportwriter/ReportDefinitions.h"
#include "reportwriter/ReportWriterSeed.h"
#include "reportwriter/frmRWDefaults.h"
#include "security/SecuritySeed.h"
#include "staff/StaffListsUi.h"
#include "staff/StaffMaintenance.h"
#include "staff/StaffRecords.h"
#include "support/AppSeed.h"
#include "support/Controls.h"
#include "support/DeskFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

using namespace brv;
using namespace brv::test;

namespace {

// Drives the definition editor as a user would, by control name, and then compares the controls,
// the recorded message boxes and the RWDefaults rows. SetUp seeds the signed-in member, a staff
// group and two categories; a test adds its own definitions, calls open(), and works through
// choose() and clicks. The helpers that touch controls dereference w, so open() must come before
// them. Answers to a question are queued in ui->answers before the click that raises it. Messages
// pile up in ui->messages until a test clears them, so counts and exact lists depend on clearing
// at the right moment.
class DefinitionEditorTest : public DeskFixture {
protected:
    std::unique_ptr<frmRWDefaults> w;
    qint32 dinner = 0;

    void SetUp() override {
        DeskFixture::SetUp();
        App().User.CurrentConcierge = "Ada Admin";
        App().User.IsAuthorized = true;
        // The id of the freshly seeded member becomes the signed-in user, so the application state
        // points at a row that exists in the database.
        App().User.CurrentConciergeID = SecuritySeed(conn).member("Ada Admin", "AA", {{"MessageGroup", "Day Shift"}});
        // This group is what the staff box later offers as "*Day Shift": a group is shown and
        // stored with a leading star.
        AppSeed(conn).other("MsgGroup", "Day Shift");
        LogbookSeed logbook(conn);
        dinner = logbook.category("Chef's Table");
        int slot = 0;
        // The captions get sequence numbers 0, 1 and 2. "Treatment:" goes to another category, so
        // an element box holding exactly three entries for Chef's Table also shows that categories
        // are not mixed.
        for (const char* caption : {"Vendor's Name:", "Amount:", "Tip:"}) logbook.designField(dinner, caption, {{"SequenceNo", slot++}});
        logbook.designField(logbook.category("Spa"), "Treatment:");
    }
    void TearDown() override {
        // The window goes before the base fixture is torn down, so no editor outlives the
        // surroundings it was opened in.
        w.reset();
        DeskFixture::TearDown();
    }
    frmRWDefaults& open() {
        w = std::make_unique<frmRWDefaults>();
        w->show();
        return *w;
    }
    template <typename T>
    T* c(const QString& name) {
        return control<T>(*w, name);
    }
    // Takes the first row whose text matches exactly, so it cannot tell apart two rows that read
    // alike. The assertion leaves only this helper when the text is missing; the calling test
    // carries on after recording the failure.
    void choose(const QString& combo, const QString& text) {
        QComboBox* box = c<QComboBox>(combo);
        const int i = box->findText(text);
        ASSERT_GE(i, 0) << combo.toStdString() << ": " << text.toStdString();
        box->setCurrentIndex(i);
    }
    // Asks the window for its own focus child rather than the application for its focus widget, so
    // the answer does not depend on the window being active on the desktop.
    QString focused() { return w->focusWidget() ? w->focusWidget()->objectName() : QString(); }
    // The editor as a blank new definition shows it.
    void expectBlank() {
        EXPECT_EQ(c<QLabel>("lblDefaultID")->text(), "0");
        EXPECT_EQ(w->defaultId(), 0);
        EXPECT_EQ(c<QLineEdit>("txtDefinition")->text(), "");
        EXPECT_EQ(c<QComboBox>("cboCategory")->currentIndex(), -1);
        // The element boxes are filled from the chosen category, so without a category they have
        // nothing to offer.
        EXPECT_EQ(c<QComboBox>("cboDEElement(0)")->count(), 0);
        EXPECT_EQ(c<QComboBox>("cboSelect")->currentIndex(), -1);
        // This box is the exception in a blank editor: it starts ticked, and a definition saved
        // without touching it therefore stores DNICancel as 1.
        EXPECT_TRUE(c<QCheckBox>("chkNoCancels")->isChecked());
        EXPECT_FALSE(c<QCheckBox>("chkShowAll")->isChecked());
        // No option button is on in a blank editor, which differs from a loaded definition with
        // code 0, where button 0 of the group is on.
        for (QRadioButton* b : w->findChildren<QRadioButton*>()) EXPECT_FALSE(b->isChecked()) << b->objectName().toStdString();
    }
    QStringList listed() {
        QStringList names;
        QComboBox* box = c<QComboBox>("cboDefinition");
        for (int i = 0; i < box->count(); ++i) names << box->itemText(i);
        return names;
    }
    // The stored row's columns as texts; none when it is gone.
    QStringList stored(qint32 id) {
        // The tests pick columns by position, so the order here matters: 0 is Definition, 2 is
        // FirstDEE, 5 is Concierge, and the seven codes fill 6 to 12, from DNICancel to Date3. A
        // new column belongs at the end, or those positions shift.
        const auto row = conn->selectOne("SELECT Definition, Category, FirstDEE, SecondDEE, ThirdDEE, Concierge, DNICancel, "
                                         "ExportAll, CurrentArch, Status, Date1, Date2, Date3 FROM RWDefaults WHERE DefaultID = ?",
                                         {id});
        if (!row) return {};
        QStringList texts = {row->text("Definition"), row->text("Category"), row->text("FirstDEE"), row->text("SecondDEE"),
                             row->text("ThirdDEE"),   row->text("Concierge")};
        for (const char* code : {"DNICancel", "ExportAll", "CurrentArch", "Status", "Date1", "Date2", "Date3"})
            texts << QString::number(row->int32(code));
        return texts;
    }
    // MAX gives a single value even if two definitions share a name, and then it is the row with
    // the highest id.
    qint32 idOf(const QString& name) { return scalar("SELECT MAX(DefaultID) FROM RWDefaults WHERE Definition = ?", {name}).toInt(); }
};

} // namespace

// The cases follow the order in which the editor checks: the first lacks a usable name, the second
// has a name but no category, the third lacks just the element. A name of blanks counts as
// missing, although blanks around a real name are kept.
TEST_F(DefinitionEditorTest, SaveChecksTheNameCategoryAndFirstElement) {
    const struct {
        const char *name, *category, *element, *message, *focus;
    } cases[] = {
        {"   ", "Chef's Table", "Amount:", "The Definition must be entered.", "txtDefinition"},
        {"Tips", "", "", "You must select a Category.", "cboCategory"},
        {"Tips", "Chef's Table", "", "You must select at least the First DE Element.", "cboDEElement(0)"},
    };
    open();
    expectBlank();
    for (const auto& k : cases) {
        SCOPED_TRACE(k.message);
        ui->messages.clear();
        // Starts from a blank editor in each pass, so a category or element chosen for the
        // previous case cannot satisfy the check under test.
        c<QPushButton>("cmdCreate")->click();
        c<QLineEdit>("txtDefinition")->setText(k.name);
        if (*k.category) choose("cboCategory", k.category);
        if (*k.element) choose("cboDEElement(0)", k.element);
        // The focus is parked elsewhere first. A programmatic click does not move it, so finding
        // it on the expected box proves that the refused save put it there.
        c<QPushButton>("cmdExit")->setFocus();
        c<QPushButton>("cmdSave")->click();
        // Exactly one message means the save stops at its first failed check instead of reporting
        // them all.
        ASSERT_EQ(ui->messages.size(), 1u);
        EXPECT_EQ(ui->messages[0].text, k.message);
        EXPECT_EQ(ui->messages[0].style, vb::vbOKOnly);
        EXPECT_EQ(focused(), k.focus);
    }
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM RWDefaults").toInt(), 0);
}

// Runs one definition through its whole life in a single window, so each stage relies on the state
// the one before it left: insert, load, update, then clone and a second insert.
TEST_F(DefinitionEditorTest, CreatesLoadsRewritesAndClonesDefinitions) {
    open();
    // A new definition with no option touched stores every code 0; a name keeps its blanks.
    c<QPushButton>("cmdCreate")->click();
    EXPECT_EQ(focused(), "txtDefinition");
    c<QLineEdit>("txtDefinition")->setText(" Chef's Tips ");
    choose("cboCategory", "Chef's Table");
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);  // presses no button
    // sendEvent delivers at once and does not take ownership, so an event on the stack is fine.
    // Had Return set off a button such as save or clear, the text checked next would have changed.
    QApplication::sendEvent(c<QLineEdit>("txtDefinition"), &enter);
    EXPECT_EQ(c<QLineEdit>("txtDefinition")->text(), " Chef's Tips ");
    EXPECT_EQ(c<QComboBox>("cboDEElement(2)")->count(), 3);
    choose("cboDEElement(0)", "Vendor's Name:");
    // The second element box is skipped on purpose. The stored row must keep the gap, with
    // SecondDEE empty and "Tip:" in ThirdDEE, rather than move the later element up.
    choose("cboDEElement(2)", "Tip:");
    choose("cboSelect", "*Day Shift");
    c<QPushButton>("cmdSave")->click();
    ASSERT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
    const qint32 tips = idOf(" Chef's Tips ");
    // Of the seven codes only DNICancel is 1, from the box that starts ticked; the six others are
    // 0 because no option was touched.
    EXPECT_EQ(stored(tips), QStringList({" Chef's Tips ", "Chef's Table", "Vendor's Name:", "", "Tip:", "*Day Shift", "1",
                                         "0", "0", "0", "0", "0", "0"}));
    EXPECT_EQ(listed(), QStringList{" Chef's Tips "});
    expectBlank();
    EXPECT_EQ(focused(), "cmdExit");

    // Loaded: every choice as stored, then a rewrite of that row.
    choose("cboDefinition", " Chef's Tips ");
    EXPECT_EQ(w->defaultId(), tips);
    EXPECT_EQ(c<QLabel>("lblDefaultID")->text(), QString::number(tips));
    EXPECT_EQ(c<QLineEdit>("txtDefinition")->text(), " Chef's Tips ");
    EXPECT_EQ(c<QComboBox>("cboDEElement(0)")->currentText(), "Vendor's Name:");
    // The empty SecondDEE comes back as no choice at all (index -1), so the gap survives loading
    // as well as saving.
    EXPECT_EQ(c<QComboBox>("cboDEElement(1)")->currentIndex(), -1);
    EXPECT_EQ(c<QComboBox>("cboSelect")->currentText(), "*Day Shift");
    // The stored code 0 now switches on button 0, although no button was on when the definition
    // was saved.
    EXPECT_TRUE(c<QRadioButton>("optStatus(0)")->isChecked());
    EXPECT_TRUE(c<QRadioButton>("optFrom(0)")->isChecked());
    // Different numbers are used so that swapped columns would show. Status 2, WhichDate 1, From 3
    // and Through 5 end up in Status, Date1, Date2 and Date3, and Database 1 in CurrentArch; the
    // two clicks on check boxes turn DNICancel to 0 and ExportAll to 1.
    c<QRadioButton>("optStatus(2)")->click();
    c<QRadioButton>("optWhichDate(1)")->click();
    c<QRadioButton>("optFrom(3)")->click();
    c<QRadioButton>("optThrough(5)")->click();
    c<QRadioButton>("optDatabase(1)")->click();
    c<QCheckBox>("chkNoCancels")->click();
    c<QCheckBox>("chkShowAll")->click();
    choose("cboDEElement(1)", "Amount:");
    c<QPushButton>("cmdSave")->click();
    ASSERT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
    EXPECT_EQ(stored(tips), QStringList({" Chef's Tips ", "Chef's Table", "Vendor's Name:", "Amount:", "Tip:", "*Day Shift",
                                         "0", "1", "1", "2", "1", "3", "5"}));
    // Still one row: a save with a loaded id updates that row and does not insert another.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM RWDefaults").toInt(), 1);
    expectBlank();

    // Clone: nothing chosen is refused; a chosen one is saved anew under its new name.
    c<QPushButton>("cmdClone")->click();
    // The save just before left the editor blank, so there is no loaded definition for the clone
    // to start from.
    EXPECT_EQ(ui->texts(), QStringList{"Please select the Report Definition you wish to Clone."});
    ui->messages.clear();
    choose("cboDefinition", " Chef's Tips ");
    c<QPushButton>("cmdClone")->click();
    // Cloning keeps the loaded choices but drops the id and the name. With id 0 the next save
    // inserts, which is how the copy gets a row of its own.
    EXPECT_EQ(w->defaultId(), 0);
    EXPECT_EQ(c<QLineEdit>("txtDefinition")->text(), "");
    EXPECT_EQ(focused(), "txtDefinition");
    // A clone not yet saved has no row, so delete refuses it with a notice and never reaches its
    // question.
    c<QPushButton>("cmdDelete")->click();
    EXPECT_EQ(ui->texts(), QStringList{"Please select the Report Definition you wish to delete."});
    ui->messages.clear();
    c<QLineEdit>("txtDefinition")->setText("Archive Tips");
    c<QPushButton>("cmdSave")->click();
    const qint32 copy = idOf("Archive Tips");
    EXPECT_NE(copy, tips);
    // The copy must match the original in every column read here except the name, so the
    // expectation is built from the original's row.
    QStringList expected = stored(tips);
    expected[0] = "Archive Tips";
    EXPECT_EQ(stored(copy), expected);
    EXPECT_EQ(stored(tips)[0], " Chef's Tips ");
    EXPECT_EQ(listed(), QStringList({" Chef's Tips ", "Archive Tips"}));
}

TEST_F(DefinitionEditorTest, TypingIntoTheDefinitionBoxLeavesABlankNewDefinition) {
    // Status 1 makes sure an option button is on after loading; otherwise the later check for a
    // blank editor could pass without anything having been cleared.
    ReportWriterSeed(conn).definition("Spa Week", "Spa", "Treatment:", {{"Status", 1}});
    open();
    choose("cboDefinition", "Spa Week");
    ASSERT_TRUE(c<QRadioButton>("optStatus(1)")->isChecked());
    QComboBox* box = c<QComboBox>("cboDefinition");
    // Setting the text from code emits textChanged but not textEdited, so the editor has to react
    // to the former for this to blank it. The typed text itself stays in the box.
    box->lineEdit()->setText("Spa Week 2");
    expectBlank();
    EXPECT_EQ(box->currentText(), "Spa Week 2");
    // Choosing it again loads it.
    choose("cboDefinition", "Spa Week");
    EXPECT_EQ(c<QComboBox>("cboCategory")->currentText(), "Spa");
    // The clear image leaves a blank new definition too.
    c<QToolButton>("imgClear")->click();
    expectBlank();
    EXPECT_EQ(box->currentIndex(), -1);
}

TEST_F(DefinitionEditorTest, DeleteAsksFirstAndAFailureKeepsTheEditor) {
    ReportWriterSeed seed(conn);
    const qint32 spa = seed.definition("Spa Week", "Spa", "Treatment:");
    seed.definition("Dinner", "Chef's Table", "Amount:");
    open();
    choose("cboDefinition", "Spa Week");
    // The answer has to be queued before the click, because the question is asked and answered
    // inside it.
    ui->answers.push_back(vb::vbNo);
    c<QPushButton>("cmdDelete")->click();
    EXPECT_EQ(ui->texts(), QStringList{"Do you wish to delete this Report Definition?"});
    EXPECT_EQ(ui->messages[0].style, vb::vbYesNo);
    EXPECT_EQ(w->defaultId(), spa);
    EXPECT_FALSE(stored(spa).isEmpty());

    ui->messages.clear();
    ui->answers.push_back(vb::vbYes);
    c<QPushButton>("cmdDelete")->click();
    EXPECT_TRUE(stored(spa).isEmpty());
    EXPECT_EQ(listed(), QStringList{"Dinner"});
    expectBlank();
    EXPECT_EQ(focused(), "cmdExit");

    // A delete that fails is shown; the definition stays loaded.
    choose("cboDefinition", "Dinner");
    const qint32 dinnerId = w->defaultId();
    // Dropping the table makes the next delete fail in the database. From here on the test can
    // look only at the controls, since stored() has no table to read.
    execute("DROP TABLE RWDefaults");
    ui->messages.clear();
    ui->answers.push_back(vb::vbYes);
    c<QPushButton>("cmdDelete")->click();
    // Two messages: the question that was answered Yes, then the error, which names the failing
    // routine.
    ASSERT_EQ(ui->messages.size(), 2u);
    EXPECT_TRUE(ui->messages[1].text.contains("DeleteRWDefault")) << ui->messages[1].text.toStdString();
    EXPECT_EQ(w->defaultId(), dinnerId);
    EXPECT_EQ(c<QLineEdit>("txtDefinition")->text(), "Dinner");
    EXPECT_EQ(listed(), QStringList{"Dinner"});
}

TEST_F(DefinitionEditorTest, AFailedSaveKeepsTheEditorAsTyped) {
    const qint32 spa = ReportWriterSeed(conn).definition("Spa Week", "Spa", "Treatment:");
    open();
    // A new definition and a loaded one, each saved while the table is gone.
    for (bool loaded : {false, true}) {
        SCOPED_TRACE(loaded ? "update" : "insert");
        ui->messages.clear();
        if (loaded) {
            choose("cboDefinition", "Spa Week");
            c<QLineEdit>("txtDefinition")->setText("Spa Month");
        } else {
            c<QLineEdit>("txtDefinition")->setText("Dinner");
            choose("cboCategory", "Chef's Table");
            choose("cboDEElement(0)", "Amount:");
        }
        c<QRadioButton>("optThrough(3)")->click();
        // The table is away just for the click and comes back under its own name with its rows, so
        // the second pass can still load the seeded definition and the final checks can read it.
        execute("ALTER TABLE RWDefaults RENAME TO RWDefaultsAway");
        c<QPushButton>("cmdSave")->click();
        execute("ALTER TABLE RWDefaultsAway RENAME TO RWDefaults");
        ASSERT_EQ(ui->messages.size(), 1u);
        // The routine named in the error shows which path the save took: an insert for id 0, an
        // update for a loaded id.
        EXPECT_TRUE(ui->messages[0].text.contains(loaded ? "UpdateRWDefaults" : "InsertRWDefaults"))
            << ui->messages[0].text.toStdString();
        EXPECT_EQ(w->defaultId(), loaded ? spa : 0);
        EXPECT_EQ(c<QLineEdit>("txtDefinition")->text(), loaded ? "Spa Month" : "Dinner");
        EXPECT_EQ(c<QComboBox>("cboDEElement(0)")->currentText(), loaded ? "Treatment:" : "Amount:");
        EXPECT_TRUE(c<QRadioButton>("optThrough(3)")->isChecked());
        EXPECT_EQ(w->choice(frmRWDefaults::Through), 3);
        // Clears what the failed save left on screen, so the second pass does not inherit the
        // first one's choices.
        c<QPushButton>("cmdCreate")->click();
    }
    // Only the seeded row remains: the failed insert added nothing, and the failed update left its
    // name as it was.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM RWDefaults").toInt(), 1);
    EXPECT_EQ(stored(spa)[0], "Spa Week");
}

TEST_F(DefinitionEditorTest, ADefinitionAnotherDeskDeletedIsSaidToBeGone) {
    ReportWriterSeed seed(conn);
    const qint32 spa = seed.definition("Spa Week", "Spa", "Treatment:");
    // This local hides the fixture's member of the same name, which holds a category id and not a
    // DefaultID.
    const qint32 dinner = seed.definition("Dinner", "Chef's Table", "Amount:");
    open();
    // Loaded after the other desk deleted it.
    execute("DELETE FROM RWDefaults WHERE DefaultID = ?", {dinner});
    // The box was filled when the editor opened, so it still offers the deleted name. Loading
    // finds no row, says so, and reads the list again.
    choose("cboDefinition", "Dinner");
    EXPECT_EQ(ui->texts(), QStringList{kRWDefinitionGone});
    EXPECT_EQ(listed(), QStringList{"Spa Week"});
    expectBlank();

    // Rewritten after it went: what was typed stays, and the next save stores it anew.
    ui->messages.clear();
    choose("cboDefinition", "Spa Week");
    c<QLineEdit>("txtDefinition")->setText("Spa Weekend");
    execute("DELETE FROM RWDefaults WHERE DefaultID = ?", {spa});
    c<QPushButton>("cmdSave")->click();
    EXPECT_EQ(ui->texts(), QStringList{kRWDefinitionGone});
    // Falling back to id 0 turns the kept text into a new definition, so the second save inserts
    // instead of looking for the lost row again.
    EXPECT_EQ(w->defaultId(), 0);
    EXPECT_EQ(c<QLineEdit>("txtDefinition")->text(), "Spa Weekend");
    c<QPushButton>("cmdSave")->click();
    EXPECT_EQ(listed(), QStringList{"Spa Weekend"});
    // The first element was never retyped; it comes from the earlier load and shows that the
    // choices stayed along with the name.
    EXPECT_EQ(stored(idOf("Spa Weekend"))[2], "Treatment:");

    // Deleted after it went: said so, and the list read afresh.
    ui->messages.clear();
    choose("cboDefinition", "Spa Weekend");
    execute("DELETE FROM RWDefaults");
    // The question still comes first, because the loss of the row is noticed only when the delete
    // is carried out.
    ui->answers.push_back(vb::vbYes);
    c<QPushButton>("cmdDelete")->click();
    EXPECT_EQ(ui->texts(), QStringList({"Do you wish to delete this Report Definition?", kRWDefinitionGone}));
    EXPECT_EQ(listed(), QStringList{});
    expectBlank();
}


// The editor's refusal of a save over another desk's: the typed changes stay, nothing is
// written; Yes reloads the stored definition, after which a save goes through.
TEST_F(DefinitionEditorTest, ASaveOverAnotherDesksSaveIsRefusedAndOffersAReload) {
    const qint32 id = ReportWriterSeed(conn).definition("Dinner", "Chef's Table", "Amount:");
    open();
    choose("cboDefinition", "Dinner");
    // Plays the other desk through the data layer, loading and saving the row after the editor has
    // read it. The editor knows nothing of this until it tries to save.
    RWDefinition other = GetRWDefault(id, RWLoadMode::Edit).definition;
    other.definition = "Dinner for Two";
    ASSERT_EQ(UpdateRWDefaults(other), RWOutcome::Done);

    c<QLineEdit>("txtDefinition")->setText("Dinner Tonight");
    ui->answers.push_back(vb::vbNo);
    c<QPushButton>("cmdSave")->click();
    const QString refusal = "This report definition was changed at another workstation since you opened it.  Your "
                            "changes have not been saved; they are still on the screen.\r\rReload the report "
                            "definition now?  (Your changes will be lost.)";
    EXPECT_EQ(ui->texts(), QStringList{refusal});
    EXPECT_EQ(c<QLineEdit>("txtDefinition")->text(), "Dinner Tonight");
    EXPECT_EQ(w->defaultId(), id);
    EXPECT_EQ(GetRWDefault(id, RWLoadMode::Edit).definition.definition, "Dinner for Two");

    ui->answers.push_back(vb::vbYes);
    // Answering No changed nothing in the editor, so this save runs into the same refusal; this
    // time the answer is Yes, and the other desk's name replaces the typed one.
    c<QPushButton>("cmdSave")->click();
    EXPECT_EQ(c<QLineEdit>("txtDefinition")->text(), "Dinner for Two");
    c<QLineEdit>("txtDefinition")->setText("Dinner Tonight");
    ui->messages.clear();
    c<QPushButton>("cmdSave")->click();
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
    // After the reload the editor holds the current row, so the same typed name that was refused
    // before is now written.
    EXPECT_EQ(GetRWDefault(id, RWLoadMode::Edit).definition.definition, "Dinner Tonight");
}

// A name longer than its column is refused at the box, never cut: the box keeps its text. A
// name stored longer (as an older database may hold it) is shown whole, without a word.
TEST_F(DefinitionEditorTest, ANameLongerThanItsColumnIsRefusedNotCut) {
    const qint32 spa = ReportWriterSeed(conn).definition("Spa Week", "Spa", "Treatment:");
    // The data layer refuses to write such a name; an expression it does not check writes it.
    execute("UPDATE RWDefaults SET Definition = Definition || ? WHERE DefaultID = ?", {QString(250, 'k'), spa});
    // The seeded name is now 258 characters long, 8 from "Spa Week" and 250 added, which is 3 more
    // than the box accepts from a user.
    open();
    auto* name = c<QLineEdit>("txtDefinition");
    name->setText("Weekly Dinners");
    QApplication::clipboard()->setText(QString(256, QChar('n')));
    // Selecting everything makes the paste replace the 14 characters there, so the result would be
    // 256 long, one over the limit of 255. The next paste has exactly 255 and is accepted, which
    // fixes the limit from both sides.
    name->selectAll();
    name->paste();
    EXPECT_EQ(ui->texts(), QStringList{"The Definition Name can hold no more than 255 characters."});
    EXPECT_EQ(name->text(), "Weekly Dinners");
    ui->messages.clear();
    EXPECT_EQ(PasteIntoEmptied(name, QString(255, QChar('n'))).size(), 255);
    EXPECT_TRUE(ui->messages.empty());

    // Loading does not go through the refusal that guards pasting: all 258 characters appear and
    // no message is raised.
    choose("cboDefinition", "Spa Week" + QString(250, 'k'));
    EXPECT_EQ(name->text(), "Spa Week" + QString(250, 'k'));
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
}


// A database that already holds a member named "*Night Desk" beside the group "Night Desk" and a
// group named "All BV Users" beside everyone: each staff row is stored as chosen, chosen again
// when its definition loads, and a member's rename reaches the definition.
TEST_F(DefinitionEditorTest, StaffThatReadsAlikeIsKeptAsChosenAndFollowsARename) {
    const qint32 nightDesk = SecuritySeed(conn).member("*Night Desk", "ND");
    AppSeed(conn).other("MsgGroup", "Night Desk");
    AppSeed(conn).other("MsgGroup", "All BV Users");
    open();
    // The order gives the names their numbers: Staff 0 is the member, Staff 1 the group with the
    // same look, Staff 2 the group and Staff 3 everyone. The checks after the rename rely on 0 and
    // 1.
    const std::vector<Addressee> chosen = {Addressee::member("*Night Desk"), Addressee::group("Night Desk"),
                                           Addressee::group("All BV Users"), Addressee::everyone()};
    for (size_t i = 0; i < chosen.size(); ++i) {
        const QString name = QStringLiteral("Staff %1").arg(i);
        c<QPushButton>("cmdCreate")->click();
        c<QLineEdit>("txtDefinition")->setText(name);
        choose("cboCategory", "Chef's Table");
        choose("cboDEElement(0)", "Amount:");
        QComboBox* staff = c<QComboBox>("cboSelect");
        // The row is found by whom it stands for, since a search by text would stop at the first
        // of two rows that read alike. If there is no such row the index becomes -1 and the
        // assertion below catches it.
        staff->setCurrentIndex(FindAddressee(staff, chosen[i]));
        ASSERT_GE(staff->currentIndex(), 0) << name.toStdString();
        c<QPushButton>("cmdSave")->click();
        ASSERT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
    }
    // Loading starts only after all four are saved, so each definition has to bring back its own
    // row from what was stored, not from what was last chosen on screen.
    for (size_t i = 0; i < chosen.size(); ++i) {
        choose("cboDefinition", QStringLiteral("Staff %1").arg(i));
        EXPECT_EQ(ChosenAddressee(c<QComboBox>("cboSelect")), chosen[i]) << chosen[i].stored().toStdString();
    }

    const qint32 member = idOf("Staff 0");
    // The row's version is read before the rename so that the last checks can show that the rename
    // raised it along with changing the name.
    const qint32 stamp = scalar("SELECT RowVersion FROM RWDefaults WHERE DefaultID = ?", {member}).toInt();
    std::optional<StaffRecord> record = GetConciergeInformation(nightDesk);
    ASSERT_TRUE(record);
    record->Concierge = "Night Porter";
    ASSERT_EQ(SaveLoadedMember(*record, false, false), 0);
    EXPECT_EQ(stored(member)[5], "Night Porter");
    EXPECT_GT(scalar("SELECT RowVersion FROM RWDefaults WHERE DefaultID = ?", {member}).toInt(), stamp)
        << "an editor open on it does not write the old name back";
    EXPECT_EQ(stored(idOf("Staff 1"))[5], "*Night Desk") << "the group keeps its spelling";
}
