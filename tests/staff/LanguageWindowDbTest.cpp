// The staff-by-language window: one language, the three lists over every language, today's
// workers in the highlight colour by the clock, the print requests (the grid as shown, the
// buttons only while the grid print is offered) and the refusal to print nothing.
#include "StaffWindowFixture.h"
#include "app/AppState.h"
#include "app/PrintRequest.h"
#include "app/UserState.h"
#include "platform/FlexGrid.h"
#include "platform/Launcher.h"
#include "platform/Vb.h"
#include "printing/PrintWindowUi.h"
#include "requests/GridPrints.h"
#include "requests/frmPrintObj.h"
#include "staff/frmLanguage.h"
#include "support/AppSeed.h"

#include <QComboBox>
#include <QPushButton>

using namespace brv;
using namespace brv::test;

namespace {

struct PrintSeen {
    QString name, caption, title;
    int rows = 0;
};

} // namespace

class LanguageWindowTest : public StaffWindowFixture {
protected:
    std::vector<PrintSeen> prints;
    std::vector<GridPrint> values;

    void SetUp() override {
        StaffWindowFixture::SetUp();
        for (const char* language : {"French", "German", "Japanese"})
            AppSeed(conn).other("Language", language);
        setOption(opt::ColorProfile, "255");
        addPrintWindow();
    }
    // The print window stands in: it notes the request.
    void addPrintWindow() {
        // Runs inside the click that asks for the print, so the request is read while it is
        // current; a refused print never gets here and adds nothing.
        Launcher::add(win::frmPrintObj, [this](const WindowRequest&) -> QWidget* {
            const PrintRequest& p = App().Print;
            const GridPrint grid = RequestedValue(rpt::obj::ReportLandscape);
            prints.push_back({p.ReportName, p.ReportCaption, grid.title, 1 + int(grid.rows.size())});
            values.push_back(grid);
            auto* stand = new QDialog;
            stand->setProperty(kClosedOnLoad, true);
            return stand;
        });
    }
    // A person with skills; the clock's day (2026/12/13) is a Sunday.
    void person(const QString& name, const QString& job, const QString& days, const QStringList& languages, Flags flags = {}) {
        // Initials are two letters and the length of the name, and the logon is the name without
        // blanks: "Bo Chan" gives BO7 and bochan, "Ada Lingo" gives AD9 and adalingo. Two names
        // with the same start and length would share initials.
        const qint32 id = addMember(name, name.left(2).toUpper() + QString::number(name.size()), name.toLower().remove(' '), flags);
        // The schedule has one digit per day, Sunday first: "1000000" is shown as Su, "0111111" as
        // MoTuWeThFrSa.
        execute("UPDATE Concierge SET JobTitle = ?, WorkSchedule = ?, HoursShift = 'Days', Telephone = '55' WHERE ConciergeID = ?",
                {job, days, id});
        // One row for each language, so a person with two appears twice in the lists over all
        // languages.
        for (const QString& language : languages)
            AppSeed(conn).text(id, "L", 1, language);
    }
    // Row 0 holds the headings and is skipped; a grid without people gives an empty list.
    static QStringList column(const FlexGrid* grid, int c) {
        QStringList cells;
        for (int r = 1; r < grid->rows(); ++r) cells << grid->textMatrix(r, c);
        return cells;
    }
};

TEST_F(LanguageWindowTest, OneLanguageListsEveryoneWithItAndTodaysWorkersStandOut) {
    person("Bo Chan", "Porter", "1000000", {"French", "German"});
    person("Ann Lee", "Manager", "0111111", {"French"}, {.inactive = true});
    person("Ada Lingo", "Interpreter", "1111111", {"French"}, {.languageOnly = true});
    frmLanguage w;
    EXPECT_EQ(w.cboLanguage->currentIndex(), -1);
    EXPECT_EQ(w.grdUsers->rows(), 1);
    EXPECT_EQ(w.grdUsers->textMatrix(0, 3), "Work Days");
    w.cboLanguage->setCurrentIndex(w.cboLanguage->findText("French"));
    // Sorted by name, not in the order of seeding, and with the inactive and the language-only
    // member included.
    EXPECT_EQ(column(w.grdUsers, 0), (QStringList{"Ada Lingo", "Ann Lee", "Bo Chan"}));
    EXPECT_EQ(column(w.grdUsers, 3), (QStringList{"SuMoTuWeThFrSa", "MoTuWeThFrSa", "Su"}));
    const QColor highlight = vb::colorFromNumber(255);
    EXPECT_EQ(w.grdUsers->cellForeColor(1, 0), highlight);
    EXPECT_EQ(w.grdUsers->cellForeColor(3, 4), highlight);
    // Row 2 is Ann, whose "0111111" leaves out Sunday, the clock's day; Ada in row 1 and Bo in row
    // 3 both have a 1 there.
    EXPECT_NE(w.grdUsers->cellForeColor(2, 0), highlight);
    w.cboLanguage->setCurrentIndex(w.cboLanguage->findText("Japanese"));
    // Nobody has Japanese, so the French rows must go and only the headings stay; an empty choice
    // alone brings no message.
    EXPECT_EQ(w.grdUsers->rows(), 1);
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(LanguageWindowTest, TheListsOverAllLanguagesPrintInTheirOrders) {
    person("Bo Chan", "Porter", "0000000", {"German", "French"});
    person("Ann Lee", "Manager", "0000000", {"Japanese"});
    frmLanguage w;
    w.cboLanguage->setCurrentIndex(w.cboLanguage->findText("French"));
    w.cmdPrint[0]->click();
    w.cmdPrint[1]->click();
    // Button 0 prints the chosen language; the others first refill the grid over all languages,
    // which also clears the choice in the combo box.
    EXPECT_EQ(column(w.grdUsers, 0), (QStringList{"Ann Lee", "Bo Chan", "Bo Chan"}));
    EXPECT_EQ(w.cboLanguage->currentIndex(), -1);
    w.cmdPrint[2]->click();
    EXPECT_EQ(column(w.grdUsers, 2), (QStringList{"Manager", "Porter", "Porter"}));
    w.cmdPrint[3]->click();
    EXPECT_EQ(column(w.grdUsers, 5), (QStringList{"French", "German", "Japanese"}));
    ASSERT_EQ(prints.size(), 4u);
    // Rows count the headings: Bo alone makes 2 for French, and his two languages with Ann's one
    // make 4 for each full list.
    const PrintSeen expected[] = {
        {rpt::obj::ReportLandscape.text(), "French Language Skills", "List those with French Language Skills", 2},
        {rpt::obj::ReportLandscape.text(), "Language Skills by Name", "List Language Skills by Name", 4},
        {rpt::obj::ReportLandscape.text(), "Language Skills by Job Title", "List Language Skills by Job Title", 4},
        {rpt::obj::ReportLandscape.text(), "Language Skills by Language", "List Language Skills by Language", 4},
    };
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(prints[i].name, expected[i].name) << i;
        EXPECT_EQ(prints[i].caption, expected[i].caption) << i;
        EXPECT_EQ(prints[i].title, expected[i].title) << i;
        EXPECT_EQ(prints[i].rows, expected[i].rows) << i;
    }
    // After a list over all languages no language is selected: nothing to print.
    w.cmdPrint[0]->click();
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text, "There is no information to print.  Please select your dataset.");
    // The refused print has also emptied the grid of the list shown before it.
    EXPECT_EQ(w.grdUsers->rows(), 1);
    EXPECT_EQ(prints.size(), 4u);
}

TEST_F(LanguageWindowTest, NothingToPrintIsSaidAndPrintsNothing) {
    frmLanguage w;
    // Nobody is seeded, so both the single language and the list over all languages come up empty,
    // and each click brings its own message.
    w.cboLanguage->setCurrentIndex(w.cboLanguage->findText("German"));
    w.cmdPrint[0]->click();
    w.cmdPrint[1]->click();
    ASSERT_EQ(ui->messages.size(), 2u);
    for (const auto& m : ui->messages) EXPECT_EQ(m.text, "There is no information to print.  Please select your dataset.");
    EXPECT_TRUE(prints.empty());
}

TEST_F(LanguageWindowTest, TheLanguageEditorIsOfferedToStaffButNotToTheGuestViewer) {
    {
        frmLanguage w;
        // The window is never shown, so isVisible would be false in either case; isHidden tells
        // whether the button itself was hidden.
        EXPECT_FALSE(w.cmdOther->isHidden());
    }
    // Set before the second window is built, since the button is settled while the window is
    // constructed.
    App().User.CurrentConcierge = "Guest Viewer";
    frmLanguage w;
    EXPECT_TRUE(w.cmdOther->isHidden());
}

TEST_F(LanguageWindowTest, ThePrintButtonsShowWhileTheGridPrintIsOfferedAndHandTheGridAsShown) {
    person("Bo Chan", "Porter", "0000000", {"German"});
    // Without the report printer the grid print is not offered.
    Launcher::remove(win::frmPrintObj);
    {
        frmLanguage w;
        // Asks whether the button would show if the window did, as the window itself stays
        // unshown.
        for (QPushButton* b : w.cmdPrint) EXPECT_FALSE(b->isVisibleTo(&w)) << b->objectName().toStdString();
    }
    addPrintWindow();
    RegisterReport(rpt::obj::ReportLandscape, [](PrintWindowBase&, const GridPrint&) {});
    frmLanguage w;
    for (QPushButton* b : w.cmdPrint) EXPECT_TRUE(b->isVisibleTo(&w)) << b->objectName().toStdString();
    w.cmdPrint[1]->click();
    ASSERT_EQ(values.size(), 1u);
    const GridPrint& grid = values[0];
    ASSERT_EQ(grid.headings.size(), w.grdUsers->cols());
    EXPECT_EQ(grid.headings.value(0), "Concierge Name");
    EXPECT_EQ(grid.headings.value(5), "Language");
    // The headings travel apart from the rows, so the printed rows are one fewer than the grid's,
    // and printed row 0 is grid row 1.
    ASSERT_EQ(int(grid.rows.size()), w.grdUsers->rows() - 1);
    for (int c = 0; c < w.grdUsers->cols(); ++c) {
        EXPECT_EQ(grid.rows[0].value(c), w.grdUsers->textMatrix(1, c)) << c;
        EXPECT_EQ(grid.widths.at(size_t(c)), w.grdUsers->colWidth(c)) << c;
    }
    EXPECT_EQ(grid.rightCentred.size(), size_t(w.grdUsers->cols()));
}
