/*
 * Looks up guest profiles by one criterion at a time and can hand one of them back to whoever
 * opened the dialog. A search goes from the bar's controls through BuildWhereGetProfile to
 * GetTheProfilesB, and its rows are kept only as text in the grid, from which the later clicks
 * read them. A double-click rebuilds the row from that text and stores it in the shared request
 * before the dialog closes, so the opener can read it afterwards. Who the opener is comes from the
 * request or, failing that, from the application-wide opener flag, which done() clears on closing.
 */
#include "profiles/frmGetProfile.h"

#include "app/AppState.h"
#include "app/UserState.h"
#include "common/OtherDataBoxes.h"
#include "common/clsMousePtr.h"
#include "common/modCommon.h"
#include "common/PickerSearchBar.h"
#include "platform/Clock.h"
#include "platform/FlexGrid.h"
#include "platform/UiService.h"
#include "platform/Vb.h"
#include "profiles/ProfileSearch.h"
#include "security/RightTexts.h"
#include "security/Rights.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace brv {

namespace {

// Follows the life of the dialog object, not its visibility: the constructor sets it and the
// destructor clears it, so a picker that is closed but not yet destroyed still counts as open. One
// flag serves all instances.
bool g_open = false;

void stampActivity() { App().LastActivityTime = Clock::now(); }

// The openers that take the picked guest back.
bool isPickerOpener(Opener opener) {
    return opener == Opener::TimedServices || opener == Opener::LostItem || opener == Opener::MatchedItem ||
           opener == Opener::Rental;
}

// Columns 3 and 5 are headed by what they hold: the fax and the cell phone.
const std::pair<const char*, int> kColumns[] = {{"First Name", 1980},     {"Last Name", 1980}, {"Home Phone", 1725},
                                                {"Fax Phone", 1725},      {"Business Phone", 1725},
                                                {"Cell Phone", 1725},     {"", 240},           {"0", 0},
                                                {"0", 0},                 {"0", 0}};

} // namespace

frmGetProfile::frmGetProfile(QWidget* parent, std::shared_ptr<ProfilePickRequest> request)
    : QDialog(parent), m_request(std::move(request)) {
    g_open = true;
    setObjectName("frmGetProfile");
    setWindowTitle("Select Profile to Display");
    resize(820, 440);

    m_searchBar = new PickerSearchBar(this, {"fraOneOfMany(6)", {"Last Name", "First Name", "Profile Type"},
                                             "Enter Last Name:", "cmdGetData(0)", "Close",
                                             PickerSearchBar::ClosePlace::BesideChoices});
    // These members are second pointers to the bar's own controls, not separate widgets, so they
    // are valid only while the bar lives.
    fraOneOfMany6 = m_searchBar->fraSelectBy;
    optAccess = m_searchBar->optAccess;
    // clicked answers the user and not setChecked(), so code that checks a button must also call
    // optAccess_Click to change the criterion.
    for (int i = 0; i < 3; ++i)
        connect(optAccess[size_t(i)], &QRadioButton::clicked, this, [this, i] { optAccess_Click(i); });
    lblSelect0 = m_searchBar->lblSelect;
    txtSelect0 = m_searchBar->txtSelect;
    cboSelect0 = m_searchBar->cboSelect;
    cmdGetData0 = m_searchBar->cmdSearch;
    cmdClose = m_searchBar->cmdClose;
    grdSearch = new FlexGrid(this);
    grdSearch->setObjectName("grdSearch");
    lblCompany = new QLabel(this);
    lblCompany->setObjectName("lblCompany");
    lblTitle = new QLabel(this);
    lblTitle->setObjectName("lblTitle");

    auto* details = new QHBoxLayout;
    details->addWidget(new QLabel("Company:", this));
    details->addWidget(lblCompany, 1);
    details->addWidget(new QLabel("Title:", this));
    details->addWidget(lblTitle, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_searchBar);
    layout->addWidget(grdSearch, 1);
    layout->addLayout(details);

    connect(cmdGetData0, &QPushButton::clicked, this, &frmGetProfile::cmdGetData_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmGetProfile::cmdClose_Click);
    connect(grdSearch, &FlexGrid::clicked, this, &frmGetProfile::grdSearch_Click);
    connect(grdSearch, &FlexGrid::doubleClicked, this, &frmGetProfile::grdSearch_DblClick);

    // Load: at the top left, by last name.
    move(0, 0);
    // Has to agree with the prompt given to the search bar above, since no click has set the
    // criterion yet.
    SearchField = 0;
    InitSearchGrid();
}

frmGetProfile::~frmGetProfile() { g_open = false; }

bool frmGetProfile::isOpen() { return g_open; }

// Leaves the heading row alone in the grid. Columns 7 to 9 get width 0: they carry data without
// showing it, and grdSearch_Click takes the title from 7 and the company from 8.
void frmGetProfile::InitSearchGrid() {
    grdSearch->setRows(1);
    grdSearch->setCols(10);
    for (int c = 0; c < 10; ++c) {
        grdSearch->setTextMatrix(0, c, QString::fromLatin1(kColumns[c].first));
        grdSearch->setColWidth(c, kColumns[c].second);
        grdSearch->setColAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
    }
}

// A picker opener in the request wins over the flag. A request from elsewhere does not end the
// search: with Rental flagged, the result is still Rental. None makes the double-click do nothing.
Opener frmGetProfile::opener() const {
    if (m_request && isPickerOpener(m_request->opener)) return m_request->opener;
    const Opener flagged = FlaggedOpener();
    return isPickerOpener(flagged) ? flagged : Opener::None;
}

void frmGetProfile::optAccess_Click(int index) {
    if (index < 0 || index > 2) return;
    SearchField = index;
    static const char* const prompts[] = {"Enter Last Name:", "Enter First Name:", "Select Profile Type:"};
    m_searchBar->clearEntry(QString::fromLatin1(prompts[index]));
    // The rows found under the former criterion go, so they never stand under the new prompt; row
    // 0 is the heading.
    grdSearch->setRows(1);
    if (index < 2) {
        m_searchBar->showText();
    } else {
        GetOtherData(QStringLiteral("ProType"), cboSelect0, false, false, false);
        m_searchBar->showChoices();
    }
}

void frmGetProfile::cmdGetData_Click() {
    const UserState& user = App().User;
    // Rights are tested at each search, not on opening. An empty user, a restricted one and "Guest
    // Viewer" are refused even if authorized; for the others IsAuthorized is enough, and
    // CheckSecurity is asked only without it.
    if (user.CurrentConcierge.isEmpty() || user.IsRestricted || user.CurrentConcierge == QLatin1String("Guest Viewer") ||
        (!user.IsAuthorized && !CheckSecurity(right::tabs::Profiles, App().User))) {
        Ui().msgBox(RightRefusal(right::tabs::Profiles));
        reject();
        return;
    }
    const std::optional<QString> choice = m_searchBar->chosen();
    const ProfilePickerSelection selection = BuildWhereGetProfile(SearchField, txtSelect0->text(), choice);
    // Done before the criterion is tested, so the box shows the cleaned text even when the search
    // is then refused.
    if (selection.cleanedText) txtSelect0->setText(*selection.cleanedText);
    if (!selection.criterion) {
        Ui().msgBox(selection.warning, vb::vbExclamation);
        if (SearchField == 2) cboSelect0->setFocus();
        else txtSelect0->setFocus();
    } else {
        clsMousePtr hourglass;
        const ProfilePickerList list = GetTheProfilesB(*selection.criterion, App().User);
        FlexGrid& grid = *grdSearch;
        // Must be paired with setRedraw(true) below; a return in between would leave the grid
        // without repainting.
        grid.setRedraw(false);
        grid.setRows(1);
        for (const ProfilePickerRow& row : list.rows) {
            // The count before growing is the new row's index: with only the heading, rows() is 1
            // and the first profile lands in row 1.
            const int r = grid.rows();
            grid.setRows(r + 1);
            for (int c = 0; c < ProfilePickerRow::Columns; ++c) grid.setTextMatrix(r, c, row.cells[size_t(c)]);
            // A negative number means the row has no colour of its own; the invalid QColor stands
            // for that.
            const QColor fore = row.foreColor < 0 ? QColor() : vb::colorFromNumber(row.foreColor);
            for (int c = 0; c <= 7; ++c) grid.setCellForeColor(r, c, fore);
        }
        // One row means nothing was found. Otherwise the last profile is selected across columns 0
        // to 7: three profiles make four rows, and row 3 becomes current.
        if (grid.rows() > 1) {
            grid.setRow(grid.rows() - 1);
            grid.setCol(0);
            grid.setColSel(7);
        }
        grid.setRedraw(true);
    }
    stampActivity();
}

void frmGetProfile::grdSearch_Click() {
    // Keeps a click that arrives while another is being handled, for example during the sort, from
    // running this code again.
    if (m_clicking) return;
    m_clicking = true;
    FlexGrid& grid = *grdSearch;
    const int r = grid.mouseRow(), c = grid.mouseCol();
    if (r == 0 && c >= 0) {
        // Sorting moves the rows, so the highlight and the two labels, which describe one
        // particular row, are dropped first.
        grid.setHighLight(false);
        lblCompany->clear();
        lblTitle->clear();
        grid.sortByColumn(c);
    } else if (r >= 1 && r < grid.rows()) {
        grid.setHighLight(true);
        lblCompany->setText(DoubleAmpersands(grid.textMatrix(grid.row(), 8)));
        lblTitle->setText(DoubleAmpersands(grid.textMatrix(grid.row(), 7)));
    }
    m_clicking = false;
}

void frmGetProfile::grdSearch_DblClick() {
    if (opener() == Opener::None) return;
    FlexGrid& grid = *grdSearch;
    const int r = grid.mouseRow();
    if (r >= 1 && r < grid.rows()) {
        grid.setRow(r);
        grid.setHighLight(true);
        ProfilePickerRow row;
        // The grid is the only store of the results and a sort reorders it, so the profile is read
        // from the clicked row itself and not looked up by its place in the search result.
        for (int c = 0; c < ProfilePickerRow::Columns; ++c) row.cells[size_t(c)] = grid.textMatrix(r, c);
        if (m_request) m_request->picked = PickedProfileOf(row);
    }
    accept();
}

void frmGetProfile::cmdClose_Click() {
    stampActivity();
    reject();
}

// accept() and reject() both end here, and so do Esc and the window's close button, which makes
// this the one place that covers each way of closing.
void frmGetProfile::done(int result) {
    // However the picker closes, the opener's flag goes with it: a later F7 only looks up.
    if (isPickerOpener(FlaggedOpener())) SetFlaggedOpener(Opener::None);
    QDialog::done(result);
}

} // namespace brv

// Qt's meta-object code of this file's classes, compiled with it.
#include "moc_frmGetProfile.cpp"
