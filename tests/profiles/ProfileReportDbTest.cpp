// The profile editor's detail report: its profile table (salutation, unit number, city lines),
// notes, the attached lists that have items, the "do not use" flags, cards always masked,
// what the editor hands over (grids as shown, a grey box), and the report as a reader sees it
// in its PDF.
#include "ProfileFixture.h"
#include "app/AppState.h"
#include "app/OptionState.h"
#include "app/PrintRequest.h"
#include "platform/FlexGrid.h"
#include "platform/Launcher.h"
#include "platform/PageModel.h"
#include "printing/PrintWindowUi.h"
#include "profiles/frmProfileEdit.h"
#include "requests/ProfilePrints.h"
#include "requests/frmPrintObj.h"
#include "support/PrintCapture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <functional>

using namespace brv;

namespace {

// Runs the profile report through the real request path and inspects what comes out. Each test
// fills a ProfileReportPrint or an editor form, queues a modal handler, and then triggers the
// print; the handler acts while the dialog is open, so it has to be queued first. One test
// compares the laid-out blocks, one captures the request the editor makes, and one writes a PDF
// and reads its text back. They share the App() state that SetUp prepares and the messages
// collected in ui.
class ProfileReportTest : public test::ProfileFixture {
protected:
    // Holds the PDF that one test writes. QTemporaryDir deletes the folder when the fixture is
    // destroyed, so nothing written here outlives its test.
    QTemporaryDir work;

    void SetUp() override {
        ProfileFixture::SetUp();
        // The trailing slash makes the path a folder prefix. TheReportReadsAsItPrints looks here
        // for its PDF.
        App().WorkFolder = work.path() + "/";
        App().Options.ReportPaperSize = 1;
        // Stands in for the printer and reports success, so a print that reaches this hook sends
        // nothing to a device.
        SetDocumentPrinter([](const std::vector<Page>&, QString*) { return true; });
    }

    // A baseline with only the first address filled. The other addresses stay empty, which lets
    // the tests see how empty ones print.
    static ProfileReportPrint profile() {
        ProfileReportPrint p;
        p.lastName = "Able";
        p.firstName = "Ann";
        p.unit = "12B";
        p.addresses[0] = {"1 Elm St", "Apt 2", "Boston", "MA", "02101", "USA"};
        return p;
    }

    // The report's tables as "label|value" rows, and its paragraphs, as laid out.
    struct Laid {
        std::vector<QStringList> tables;
        // Borrowed pointers into the window's document, there for cell attributes such as bold
        // that the joined text loses. Use them only inside the check, while the print window still
        // exists.
        std::vector<const TableData*> data;
        QStringList paragraphs;
    };
    // Prints p and calls check with the laid-out report while the window is open. The handler
    // captures check and seen by reference, so it has to run before this method returns.
    void print(const ProfileReportPrint& p, const std::function<void(const Laid&)>& check) {
        bool seen = false;
        ui->modalHandlers.push_back([&](QDialog* d) {
            auto* w = qobject_cast<PrintWindowBase*>(d);
            // Any other dialog leaves seen false, so the expectation after RequestPrint fails
            // instead of the check being skipped unnoticed.
            if (!w) return 0;
            seen = true;
            Laid laid;
            for (const FlowBlock& b : w->doc().flow()) {
                if (b.kind == FlowBlock::Table) {
                    QStringList rows;
                    for (int r = 0; r < b.table->rows; ++r) {
                        QStringList cells;
                        for (int c = 0; c < b.table->cols; ++c) cells << b.table->cell(r, c).text;
                        // Joining with a bar keeps empty cells visible: a two-column row with
                        // nothing in it becomes "|", which is how the spacer rows are recognised.
                        rows << cells.join('|');
                    }
                    laid.tables.push_back(rows);
                    laid.data.push_back(b.table.get());
                } else if (b.kind == FlowBlock::Paragraph) {
                    QString t;
                    // A paragraph may be split into several runs, so their texts are joined before
                    // anything is compared.
                    for (const FlowRun& r : b.runs) t += r.text;
                    laid.paragraphs << t;
                }
            }
            check(laid);
            return 0;
        });
        RequestPrint(rpt::obj::PrintProfileReport, p, nullptr, "Profile Details");
        EXPECT_TRUE(seen);
    }
};

} // namespace

// Checks the fixed part of the report with two opposite settings, then the attached lists. A fatal
// ASSERT inside a check leaves only that lambda, so later cases still run.
TEST_F(ProfileReportTest, TheProfileTableAndFlagsPrintWhateverIsFilledAndListsOnlyWithItems) {
    const struct {
        const char* what;
        bool residential;
        QString salutation, notes;
        QString row1, row3, notesParagraph;
    } cases[] = {
        {"salutation of blanks, not residential", false, "   ", "  Line one\r\nLine two  ", "Last Name:|Able", "|",
         "Line one\nLine two"},
        {"salutation, residential", true, "Dr.", "   ", "Last Name:|Dr. Able", "Unit Number:|12B", ""},
    };
    for (const auto& c : cases) {
        // The option decides the third row: with residential on it reads "Unit Number:|12B", with
        // it off the row is blank although the unit is filled in both cases.
        setOption(opt::IsResidential, c.residential);
        ProfileReportPrint p = profile();
        p.salutation = c.salutation;
        p.notes = c.notes;
        // Index 1 is the second line of the flags table, so exactly "Home EMail:" has to read Yes
        // there.
        p.doNotUse[1] = true;
        print(p, [&](const Laid& laid) {
            ASSERT_EQ(laid.tables.size(), 2u) << c.what << ": no lists, only the profile and the flags";
            const QStringList& rows = laid.tables[0];
            ASSERT_EQ(rows.size(), 36);
            EXPECT_EQ(rows[0], c.row1) << c.what;
            EXPECT_EQ(rows[2], c.row3) << c.what;
            // City, comma and blank, state, two blanks, postal code. With all three parts empty
            // the same pattern leaves a comma and three blanks, which is what row 21 expects.
            EXPECT_EQ(rows[7], "City, State, Postal Code:|Boston, MA  02101");
            EXPECT_EQ(rows[21], "City, State, Postal Code:|,   ") << "an empty address keeps its separators";
            // These rows are blank separators. The indexes are absolute, so adding or removing a
            // row in the profile table shifts all the row checks after it.
            for (int r : {18, 23, 28, 34}) EXPECT_EQ(rows[r], "|") << r;
            EXPECT_EQ(rows[35], "Notes:|");
            EXPECT_TRUE(laid.data[0]->cell(35, 0).bold.value_or(false));
            // Notes are trimmed and their CR LF becomes a single LF. Blank notes still leave an
            // empty paragraph, so the count stays at four in both cases.
            EXPECT_EQ(laid.paragraphs, QStringList({"Profile Detail Information", c.notesParagraph, " ",
                                                    "Flagged As \"Do Not Use\" Contact Information:"}));
            EXPECT_EQ(laid.tables[1], QStringList({"Postal Mail Address:|No", "Home EMail:|Yes", "Business EMail:|No",
                                                   "Home Telephone:|No", "Cellular Telephone:|No",
                                                   "Business Telephone:|No", "Fax Telephone:|No",
                                                   "Other Telephone:|No"}));
        });
    }

    // A list with one item prints its heading and two rows, the captions bold; cards masked
    // whether the editor showed them deciphered (protection off) or masked.
    ProfileReportPrint p = profile();
    // Only the captions row, no item. The list must therefore leave out both its heading and its
    // table.
    p.indicators = {{"Preference", "Selection"}};
    p.groupLogs = {{"Creation Date", "Group Name"}, {"3/1/2024", "Smith Wedding"}};
    // The first card arrives in clear and the second already masked. Masking keeps the grouping
    // and the last four digits, so 4111 1111 1111 1111 becomes xxxx xxxx xxxx 1111 and 12/27
    // becomes xx/xx, while the masked row passes through unchanged.
    p.cards = {{"Type", "Credit Card Number", "Expiration MM/YY"},
               {"Visa", "4111 1111 1111 1111", "12/27"},
               {"Amex", "xxxxxxxxxxx0005", "xx/xx"}};
    print(p, [&](const Laid& laid) {
        // Profile, group logs, cards and flags. The lists sit between the two fixed tables, hence
        // indexes 1 and 2 below.
        ASSERT_EQ(laid.tables.size(), 4u);
        EXPECT_EQ(laid.tables[1], QStringList({"Creation Date|Group Name", "3/1/2024|Smith Wedding"}));
        EXPECT_TRUE(laid.data[1]->cell(0, 1).bold.value_or(false));
        // An unset bold counts as not bold, so the item row passes whether the attribute is false
        // or absent.
        EXPECT_FALSE(laid.data[1]->cell(1, 1).bold.value_or(false));
        EXPECT_EQ(laid.tables[2], QStringList({"Type|Credit Card Number|Expiration MM/YY",
                                               "Visa|xxxx xxxx xxxx 1111|xx/xx", "Amex|xxxxxxxxxxx0005|xx/xx"}));
        EXPECT_TRUE(laid.paragraphs.contains("Group Logs:"));
        EXPECT_TRUE(laid.paragraphs.contains("Credit Card Information:"));
        EXPECT_FALSE(laid.paragraphs.contains("Profile Indicators:")) << "a captions row alone prints nothing";
    });
    // Covers all the prints above: none of them may have raised a message box.
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(ProfileReportTest, TheEditorHandsOverWhatItShowsAndAGreyBoxIsNotAFlag) {
    ProfileRecord stored;
    stored.FirstName = "Ann";
    stored.LastName = "Able";
    const qint32 id = InsertProfile(stored);
    ProfileEditRequest r;
    r.profileId = id;
    frmProfileEdit f(r);
    EXPECT_FALSE(f.imgPrint->isHidden());
    // The stored record still says Able, so finding Baker in the request proves that the values
    // come from the boxes and not from the database.
    f.txtLastName->setText("Baker");  // not saved
    f.txtNotes->setPlainText("Prefers a quiet room");
    f.chkEmail->setCheckState(Qt::Checked);
    // The third state of the box, neither on nor off. It belongs to flag index 6, the fax line of
    // the flags table, and has to arrive as false.
    f.chkFaxPhone->setCheckState(Qt::PartiallyChecked);
    // The logbook list as the editor shows it, archived entries included.
    f.grdLogbook->setRows(2);
    f.grdLogbook->setTextMatrix(1, 0, "1/2/2020");
    f.grdLogbook->setTextMatrix(1, 1, "Dining");
    f.grdLogbook->setTextMatrix(1, 2, "Smith Wedding");

    std::vector<ProfileReportPrint> asked;
    // Puts a plain dialog in place of the print window, so the test sees the request itself and no
    // report is laid out.
    Launcher::add(win::frmPrintObj, [](const WindowRequest& w) -> QWidget* { return new QDialog(w.owner); });
    ui->modalHandlers.push_back([&](QDialog*) {
        // The value is read and copied while the dialog is open, and examined only after the
        // double click has returned.
        asked.push_back(RequestedValue(rpt::obj::PrintProfileReport));
        EXPECT_TRUE(App().Print.PrintSourceForm.isNull());
        return 0;
    });
    f.imgPrint_DblClick();
    // Exactly one request per double click. The check is fatal because the next line takes the
    // first element.
    ASSERT_EQ(asked.size(), 1u);
    const ProfileReportPrint& v = asked[0];
    EXPECT_EQ(v.lastName, "Baker");
    EXPECT_EQ(v.notes, "Prefers a quiet room");
    EXPECT_TRUE(v.doNotUse[1]);
    EXPECT_FALSE(v.doNotUse[6]) << "a grey box";
    ASSERT_EQ(v.logbook.size(), 2u);
    EXPECT_EQ(v.logbook[1], QStringList({"1/2/2020", "Dining", "Smith Wedding"}));
    EXPECT_EQ(v.logbook[0].size(), 3) << "the captions row";
}

TEST_F(ProfileReportTest, TheReportReadsAsItPrints) {
    ProfileReportPrint p = profile();
    p.salutation = "Dr.";
    p.notes = "Allergic to feathers";
    p.contactHistory = {{"Date", "Contact Type", "Contact Result"}, {"5/6/2024", "Phone", "Booked"}};
    ui->modalHandlers.push_back([](QDialog* d) {
        // The PDF is written from inside the handler, while the window exists, and is read only
        // after RequestPrint returns.
        if (auto* w = qobject_cast<PrintWindowBase*>(d)) w->cmdPDF_Click(0);
        return 0;
    });
    RequestPrint(rpt::obj::PrintProfileReport, p, nullptr, "Profile Details");
    // The file carries the title given to RequestPrint. The -layout switch keeps the columns in
    // place, and the final dash sends the text to standard output.
    const QString text = test::RunTool("pdftotext", {"-layout", QDir(App().WorkFolder).filePath("Profile Details.pdf"), "-"});
    for (const char* expected :
         {"Detail Information", "Last Name:", "Dr. Able", "City, State, Postal Code:", "Boston, MA",
          "Allergic to feathers", "Contact History Information:", "5/6/2024", "Booked", "Other Telephone:"})
        EXPECT_TRUE(text.contains(expected)) << expected << "\n" << text.toStdString();
    // indexOf gives -1 for a text that is absent, which would satisfy this comparison for the
    // notes. The loop above has already required both texts to be present.
    EXPECT_LT(text.indexOf("Allergic to feathers"), text.indexOf("Contact History Information:"));
}
