/*
 * Lists groups in a grid, filtered by the as-of date or the show-all box, and leads from there to
 * adding, editing, purging and printing them. The date text and the check box are the whole filter
 * state: a change to either runs GetTheGroups, which empties the grid and fills it again. The grid
 * then serves as the data store, because a double-click reads the group's id from a zero-width
 * column and printing reads the cells back. The detail window receives a callback to the same
 * reload, so its edits can show up here.
 */
#include "groups/frmGroups.h"

#include "app/AppState.h"
#include "app/OptionState.h"
#include "app/PrintRequest.h"
#include "app/UserState.h"
#include "common/DeskPictures.h"
#include "common/NamedWidgets.h"
#include "common/TextBoxes.h"
#include "common/frmCalendar.h"
#include "groups/GroupRecords.h"
#include "platform/Clock.h"
#include "platform/FlexGrid.h"
#include "platform/Launcher.h"
#include "platform/UiService.h"
#include "platform/Vb.h"
#include "printing/PrintWindowUi.h"
#include "requests/GroupPrints.h"
#include "requests/frmGroupsD.h"
#include "security/RightTexts.h"
#include "security/Rights.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

namespace brv {



// Decides whether a cell's text needs the pop-up box and how large that box is, all in twips. Text
// that leaves at least 72 twips of the cell free gets the default result back, and the caller
// tests shown before using the size. For a 2220 wide cell, text of 2148 still fits, while 2149
// gives a box 2449 wide and 285 high.
GroupOverlay GroupOverlayOf(int textWidth, int cellWidth) {
    GroupOverlay o;
    if (textWidth <= cellWidth - 72) return o;
    o.shown = true;
    const int w = textWidth + 300;
    if (w <= 6600) {
        o.width = w;
        o.height = 285;
    } else {
        o.width = 6600;
        // The width stops at 6600 and the height grows by 210 per rounded multiple of it. Text of
        // 9600 gives w = 9900, a ratio of 1.5 that rounds to 2, so the height is 285 + 420 = 705;
        // a ratio of 2.5 also rounds to 2.
        o.height = 285 + 210 * int(std::nearbyint(double(w) / 6600.0));  // a half to the even count
    }
    return o;
}

frmGroups::frmGroups(QWidget* parent) : QDialog(parent) {
    setObjectName("frmGroups");
    resize(900, 520);
    auto* heading = named(new QLabel("Groups and Conventions", this), "lblCaption(0)");
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    txtSelect0 = named(new QLineEdit(this), "txtSelect(0)");
    picDropDown0 = named(new QToolButton(this), "picDropDown(0)");
    picDropDown0->setArrowType(Qt::DownArrow);
    picDropDown0->setToolTip("Calendar");
    chkShowAll = named(new QCheckBox("Show ALL Groups", this), "chkShowAll");
    imgPrint = named(new QToolButton(this), "imgPrint");
    imgPrint->setText("Print");
    ShowPicture(imgPrint, Picture::Print, "DoubleClick to Print the Group List");
    grdGroup = named(new FlexGrid(this), "grdGroup");
    txtOverlay = named(new PlainTextBox(this), "txtOverlay");
    txtOverlay->setReadOnly(true);
    txtOverlay->hide();
    cmdAdd = named(new QPushButton("&Add a Group", this), "cmdAdd");
    cmdGroupOldDelete = named(new QPushButton("Delete Departed Groups", this), "cmdGroupOldDelete");
    cmdExit = named(new QPushButton("&Close", this), "cmdExit");

    auto* top = new QHBoxLayout;
    top->addWidget(heading);
    top->addStretch();
    top->addWidget(new QLabel("As of:", this));
    top->addWidget(txtSelect0);
    top->addWidget(picDropDown0);
    top->addWidget(chkShowAll);
    top->addWidget(imgPrint);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdAdd);
    buttons->addWidget(cmdGroupOldDelete);
    buttons->addStretch();
    buttons->addWidget(cmdExit);
    auto* l = new QVBoxLayout(this);
    l->addLayout(top);
    l->addWidget(grdGroup, 1);
    l->addLayout(buttons);

    // The columns must exist before the first load below writes into them.
    SetGridHeaders();
    const QDate today = Clock::today();
    // The first load reads its date from this box, so the text has to be set before it. The
    // textChanged connection is made further down, which is why the load is called explicitly.
    txtSelect0->setText(ShortDateText(today));
    setWindowTitle("Groups and Conventions - " + App().User.CurrentConcierge + " - " +
                   QLocale::system().toString(today, QLocale::LongFormat));
    GetTheGroups();
    // Adding and the purge are for those who may maintain groups: with the option on, only
    // administrators (restricted users see no command buttons anyway).
    const UserState& u = App().User;
    const bool maintain = u.IsAuthorized || (!u.IsRestricted && !App().Options.SecureGroupsFlag &&
                                             CheckSecurity(right::others::MaintainGroupInformation, u));
    if (App().Options.SecureGroupsFlag && !u.IsAuthorized && !u.IsRestricted) cmdAdd->hide();
    // Kept as a member because the purge handler tests it again instead of relying on the button
    // being hidden.
    m_mayPurge = maintain;
    cmdGroupOldDelete->setVisible(maintain);
    imgPrint->setVisible(ReportOffered(rpt::obj::PrintGroupList));

    connect(chkShowAll, &QCheckBox::clicked, this, &frmGroups::chkShowAll_Click);
    // textChanged also fires for text set by code, so stepping the date with the arrow keys
    // reloads the list without a call of its own. It fires on each typed character too, so
    // half-typed dates also reach the load.
    connect(txtSelect0, &QLineEdit::textChanged, this, [this] { GetTheGroups(); });
    connect(picDropDown0, &QToolButton::clicked, this, [this] { OpenCalendarFor(txtSelect0); });
    connect(grdGroup, &FlexGrid::clicked, this, &frmGroups::grdGroup_Click);
    connect(grdGroup, &FlexGrid::doubleClicked, this, &frmGroups::grdGroup_DblClick);
    connect(cmdAdd, &QPushButton::clicked, this, &frmGroups::cmdAdd_Click);
    connect(cmdGroupOldDelete, &QPushButton::clicked, this, &frmGroups::cmdGroupOldDelete_Click);
    connect(imgPrint, &QToolButton::clicked, this, &frmGroups::imgPrint_DblClick);
    connect(cmdExit, &QPushButton::clicked, this, &frmGroups::cmdExit_Click);
    txtSelect0->installEventFilter(this);
}

// Column order is a contract with the rest of the class: GetTheGroups fills columns 0 to 10 in
// this order, printing takes 0 to 7, and the zero-width column 8 carries the group id that the
// double-click reads. Moving a column means changing all of these together.
void frmGroups::SetGridHeaders() {
    const struct {
        const char* header;
        int width;
        Qt::Alignment align;
    } cols[] = {{"Group Name", 2220, Qt::AlignLeft},   {"Atttendees", 1080, Qt::AlignRight},
                {"Arrival Date", 1140, Qt::AlignHCenter}, {"Departure Date", 1500, Qt::AlignHCenter},
                {"Group Contact", 1650, Qt::AlignLeft}, {"Group Manager", 1650, Qt::AlignLeft},
                {"Notes", 2580, Qt::AlignLeft},         {"", 255, Qt::AlignLeft},
                {"0", 0, Qt::AlignLeft},                {"", 0, Qt::AlignLeft},
                {"", 0, Qt::AlignLeft},                 {"", 0, Qt::AlignLeft}};
    grdGroup->setCols(12);
    grdGroup->setRows(1);
    for (int c = 0; c < 12; ++c) {
        grdGroup->setTextMatrix(0, c, QString::fromLatin1(cols[c].header));
        if (c < 11) grdGroup->setColWidth(c, cols[c].width);
        grdGroup->setColAlignment(c, cols[c].align | Qt::AlignVCenter);
    }
}

// Drops the data rows before asking for the groups, so a failed query leaves just the header row
// rather than rows from an earlier filter.
void frmGroups::GetTheGroups() {
    grdGroup->setRows(1);
    grdGroup->setHighLight(false);
    // The brv:: prefix is needed: inside the class the plain name finds this member, which takes
    // no arguments, and hides the free function.
    const auto groups = brv::GetTheGroups(chkShowAll->isChecked(), ReadDateText(txtSelect0->text()));
    if (!groups) return;
    const QColor first = vb::colorFromNumber(App().Options.GridColors.GridSearchAltColor1);
    const QColor second = vb::colorFromNumber(App().Options.GridColors.GridSearchAltColor2);
    for (const GroupValue& g : *groups) {
        // The row count before growing is the index of the new row. Row 0 is the header, so the
        // first group lands in row 1, which is odd and takes the second colour.
        const int r = grdGroup->rows();
        grdGroup->setRows(r + 1);
        const QString cells[] = {g.name,        QString::number(g.attendees), ShortDateText(g.arrival), ShortDateText(g.departure),
                                 g.groupContact, g.groupMgr,                   g.notes,                  QString(),
                                 QString::number(g.id), g.salesMgr,            g.meetingPlanner};
        for (int c = 0; c < 11; ++c) grdGroup->setTextMatrix(r, c, cells[c]);
        grdGroup->setRowBackColor(r, r % 2 == 1 ? second : first);
    }
    grdGroup->widenColumnsToContents(6);
    if (grdGroup->rows() > 1) {
        grdGroup->setRow(1);
        grdGroup->setCol(0);
        grdGroup->setColSel(7);
    }
}

void frmGroups::chkShowAll_Click() {
    GetTheGroups();
    App().LastActivityTime = Clock::now();
}

// Up and Page Up move one day later, Down and Page Down one day earlier. addDays carries over
// month ends, so 31 January plus one becomes 1 February. Text that is no valid date is left as
// typed.
void frmGroups::txtSelect_KeyDown(int key) {
    const QDate d = ReadDateText(txtSelect0->text());
    if (!d.isValid()) return;
    if (key == Qt::Key_Up || key == Qt::Key_PageUp) txtSelect0->setText(ShortDateText(d.addDays(1)));
    else if (key == Qt::Key_Down || key == Qt::Key_PageDown) txtSelect0->setText(ShortDateText(d.addDays(-1)));
}

// Each click first puts away the box of the previous one. A click on the header row sorts by that
// column; a click on a data cell shows its full text when the cell is too narrow for it.
void frmGroups::grdGroup_Click() {
    txtOverlay->hide();
    if (grdGroup->rows() < 2) return;
    const int r = grdGroup->mouseRow(), c = grdGroup->mouseCol();
    if (r == 0 && c >= 0) {
        grdGroup->sortByColumn(c);
        return;
    }
    if (r < 1 || c < 0) return;
    const QString text = grdGroup->textMatrix(r, c);
    // Font metrics are in pixels while column widths are in twips, so the text width is converted
    // before the two are compared.
    const int textWidth = grdGroup->fontMetrics().horizontalAdvance(text) * FlexGrid::TwipsPerPixel;
    const GroupOverlay o = GroupOverlayOf(textWidth, grdGroup->colWidth(c));
    if (!o.shown) return;
    const QRect cell = grdGroup->cellRect(r, c);
    const int gridWidth = grdGroup->width() * FlexGrid::TwipsPerPixel;
    int left = cell.left() + 120;
    // 6660 is the widest box plus a 60 margin. Past that point the box is set against the grid's
    // right edge: with a grid of 12000, a cell at 9000 and a box of 3000, left starts at 9120,
    // exceeds 5340 and becomes 8940.
    if (left > gridWidth - 6660) left = gridWidth - 60 - o.width;
    const int tp = FlexGrid::TwipsPerPixel;
    // The box is a child of the dialog, not of the grid, so the grid's own position is added.
    // Twips are divided back to pixels here, and a negative left is raised to 0 to keep the box
    // from starting before the grid.
    txtOverlay->setGeometry(grdGroup->x() + std::max(0, left) / tp, grdGroup->y() + (cell.top() - 30) / tp, o.width / tp,
                            o.height / tp);
    txtOverlay->setPlainText(text);
    txtOverlay->raise();
    txtOverlay->show();
}

void frmGroups::openDetail(qint32 groupId) {
    OpenModal(win::frmGroupsD, this, {groupId, [this] { GetTheGroups(); }});
}

void frmGroups::grdGroup_DblClick() {
    // A double-click on the header, or on a grid without groups, opens nothing.
    if (grdGroup->mouseRow() < 1 || grdGroup->rows() < 2) return;
    grdGroup->setRow(grdGroup->mouseRow());
    grdGroup->setHighLight(true);
    // The id comes from the row's own cell, not from a position in the loaded list, so no separate
    // list has to be kept in step with the grid.
    openDetail(qint32(vb::val(grdGroup->textMatrix(grdGroup->row(), 8))));
}

void frmGroups::cmdAdd_Click() {
    const UserState& u = App().User;
    if (!u.IsAuthorized && !u.IsRestricted && !CheckSecurity(right::others::AddGroup, u)) {
        Ui().msgBox(RightRefusal(right::others::AddGroup));
        return;
    }
    // An id of 0 stands for a group that does not exist yet.
    openDetail(0);
    App().LastActivityTime = Clock::now();
}

void frmGroups::cmdGroupOldDelete_Click() {
    if (!m_mayPurge || !cmdGroupOldDelete->isEnabled()) return;
    if (Ui().msgBox("Do you wish to delete all Groups with Departure Dates prior to today?", vb::vbYesNo) != vb::vbYes) return;
    DeleteGroups(Clock::today());
    // One purge per opening of the window: the disabled button also makes the test at the top of
    // this handler return early. Focus then goes to the close button.
    cmdGroupOldDelete->setEnabled(false);
    cmdExit->setFocus();
    if (chkShowAll->isChecked()) GetTheGroups();
}

// Prints what the grid holds at this moment, in its current row order, without querying the groups
// again.
void frmGroups::imgPrint_DblClick() {
    if (grdGroup->rows() < 2 || m_printBusy || !ReportOffered(rpt::obj::PrintGroupList)) return;
    // Blocks a second request while this one is still being handled; it has to be cleared again on
    // the way out, or printing would stay off for this window.
    m_printBusy = true;
    GroupListPrint value;
    value.criteria = chkShowAll->isChecked() ? QStringLiteral("Where all Groups were selected")
                                             : "Groups in-house as of " + txtSelect0->text();
    for (int c = 0; c < 8; ++c) value.headings << grdGroup->textMatrix(0, c);
    for (int r = 1; r < grdGroup->rows(); ++r) {
        QStringList row;
        for (int c = 0; c < 8; ++c) row << grdGroup->textMatrix(r, c);
        value.rows.push_back(row);
    }
    // Resets the shared print state first, so that nothing from an earlier print remains beside
    // the new criteria text.
    App().Print = {};
    App().Print.SearchCriteriaText = value.criteria;
    RequestPrint(rpt::obj::PrintGroupList, value, this, QStringLiteral("Group List"));
    m_printBusy = false;
}

bool frmGroups::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtSelect0 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown) {
            txtSelect_KeyDown(key);
            // Returning true consumes the key, so the line edit does not act on it as well. Other
            // keys and other events go on to the base class.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmGroups::cmdExit_Click() {
    App().LastActivityTime = Clock::now();
    accept();
}

} // namespace brv

// Qt's meta-object code of this file's classes, compiled with it.
#include "moc_frmGroups.cpp"
