// The export window through its controls: the right at the command and at the opening, the
// missing table, the opening state, the summary lines, the categories with their fields and
// the select-all box, the reset, the summary's double-clicks, the sort pairs, the export with
// its questions, Browse and the folder question, and the saved definitions with their
// remembered files.
#include "app/UserState.h"
#include "common/modCommon.h"
#include "export/ExportFixture.h"
#include "export/ExportSeed.h"
#include "export/frmExport.h"
#include "platform/Commands.h"
#include "requests/CommandIds.h"
#include "requests/frmExport.h"
#include "support/Controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>

using namespace brv;
using namespace brv::test;

namespace {

// The child line a summary root carries when its element contributes nothing. It is a real child,
// so lines() then returns a list of one text and not an empty list.
const QString kPlaceholder = "No Options Selected";

// Drives the window through its named controls. What the window says is read back from the
// fixture's ui, and the answers it will need are put into ui->answers, ui->inputs or
// ui->saveFileAnswers before the step that asks, because the click runs straight through the
// questions.
class ExportWindowTest : public ExportFixture {
protected:
    // The window the helpers below work on. It is empty until open(), and c() dereferences it
    // without a check, so open() comes first. Being a unique_ptr, it can also be moved out and
    // back, which lets a test hold two windows and switch between them.
    std::unique_ptr<frmExport> w;

    // The base goes first because seeding the member needs conn. The user is signed in as
    // authorized, so a test that is about the right itself has to replace App().User.
    void SetUp() override {
        ExportFixture::SetUp();
        App().User.CurrentConcierge = "Ada Admin";
        App().User.IsAuthorized = true;
        App().User.CurrentConciergeID = SecuritySeed(conn).member("Ada Admin", "AA");
    }
    // The window is destroyed before the base tears down, so it does not outlive what the fixture
    // provides.
    void TearDown() override {
        w.reset();
        ExportFixture::TearDown();
    }

    // Builds the window directly instead of going through OpenModal, so it needs no modal handler
    // and stays open while the test works on it. A second call replaces the window in w and
    // destroys the earlier one unless it was moved out first.
    frmExport& open() {
        w = std::make_unique<frmExport>();
        w->show();
        return *w;
    }
    // Looks the control up in the current w at each call, so the same name finds the other
    // window's control after w has been exchanged. A pointer kept from an earlier call still
    // belongs to the earlier window.
    template <typename T>
    T* c(const QString& name) {
        return control<T>(*w, name);
    }
    // Finds the first top-level row whose text matches exactly, letter case included. ADD_FAILURE
    // alone would let the test run on, and callers use the returned pointer at once, so a missing
    // row also throws.
    QTreeWidgetItem* row(const QString& list, const QString& text) {
        QTreeWidget* l = c<QTreeWidget>(list);
        for (int i = 0; i < l->topLevelItemCount(); ++i)
            if (l->topLevelItem(i)->text(0) == text) return l->topLevelItem(i);
        ADD_FAILURE() << list.toStdString() << " has no row " << text.toStdString();
        throw MissingControl("row");
    }
    // Changes the item's check state, so the window learns of it through the tree's own change
    // signal, much as with a user's click.
    void tick(const QString& list, const QString& text, bool on = true) {
        row(list, text)->setCheckState(0, on ? Qt::Checked : Qt::Unchecked);
    }
    // Makes the category the current row, which fills lvwLogCatItems with its fields. It has to
    // come before a tick in that list, since row() finds only the fields listed at that moment.
    void show(const QString& category) { c<QTreeWidget>("lvwLogbookCategories")->setCurrentItem(row("lvwLogbookCategories", category)); }
    // The row texts from top to bottom. Comparing them therefore checks the order as well as the
    // content, and with checkedOnly set the unticked rows are left out.
    QStringList texts(const QString& list, bool checkedOnly = false) {
        QStringList out;
        QTreeWidget* l = c<QTreeWidget>(list);
        for (int i = 0; i < l->topLevelItemCount(); ++i)
            if (!checkedOnly || l->topLevelItem(i)->checkState(0) == Qt::Checked) out << l->topLevelItem(i)->text(0);
        return out;
    }
    // The summary lines under a root, by the root's text.
    QStringList lines(const QString& root) {
        QTreeWidget* tree = c<QTreeWidget>("tvwDetails");
        QStringList out;
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            QTreeWidgetItem* r = tree->topLevelItem(i);
            if (r->text(0) != root) continue;
            for (int k = 0; k < r->childCount(); ++k) out << r->child(k)->text(0);
        }
        return out;
    }
    // Joins the lines with a bar, so an unexpected second line shows up in a comparison with a
    // single text. A root that does not exist gives an empty string, which differs from the
    // placeholder.
    QString line(const QString& root) { return lines(root).join("|"); }
    // Both signs are required: a row that is only bold, or only red, does not count as marked.
    bool marked(QTreeWidgetItem* r) { return r->font(0).bold() && r->foreground(0).color() == QColor(Qt::red); }
    // Emits the tree's signal directly, without mouse events. A negative child stands for the root
    // itself, otherwise child is the index of a line under it. If no root has the text, nothing is
    // emitted.
    void doubleClick(const QString& root, int child = -1) {
        QTreeWidget* tree = c<QTreeWidget>("tvwDetails");
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            if (tree->topLevelItem(i)->text(0) == root)
                emit tree->itemDoubleClicked(child < 0 ? tree->topLevelItem(i) : tree->topLevelItem(i)->child(child), 0);
    }
    QString path(const QString& name) const { return home.path() + "/" + name; }
    void exportTo(const QString& file) {
        c<QLineEdit>("txtExportFile")->setText(file);
        c<QPushButton>("pbExportCSV")->click();
    }
    QString iniValue(qint32 id) { return INIRead("CsvExports", QString("ExportID_%1").arg(id), SettingsFilePath(), "<none>"); }
};

} // namespace

TEST_F(ExportWindowTest, TheRightIsAskedAtTheCommandAndAgainAtTheOpening) {
    // A fresh UserState drops the IsAuthorized that SetUp granted, so the stored rights of this
    // member decide.
    App().User = UserState{};
    App().User.CurrentConcierge = "Pat Lee";
    App().User.CurrentConciergeID = pat;
    // One 0 among the ones is enough for the refusal. The update to twenty ones further down lifts
    // it.
    SecuritySeed(conn).rights(pat, {{"Globals", "11111111011111111111"}});
    const QString refusal = "You are not authorized to work with Logbook Export.";
    // The command returns true although it was refused, while OpenModal reports the refusal by
    // returning no value. Each path gives the message once, which is why two are expected.
    EXPECT_TRUE(Commands::run(cmd::Export, nullptr));
    EXPECT_FALSE(OpenModal(win::frmExport, nullptr).has_value());
    EXPECT_EQ(ui->texts(), (QStringList{refusal, refusal}));
    EXPECT_TRUE(ui->modalsShown.empty());

    // There is no WHERE, so each row of the table gets the full rights. App().User is left
    // untouched, and the command must still see the change.
    execute("UPDATE VodezodizEver SET Globals = ?", {QString(20, '1')});
    // The handler stands in for the user's work in the modal window and ends it at once with
    // result 0.
    ui->modalHandlers.push_back([](QDialog*) { return 0; });
    EXPECT_TRUE(Commands::run(cmd::Export, nullptr));
    EXPECT_EQ(ui->modalsShown, std::vector<QString>{"frmExport"});
}

TEST_F(ExportWindowTest, WithoutTheDefinitionsTableTheWindowDoesNotOpen) {
    execute("DROP TABLE LogbookExportDefs");
    const QString text = "The necessary table to store the Logbook Export Definitions was not found.\r\n\r\n"
                         "Please call Orvenna with this message";
    // The pass without a phone number has to come first, because the setting stays once it is
    // made. The first pass expects the text followed by a full stop, the second the text, then "
    // at +1 555 0100" and the full stop.
    for (const QString& phone : {QString(), QString("+1 555 0100")}) {
        ui->messages.clear();
        if (!phone.isEmpty()) setSetting(setting::SupportPhone, phone);
        EXPECT_FALSE(OpenModal(win::frmExport, nullptr).has_value());
        ASSERT_EQ(ui->messages.size(), 1u);
        EXPECT_EQ(ui->messages[0].text, text + (phone.isEmpty() ? QString() : " at " + phone) + ".");
        EXPECT_EQ(ui->messages[0].title, "SQL Table not found");
        EXPECT_EQ(ui->messages[0].icon(), vb::vbExclamation);
        EXPECT_TRUE(ui->modalsShown.empty());
    }
}

TEST_F(ExportWindowTest, OpensWithOnlyTheCategoriesSwitchedOn) {
    SecuritySeed(conn).member("Olga Orr", "OO", {{"UserProfile", "Orvenna"}});
    SecuritySeed(conn).member("Otto Orr", "OT", {{"UserProfile", "orvenna"}});
    // Weekly is seeded before Daily, so the expected order Daily, Weekly shows that the box sorts
    // by name and does not follow the order of storing. "New Definition" stays ahead of both.
    ExportSeed(conn).definition("Weekly", QVariant());
    ExportSeed(conn).definition("Daily", QVariant());
    open();
    EXPECT_EQ(texts("lvElements"),
              (QStringList{"Logbook Categories", "Date Ranges", "Profile Types", "Concierge", "Group", "Status"}));
    EXPECT_EQ(texts("lvElements", true), QStringList{"Logbook Categories"});
    EXPECT_EQ(c<QTabWidget>("tabControlMain")->currentIndex(), 0);
    EXPECT_EQ(texts("lvwLogCatItems"), QStringList());
    EXPECT_EQ(c<QLabel>("lblCatHeader")->text(), "Available Category Data Entry Items");
    for (const char* root : {"Logbook Categories", "Date Ranges", "Profile Types", "Concierge", "Group", "Status"})
        EXPECT_EQ(line(root), kPlaceholder) << root;
    EXPECT_EQ(c<QDateEdit>("datepickFrom")->date(), QDate(2026, 12, 13));
    EXPECT_EQ(c<QDateEdit>("datepickTo")->date(), QDate(2026, 12, 13));
    for (const char* on : {"rbDateType(0)", "rbStatus(0)", "rbCancelled(1)"}) EXPECT_TRUE(c<QRadioButton>(on)->isChecked()) << on;
    EXPECT_EQ(c<QLineEdit>("txtExportFile")->text(), App().WorkFolder + "BvLogExport.csv");
    EXPECT_EQ(texts("lvwLogbookCategories"), (QStringList{"Dining", "Spa", "Tours"}));
    EXPECT_EQ(texts("lvwProfileTypes"), (QStringList{"Regular", "VIP"}));
    // The maker's logon "Orvenna" is not offered; one that differs in letter case is.
    EXPECT_EQ(texts("lvwConcierges"), (QStringList{"Ada Admin", "Ann Ray", "Concierge Wharfen", "Otto Orr", "Pat Lee"}));
    EXPECT_EQ(texts("lvwGroups"), QStringList{"Wedding"});
    QComboBox* saved = c<QComboBox>("cboSavedExports");
    QStringList entries;
    for (int i = 0; i < saved->count(); ++i) entries << saved->itemText(i);
    EXPECT_EQ(entries, (QStringList{"New Definition", "Daily", "Weekly"}));
    EXPECT_FALSE(c<QPushButton>("pbDel")->isEnabled());
    EXPECT_EQ(c<QComboBox>("cboSort(0)")->currentText(), "Concierge");
    // The first pair has a sort field from the start, so the second is already open. The second
    // still stands on "None", and that keeps the third closed.
    EXPECT_TRUE(c<QComboBox>("cboSort(1)")->isEnabled());
    EXPECT_FALSE(c<QComboBox>("cboSort(2)")->isEnabled());
    EXPECT_EQ(c<QComboBox>("cboSortOrder(3)")->currentText(), "Ascending");
}

TEST_F(ExportWindowTest, TheSummaryLinesFollowTheCriteria) {
    open();
    // A list counts only while its element row is ticked.
    tick("lvwConcierges", "Pat Lee");
    // Ticked after Pat Lee but expected before her in the summary: the line follows the order of
    // the list, not the order of the ticks.
    tick("lvwConcierges", "Ann Ray");
    EXPECT_EQ(line("Concierge"), kPlaceholder);
    tick("lvElements", "Concierge");
    EXPECT_EQ(line("Concierge"), "Ann Ray, Pat Lee");
    // Ticking an element also turns to its page. Concierge is the fourth element, hence index 3.
    EXPECT_EQ(c<QTabWidget>("tabControlMain")->currentIndex(), 3);
    // A ticked concierge keeps its plain look, unlike a ticked profile type, which turns bold and
    // red.
    EXPECT_FALSE(marked(row("lvwConcierges", "Pat Lee")));
    tick("lvElements", "Concierge", false);
    EXPECT_EQ(line("Concierge"), kPlaceholder);
    // The categories stay switched on.
    tick("lvElements", "Logbook Categories", false);
    EXPECT_EQ(texts("lvElements", true), QStringList{"Logbook Categories"});
    // Profile types look chosen.
    tick("lvElements", "Profile Types");
    tick("lvwProfileTypes", "VIP");
    EXPECT_TRUE(marked(row("lvwProfileTypes", "VIP")));
    EXPECT_EQ(line("Profile Types"), "VIP");

    tick("lvElements", "Date Ranges");
    c<QRadioButton>("rbDateType(1)")->setChecked(true);
    c<QDateEdit>("datepickFrom")->setDate(QDate(2026, 12, 1));
    EXPECT_EQ(line("Date Ranges"), "Entry Date from 12/01/2026 to 12/13/2026");
    tick("lvElements", "Status");
    // Ticking the element is enough here, as the opening choices rbStatus(0) and rbCancelled(1)
    // already give a complete line.
    EXPECT_EQ(line("Status"), "Open entries (Do Not Include Cancelled)");
    c<QRadioButton>("rbStatus(2)")->setChecked(true);
    c<QRadioButton>("rbCancelled(0)")->setChecked(true);
    EXPECT_EQ(line("Status"), "All entries (Include Cancelled)");
}

TEST_F(ExportWindowTest, TheTickedFieldsChooseTheirCategories) {
    open();
    show("Dining");
    EXPECT_EQ(texts("lvwLogCatItems"), (QStringList{"Party Size", "Time", "Notes"}));
    EXPECT_EQ(c<QLabel>("lblCatHeader")->text(), "Dining");
    tick("lvwLogCatItems", "Party Size");
    EXPECT_TRUE(marked(row("lvwLogbookCategories", "Dining")));
    EXPECT_TRUE(marked(row("lvwLogCatItems", "Party Size")));
    tick("lvwLogCatItems", "Notes");
    show("Spa");
    tick("lvwLogCatItems", "Treatment");
    // The fields stand in brackets after their category, without blanks behind the commas. Each
    // chosen category has a line of its own, so Spa does not displace Dining.
    EXPECT_EQ(lines("Logbook Categories"), (QStringList{"Dining(Party Size,Notes)", "Spa(Treatment)"}));
    // Coming back shows the earlier marks.
    show("Dining");
    EXPECT_EQ(texts("lvwLogCatItems", true), (QStringList{"Party Size", "Notes"}));
    tick("lvwLogCatItems", "Party Size", false);
    tick("lvwLogCatItems", "Notes", false);
    // Only when the last ticked field is gone does the category lose its mark and its summary
    // line.
    EXPECT_FALSE(marked(row("lvwLogbookCategories", "Dining")));
    EXPECT_EQ(lines("Logbook Categories"), QStringList{"Spa(Treatment)"});
    show("Spa");
    tick("lvwLogCatItems", "Treatment", false);
    EXPECT_EQ(lines("Logbook Categories"), QStringList{kPlaceholder});
    // A category without fields: nothing to tick, nothing remembered.
    show("Tours");
    EXPECT_EQ(texts("lvwLogCatItems"), QStringList());
    EXPECT_EQ(c<QLabel>("lblCatHeader")->text(), "Tours");
    EXPECT_FALSE(c<QCheckBox>("chkSelectAllCats")->isEnabled());
    QStringList shown;
    // Dining and Spa are still in the criteria although their ticks are gone, so being in this
    // list does not mean being chosen. Tours was shown too, but it has no fields and was not
    // added.
    for (const ExportCategory& category : w->criteria().categories) shown << category.name;
    EXPECT_EQ(shown, (QStringList{"Dining", "Spa"}));
}

TEST_F(ExportWindowTest, SelectAllTicksEveryFieldAndFollowsTheTicks) {
    open();
    show("Dining");
    QCheckBox* all = c<QCheckBox>("chkSelectAllCats");
    ASSERT_TRUE(all->isEnabled());
    all->setChecked(true);
    EXPECT_EQ(texts("lvwLogCatItems", true), (QStringList{"Party Size", "Time", "Notes"}));
    EXPECT_EQ(lines("Logbook Categories"), QStringList{"Dining(Party Size,Time,Notes)"});
    // The box has to clear itself here without acting as if the user had cleared it, or the other
    // two ticks would go as well. Ticking Time again completes the set and sets the box again.
    tick("lvwLogCatItems", "Time", false);
    EXPECT_FALSE(all->isChecked());
    EXPECT_EQ(texts("lvwLogCatItems", true), (QStringList{"Party Size", "Notes"}));
    tick("lvwLogCatItems", "Time");
    EXPECT_TRUE(all->isChecked());
    all->setChecked(false);
    EXPECT_EQ(texts("lvwLogCatItems", true), QStringList());
    EXPECT_EQ(lines("Logbook Categories"), QStringList{kPlaceholder});
}

TEST_F(ExportWindowTest, AResetClearsTheCriteriaButKeepsDatesAndButtons) {
    open();
    show("Spa");
    tick("lvwLogCatItems", "Treatment");
    tick("lvElements", "Group");
    tick("lvwGroups", "Wedding");
    tick("lvElements", "Date Ranges");
    c<QRadioButton>("rbDateType(1)")->setChecked(true);
    c<QDateEdit>("datepickFrom")->setDate(QDate(2026, 12, 1));
    c<QRadioButton>("rbStatus(1)")->setChecked(true);
    c<QComboBox>("cboSort(1)")->setCurrentIndex(2);
    w->ClearEverything();
    EXPECT_EQ(texts("lvElements", true), QStringList{"Logbook Categories"});
    EXPECT_EQ(texts("lvwGroups", true), QStringList());
    // Date Ranges shows the placeholder because its element is unticked. The dates behind it are
    // kept, as the checks below show.
    for (const char* root : {"Logbook Categories", "Date Ranges", "Group"}) EXPECT_EQ(line(root), kPlaceholder) << root;
    EXPECT_FALSE(marked(row("lvwLogbookCategories", "Spa")));
    EXPECT_TRUE(c<QRadioButton>("rbDateType(1)")->isChecked());
    EXPECT_TRUE(c<QRadioButton>("rbStatus(1)")->isChecked());
    EXPECT_EQ(c<QDateEdit>("datepickFrom")->date(), QDate(2026, 12, 1));
    // The sort fields are not among the things kept: the second pair goes from index 2 back to
    // "None".
    EXPECT_EQ(c<QComboBox>("cboSort(1)")->currentIndex(), 0);
    // The topmost category is shown, its fields unticked.
    EXPECT_EQ(c<QLabel>("lblCatHeader")->text(), "Dining");
    EXPECT_EQ(texts("lvwLogCatItems", true), QStringList());
    EXPECT_FALSE(HasChosenCategory(w->criteria()));
}

TEST_F(ExportWindowTest, DoubleClickingASummaryLineShowsItsPage) {
    open();
    show("Spa");
    tick("lvwLogCatItems", "Treatment");
    // Leaves Spa, so the double-click on its summary line has something to bring back.
    show("Dining");
    tick("lvElements", "Date Ranges");
    QTabWidget* pages = c<QTabWidget>("tabControlMain");
    doubleClick("Logbook Categories", 0);
    EXPECT_EQ(pages->currentIndex(), 0);
    EXPECT_EQ(c<QLabel>("lblCatHeader")->text(), "Spa");
    doubleClick("Date Ranges", 0);
    EXPECT_EQ(pages->currentIndex(), 1);
    doubleClick("Status");
    EXPECT_EQ(pages->currentIndex(), 1) << "a root changes nothing";
    // Group was not ticked, so the line clicked is its placeholder. It still leads to the page,
    // whose index 4 is the position of Group among the elements.
    doubleClick("Group", 0);
    EXPECT_EQ(pages->currentIndex(), 4);
}

TEST_F(ExportWindowTest, EachSortPairOpensTheNextAndNoneClosesTheRest) {
    open();
    QComboBox* second = c<QComboBox>("cboSort(1)");
    QComboBox* third = c<QComboBox>("cboSort(2)");
    QComboBox* fourth = c<QComboBox>("cboSort(3)");
    EXPECT_EQ(c<QComboBox>("cboSort(0)")->count(), 6);
    EXPECT_EQ(second->itemText(0), "None");
    // Any field other than "None" opens the next pair, but only that one: the fourth waits for the
    // third.
    second->setCurrentIndex(4);
    EXPECT_TRUE(third->isEnabled());
    EXPECT_FALSE(fourth->isEnabled());
    third->setCurrentIndex(1);
    // The order box is moved off its first entry so that its return to 0 is visible after the
    // reset below.
    c<QComboBox>("cboSortOrder(2)")->setCurrentIndex(1);
    EXPECT_TRUE(fourth->isEnabled());
    fourth->setCurrentIndex(2);
    // One change closes two pairs. The third goes back to index 0 and is disabled, and so is the
    // fourth, although the user changed neither of them.
    second->setCurrentIndex(0);
    for (const char* name : {"cboSort(2)", "cboSort(3)", "cboSortOrder(2)", "cboSortOrder(3)"}) {
        EXPECT_EQ(c<QComboBox>(name)->currentIndex(), 0) << name;
        EXPECT_FALSE(c<QComboBox>(name)->isEnabled()) << name;
    }
}

TEST_F(ExportWindowTest, TheExportWritesTheFileAndOpensItOnlyWhenWritten) {
    open();
    // No category chosen: refused, nothing written.
    exportTo(path("out.csv"));
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].title, "No Logbook Category Selected");
    EXPECT_FALSE(QFile::exists(path("out.csv")));

    show("Dining");
    tick("lvwLogCatItems", "Party Size");
    ui->messages.clear();
    ui->answers = {vb::vbNo};
    exportTo(path("out.csv"));
    EXPECT_EQ(ui->texts(), QStringList{"You have successfully exported 2 records\r\nat the following location:\r\n" +
                                       path("out.csv") + "\r\n\r\nWould you like to view this in Excel?"});
    // Three line ends: the heading and the two records named in the message.
    EXPECT_EQ(file(path("out.csv")).count('\n'), 3);
    // The file was written, but the answer to the Excel question was No, so nothing is opened.
    EXPECT_TRUE(ui->opened.empty());
    // Again, over the file: asked first, then opened.
    ui->messages.clear();
    // The first Yes allows the overwriting, the second answers the Excel question after the
    // export.
    ui->answers = {vb::vbYes, vb::vbYes};
    exportTo(path("out.csv"));
    EXPECT_EQ(ui->messages[0].title, "File Exists");
    EXPECT_EQ(ui->opened, std::vector<QString>{path("out.csv")});

    // No entry matches: the heading alone, and nothing to open.
    tick("lvElements", "Status");
    c<QRadioButton>("rbStatus(1)")->setChecked(true);
    ui->messages.clear();
    exportTo(path("none.csv"));
    EXPECT_EQ(ui->texts(), QStringList{"There are no records for the criteria you have selected.\r\n"
                                       "Please broaden your selection and try again."});
    EXPECT_EQ(file(path("none.csv")).count('\n'), 1);
    // Still the one file opened earlier. The list of opened files is not cleared between the
    // steps, so an unchanged count means nothing new was opened.
    EXPECT_EQ(ui->opened.size(), 1u);

    // A file that cannot be written: its own box, nothing opened.
    ASSERT_TRUE(QDir().mkpath(path("taken.csv")));
    ui->messages.clear();
    ui->answers = {vb::vbYes};
    exportTo(path("taken.csv"));
    EXPECT_EQ(ui->messages.back().title, "Permission Denied");
    EXPECT_EQ(ui->opened.size(), 1u);
}

TEST_F(ExportWindowTest, AChosenDefinitionIsSavedBeforeTheOverwriteQuestion) {
    // The seeded text holds only the sort part, so a stored text that begins with the categories
    // can only come from the save made by the export.
    const qint32 id = ExportSeed(conn).definition("Daily", "Sort:0,0,0,0,0,0,0,0");
    writeFile(path("kept.csv"), "older\r\n");
    open();
    c<QComboBox>("cboSavedExports")->setCurrentIndex(1);
    show("Spa");
    tick("lvwLogCatItems", "Treatment");
    // No to the overwriting ends the export, and the file keeps its old content. The definition
    // and its remembered file are stored all the same, because that save comes before the
    // question.
    ui->answers = {vb::vbNo};
    exportTo(path("kept.csv"));
    EXPECT_EQ(ui->messages.back().title, "File Exists");
    EXPECT_EQ(file(path("kept.csv")), "older\r\n");
    // The category's ID stands before the equals sign and its field's ID after it. With IDs 2 and
    // 7, for example, the text would begin "Logbook Categories:2=7".
    EXPECT_TRUE(scalar("SELECT Definition FROM LogbookExportDefs WHERE ID = ?", {id})
                    .toString()
                    .startsWith(QString("Logbook Categories:%1=%2").arg(spa).arg(treatment)));
    EXPECT_EQ(iniValue(id), path("kept.csv"));
}

TEST_F(ExportWindowTest, BrowseProposesAFileAndAsksBeforeTakingAnExistingOne) {
    ASSERT_TRUE(QDir().mkpath(path("exports")));
    writeFile(path("exports/taken.csv"), "x");
    open();
    QLineEdit* box = c<QLineEdit>("txtExportFile");
    // The text ends in a slash, so it names a folder and no file. The proposal keeps the folder
    // and adds the default file name.
    box->setText(path("exports/"));
    // Two answers, because No to the overwriting opens the file dialog again. The second proposal
    // equals the first: the refused file is not carried over.
    ui->saveFileAnswers = {path("exports/taken.csv"), path("exports/new.csv")};
    ui->answers = {vb::vbNo};
    c<QPushButton>("pbBrowse")->click();
    EXPECT_EQ(ui->saveFileProposals, (std::vector<QString>{path("exports/BvLogExport.csv"), path("exports/BvLogExport.csv")}));
    EXPECT_EQ(ui->messages[0].title, "Overwrite file?");
    EXPECT_EQ(box->text(), path("exports/new.csv"));
    // A name in a folder that is not there starts in the work folder; cancelling keeps the box.
    ui->saveFileProposals.clear();
    box->setText(path("missing/report.csv"));
    // An empty name is what the file dialog returns when it is cancelled.
    ui->saveFileAnswers = {QString()};
    c<QPushButton>("pbBrowse")->click();
    EXPECT_EQ(ui->saveFileProposals, std::vector<QString>{App().WorkFolder + "report.csv"});
    EXPECT_EQ(box->text(), path("missing/report.csv"));
}

TEST_F(ExportWindowTest, ATypedNameGetsItsExtensionAndItsFolderOnlyWhenWanted) {
    open();
    QLineEdit* box = c<QLineEdit>("txtExportFile");
    // Here keeps is the value txtExportFile_Validate must return, text is what the box holds
    // afterwards, and made tells whether the folder then exists. Yes creates the folder and adds
    // the extension, No returns false and leaves the typed name as it is, and Cancel returns true
    // with the earlier name back in the box.
    const struct {
        int answer;
        QString typed;
        bool keeps;
        QString text;
        bool made;
    } cases[] = {
        {vb::vbYes, path("new/sub/report"), true, path("new/sub/report.csv"), true},
        {vb::vbNo, path("no/report.txt"), false, path("no/report.txt"), false},
        {vb::vbCancel, path("cancel/report"), true, App().WorkFolder + "BvLogExport.csv", false},
    };
    for (const auto& k : cases) {
        box->setText(App().WorkFolder + "BvLogExport.csv");
        // GotFocus has to run between the two setText calls: it remembers the text in the box at
        // that moment, and Cancel puts this text back. Called after the second one, it would
        // remember the typed name.
        w->txtExportFile_GotFocus();
        box->setText(k.typed);
        ui->messages.clear();
        ui->answers = {k.answer};
        EXPECT_EQ(w->txtExportFile_Validate(), k.keeps) << k.typed.toStdString();
        EXPECT_EQ(ui->messages.size(), 1u);
        EXPECT_EQ(ui->messages[0].title, "Directory doesn't exist");
        EXPECT_EQ(box->text(), k.text);
        EXPECT_EQ(QDir(QFileInfo(k.typed).path()).exists(), k.made) << k.typed.toStdString();
    }
    // A name in a folder that is there: nothing asked.
    ui->messages.clear();
    box->setText(path("plain"));
    EXPECT_TRUE(w->txtExportFile_Validate());
    EXPECT_EQ(box->text(), path("plain.csv"));
    EXPECT_TRUE(ui->messages.empty());
}

// A name without a folder, or with a folder relative to none, names a file of the user's work
// folder wherever the program was started: a bare name asks nothing, a missing relative
// folder is offered and made there, and nothing is written in the folder the program runs in.
TEST_F(ExportWindowTest, ABareOrRelativeNameIsAFileOfTheWorkFolder) {
    // The slash at the end is needed, since file names are appended to WorkFolder directly. It is
    // set before open() because the window takes its default file from it.
    App().WorkFolder = path("work/");
    ASSERT_TRUE(QDir().mkpath(App().WorkFolder));
    QTemporaryDir started;
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(started.path()));
    // Declared after the temporary folder and therefore destroyed before it, so the program has
    // left that folder when it is removed. It also runs when an ASSERT ends the test early, which
    // keeps the changed folder away from later tests.
    const struct Restore {
        QString folder;
        ~Restore() { QDir::setCurrent(folder); }
    } restore{before};
    open();
    show("Dining");
    tick("lvwLogCatItems", "Party Size");
    QLineEdit* box = c<QLineEdit>("txtExportFile");
    const struct {
        QString typed, shown, written;
        bool asked;
    } cases[] = {
        {"guests", "guests.csv", "guests.csv", false},
        {"exports/december/guests.csv", "exports/december/guests.csv", "exports/december/guests.csv", true},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.typed.toStdString());
        w->txtExportFile_GotFocus();
        box->setText(k.typed);
        ui->messages.clear();
        if (k.asked) ui->answers = {vb::vbYes};
        EXPECT_TRUE(w->txtExportFile_Validate());
        if (k.asked) {
            ASSERT_EQ(ui->messages.size(), 1u);
            EXPECT_EQ(ui->messages[0].text, "The filename you have selected is located in a directory that does not "
                                             "exist.\r\n" + App().WorkFolder + "exports/december/\r\n\r\nWould you like "
                                             "this directory to be created for you?");
        } else {
            EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
        }
        // The box goes on showing the relative name. The work folder appears only in the path that
        // is written and reported.
        EXPECT_EQ(box->text(), k.shown);
        ui->messages.clear();
        // One answer is enough for the Excel question: the missing folder was settled during
        // validation, so the export does not ask about it again.
        ui->answers = {vb::vbNo};
        c<QPushButton>("pbExportCSV")->click();
        EXPECT_EQ(ui->texts(), QStringList{"You have successfully exported 2 records\r\nat the following location:\r\n" +
                                           App().WorkFolder + k.written + "\r\n\r\nWould you like to view this in Excel?"});
        EXPECT_EQ(file(App().WorkFolder + k.written).count('\n'), 3);
    }
    // Hidden entries count too, so even a hidden leftover in the starting folder fails the check.
    EXPECT_TRUE(QDir(started.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
        << QDir(started.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).join(", ").toStdString();
}

TEST_F(ExportWindowTest, DefinitionsAreSavedChosenAndDeleted) {
    open();
    QComboBox* saved = c<QComboBox>("cboSavedExports");
    show("Dining");
    tick("lvwLogCatItems", "Party Size");
    tick("lvElements", "Date Ranges");
    // The blanks around the path, like those around the name entered below, must be gone from what
    // is stored.
    c<QLineEdit>("txtExportFile")->setText(" " + path("dining.csv") + " ");
    ui->inputs = {"  Dining month "};
    c<QPushButton>("pbSave")->click();
    ASSERT_EQ(saved->count(), 2);
    EXPECT_EQ(saved->currentText(), "Dining month");
    const qint32 id = saved->currentData().toInt();
    EXPECT_GT(id, 0);
    EXPECT_TRUE(c<QPushButton>("pbDel")->isEnabled());
    EXPECT_EQ(lines("Logbook Categories"), QStringList{"Dining(Party Size)"}) << "saving keeps the criteria on screen";
    EXPECT_EQ(iniValue(id), path("dining.csv"));

    // "New Definition" resets; the name is taken.
    saved->setCurrentIndex(0);
    EXPECT_EQ(lines("Logbook Categories"), QStringList{kPlaceholder});
    EXPECT_EQ(c<QLineEdit>("txtExportFile")->text(), App().WorkFolder + "BvLogExport.csv");
    EXPECT_FALSE(c<QPushButton>("pbDel")->isEnabled());
    // The taken name raises the question, Yes asks for another name, and the empty second entry
    // ends the save. The count stays at 2, "New Definition" and the one saved before.
    ui->inputs = {"Dining month", ""};
    ui->answers = {vb::vbYes};
    c<QPushButton>("pbSave")->click();
    EXPECT_EQ(ui->messages.back().title, "Name already exists");
    EXPECT_EQ(saved->count(), 2);

    // Choosing it brings its criteria and its file back.
    saved->setCurrentIndex(1);
    EXPECT_EQ(lines("Logbook Categories"), QStringList{"Dining(Party Size)"});
    EXPECT_EQ(texts("lvElements", true), (QStringList{"Logbook Categories", "Date Ranges"}));
    EXPECT_EQ(c<QLabel>("lblCatHeader")->text(), "Dining");
    EXPECT_EQ(c<QLineEdit>("txtExportFile")->text(), path("dining.csv"));

    // Deleting asks first.
    ui->answers = {vb::vbNo};
    c<QPushButton>("pbDel")->click();
    EXPECT_EQ(saved->count(), 2);
    ui->answers = {vb::vbYes};
    c<QPushButton>("pbDel")->click();
    EXPECT_EQ(ui->messages.back().text,
              "You have chosen to delete the following Export Definition:\r\n'Dining month'\r\n\r\n"
              "Are you sure you wish to delete this definition");
    EXPECT_EQ(saved->count(), 1);
    EXPECT_EQ(saved->currentIndex(), 0);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM LogbookExportDefs").toInt(), 0);
    // The remembered file goes with the definition, so the settings keep no entry for an ID that
    // is gone.
    EXPECT_EQ(iniValue(id), "<none>");
    EXPECT_EQ(lines("Logbook Categories"), QStringList{kPlaceholder});
}

TEST_F(ExportWindowTest, DefinitionsThatDoNotFitAreTold) {
    // This character separates the parts of a stored definition. It is built from its code, so the
    // test does not depend on the encoding of the source file.
    const QString s = QString(QChar(0x00F1));
    ExportSeed seed(conn);
    seed.definition("Empty", QVariant());
    // The parts are read from left to right, and concierge 99999 does not exist. Status:1,0 before
    // it is applied and gives "Closed entries (Include Cancelled)". Sort:3 after it is not
    // reached, so the first sort box stays at index 0.
    seed.definition("Gone staff", QString("Status:1,0%1Concierge:99999%1Sort:3,0,0,0,0,0,0,0").arg(s));
    const qint32 noFile = seed.definition("No file", QString("Logbook Categories:%1=%2%3Sort:0,0,0,0,0,0,0,0").arg(spa).arg(treatment).arg(s));
    open();
    QComboBox* saved = c<QComboBox>("cboSavedExports");
    QLineEdit* box = c<QLineEdit>("txtExportFile");
    // A path that differs from the default, to show which choices leave the box alone. The
    // definition that fails to load keeps it, while the one that loads without a remembered file
    // replaces it with the default.
    box->setText(path("typed.csv"));
    saved->setCurrentIndex(saved->findText("Empty"));
    EXPECT_EQ(ui->texts(), QStringList{"The definition for 'Empty' is empty. Please\r\n"
                                       "select your definition criteria and click the save button."});
    EXPECT_TRUE(c<QPushButton>("pbDel")->isEnabled());

    ui->messages.clear();
    saved->setCurrentIndex(saved->findText("Gone staff"));
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(ui->messages[0].text.endsWith("Procedure: LoadExportDefinition of Form frmExport"));
    EXPECT_EQ(line("Status"), "Closed entries (Include Cancelled)") << "what came before stays";
    EXPECT_EQ(c<QComboBox>("cboSort(0)")->currentIndex(), 0) << "what came after is not read";
    EXPECT_EQ(box->text(), path("typed.csv"));

    // A definition this user has no file for: the work folder's file.
    ui->messages.clear();
    saved->setCurrentIndex(saved->findText("No file"));
    EXPECT_TRUE(ui->messages.empty());
    EXPECT_EQ(lines("Logbook Categories"), QStringList{"Spa(Treatment)"});
    EXPECT_EQ(box->text(), App().WorkFolder + "BvLogExport.csv");
    // Choosing a definition only reads: the default file shown in the box is not stored as this
    // definition's file.
    EXPECT_EQ(iniValue(noFile), "<none>");
}

TEST_F(ExportWindowTest, ADefinitionThatCouldNotBeStoredLeavesNoEntry) {
    open();
    show("Spa");
    tick("lvwLogCatItems", "Treatment");
    ui->inputs = {QString(101, 'x')}; // longer than a name can be: refused in plain words
    c<QPushButton>("pbSave")->click();
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(ui->messages[0].text.contains("is too long to be saved: it would be stored as 101 characters"))
        << ui->messages[0].text.toStdString();
    EXPECT_TRUE(ui->messages[0].text.contains("no more than 100"));
    QComboBox* saved = c<QComboBox>("cboSavedExports");
    EXPECT_EQ(saved->count(), 1);
    EXPECT_EQ(saved->currentIndex(), 0);
    EXPECT_FALSE(c<QPushButton>("pbDel")->isEnabled());
    EXPECT_EQ(lines("Logbook Categories"), QStringList{"Spa(Treatment)"});
    // A save that failed must not leave a file path behind under ExportID_0 either.
    EXPECT_EQ(iniValue(0), "<none>");
}

// Two desks with one saved definition open: the later save over the earlier one is refused
// with the entry window's question; the choices stay on the screen, or the stored definition
// is reloaded, after which a save goes through. The export's own save of the definition is
// refused alike, and the export goes on with what the screen shows. A definition deleted at
// another desk is told.
TEST_F(ExportWindowTest, ASaveOverAnotherDesksSaveOfTheDefinitionIsRefused) {
    const QString s = QString(QChar(0x00F1));
    const qint32 id = ExportSeed(conn).definition(
        "Shared", QString("Logbook Categories:%1=%2%3Sort:0,0,0,0,0,0,0,0").arg(dining).arg(partySize).arg(s));
    // Reads the table at each call, so two results can be compared to see whether a save got
    // through.
    const auto stored = [&] { return scalar("SELECT Definition FROM LogbookExportDefs WHERE ID = ?", {id}).toString(); };
    const auto choose = [&] {
        QComboBox* saved = c<QComboBox>("cboSavedExports");
        saved->setCurrentIndex(saved->findText("Shared"));
    };
    open();
    choose();
    // Moved out so that open() does not destroy it. Both windows have now loaded the same stored
    // text, which is the starting point for the conflict.
    std::unique_ptr<frmExport> first = std::move(w);
    open();
    choose();
    std::unique_ptr<frmExport> second = std::move(w);

    // The first desk adds a field and saves.
    w = std::move(first);
    show("Dining");
    tick("lvwLogCatItems", "Time");
    // The definition is already chosen, so the save asks for no name and stores under the same ID.
    c<QPushButton>("pbSave")->click();
    ASSERT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
    const QString firstSaved = stored();
    EXPECT_TRUE(firstSaved.startsWith(QString("Logbook Categories:%1=%2,%3").arg(dining).arg(partySize).arg(time)));
    first = std::move(w);

    // The second's save is refused; its choices stay on the screen.
    w = std::move(second);
    tick("lvElements", "Date Ranges");
    ui->answers = {vb::vbNo};
    c<QPushButton>("pbSave")->click();
    // The refusal and the offer to reload come as one message. With No, the stored text stays that
    // of the first desk and the Date Ranges tick remains on the screen.
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text,
              "This export definition was changed at another workstation since you opened it.  Your changes have not "
              "been saved; they are still on the screen.\r\rReload the export definition now?  (Your changes will be lost.)");
    EXPECT_EQ(stored(), firstSaved);
    EXPECT_EQ(texts("lvElements", true), (QStringList{"Logbook Categories", "Date Ranges"}));
    // Asked again, it reloads: the first desk's choices; a save now goes through.
    ui->messages.clear();
    ui->answers = {vb::vbYes};
    c<QPushButton>("pbSave")->click();
    EXPECT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(lines("Logbook Categories"), QStringList{"Dining(Party Size,Time)"});
    // The Date Ranges tick is gone: reloading replaces the screen's choices and does not merge the
    // two.
    EXPECT_EQ(texts("lvElements", true), QStringList{"Logbook Categories"});
    tick("lvElements", "Status");
    ui->messages.clear();
    // After the reload the window knows the stored state, so the same button that was refused
    // twice now saves without a message.
    c<QPushButton>("pbSave")->click();
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
    const QString secondSaved = stored();
    EXPECT_TRUE(secondSaved.contains("Status:")) << secondSaved.toStdString();
    second = std::move(w);

    // The first desk exports: its save of the definition is refused, the export goes on.
    w = std::move(first);
    // The first No declines the reload, the second the Excel question. A refused save does not
    // stop the export, so both are asked.
    ui->answers = {vb::vbNo, vb::vbNo};
    exportTo(path("first.csv"));
    ASSERT_EQ(ui->messages.size(), 2u) << ui->texts().join("|").toStdString();
    EXPECT_TRUE(ui->messages[0].text.startsWith("This export definition was changed at another workstation"));
    EXPECT_EQ(ui->messages[1].title, "Export Complete");
    EXPECT_TRUE(QFile::exists(path("first.csv")));
    // The table still holds the second desk's text, although the first desk exported with its own
    // choices.
    EXPECT_EQ(stored(), secondSaved);
    first = std::move(w);

    // Deleted at another desk: told, and the choices stay under "New Definition".
    execute("DELETE FROM LogbookExportDefs WHERE ID = ?", {id});
    w = std::move(second);
    ui->messages.clear();
    c<QPushButton>("pbSave")->click();
    EXPECT_EQ(ui->texts(), QStringList{"This Export Definition no longer exists.  It was deleted at another workstation."});
    EXPECT_EQ(c<QComboBox>("cboSavedExports")->currentIndex(), 0);
    // Only "New Definition" is left in the box, and the empty table below shows that the save did
    // not create the row again.
    EXPECT_EQ(c<QComboBox>("cboSavedExports")->count(), 1);
    EXPECT_EQ(lines("Logbook Categories"), QStringList{"Dining(Party Size,Time)"});
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM LogbookExportDefs").toInt(), 0);
}
