/*
 * Builds the window that assigns keys to one holder and moves keys between its two grids,
 * available and selected. Loading puts every key in the available grid, then shifts the holder's
 * assigned keys across by matching the key ID carried in column 4. Double-clicks and the group
 * button only move rows on screen. Saving reads the IDs back out of the selected grid and hands
 * them to the key store, so the grids themselves are the working state until then.
 */
#include "keycontrol/frmKeyAssign.h"

#include "app/AppState.h"
#include "app/OptionState.h"
#include "common/DeskPictures.h"
#include "common/OtherDataBoxes.h"
#include "common/frmAbout.h"
#include "keycontrol/KeyStore.h"
#include "keycontrol/frmKeyControl.h"
#include "platform/FlexGrid.h"
#include "platform/UiService.h"
#include "platform/Vb.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace brv {

namespace {
// Gives both grids the same five columns, so a whole row can pass from one to the other unchanged.
// Column 4 has width 0 and carries the key ID out of sight; loading and saving read it by that
// index, so the column order must not change.
FlexGrid* keyGrid(const QString& name, QWidget* parent) {
    auto* grid = new FlexGrid(parent);
    grid->setObjectName(name);
    const std::pair<const char*, int> columns[] = {
        {"Key Group", 1800}, {"Key Number", 1500}, {"Description", 2010}, {"", 240}, {"KeyMasterID", 0}};
    grid->setCols(5);
    grid->setRows(1);
    grid->setFixedRows(1);
    for (int c = 0; c < 5; ++c) {
        grid->setTextMatrix(0, c, QString::fromLatin1(columns[c].first));
        grid->setColWidth(c, columns[c].second);
        grid->setColAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
    }
    grid->setHighLight(false);
    return grid;
}

// Copies all the columns, the zero-width ID included, so the key can still be identified after its
// row has moved.
QStringList rowCells(const FlexGrid& grid, int row) {
    QStringList cells;
    for (int c = 0; c < grid.cols(); ++c) cells << grid.textMatrix(row, c);
    return cells;
}
} // namespace

frmKeyAssign::frmKeyAssign(const KeyAssignRequest& request, QWidget* parent) : QDialog(parent), m_request(request) {
    setObjectName("frmKeyAssign");
    setWindowTitle("Assign Keys to Employee");
    lblCaption0 = new QLabel(this);
    lblCaption0->setObjectName("lblCaption(0)");
    lblCaption1 = new QLabel(this);
    lblCaption1->setObjectName("lblCaption(1)");
    for (QLabel* l : {lblCaption0, lblCaption1}) {
        l->setWordWrap(true);
        l->setMinimumWidth(1);
    }
    imgAbout = new QToolButton(this);
    imgAbout->setObjectName("imgAbout");
    imgAbout->setText("About");
    ShowPicture(imgAbout, Picture::About, "About Brevane");
    cboKeyGroup = new QComboBox(this);
    cboKeyGroup->setObjectName("cboKeyGroup");
    cboKeyGroup->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cboKeyGroup->setMinimumContentsLength(16);
    cmdAdd = new QPushButton("Add All Keys in this Group", this);
    cmdAdd->setObjectName("cmdAdd");
    grdKeyMaster = keyGrid("grdKeyMaster", this);
    grdKeySelected = keyGrid("grdKeySelected", this);
    cmdSave = new QPushButton("Save", this);
    cmdSave->setObjectName("cmdSave");
    cmdClose = new QPushButton("&Close", this);
    cmdClose->setObjectName("cmdClose");
    for (QPushButton* b : {cmdAdd, cmdSave, cmdClose}) b->setAutoDefault(false);

    auto* head = new QGridLayout;
    head->addWidget(lblCaption0, 0, 0);
    head->addWidget(lblCaption1, 1, 0);
    head->addWidget(imgAbout, 0, 2, 2, 1);
    head->setColumnStretch(0, 1);
    auto* groups = new QHBoxLayout;
    groups->addWidget(new QLabel("Select Key Group:", this));
    groups->addWidget(cboKeyGroup);
    groups->addWidget(cmdAdd);
    groups->addStretch(1);
    auto* available = new QGroupBox("Available Keys (Double-Click to Select)", this);
    (new QVBoxLayout(available))->addWidget(grdKeyMaster);
    auto* selected = new QGroupBox("Selected Keys (Double-Click to Remove)", this);
    (new QVBoxLayout(selected))->addWidget(grdKeySelected);
    auto* lists = new QHBoxLayout;
    lists->addWidget(available);
    lists->addWidget(selected);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(head);
    layout->addLayout(groups);
    layout->addLayout(lists, 1);
    layout->addLayout(buttons);
    resize(860, 520);

    connect(grdKeyMaster, &FlexGrid::doubleClicked, this, [this] { grdKeyMaster_DblClick(grdKeyMaster->mouseRow()); });
    connect(grdKeySelected, &FlexGrid::doubleClicked, this, [this] { grdKeySelected_DblClick(grdKeySelected->mouseRow()); });
    connect(cmdAdd, &QPushButton::clicked, this, &frmKeyAssign::cmdAdd_Click);
    connect(cmdSave, &QPushButton::clicked, this, &frmKeyAssign::cmdSave_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmKeyAssign::cmdClose_Click);
    connect(imgAbout, &QToolButton::clicked, this, [this] { ShowAboutBox(this); });
    // Loading comes last because it fills the labels, combo box and grids created above.
    Form_Load();
}

void frmKeyAssign::Form_Load() {
    move(0, 0);
    lblCaption0->setText(m_request.name);
    lblCaption1->setText(m_request.jobTitle);
    GetOtherData(QStringLiteral("KeyGroup"), cboKeyGroup, false, false, false);
    // No group is preselected, so cmdAdd_Click asks for one until the user has made a choice.
    cboKeyGroup->setCurrentIndex(-1);
    const auto keys = KeyGetAllKeys();
    if (keys) {
        std::vector<QStringList> rows;
        // The cells follow the column order set in keyGrid, with the ID last. Shading stops at
        // column 3, which leaves the ID column out.
        for (const KeyRow& k : *keys) rows.push_back({k.group, k.number, k.description, QString(), QString::number(k.id)});
        FillKeyGrid(*grdKeyMaster, rows, 3);
    }
    const auto assigned = KeyGetAssignedKeys(m_request.holderId);
    if (!assigned) return;
    for (qint32 id : *assigned) {
        const QString key = QString::number(id);
        // Rows are matched on the ID as text, starting at 1 to skip the heading. An assigned ID
        // that is not in the available grid is passed over.
        for (int r = 1; r < grdKeyMaster->rows(); ++r) {
            if (grdKeyMaster->textMatrix(r, 4) != key) continue;
            grdKeySelected->addRow(rowCells(*grdKeyMaster, r));
            grdKeyMaster->removeItem(r);
            // Removing a row shifts those below it, so the search stops here; the next ID starts
            // again from row 1.
            break;
        }
    }
}

// Moves one row across (its narrow column left empty), then puts the receiving list in key
// group and key number order.
void frmKeyAssign::moveRow(FlexGrid* from, FlexGrid* to, int row) {
    // Row 0 is the heading and must stay put. A double-click there or outside the rows moves
    // nothing, though the receiving list is still sorted.
    if (row >= 1 && row < from->rows()) {
        QStringList cells = rowCells(*from, row);
        cells[3].clear();
        to->addRow(cells);
        from->removeItem(row);
    }
    // The lesser key is sorted first: sorting by group afterwards gives number order within each
    // group as long as sortByColumn keeps equal rows in their existing order.
    to->sortByColumn(1);
    to->sortByColumn(0);
}

void frmKeyAssign::grdKeyMaster_DblClick(int row) { moveRow(grdKeyMaster, grdKeySelected, row); }
void frmKeyAssign::grdKeySelected_DblClick(int row) { moveRow(grdKeySelected, grdKeyMaster, row); }

void frmKeyAssign::cmdAdd_Click() {
    if (cboKeyGroup->currentIndex() < 0) {
        Ui().msgBox(QStringLiteral("Please select the Key Group to Add.  Thank you."), vb::vbOKOnly);
        return;
    }
    const QString group = cboKeyGroup->currentText();
    // The index advances only when a row stays. If rows 1 and 2 both belong to the group, removing
    // row 1 brings the old row 2 up to 1, and stepping on would skip it.
    for (int r = 1; r < grdKeyMaster->rows();) {
        if (grdKeyMaster->textMatrix(r, 0) == group) {
            grdKeySelected->addRow(rowCells(*grdKeyMaster, r));
            grdKeyMaster->removeItem(r);
        } else {
            ++r;
        }
    }
}

void frmKeyAssign::cmdSave_Click() {
    std::vector<qint32> ids;
    // Starts below the heading. An empty selected list sends an empty vector, which leaves the
    // holder with no keys.
    for (int r = 1; r < grdKeySelected->rows(); ++r) ids.push_back(grdKeySelected->textMatrix(r, 4).toInt());
    KeySaveAssignments(m_request.holderId, ids);
    cmdClose->setFocus();
}

// Closes without saving: moves made since the last Save are dropped, while an earlier Save stands.
void frmKeyAssign::cmdClose_Click() { reject(); }

} // namespace brv

// Qt's meta-object code of this file's classes, compiled with it.
#include "moc_frmKeyAssign.cpp"
