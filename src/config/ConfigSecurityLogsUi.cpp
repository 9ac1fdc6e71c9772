/*
 * Builds and runs four security log lists: failed logons, card lookups from profiles, card lookups
 * from the logbook or the lost and found, and suspicious activity. The constructor builds the
 * pages and connects their options. reset() gives the grids their columns and so comes before the
 * first fill(); after that, fill() or a filter click reads the entries and rewrites a list. The
 * scope members remember the chosen filters for later refills. Filling, decrypting and exporting
 * the failed logons share a map of masked passwords by record ID. Sorting rearranges only the rows
 * on show, so a refill brings back the order in which they were read.
 */
#include "config/ConfigSecurityLogsUi.h"

#include "app/AppState.h"
#include "app/ErrorBoxes.h"
#include "app/OptionState.h"
#include "app/Options.h"
#include "app/UserState.h"
#include "common/SaveChecks.h"
#include "common/TextBoxes.h"
#include "common/modCommon.h"
#include "common/modCommonCsv.h"
#include "common/modCommonKeys.h"
#include "config/CaptionGapUi.h"
#include "platform/FlexGrid.h"
#include "platform/Launcher.h"
#include "platform/UiService.h"
#include "platform/Vb.h"
#include "requests/frmChangePWCC.h"
#include "security/CardViews.h"
#include "security/Passwords.h"
#include "security/modCryption.h"

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QVBoxLayout>
#include <algorithm>

namespace brv {

namespace {

// The run of blanks is the mark LayBoxInCaption looks for; with single blanks throughout, the age
// box would not be put into the button.
const QString kDeleteOlder = QStringLiteral("Delete All Entries More Than              Days Old");
const QString kDoNotDelete = QStringLiteral("\nPress <No> if you DO NOT wish to delete.");

// A purge button whose age box stands inside its caption.
QPushButton* gapButton(const QString& caption, QLineEdit* box, QWidget* parent) {
    auto* button = new QPushButton(parent);
    LayBoxInCaption(*button, *box, caption);
    return button;
}

// Made without a parent; LayBoxInCaption later gives it to the button. Typing is limited to digits
// here, while the range is checked by confirmPurge at the click.
QLineEdit* ageBox(const char* name) {
    auto* box = new QLineEdit(QStringLiteral("120"));
    box->setObjectName(QString::fromLatin1(name));
    box->setAlignment(Qt::AlignCenter);
    AcceptDigitsOnly(box);
    return box;
}

FlexGrid* newGrid(QWidget* parent, const char* name) {
    auto* grid = new FlexGrid(parent);
    grid->setObjectName(QString::fromLatin1(name));
    return grid;
}

struct Column {
    const char* header;
    int width; // twips; 0 hides the column
};

// Sets up the columns by their position in the list and cuts the grid to its header row, so
// calling it also empties the list.
void layOut(FlexGrid& grid, std::initializer_list<Column> columns) {
    grid.setCols(int(columns.size()));
    grid.setRows(1);
    int c = 0;
    for (const Column& column : columns) {
        grid.setTextMatrix(0, c, QString::fromLatin1(column.header));
        grid.setColWidth(c, column.width);
        grid.setColAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
        ++c;
    }
}

// Sorts a list's data rows by one column, as texts without regard to case; the colours of
// each row's text go with it.
void sortRows(FlexGrid& grid, int column, bool descending) {
    // The data rows are copied out before the first one is written back, since writing would
    // overwrite rows still to be read.
    struct Line {
        QStringList cells;
        std::vector<QColor> fore;
    };
    const int first = grid.fixedRows();
    const int cols = grid.cols();
    std::vector<Line> lines;
    for (int r = first; r < grid.rows(); ++r) {
        Line line;
        for (int c = 0; c < cols; ++c) {
            line.cells << grid.textMatrix(r, c);
            line.fore.push_back(grid.cellForeColor(r, c));
        }
        lines.push_back(std::move(line));
    }
    // Being stable, it lets sorts build on each other: by name and then by concierge leaves the
    // names in order within each concierge.
    std::stable_sort(lines.begin(), lines.end(), [&](const Line& a, const Line& b) {
        const int order = QString::compare(a.cells.at(column), b.cells.at(column), Qt::CaseInsensitive);
        // Equal texts give false both ways, as the sort requires; negating the ascending test
        // instead would break that.
        return descending ? order > 0 : order < 0;
    });
    grid.setRedraw(false);
    for (size_t i = 0; i < lines.size(); ++i) {
        const int r = first + int(i);
        for (int c = 0; c < cols; ++c) {
            grid.setTextMatrix(r, c, lines[i].cells.at(c));
            // Background colours are left where they are, since they go by row position
            // (paintSuspiciousRows).
            grid.setCellForeColor(r, c, lines[i].fore[size_t(c)]);
        }
    }
    grid.setRedraw(true);
}

// The group limits which options exclude each other. A page can hold several sets of radio buttons
// under one parent, and without groups checking a sort option would uncheck a filter.
QRadioButton* option(QWidget* parent, const QString& name, const char* caption, QButtonGroup* group) {
    auto* button = new QRadioButton(QString::fromLatin1(caption), parent);
    button->setObjectName(name);
    group->addButton(button);
    return button;
}

} // namespace

// Builds the pages first, because the loops below connect buttons that the four builders put into
// the shared arrays. The pages are made without a parent, so whoever shows them has to place them
// in a window.
ConfigSecurityLogs::ConfigSecurityLogs(QWidget* owner) : QObject(owner), m_owner(owner) {
    failedLogonsPage = buildFailedLogonsTab();
    profileViewsPage = buildProfileViewsTab();
    cardViewsPage = buildCardViewsTab();
    suspiciousPage = buildSuspiciousTab();
    for (int i = 0; i < int(optShowCC.size()); ++i)
        connect(optShowCC[i], &QRadioButton::clicked, this, [this, i] { optShowCC_Click(i); });
    for (int i = 0; i < int(optSort.size()); ++i)
        connect(optSort[i], &QRadioButton::clicked, this, [this, i] { optSort_Click(i); });
    for (int i = 0; i < int(cmdExport.size()); ++i) {
        cmdExport[i]->setObjectName(QStringLiteral("cmdExport(%1)").arg(i));
        // In a dialog, Enter would otherwise press an auto-default button, and typing in an age
        // box could end in an export.
        cmdExport[i]->setAutoDefault(false);
        connect(cmdExport[i], &QPushButton::clicked, this, [this, i] { cmdExport_Click(i); });
    }
}

// Returns the filters to the ones checked when the pages were built and empties all four lists. It
// reads no entries, so fill() has to follow.
void ConfigSecurityLogs::reset(bool authorized) {
    FailedLogonScope = LogScope::Bad;
    ProfileCardViewScope = LogScope::All;
    CardViewScope = LogScope::All;
    FormatLogGrids();
    // Hiding the controls does not replace the check: cmdShowCCN_Click tests the authorization
    // again before it decrypts.
    for (QWidget* w : std::initializer_list<QWidget*>{lblCaption[30], txtActualCCN[1], cmdShowCCN}) w->setVisible(authorized);
}

void ConfigSecurityLogs::fill(LogPage page) {
    switch (page) {
    case LogPage::FailedLogons: fillFailedLogons(FailedLogonScope); break;
    case LogPage::ProfileViews: fillProfileViews(); break;
    case LogPage::CardViews: fillCardViews(); break;
    case LogPage::Suspicious: fillSuspicious(); break;
    }
}

// Fixes three purge ages at 360 days; the suspicious activity box stays free. A read-only box
// still delivers its text, so the delete handlers go on working and use 360. No other method here
// unlocks the boxes again.
void ConfigSecurityLogs::keepForAYear() {
    for (QLineEdit* box : {txtDaysCC, txtDays, txtDaysCCL}) {
        box->setText(QStringLiteral("360"));
        box->setReadOnly(true);
    }
}

QWidget* ConfigSecurityLogs::buildFailedLogonsTab() {
    auto* page = new QWidget;
    grdBadLogons = newGrid(page, "grdBadLogons");
    auto* scopes = new QButtonGroup(page);
    // Indexes 6 to 8 follow the order all, successful, unsuccessful, which optShowCC_Click turns
    // into a scope with index % 3.
    optShowCC[6] = option(page, "optShowCC(6)", "Show All", scopes);
    optShowCC[7] = option(page, "optShowCC(7)", "Successful Attempts", scopes);
    optShowCC[8] = option(page, "optShowCC(8)", "Unsuccessful Attempts", scopes);
    optShowCC[8]->setChecked(true);
    cmdExport[0] = new QPushButton(QStringLiteral("&Export"), page);
    lblCaption[30] = new QLabel(QStringLiteral("CC Viewing Password:"), page);
    lblCaption[30]->setObjectName("lblCaption(30)");
    txtActualCCN[1] = new QLineEdit(page);
    txtActualCCN[1]->setObjectName("txtActualCCN(1)");
    txtActualCCN[1]->setEchoMode(QLineEdit::Password);
    txtActualCCN[1]->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));
    txtActualCCN[1]->setMaximumWidth(160);
    cmdShowCCN = new QPushButton(QStringLiteral("Decrypt Passwords"), page);
    cmdShowCCN->setObjectName("cmdShowCCN");
    txtDays = ageBox("txtDays");
    cmdDeleteFL = gapButton(kDeleteOlder, txtDays, page);
    cmdDeleteFL->setObjectName("cmdDeleteFL");

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(grdBadLogons, 1);
    layout->addLayout(ControlRow({optShowCC[6], optShowCC[7], optShowCC[8]}));
    // ControlRow ends the row with a stretch, so Export, added after it, stands at the right edge.
    auto* actions = ControlRow({lblCaption[30], txtActualCCN[1], cmdShowCCN});
    actions->addWidget(cmdExport[0]);
    layout->addLayout(actions);
    layout->addLayout(ControlRow({cmdDeleteFL}));

    connect(cmdShowCCN, &QPushButton::clicked, this, [this] { cmdShowCCN_Click(); });
    connect(cmdDeleteFL, &QPushButton::clicked, this, [this] { cmdDeleteFL_Click(); });
    return page;
}

// The two card-lookup pages of the security log ("Profile CC Lookups", "Credit Card Lookups")
// share their shape: the list, its Show and Sort options, the delete button with its age box
// and Export; the second also picks the logbook's or the lost-and-found's lookups.
ConfigSecurityLogs::CardLookupsPage ConfigSecurityLogs::buildCardLookupsPage(const CardLookupsShape& p) {
    // The shape's first indexes place this page's buttons in the arrays both pages share. For the
    // second page they are 3, 4 and 2: filters go to optShowCC[3] to [5], sorts to optSort[4] to
    // [7], and Export to cmdExport[2].
    auto* page = new QWidget;
    FlexGrid* grid = newGrid(page, p.grid);
    if (p.withSelect) {
        auto* select = new QButtonGroup(page);
        optSelect[0] = option(page, "optSelect(0)", "Logbook", select);
        optSelect[1] = option(page, "optSelect(1)", "Lost And Found", select);
        optSelect[0]->setChecked(true);
    }
    auto* scopes = new QButtonGroup(page);
    const char* scopeCaptions[] = {"Show All", "Successful Attempts", "Unsuccessful Attempts"};
    for (int i = 0; i < 3; ++i)
        optShowCC[size_t(p.firstScope + i)] =
            option(page, QStringLiteral("optShowCC(%1)").arg(p.firstScope + i), scopeCaptions[i], scopes);
    optShowCC[size_t(p.firstScope)]->setChecked(true);
    auto* sorts = new QButtonGroup(page);
    // In the order of the grid's first four columns, so that a button's offset is its sort column.
    const char* sortCaptions[] = {"Name", "Date and Time", "Concierge", "Workstation"};
    for (int i = 0; i < 4; ++i)
        optSort[size_t(p.firstSort + i)] =
            option(page, QStringLiteral("optSort(%1)").arg(p.firstSort + i), sortCaptions[i], sorts);
    optSort[size_t(p.firstSort)]->setChecked(true);
    cmdExport[size_t(p.exportIndex)] = new QPushButton(QStringLiteral("&Export"), page);
    QLineEdit* days = ageBox(p.ageBox);
    QPushButton* remove = gapButton(kDeleteOlder, days, page);
    remove->setObjectName(p.deleteButton);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(grid, 1);
    if (p.withSelect) {
        // No stretch from ControlRow, because the filters join the same row; the stretch comes
        // after them.
        auto* filters = ControlRow({new QLabel(QStringLiteral("Select:"), page), optSelect[0], optSelect[1]}, false);
        filters->addSpacing(24);
        for (int i = 0; i < 3; ++i) filters->addWidget(optShowCC[size_t(p.firstScope + i)]);
        filters->addStretch();
        layout->addLayout(filters);
        for (QRadioButton* button : optSelect) connect(button, &QRadioButton::clicked, this, [this] { optSelect_Click(); });
    } else {
        layout->addLayout(ControlRow({optShowCC[size_t(p.firstScope)], optShowCC[size_t(p.firstScope + 1)],
                               optShowCC[size_t(p.firstScope + 2)]}));
    }
    layout->addLayout(ControlRow({new QLabel(QStringLiteral("Sort by:"), page), optSort[size_t(p.firstSort)],
                           optSort[size_t(p.firstSort + 1)], optSort[size_t(p.firstSort + 2)],
                           optSort[size_t(p.firstSort + 3)]}));
    auto* actions = ControlRow({remove});
    actions->addWidget(cmdExport[size_t(p.exportIndex)]);
    layout->addLayout(actions);
    return {page, grid, days, remove};
}

QWidget* ConfigSecurityLogs::buildProfileViewsTab() {
    const CardLookupsPage built = buildCardLookupsPage({"grdCCView", 0, 0, 1, "txtDaysCC", "cmdDeleteCCV", false});
    grdCCView = built.grid;
    txtDaysCC = built.days;
    cmdDeleteCCV = built.remove;
    connect(cmdDeleteCCV, &QPushButton::clicked, this, [this] { cmdDeleteCCV_Click(); });
    return built.page;
}

QWidget* ConfigSecurityLogs::buildCardViewsTab() {
    const CardLookupsPage built = buildCardLookupsPage({"grdCCLView", 3, 4, 2, "txtDaysCCL", "cmdDeleteCCViewL", true});
    grdCCLView = built.grid;
    txtDaysCCL = built.days;
    cmdDeleteCCViewL = built.remove;
    connect(cmdDeleteCCViewL, &QPushButton::clicked, this, [this] { cmdDeleteCCViewL_Click(); });
    return built.page;
}

QWidget* ConfigSecurityLogs::buildSuspiciousTab() {
    auto* page = new QWidget;
    grdSA = newGrid(page, "grdSA");
    rtfShow = new RichTextBox(page);
    rtfShow->setObjectName("rtfShow");
    rtfShow->setReadOnly(true);
    rtfShow->setFixedHeight(120);
    rtfShow->hide();
    auto* sorts = new QButtonGroup(page);
    // Numbered backwards, so that 11 minus the index gives the column: 11 is the name in column 0,
    // 8 the workstation in column 3.
    optSort[11] = option(page, "optSort(11)", "Name", sorts);
    optSort[10] = option(page, "optSort(10)", "Date and Time", sorts);
    optSort[9] = option(page, "optSort(9)", "Concierge", sorts);
    optSort[8] = option(page, "optSort(8)", "Workstation", sorts);
    optSort[10]->setChecked(true);
    cmdExport[3] = new QPushButton(QStringLiteral("&Export"), page);
    txtDaysSA = ageBox("txtDaysSA");
    cmdDeleteSA = gapButton(QStringLiteral("Delete All Entries More Than               Days Old"), txtDaysSA, page);
    cmdDeleteSA->setObjectName("cmdDeleteSA");

    auto* listArea = new QGridLayout;
    listArea->addWidget(grdSA, 0, 0);
    // Shares the grid's cell and is aligned to its bottom, so the detail covers the lower rows
    // without moving the list.
    listArea->addWidget(rtfShow, 0, 0, Qt::AlignBottom);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(listArea, 1);
    layout->addLayout(
        ControlRow({new QLabel(QStringLiteral("Sort by:"), page), optSort[11], optSort[10], optSort[9], optSort[8]}));
    auto* actions = ControlRow({cmdDeleteSA});
    actions->addWidget(cmdExport[3]);
    layout->addLayout(actions);

    connect(grdSA, &FlexGrid::doubleClicked, this, [this] { grdSA_DblClick(); });
    // Moving the mouse over the list hides the detail again.
    if (auto* view = grdSA->findChild<QAbstractItemView*>()) view->viewport()->installEventFilter(this);
    connect(cmdDeleteSA, &QPushButton::clicked, this, [this] { cmdDeleteSA_Click(); });
    return page;
}

// Fixes the column numbers that filling, sorting, exporting and decrypting rely on; moving a
// column means changing those too. Columns of width 0 carry record keys and encrypted text out of
// sight.
void ConfigSecurityLogs::FormatLogGrids() {
    layOut(*grdBadLogons, {{"Workstation", 1680},
                           {"Date and Time", 1680},
                           {"Logon Name", 1740},
                           {"Password", 1740},
                           {"", 240},
                           {"0", 0},
                           {"Encrypted", 0}});
    layOut(*grdCCView, {{"Profile Name", 2460},
                        {"Date and Time", 1500},
                        {"Concierge", 1500},
                        {"Workstation", 1200},
                        {"Reason", 3090},
                        {"", 240},
                        {"0", 0}});
    layOut(*grdCCLView, {{"Logbook Name", 2460},
                         {"Date and Time", 1500},
                         {"Concierge", 1500},
                         {"Workstation", 1200},
                         {"Reason", 3090},
                         {"", 240},
                         {"0", 0}});
    layOut(*grdSA, {{"Name", 1500},
                    {"Date and Time", 1500},
                    {"Concierge", 1500},
                    {"Workstation", 1200},
                    {"BV Module", 1230},
                    {"Field", 1230},
                    {"Data", 1590},
                    {"", 240},
                    {"0", 0},
                    {"0", 0}});
    grdCCView->setHighLight(false);
    grdCCLView->setHighLight(false);
    m_maskedPasswords.clear();
    m_passwordsShown = false;
}

// Takes the scope as an argument so that cmdDeleteFL_Click can show every entry without changing
// FailedLogonScope.
void ConfigSecurityLogs::fillFailedLogons(LogScope scope) {
    const std::vector<FailedLogonEntry> entries = GetFailedLogons(scope);
    FlexGrid& grid = *grdBadLogons;
    grid.setRedraw(false);
    // Down to the header first, so that no row keeps text or colour from the previous fill; then
    // up to one row per entry.
    grid.setRows(1);
    grid.setRows(1 + int(entries.size()));
    // A refill shows the passwords as GetFailedLogons delivers them, so a decrypted view ends
    // here.
    m_maskedPasswords.clear();
    m_passwordsShown = false;
    int r = 1;
    for (const FailedLogonEntry& e : entries) {
        const QString id = QString::number(e.FailLogID);
        grid.setTextMatrix(r, 0, e.Workstation);
        grid.setTextMatrix(r, 1, e.LogDateTime);
        grid.setTextMatrix(r, 2, e.LogonName);
        grid.setTextMatrix(r, 3, e.Password);
        grid.setTextMatrix(r, 5, id);
        grid.setTextMatrix(r, 6, e.EncPW);
        // Keyed by the record's ID, which the export finds in hidden column 5 of the row.
        m_maskedPasswords.insert(id, e.Password);
        ++r;
    }
    grid.setRedraw(true);
}

void ConfigSecurityLogs::showCardViews(FlexGrid& grid, const std::vector<CardViewEntry>& entries) {
    // Read once per fill, so a changed colour option shows with the next one; only its first ten
    // characters are parsed.
    const QColor refused =
        vb::colorFromNumber(qint64(vb::val(GetOption(opt::ColorIncomplete).left(10))));
    grid.setRedraw(false);
    grid.setRows(1);
    grid.setRows(1 + int(entries.size()));
    int r = 1;
    for (const CardViewEntry& e : entries) {
        // The name reads "Last, First", so sorting by name goes by the last name.
        const QString cells[] = {e.LastName + QStringLiteral(", ") + e.FirstName, e.LogDateTime, e.Concierge,
                                 e.Workstation, e.Reason};
        for (int c = 0; c < 5; ++c) {
            grid.setTextMatrix(r, c, cells[c]);
            if (!e.Viewed) grid.setCellForeColor(r, c, refused);
        }
        ++r;
    }
    grid.setRedraw(true);
}

void ConfigSecurityLogs::fillProfileViews() { showCardViews(*grdCCView, GetCCVComplete(ProfileCardViewScope, App().User)); }

void ConfigSecurityLogs::fillCardViews() {
    showCardViews(*grdCCLView,
                  optSelect[1]->isChecked() ? GetCCVFComplete(CardViewScope, App().User) : GetCCVLComplete(CardViewScope, App().User));
}

// Stripes go by row position: row 1 takes the second colour, row 2 the first. Hidden columns 8 and
// 9 are left out.
void ConfigSecurityLogs::paintSuspiciousRows() {
    const GridColorSet& colors = App().Options.GridColors;
    for (int r = 1; r < grdSA->rows(); ++r) {
        const QColor back = vb::colorFromNumber(r % 2 == 0 ? colors.GridSearchAltColor1 : colors.GridSearchAltColor2);
        for (int c = 0; c <= 7; ++c) grdSA->setCellBackColor(r, c, back);
    }
}

void ConfigSecurityLogs::fillSuspicious() {
    const std::vector<SuspiciousEntry> entries = GetSuspiciousActivity();
    FlexGrid& grid = *grdSA;
    grid.setRedraw(false);
    grid.setRows(1);
    grid.setRows(1 + int(entries.size()));
    int r = 1;
    for (const SuspiciousEntry& e : entries) {
        const QString cells[] = {e.BVMName, e.DateTimeSA, e.Concierge, e.Workstation, e.BVModule, e.FieldSA, e.DataSA};
        for (int c = 0; c < 7; ++c) grid.setTextMatrix(r, c, cells[c]);
        // The entry's keys go into the hidden columns; column 7 before them stays blank.
        grid.setTextMatrix(r, 8, e.RecordID);
        grid.setTextMatrix(r, 9, QString::number(e.SuspiciousID));
        ++r;
    }
    paintSuspiciousRows();
    grid.setRedraw(true);
}

// ---- Handlers of the lists -----------------------------------------------------------------

void ConfigSecurityLogs::optShowCC_Click(int index) {
    if (index < 0 || index > 8) return;
    // Each list has three consecutive buttons. Index 5 gives 5 % 3 = 2, the unsuccessful attempts,
    // and lies between 3 and 5, so it belongs to the card list.
    const LogScope scope = static_cast<LogScope>(index % 3);
    if (index < 3) {
        ProfileCardViewScope = scope;
        fillProfileViews();
    } else if (index < 6) {
        CardViewScope = scope;
        fillCardViews();
    } else {
        FailedLogonScope = scope;
        fillFailedLogons(FailedLogonScope);
    }
}

void ConfigSecurityLogs::optSelect_Click() { fillCardViews(); }

void ConfigSecurityLogs::optSort_Click(int index) {
    // Columns: 0 the name, 1 the date and time (newest first), 2 the concierge, 3 the workstation.
    if (index < 0 || index > 11) return;
    if (index < 8) {
        // Index 5 gives 5 % 4 = 1 and is not below 4, so it sorts the second card list by date,
        // newest first.
        const int column = index % 4;
        sortRows(index < 4 ? *grdCCView : *grdCCLView, column, column == 1);
        return;
    }
    // Undoes the backward numbering: index 10 gives column 1, the date and time.
    const int column = 11 - index;
    sortRows(*grdSA, column, column == 1);
    paintSuspiciousRows();
}

void ConfigSecurityLogs::cmdExport_Click(int index) {
    struct Export {
        FlexGrid* grid;
        // The last column written. It keeps the hidden keys out of the file and, for the failed
        // logons, the encrypted passwords in column 6.
        int lastColumn;
        const char* file;
        const char* empty;
    };
    // In the order of the cmdExport indexes, so the button's number picks its list.
    const Export exports[] = {
        {grdBadLogons, 3, "FailedLogons.csv", "There are no Failed Logons to export."},
        {grdCCView, 4, "ProfileCreditCardViews.csv", "There are no Profile CC Views to export."},
        {grdCCLView, 4, "CreditCardViews.csv", "There are no Credit Card Views to export."},
        {grdSA, 7, "SuspiciousActivity.csv", "There are no Suspicious Activity Entries to export."},
    };
    if (index < 0 || index > 3) return;
    const Export& e = exports[index];
    FlexGrid& grid = *e.grid;
    if (grid.rows() < 2) {
        Ui().msgBox(QString::fromLatin1(e.empty));
        return;
    }
    // The failed logons' file always holds the masked passwords, even while the list shows
    // them in clear.
    QStringList shown;
    const bool swap = index == 0 && m_passwordsShown;
    if (swap) {
        // The clear texts are set aside row by row, shown[0] being row 1's, and the masked ones
        // found by ID take their place.
        for (int r = 1; r < grid.rows(); ++r) {
            shown << grid.textMatrix(r, 3);
            grid.setTextMatrix(r, 3, m_maskedPasswords.value(grid.textMatrix(r, 5)));
        }
    }
    const bool written = CreateCSVFile(grid, e.lastColumn, QString::fromLatin1(e.file));
    // Put back before the result is looked at, so that a write reported as failed also leaves the
    // list as the user saw it.
    if (swap)
        for (int r = 1; r < grid.rows(); ++r) grid.setTextMatrix(r, 3, shown.at(r - 1));
    if (!written) return;
    const QString path = App().WorkFolder + QString::fromLatin1(e.file);
    // A result of 0 ends silently; for another one the message names the file's path.
    if (OpenWithShell(path) != 0)
        Ui().msgBox(QStringLiteral("The file: ") + path + QStringLiteral(" has been created."));
}

namespace {
// The age box holds a whole number of days (refused in plain words otherwise) and the user
// confirms the purge.
bool confirmPurge(const char* what, QLineEdit* days) {
    // Runs before the question, so the user is not asked about an unusable age. 32767 is the
    // largest signed 16-bit number, and 0 is accepted.
    if (!WholeNumberIn(days, QStringLiteral("Days Old"), 0, 32767)) return false;
    return Ui().msgBox(QStringLiteral("Press <Yes> to DELETE the %1 Entries.").arg(QString::fromLatin1(what)) +
                           kDoNotDelete,
                       vb::vbYesNo) == vb::vbYes;
}
} // namespace

// Like the other delete handlers, it confirms, deletes and reads the list again, so the grid shows
// what is stored and not what was expected to go.
void ConfigSecurityLogs::cmdDeleteFL_Click() {
    if (!confirmPurge("Failed Logon", txtDays)) return;
    DeleteFailedLogons(txtDays->text());
    // Every remaining row, whichever filter is chosen; the next filter click filters again.
    fillFailedLogons(LogScope::All);
}

void ConfigSecurityLogs::cmdDeleteCCV_Click() {
    if (!confirmPurge("Profile Credit Card Viewed", txtDaysCC)) return;
    DeleteCCViews(txtDaysCC->text(), App().User);
    // Keeps the chosen filter, unlike the failed logons' list after a purge.
    fillProfileViews();
}

void ConfigSecurityLogs::cmdDeleteCCViewL_Click() {
    if (!confirmPurge("Logbook Credit Card Viewed", txtDaysCCL)) return;
    DeleteCCLViews(txtDaysCCL->text(), App().User);
    fillCardViews();
}

void ConfigSecurityLogs::cmdDeleteSA_Click() {
    if (!confirmPurge("Suspicious Activity", txtDaysSA)) return;
    DeleteSuspicious(txtDaysSA->text());
    fillSuspicious();
}

// Works through its conditions in order: an authorized user, a card-view password that is no
// longer the one from a reset, a password entered, and a match. A condition that fails ends the
// method with a box and leaves the list as it was. After that the passwords are replaced in the
// grid alone; the stored entries are not written.
void ConfigSecurityLogs::cmdShowCCN_Click() {
    try {
        // The typed passwords of every user are an administrator's to read.
        if (!App().User.IsAuthorized) {
            Ui().msgBox(QStringLiteral("You are not authorized to Decrypt Passwords."));
            return;
        }
        QLineEdit* password = txtActualCCN[1];
        // Still the card-view password a reset gave: the user chooses one first.
        if (IsLogonNameAsPassword(password->text(), App().User)) {
            OpenModal(win::frmChangePWCC, m_owner);
            // The text typed so far was the old password, so the box is emptied and the user
            // starts again, however the window was closed.
            Ui().msgBox(QStringLiteral("Please re-enter your new Password Thank you."));
            password->clear();
            password->setFocus();
            return;
        }
        if (password->text().trimmed().isEmpty()) {
            Ui().msgBox(kEnterCardPassword);
            password->setFocus();
            return;
        }
        if (!CheckCCViewPW(password->text(), App().User)) {
            Ui().msgBox(kCardPasswordMismatch);
            password->setFocus();
            return;
        }
        // Recorded before the first password is decrypted: an exception from it would stop the
        // method before any is revealed.
        LogFailedLogonPasswordsShown(FailedLogonScope, App().User);
        FlexGrid& grid = *grdBadLogons;
        for (int r = 1; r < grid.rows(); ++r) {
            if (grid.textMatrix(r, 3).trimmed().isEmpty()) continue;
            // The source is hidden column 6 and not the text on show, so a second press gives the
            // same result.
            grid.setTextMatrix(r, 3, DecryptText(grid.textMatrix(r, 6)));
        }
        // Tells the export to swap the masked texts in; the next fill takes it back.
        m_passwordsShown = true;
    } catch (const std::exception& e) {
        ShowFormError(QStringLiteral("cmdShowCCN_Click"), QStringLiteral("frmConfigOpt"), asProcError(e));
    }
}

void ConfigSecurityLogs::grdSA_DblClick() {
    // With no entries, or with the current row in the header, there is no detail to show.
    if (grdSA->rows() < 2 || grdSA->row() < grdSA->fixedRows()) return;
    rtfShow->setPlainText(grdSA->textMatrix(grdSA->row(), 6));
    rtfShow->show();
    // The box shares the grid's cell and has to lie above it to be seen.
    rtfShow->raise();
}

void ConfigSecurityLogs::grdSA_MouseMove() { rtfShow->hide(); }

// Needs no test of the watched object, as the filter sits only on the viewport of the suspicious
// activity list. The event goes on, so the grid still handles the move.
bool ConfigSecurityLogs::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove) grdSA_MouseMove();
    return QObject::eventFilter(watched, event);
}

} // namespace brv
