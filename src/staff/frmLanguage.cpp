/*
 * Shows who speaks a chosen language and prints that list or one of three lists covering every
 * language. The constructor builds the widgets, connects them and then calls Form_Load, which sets
 * up the grid and fills the language box without selecting an entry. Picking a language runs
 * fillGrid for that language; the print buttons either reuse the rows already shown or refill the
 * grid in another order first. Printing copies the grid cell by cell, so the grid is the one
 * source for both screen and paper.
 */
#include "staff/frmLanguage.h"

#include "app/AppState.h"
#include "app/ErrorBoxes.h"
#include "app/Options.h"
#include "app/PrintRequest.h"
#include "app/UserState.h"
#include "common/OtherDataBoxes.h"
#include "common/modCommon.h"
#include "platform/Clock.h"
#include "platform/FlexGrid.h"
#include "platform/Launcher.h"
#include "platform/UiService.h"
#include "platform/Vb.h"
#include "printing/PrintWindowUi.h"
#include "requests/GridPrints.h"
#include "requests/frmOtherData.h"
#include "security/Logon.h"
#include "staff/StaffMaintenance.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace brv {

namespace {
constexpr int kColumns = 8;
} // namespace

frmLanguage::frmLanguage(QWidget* parent) : QDialog(parent) {
    setObjectName("frmLanguage");
    setWindowTitle("Get Staff Members by Language");
    resize(860, 480);

    cboLanguage = new QComboBox(this);
    cboLanguage->setObjectName("cboLanguage");
    cboLanguage->setMinimumWidth(220);
    cmdOther = new QPushButton("Maintain Language Skills", this);
    cmdOther->setObjectName("cmdOther");
    grdUsers = new FlexGrid(this);
    grdUsers->setObjectName("grdUsers");
    const char* captions[] = {"Print Selected List", "Print All by Name", "Print All by Job Title", "Print All by Language"};
    // The loop number is also the argument of cmdPrint_Click, so the captions must stay in the
    // order that handler expects: 0 prints the rows shown, 1 to 3 pick a list by name, job title
    // or language.
    for (int i = 0; i < 4; ++i) {
        cmdPrint[size_t(i)] = new QPushButton(captions[i], this);
        cmdPrint[size_t(i)]->setObjectName(QStringLiteral("cmdPrint(%1)").arg(i));
        cmdPrint[size_t(i)]->setAutoDefault(false);
        connect(cmdPrint[size_t(i)], &QPushButton::clicked, this, [this, i] { cmdPrint_Click(i); });
        // The lists print on the landscape grid report once it is there.
        cmdPrint[size_t(i)]->setVisible(ReportOffered(rpt::obj::ReportLandscape));
    }
    cmdExit = new QPushButton("Close", this);
    cmdExit->setObjectName("cmdExit");
    cmdExit->setAutoDefault(false);

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel("Language:", this));
    top->addWidget(cboLanguage);
    top->addWidget(cmdOther);
    top->addStretch(1);
    auto* bottom = new QHBoxLayout;
    for (QPushButton* b : cmdPrint) bottom->addWidget(b);
    bottom->addStretch(1);
    bottom->addWidget(cmdExit);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(grdUsers, 1);
    layout->addLayout(bottom);

    connect(cboLanguage, &QComboBox::currentIndexChanged, this, &frmLanguage::cboLanguage_Click);
    connect(cmdOther, &QPushButton::clicked, this, &frmLanguage::cmdOther_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmLanguage::cmdExit_Click);

    // Runs last because it fills widgets created above; the language box is already connected by
    // now, which is why fillLanguages blocks its signals.
    Form_Load();
}

void frmLanguage::Form_Load() {
    FormatUsersGrid();
    fillLanguages();
    const UserState& user = App().User;
    cmdOther->setVisible(user.CurrentConcierge != kGuestViewer && !user.IsRestricted);
}

void frmLanguage::FormatUsersGrid() {
    grdUsers->setCols(kColumns);
    grdUsers->setRows(1);
    grdUsers->setFixedRows(1);
    grdUsers->setFixedCols(0);
    // Headings, widths and the cells written by fillGrid share one column index, so a column moved
    // here must move there too. fillGrid writes columns 0 to 5; the last two keep blank headings
    // and get no text.
    const char* headings[] = {"Concierge Name", "Telephone", "Job Title", "Work Days", "Hours or Shift", "Language", "", ""};
    const int widths[] = {2100, 1800, 2250, 1800, 1800, 0, 240, 0};
    for (int c = 0; c < kColumns; ++c) {
        grdUsers->setTextMatrix(0, c, headings[c]);
        grdUsers->setColWidth(c, widths[c]);
        grdUsers->setColAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
    }
}

void frmLanguage::fillLanguages() {
    // Filling an empty combo box makes its first entry current and signals it, which would run
    // cboLanguage_Click and load a list nobody asked for. The blocker lasts to the end of the
    // method and so covers the reset to -1 as well.
    const QSignalBlocker quiet(cboLanguage);
    cboLanguage->clear();
    GetOtherData("Language", cboLanguage, false, false, false);
    cboLanguage->setCurrentIndex(-1);
}

// Counts people without the heading row: a grid of one row gives 0, which the print handler takes
// as nothing to print.
int frmLanguage::dataRows() const { return grdUsers->rows() - grdUsers->fixedRows(); }

void frmLanguage::fillGrid(const char* procedure, bool oneLanguage) {
    // Cutting back to the heading row drops the previous list first, so a failed query leaves an
    // empty grid and not the rows of another language.
    grdUsers->setRows(1);
    const QColor highlight = vb::colorFromNumber(GetOption(opt::ColorProfile).left(10).trimmed().toLongLong());
    // Left without a value, the language means no filter, and the rows of every language are asked
    // for.
    std::optional<QString> language;
    if (oneLanguage) language = cboLanguage->currentText();
    const QString name = QString::fromLatin1(procedure);
    // The procedure name does two jobs: it selects the sort order and it names the step in the
    // error box. A name not tested here, such as GetStaffbyLanguage, sorts by name.
    const LanguageOrder order = name == "GetLanguageByJobTitle"   ? LanguageOrder::JobTitle
                                : name == "GetLanguageByLanguage" ? LanguageOrder::Language
                                                                  : LanguageOrder::Name;
    try {
        for (const LanguageSkillRow& skill : LanguageSkillRows(language, order)) {
            // The old row count is the index of the new row: with the heading alone, r is 1 and
            // the grid grows to 2 rows.
            const int r = grdUsers->rows();
            grdUsers->setRows(r + 1);
            const QString cells[] = {skill.Concierge, skill.Telephone, skill.JobTitle,
                                     DayFlagsToText(skill.WorkSchedule), skill.HoursShift, skill.Language};
            for (int c = 0; c < 6; ++c) grdUsers->setTextMatrix(r, c, cells[c]);
            if (!IsTodaySelected(skill.WorkSchedule)) continue;
            // Colours columns 0 to 4 for a single language and 0 to 5 for the full lists, where
            // the language differs from row to row. People not working today were skipped by the
            // line above.
            for (int c = 0; c <= (oneLanguage ? 4 : 5); ++c) grdUsers->setCellForeColor(r, c, highlight);
        }
    } catch (const std::exception& e) {
        ShowModuleError(name, kModDatabase, asProcError(e));
    }
}

void frmLanguage::cboLanguage_Click() {
    // An index of -1 means no language is chosen, so there is nothing to look up.
    if (cboLanguage->currentIndex() < 0) return;
    fillGrid("GetStaffbyLanguage", true);
}

void frmLanguage::cmdOther_Click() {
    // The list is reread when the editor returns true. Afterwards no language is selected, while
    // the grid keeps its rows until the next choice.
    if (EditOtherDataList(this, QStringLiteral("Language"))) fillLanguages();
}

void frmLanguage::cmdPrint_Click(int index) {
    QString caption;
    QString title;
    if (index == 0) {
        const QString language = cboLanguage->currentText();
        if (cboLanguage->currentIndex() < 0 || dataRows() < 1) {
            grdUsers->setRows(1);
            Ui().msgBox("There is no information to print.  Please select your dataset.");
            return;
        }
        caption = language + " Language Skills";
        title = "List those with " + language + " Language Skills";
    } else {
        {
            const QSignalBlocker quiet(cboLanguage);
            cboLanguage->setCurrentIndex(-1);
        }
        // The blank first entry lets the button number index both arrays directly: 2 gives
        // GetLanguageByJobTitle and the title "List Language Skills by Job Title".
        static const char* procedures[] = {"", "GetLanguageByName", "GetLanguageByJobTitle", "GetLanguageByLanguage"};
        static const char* by[] = {"", "Name", "Job Title", "Language"};
        if (index < 1 || index > 3) return;
        fillGrid(procedures[index], false);
        if (dataRows() < 1) {
            Ui().msgBox("There is no information to print.  Please select your dataset.");
            return;
        }
        caption = QStringLiteral("Language Skills by ") + by[index];
        title = QStringLiteral("List Language Skills by ") + by[index];
    }
    // The list prints as the grid shows it, under its title.
    GridPrint grid;
    grid.title = title;
    for (int c = 0; c < grdUsers->cols(); ++c) {
        grid.headings << grdUsers->textMatrix(0, c);
        grid.widths.push_back(grdUsers->colWidth(c));
        grid.rightCentred.push_back(grdUsers->colAlignment(c) == (Qt::AlignRight | Qt::AlignVCenter));
    }
    // Row 0 went into the headings, so the data starts at 1.
    for (int r = 1; r < grdUsers->rows(); ++r) {
        QStringList cells;
        for (int c = 0; c < grdUsers->cols(); ++c) cells << grdUsers->textMatrix(r, c);
        grid.rows.push_back(cells);
    }
    App().Print.ReportTitle = title;
    RequestPrint(rpt::obj::ReportLandscape, grid, this, caption);
}

void frmLanguage::cmdExit_Click() {
    App().LastActivityTime = Clock::now();
    accept();
}

} // namespace brv

// Qt's meta-object code of this file's classes, compiled with it.
#include "moc_frmLanguage.cpp"
