// The quick viewer's reports and the value their requester hands over: a list as a panel
// shows it (headings and rows) with its title lines, and for the document reports a reader
// of the confirmation dates.
#pragma once
#include "requests/Report.h"
#include "requests/frmPrintObj.h"

#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <functional>
#include <vector>

namespace brv {

// A staff member of a document's readers: the confirmation date as the panel shows it (empty
// when none), the name and the initials.
struct DocumentReader {
    QString dateRead, name, initials;
};

struct QuickViewerListPrint {
    QString title;    // the category's name, the diary's date, the task list's date
    QString subtitle; // the category's note, the diary's view ("Daily Diary" or "Group Events")
    QStringList labels;  // a card file's five captions
    QStringList headings;
    std::vector<QStringList> rows;
    qint32 documentId = 0; // the document whose readers are listed (PrintDocRead)
    // The first confirmation date ("yyyy/mm/dd") of a document by a member's initials; empty
    // when none (the documents' reports).
    std::function<QString(qint32 documentId, const QString& initials)> dateRead;
    // The active staff in name order with their confirmation dates of one document, read in
    // one go (the grouped documents' reports).
    std::function<std::vector<DocumentReader>(qint32 documentId)> readers;
};

} // namespace brv

Q_DECLARE_METATYPE(brv::QuickViewerListPrint)

namespace brv::rpt::obj {
inline constexpr Report<QuickViewerListPrint> PrintDailyDuties{win::frmPrintObj, "PrintDailyDuties"};
inline constexpr Report<QuickViewerListPrint> PrintQVList{win::frmPrintObj, "PrintQVList"};
inline constexpr Report<QuickViewerListPrint> PrintDailyDiary{win::frmPrintObj, "PrintDailyDiary"};
inline constexpr Report<QuickViewerListPrint> PrintDocRead{win::frmPrintObj, "PrintDocRead"};
inline constexpr Report<QuickViewerListPrint> PrintDocsRead{win::frmPrintObj, "PrintDocsRead"};
inline constexpr Report<QuickViewerListPrint> PrintDocsByConcierge{win::frmPrintObj, "PrintDocsByConcierge"};
} // namespace brv::rpt::obj
