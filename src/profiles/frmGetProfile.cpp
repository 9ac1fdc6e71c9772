#include "profiles/frmGetProfile.h"

#include "app/AppState.h"
#include "app/HandoverState.h"
#include "app/UserState.h"
#include "common/OtherDataBoxes.h"
#include "common/clsMousePtr.h"
#include "common/modCommon.h"
#include "common/modCommonKeys.h"
#include "platform/Clock.h"
#include "platform/FlexGrid.h"
#include "platform/UiService.h"
#include "platform/Vb.h"
#include "profiles/ProfileSearch.h"
#include "security/Rights.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace brv {

namespace {

bool g_open = false;

void stampActivity() { App().LastActivityTime = Clock::now(); }

// The openers' members of OpenerFlags.
const QStringList kOpeners = {QStringLiteral("OpenedFromTimedServices"), QStringLiteral("OpenedFromLostItem"),
                              QStringLiteral("OpenedFromMatchedItem"), QStringLiteral("OpenedFromRental")};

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

    fraOneOfMany6 = new QGroupBox("Select by", this);
    fraOneOfMany6->setObjectName("fraOneOfMany(6)");
    auto* frameLayout = new QHBoxLayout(fraOneOfMany6);
    const char* const captions[] = {"Last Name", "First Name", "Profile Type"};
    for (int i = 0; i < 3; ++i) {
        optAccess[size_t(i)] = new QRadioButton(captions[i], fraOneOfMany6);
        optAccess[size_t(i)]->setObjectName(QStringLiteral("optAccess(%1)").arg(i));
        frameLayout->addWidget(optAccess[size_t(i)]);
        connect(optAccess[size_t(i)], &QRadioButton::clicked, this, [this, i] { optAccess_Click(i); });
    }
    optAccess[0]->setChecked(true);

    lblSelect0 = new QLabel("Enter Last Name:", this);
    lblSelect0->setObjectName("lblSelect(0)");
    txtSelect0 = new QLineEdit(this);
    txtSelect0->setObjectName("txtSelect(0)");
    cboSelect0 = new QComboBox(this);
    cboSelect0->setObjectName("cboSelect(0)");
    cboSelect0->setEditable(true);
    cboSelect0->setInsertPolicy(QComboBox::NoInsert);
    cboSelect0->hide();
    InstallKeyPressFilter(cboSelect0, [this](int& key) { ComboTypeAhead(cboSelect0, key); });
    cmdGetData0 = new QPushButton("&Search", this);
    cmdGetData0->setObjectName("cmdGetData(0)");
    cmdGetData0->setDefault(true);
    cmdClose = new QPushButton("Close", this);
    cmdClose->setObjectName("cmdClose");
    cmdClose->setAutoDefault(false);
    grdSearch = new FlexGrid(this);
    grdSearch->setObjectName("grdSearch");
    lblCompany = new QLabel(this);
    lblCompany->setObjectName("lblCompany");
    lblTitle = new QLabel(this);
    lblTitle->setObjectName("lblTitle");

    auto* entry = new QHBoxLayout;
    entry->addWidget(lblSelect0);
    entry->addWidget(txtSelect0, 1);
    entry->addWidget(cboSelect0, 1);
    entry->addWidget(cmdGetData0);
    auto* top = new QHBoxLayout;
    top->addWidget(fraOneOfMany6);
    top->addStretch();
    top->addWidget(cmdClose, 0, Qt::AlignTop);
    auto* details = new QHBoxLayout;
    details->addWidget(new QLabel("Company:", this));
    details->addWidget(lblCompany, 1);
    details->addWidget(new QLabel("Title:", this));
    details->addWidget(lblTitle, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(entry);
    layout->addWidget(grdSearch, 1);
    layout->addLayout(details);

    connect(cmdGetData0, &QPushButton::clicked, this, &frmGetProfile::cmdGetData_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmGetProfile::cmdClose_Click);
    connect(grdSearch, &FlexGrid::clicked, this, &frmGetProfile::grdSearch_Click);
    connect(grdSearch, &FlexGrid::doubleClicked, this, &frmGetProfile::grdSearch_DblClick);

    // Load: at the top left, by last name.
    move(0, 0);
    SearchField = 0;
    InitSearchGrid();
}

frmGetProfile::~frmGetProfile() { g_open = false; }

bool frmGetProfile::isOpen() { return g_open; }

void frmGetProfile::InitSearchGrid() {
    grdSearch->setRows(1);
    grdSearch->setCols(10);
    for (int c = 0; c < 10; ++c) {
        grdSearch->setTextMatrix(0, c, QString::fromLatin1(kColumns[c].first));
        grdSearch->setColWidth(c, kColumns[c].second);
        grdSearch->setColAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
    }
}

QString frmGetProfile::opener() const {
    if (m_request && kOpeners.contains(m_request->opener)) return m_request->opener;
    const QString& flag = App().Handover.OpenerFlags;
    return kOpeners.contains(flag) ? flag : QString();
}

void frmGetProfile::optAccess_Click(int index) {
    if (index < 0 || index > 2) return;
    SearchField = index;
    txtSelect0->clear();
    txtSelect0->hide();
    cboSelect0->clear();
    cboSelect0->hide();
    grdSearch->setRows(1);
    if (index < 2) {
        lblSelect0->setText(index == 0 ? "Enter Last Name:" : "Enter First Name:");
        txtSelect0->show();
        txtSelect0->setFocus();
    } else {
        lblSelect0->setText("Select Profile Type:");
        App().Handover.OtherDataType = QStringLiteral("ProType");
        GetOtherData(QStringLiteral("ProType"), cboSelect0, false, false, false);
        cboSelect0->setCurrentIndex(-1);
        cboSelect0->show();
        cboSelect0->setFocus();
    }
}

void frmGetProfile::cmdGetData_Click() {
    const UserState& user = App().User;
    if (user.CurrentConcierge.isEmpty() || user.IsRestricted || user.CurrentConcierge == QLatin1String("Guest Viewer") ||
        (!user.IsAuthorized && !CheckSecurity(QStringLiteral("Tabs"), 6, App().User))) {
        Ui().msgBox(QStringLiteral("You are not authorized to search for Profiles."));
        reject();
        return;
    }
    std::optional<QString> choice;
    if (cboSelect0->currentIndex() >= 0) choice = cboSelect0->currentText();
    const ProfilePickerSelection selection = BuildWhereGetProfile(SearchField, txtSelect0->text(), choice);
    if (selection.cleanedText) txtSelect0->setText(*selection.cleanedText);
    if (!selection.criterion) {
        Ui().msgBox(selection.warning, vb::vbExclamation);
        if (SearchField == 2) cboSelect0->setFocus();
        else txtSelect0->setFocus();
    } else {
        clsMousePtr hourglass;
        const ProfilePickerList list = GetTheProfilesB(*selection.criterion, App().User);
        FlexGrid& grid = *grdSearch;
        grid.setRedraw(false);
        grid.setRows(1);
        for (const ProfilePickerRow& row : list.rows) {
            const int r = grid.rows();
            grid.setRows(r + 1);
            for (int c = 0; c < ProfilePickerRow::Columns; ++c) grid.setTextMatrix(r, c, row.cells[size_t(c)]);
            const QColor fore = row.foreColor < 0 ? QColor() : vb::colorFromNumber(row.foreColor);
            for (int c = 0; c <= 7; ++c) grid.setCellForeColor(r, c, fore);
        }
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
    if (m_clicking) return;
    m_clicking = true;
    FlexGrid& grid = *grdSearch;
    const int r = grid.mouseRow(), c = grid.mouseCol();
    if (r == 0 && c >= 0) {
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
    if (opener().isEmpty()) return;
    FlexGrid& grid = *grdSearch;
    const int r = grid.mouseRow();
    if (r >= 1 && r < grid.rows()) {
        grid.setRow(r);
        grid.setHighLight(true);
        ProfilePickerRow row;
        for (int c = 0; c < ProfilePickerRow::Columns; ++c) row.cells[size_t(c)] = grid.textMatrix(r, c);
        if (m_request) m_request->picked = PickedProfileOf(row);
    }
    accept();
}

void frmGetProfile::cmdClose_Click() {
    stampActivity();
    reject();
}

void frmGetProfile::done(int result) {
    // However the picker closes, the opener's flag goes with it: a later F7 only looks up.
    if (kOpeners.contains(App().Handover.OpenerFlags)) App().Handover.OpenerFlags.clear();
    QDialog::done(result);
}

} // namespace brv
