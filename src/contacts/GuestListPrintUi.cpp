/*
 * Lays out the guest list of a keyword as a titled two-column table, on report paper or on
 * letterhead. The two print routines differ only in the flag they hand to one shared layout, which
 * reads the rows afresh at printing and passes them to the table along with the count the
 * requester made earlier. The install step registers one routine for each kind of paper.
 */
#include "contacts/GuestListPrintUi.h"

#include "app/AppState.h"
#include "app/OptionState.h"
#include "app/UserState.h"
#include "contacts/GuestList.h"
#include "platform/PageModel.h"
#include "printing/LetterheadPage.h"
#include "printing/PrintWindowUi.h"

#include <algorithm>

namespace brv {

namespace {

GuestListCriteria criteriaOf(const ContactGuestListPrint& list) {
    return {list.keyword, list.place, list.area, list.language};
}

void layOut(PrintWindowBase& window, const ContactGuestListPrint& list, bool letterhead) {
    const OptionState& options = App().Options;
    ReportFrame frame(window, letterhead ? options.LetterheadPaperSize : options.ReportPaperSize);
    PageModel& vp = frame.vp;
    if (letterhead) SetLetterheadMargins(vp, LetterheadMargins::Letter);
    else vp.applyStyle(QStringLiteral("Header"));
    frame.start();
    if (!letterhead) vp.applyStyle(QStringLiteral("Header"));
    vp.applyStyle(QStringLiteral("Title"));
    vp.paragraph(list.keyword);
    vp.applyStyle(QStringLiteral("Table"));
    if (letterhead) {
        vp.setTableBorder(TableBorder::None);
        SetLetterheadMargins(vp, LetterheadMargins::Letter);
    }
    // The rows are read for the application's current user, so it is that user's rights that
    // decide on private contacts.
    LayOutGuestListTable(vp, GetGuestListData(criteriaOf(list), App().User), list.counted);
    frame.finish();
}

} // namespace

void LayOutGuestListTable(PageModel& vp, const std::vector<GuestListRow>& rows, qint32 counted) {
    vp.startTable();
    vp.setTableCols(2);
    // A contact added since the count still prints: the table grows to hold every row read.
    vp.setTableRows(2 * std::max(int(counted), int(rows.size())));
    vp.setColWidth(1, QStringLiteral("1.5in"));
    vp.setColWidth(2, QStringLiteral("5.0in"));
    vp.setTableBorder(TableBorder::None);
    vp.setCellBold(CellSpan::column(1), true);
    // Table rows count from 1 and contact i takes row 2i + 1, leaving the next one empty. With 3
    // contacts read and 5 counted the table has 10 rows: the texts land in rows 1, 3 and 5 and the
    // others stay blank.
    for (int i = 0; i < int(rows.size()); ++i) {
        vp.setCellText(2 * i + 1, 1, rows[i].name);
        vp.setCellText(2 * i + 1, 2, rows[i].text);
    }
    vp.endTable();
}

void PrintContactGL(PrintWindowBase& window, const ContactGuestListPrint& list) { layOut(window, list, false); }

void PrintContactGLLetterhead(PrintWindowBase& window, const ContactGuestListPrint& list) { layOut(window, list, true); }

void InstallGuestListPrints() {
    RegisterReport(rpt::obj::PrintContactGL, PrintContactGL);
    RegisterReport(rpt::lh::PrintContactGL, PrintContactGLLetterhead);
}

} // namespace brv
