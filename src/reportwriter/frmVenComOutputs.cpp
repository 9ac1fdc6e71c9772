// What the report writer makes of its list: the CSV extract (the list's columns, or every
// data-entry element of the category), the removal of old extracts, and the two printed lists.
#include "reportwriter/frmVenCom.h"

#include "app/AppState.h"
#include "app/OptionState.h"
#include "app/Options.h"
#include "app/PrintRequest.h"
#include "common/modCommon.h"
#include "common/modCommonCsv.h"
#include "platform/Clock.h"
#include "platform/FlexGrid.h"
#include "platform/UiService.h"
#include "printing/PrintWindowUi.h"
#include "reportwriter/ReportWriterBoxesUi.h"
#include "requests/ReportWriterPrints.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QToolButton>
#include <algorithm>

namespace brv {

namespace {

const QString kExtractFile = QStringLiteral("BVVenComm.csv");
// The full extract: seven columns of the list, then one per data-entry element (at most 15).
constexpr int kExportColumns = 22;
constexpr int kFirstElementColumn = 7;
// The list's columns the full extract's first seven take.
constexpr int kExportSources[kFirstElementColumn] = {kVenComLastName, kVenComFirstName, kVenComDate, kVenComWho,
                                                     kVenComLogId,    kVenComRoom,      kVenComWhenEntered};

// A line break inside a cell would end the CSV line for many readers: a blank instead.
QString oneLine(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    return text;
}

// The cells a print carries: the list's columns without the note.
QStringList printedCells(const FlexGrid& grid, int r) {
    QStringList cells;
    for (int c = 0; c < kVenComNote; ++c) cells << grid.textMatrix(r, c);
    return cells;
}

} // namespace

void frmVenCom::cmdExport_Click() {
    if (grdSearch->rows() < 2) {
        Ui().msgBox(QStringLiteral("Please select some information first.  Then create the Export file."));
        return;
    }
    const QString file = chkMultiple->isChecked() ? GetNextReportFileName() : kExtractFile;
    bool written = false;
    if (chkShowAll->isChecked()) writeFullExtract(file, written);
    else writeShortExtract(file, written);
    // A file that could not be written whole is not there to open.
    if (written) OpenCreatedFile(file);
}

// The list's columns 0 to 10 as the grid shows them, the heading and the TOTAL row included.
void frmVenCom::writeShortExtract(const QString& file, bool& written) {
    for (int r = 0; r < grdSearch->rows(); ++r)
        for (int c = 0; c <= kVenComWhenEntered; ++c) {
            const QString text = grdSearch->textMatrix(r, c);
            const QString line = oneLine(text);
            if (line != text) grdSearch->setTextMatrix(r, c, line);
        }
    written = CreateCSVFile(*grdSearch, kVenComWhenEntered, file);
}

// Names, date, initials, Log ID, room and entry time of each row, then the value of every
// data-entry element of the category (the first element box's list, in design order) read
// from the row's whole note, each on one line.
void frmVenCom::writeFullExtract(const QString& file, bool& written) {
    grdExport->setRows(1);
    grdExport->setCols(kExportColumns);
    const QStringList headings = {QStringLiteral("Last Name"), QStringLiteral("First Name"), QStringLiteral("Refer Date"),
                                  QStringLiteral("Who"),       QStringLiteral("Log ID"),     QStringLiteral("Room #"),
                                  QStringLiteral("When Entered")};
    for (int c = 0; c < kExportColumns; ++c) grdExport->setTextMatrix(0, c, c < kFirstElementColumn ? headings[c] : QString());
    const int captions = std::min(cboDEElement[0]->count(), kExportColumns - kFirstElementColumn);
    for (int i = 0; i < captions; ++i) grdExport->setTextMatrix(0, kFirstElementColumn + i, cboDEElement[0]->itemText(i));

    const bool mask = FollowCardProtection();
    grdExport->setRows(grdSearch->rows());
    for (int r = 1; r < grdSearch->rows(); ++r) {
        for (int c = 0; c < kFirstElementColumn; ++c)
            grdExport->setTextMatrix(r, c, oneLine(grdSearch->textMatrix(r, kExportSources[c])));
        const DENote note(grdSearch->textMatrix(r, kVenComNote),
                          m_resultBlocks.value(grdSearch->textMatrix(r, kVenComLogId).toInt()), m_resultDesign);
        for (int c = kFirstElementColumn; c < kExportColumns; ++c) {
            const QString caption = grdExport->textMatrix(0, c);
            if (!caption.trimmed().isEmpty()) grdExport->setTextMatrix(r, c, VenComElementValue(note, caption, mask, true));
        }
    }
    written = CreateCSVFile(*grdExport, kExportColumns - 1, file);
}

void frmVenCom::imgEraseOld_Click() {
    if (Ui().msgBox(QStringLiteral("Do you wish to delete ALL of the existing Report Writer Extract files?"), vb::vbYesNo) !=
        vb::vbYes)
        return;
    // Only the extracts: files of the work folder named BVVenComm*.csv.
    QDir folder(App().WorkFolder);
    for (const QString& name : folder.entryList({QStringLiteral("BVVenComm*.csv")}, QDir::Files))
        QFile::remove(folder.filePath(name));
}

// A print image is offered while its print window and routine are there.
void frmVenCom::applyOffered() {
    imgPrint[0]->setVisible(ReportOffered(rpt::obj::PrintVCLogs));
    imgPrint[1]->setVisible(ReportOffered(rpt::obj::PrintVCLogsDE1));
}

// The list as a print reads it. The by-vendor list takes the entries by the first element
// without regard to letter case (one vendor typed two ways is one group), then by date and
// last name, with the TOTAL row after them; the grid keeps its own order.
ReportWriterPrint frmVenCom::printValue(bool byVendor) const {
    ReportWriterPrint value;
    value.criteria = m_criteriaText;
    value.headings = printedCells(*grdSearch, 0);
    const int last = grdSearch->rows() - 1;
    const bool total = hasTotalRow();
    for (int r = 1; r <= last - (total ? 1 : 0); ++r) value.rows.push_back(printedCells(*grdSearch, r));
    if (byVendor) {
        std::stable_sort(value.rows.begin(), value.rows.end(), [](const QStringList& a, const QStringList& b) {
            if (const int e = a[kVenComElement1].compare(b[kVenComElement1], Qt::CaseInsensitive)) return e < 0;
            if (const int d = a[kVenComDate].compare(b[kVenComDate])) return d < 0;
            return a[kVenComLastName].compare(b[kVenComLastName]) < 0;
        });
    }
    if (total) {
        value.totalRow = int(value.rows.size());
        value.rows.push_back(printedCells(*grdSearch, last));
    }
    return value;
}

void frmVenCom::imgPrint_DblClick(int index) {
    const HandlerBusy busy(m_printing, this);
    if (!busy.taken() || index < 0 || index > 1) return;
    const Report<ReportWriterPrint>& report = index == 0 ? rpt::obj::PrintVCLogs : rpt::obj::PrintVCLogsDE1;
    if (!ReportOffered(report)) return;
    try {
        App().Print.SearchCriteriaText = m_criteriaText;
        if (grdSearch->rows() < 2 || grdSearch->textMatrix(1, kVenComLastName) == kVenComHidden) {
            Ui().msgBox(QStringLiteral("No data selected to print."));
            return;
        }
        RequestPrint(report, printValue(index == 1), this,
                     index == 0 ? QStringLiteral("Report Writer List") : QStringLiteral("Report Writer By Vendor"));
    } catch (const std::exception&) {
        // A request that could not be made prints nothing.
    }
    App().LastActivityTime = Clock::now();
}

} // namespace brv
