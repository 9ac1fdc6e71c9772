// The report writer's search, its result grid, the sort by a column and the opening of an
// entry from the list.
#include "reportwriter/frmVenCom.h"

#include "app/AppState.h"
#include "app/OptionState.h"
#include "app/Options.h"
#include "common/clsMousePtr.h"
#include "common/frmCalendar.h"
#include "platform/Clock.h"
#include "platform/FlexGrid.h"
#include "platform/UiService.h"
#include "platform/Vb.h"
#include "reportwriter/ReportWriterBoxesUi.h"
#include "requests/frmLogbook.h"
#include "staff/StaffListsUi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <utility>

namespace brv {

namespace {

QColor colorOf(qint64 number) { return number < 0 ? QColor() : vb::colorFromNumber(number); }

} // namespace

// The criteria on screen, or nothing after the refusal (its box shown, the focus where it is
// to be mended).
std::optional<VenComCriteria> frmVenCom::checkedCriteria() {
    // A refusal's box is a wait, which may end the window (the idle log-off ends windows).
    const QPointer<frmVenCom> alive(this);
    const auto refuse = [&alive](const QString& text, int style, QWidget* focus) {
        Ui().msgBox(text, style);
        if (alive) focus->setFocus();
        return std::nullopt;
    };
    if (cboCategory->currentIndex() < 0) return refuse(QStringLiteral("Must select a Category for this Search."), vb::vbOKOnly, cboCategory);
    const QDate from = ReadDateText(txtSelect[0]->text().trimmed());
    // A single day needs only its from date.
    if (txtSelect[1]->text().trimmed().isEmpty() && from.isValid()) txtSelect[1]->setText(txtSelect[0]->text());
    const QDate through = ReadDateText(txtSelect[1]->text().trimmed());
    if (!from.isValid() || !through.isValid())
        return refuse(QStringLiteral("Please enter a valid date."), vb::vbExclamation, txtSelect[from.isValid() ? 1 : 0]);
    if (through < from)
        return refuse(QStringLiteral("Through date must be greater than starting date."), vb::vbExclamation, txtSelect[0]);
    if (cboDEElement[0]->currentIndex() < 0)
        return refuse(QStringLiteral("Must select a Data Entry Panel Label for this Category."), vb::vbOKOnly,
                      cboDEElement[0]);
    VenComCriteria c;
    c.whichDate = optWhichDate[0]->isChecked() ? VenComDateKind::Reference : VenComDateKind::Entry;
    c.from = from;
    c.through = through;
    c.category = cboCategory->currentText();
    if (cboSelect->currentIndex() >= 0) {
        c.selection = cboSelect->currentText();
        c.useGroup = chkGroup->isChecked();
        if (c.useGroup) c.groupId = cboSelect->currentData().toInt();
        else c.staff = ChosenAddressee(cboSelect).value_or(Addressee());
    }
    c.status = m_statusChoice;
    c.noCancels = chkNoCancels->isChecked();
    c.archive = cmdWhich->text() != QLatin1String("Current");
    for (int i = 0; i < 3; ++i)
        if (cboDEElement[size_t(i)]->currentIndex() >= 0) c.elements[size_t(i)] = cboDEElement[size_t(i)]->currentText();
    c.maskCards = FollowCardProtection();
    return c;
}

void frmVenCom::cmdGetData_Click() {
    const HandlerBusy busy(m_searching, this);
    if (!busy.taken()) return;
    m_criteriaText = QStringLiteral("Oops");
    const QPointer<frmVenCom> alive(this);
    const std::optional<VenComCriteria> criteria = checkedCriteria();
    if (!criteria) return;
    m_criteriaText = VenComCriteriaText(*criteria, ShortDateText, m_sortDescription);

    const clsMousePtr hourglass;
    App().LastActivityTime = Clock::now();
    emptyResult();
    grdSearch->setRedraw(false);
    // A search that fails says so in a box, a wait the window may not outlive.
    const std::optional<VenComResult> result = GetTheVCLogEntries(*criteria);
    if (!alive) return;
    if (result) showResult(*result);
    // Drawing comes back whatever the search did.
    grdSearch->setRedraw(true);
}

void frmVenCom::showResult(const VenComResult& result) {
    for (int c = 0; c < kVenComColumns; ++c) grdSearch->setTextMatrix(0, c, result.headings.value(c));
    std::vector<FlexGridRow> rows;
    rows.reserve(result.rows.size() + 1);
    for (const VenComRow& r : result.rows) {
        FlexGridRow row;
        row.cells.assign(r.cells.begin(), r.cells.end());
        row.fore = colorOf(r.color);
        row.lookColumns = r.color < 0 ? 0 : kVenComSpacer;
        rows.push_back(std::move(row));
    }
    if (result.totalRow) {
        FlexGridRow total;
        total.cells.assign(result.totalRow->begin(), result.totalRow->end());
        rows.push_back(std::move(total));
    }
    grdSearch->setDataRows(std::move(rows));
    if (result.totalRow) {
        // The marks of the TOTAL row cannot be seen: drawn in the grid's background colour.
        const int r = grdSearch->rows() - 1;
        for (int c = kVenComLastName; c <= kVenComElement3; ++c)
            if (grdSearch->textMatrix(r, c) == kVenComHidden) grdSearch->setCellForeColor(r, c, grdSearch->cellBackColor(r, c));
    }
    m_resultArchive = result.archive;
    m_resultBlocks.clear();
    for (const VenComRow& r : result.rows) m_resultBlocks.insert(r.logId, r.block);
    m_resultDesign = result.design;
    lblCount->setText(result.countText);
    if (!result.rows.empty()) {
        grdSearch->setRow(1);
        grdSearch->setCol(kVenComLastName);
        grdSearch->setRowSel(1);
        grdSearch->setColSel(kVenComSpacer);
        grdSearch->setTopRow(1);
    }
}

// The TOTAL row, when the search made one, is the grid's last row and stays there.
bool frmVenCom::hasTotalRow() const {
    const int r = grdSearch->rows() - 1;
    return r >= 1 && grdSearch->textMatrix(r, kVenComDate) == kVenComTotal && grdSearch->textMatrix(r, kVenComLogId).isEmpty();
}

void frmVenCom::grdSearch_Click() {
    const HandlerBusy busy(m_clicking, this);
    if (!busy.taken() || grdSearch->rows() < 2) return;
    if (m_clickChoice == 0) sortByColumn(grdSearch->mouseCol());
    else showLogbook();
}

// Sorts the entries by a column, ascending: as numbers when the last row's cell is one (a
// column with a total), else as texts without regard to letter case. The TOTAL row stays last.
void frmVenCom::sortByColumn(int column) {
    if (column < 0 || column >= kVenComColumns) return;
    const int last = grdSearch->rows() - 1;
    const int entries = hasTotalRow() ? last - 1 : last;
    const bool numeric = VenComNumber(grdSearch->textMatrix(last, column)).has_value();
    std::vector<int> order(static_cast<size_t>(last));
    for (int i = 0; i < last; ++i) order[size_t(i)] = i;
    if (numeric) {
        std::vector<double> keys(static_cast<size_t>(entries));
        for (int i = 0; i < entries; ++i) keys[size_t(i)] = VenComNumber(grdSearch->textMatrix(i + 1, column)).value_or(0);
        std::stable_sort(order.begin(), order.begin() + entries, [&](int a, int b) { return keys[size_t(a)] < keys[size_t(b)]; });
    } else {
        std::vector<QString> keys(static_cast<size_t>(entries));
        for (int i = 0; i < entries; ++i) keys[size_t(i)] = grdSearch->textMatrix(i + 1, column).toCaseFolded();
        std::stable_sort(order.begin(), order.begin() + entries, [&](int a, int b) { return keys[size_t(a)] < keys[size_t(b)]; });
    }
    grdSearch->reorderRows(order);
    m_criteriaText = VenComSortedBy(m_criteriaText, grdSearch->textMatrix(0, column));
}

// Opens the entry of the current row in the logbook it was listed from; the TOTAL row is no
// entry.
void frmVenCom::showLogbook() {
    const int r = grdSearch->row();
    if (r < 1 || r >= grdSearch->rows()) return;
    bool ok = false;
    const qint32 logId = grdSearch->textMatrix(r, kVenComLogId).toInt(&ok);
    if (!ok || logId <= 0) return;
    LogbookOpenRequest request;
    request.logId = logId;
    request.archive = m_resultArchive;
    request.opener = Opener::ReportWriter;
    OpenModal(win::frmLogbook, this, request);
}

} // namespace brv
