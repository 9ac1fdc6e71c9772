#include "logbook/CorrespondenceLetterUi.h"

#include "app/AppState.h"
#include "app/ErrorBoxes.h"
#include "app/GuestFormTexts.h"
#include "app/OptionState.h"
#include "app/Options.h"
#include "app/TextRules.h"
#include "app/TextStore.h"
#include "logbook/CategoryLookups.h"
#include "logbook/EntryWindowTextsUi.h"
#include "logbook/EntryWindowReads.h"
#include "platform/PageModel.h"
#include "printing/EntryDocuments.h"
#include "printing/LetterheadPage.h"
#include "printing/PrintWindowUi.h"
#include "security/modCommonCards.h"

#include <QStringList>
#include <algorithm>
#include <functional>

namespace brv {

namespace {

const QString kLongDate = QStringLiteral("Long Date");

// The entry window's reading of a blank text.
using entry_window::blank;

// A value as the letter prints it: with card protection on, its card numbers masked.
QString printed(const QString& value) {
    return App().Options.CardProtectionOn ? ReplaceAllCardNumbers(value, false) : value;
}

QString dateValue(const QString& typed, const QDate& read) {
    return blank(typed) ? QString() : DateTextIn(typed, read, kLongDate);
}

QString roomValue(const QString& room) {
    if (blank(room)) return QString();
    // The room caption of the guest forms in the language in use; "" when it has none.
    return GuestFormText(App().Options.CurrentLanguageID, 3) + QLatin1Char(' ') + room;
}

// The entry's fixed codes in the order they are replaced.
struct FixedCode {
    const char* code;
    std::function<QString(const EntryPrint&)> value;
};
const std::vector<FixedCode>& fixedCodes() {
    static const std::vector<FixedCode> codes = {
        {"~~~LogDeparture", [](const EntryPrint& e) { return dateValue(e.departure, e.departureDate); }},
        {"~~~LogArrival", [](const EntryPrint& e) { return dateValue(e.arrival, e.arrivalDate); }},
        {"~~~LogReferDate", [](const EntryPrint& e) { return dateValue(e.reference, e.referenceDate); }},
        {"~~~LogReferTime",
         [](const EntryPrint& e) {
             return blank(e.referTime) ? QString() : ReferTimeText(e.referTime, GetOption(opt::TimeSegments));
         }},
        {"~~~LogFirstName", [](const EntryPrint& e) { return blank(e.firstName) ? QString() : e.firstName; }},
        {"~~~LogLastName", [](const EntryPrint& e) { return blank(e.lastName) ? QString() : e.lastName; }},
        {"~~~NameSpouse", [](const EntryPrint& e) { return e.profileId > 0 ? e.spouse : QString(); }},
        // The code the configuration window offers, and the shorter one older templates hold.
        {"~~~LogRoomNumber", [](const EntryPrint& e) { return roomValue(e.roomNumber); }},
        {"~~~LogRoom", [](const EntryPrint& e) { return roomValue(e.roomNumber); }},
    };
    return codes;
}

// The category's data-entry labels, each with its code, the longest code first (labels of
// one length in their sort order).
struct LabelCode {
    QString label, code;
};
std::vector<LabelCode> labelCodes(const QString& category) {
    const qint32 logTypeId = GetLogTypeID(TrimBlanks(category));
    if (logTypeId <= 0) return {};
    std::vector<LabelCode> codes;
    for (const DEDesignRow& d : DesignReads().GetDEDesign(logTypeId)) {
        QString name = d.labelText;
        if (name.endsWith(QLatin1Char(':'))) name.chop(1);
        codes.push_back({d.labelText, QStringLiteral("~~~") + name});
    }
    std::sort(codes.begin(), codes.end(), [](const LabelCode& a, const LabelCode& b) {
        return QString::compare(a.label, b.label, Qt::CaseInsensitive) < 0;
    });
    std::stable_sort(codes.begin(), codes.end(),
                     [](const LabelCode& a, const LabelCode& b) { return a.code.size() > b.code.size(); });
    return codes;
}

// The value of the first row of the entry that shows the label; nothing when none does.
std::optional<QString> fieldValue(const EntryPrint& entry, const QString& label) {
    for (const EntryFieldPrint& f : entry.fields)
        if (f.shown && f.caption == label) return f.value;
    return std::nullopt;
}

} // namespace

void PrintLogbookCorrespondence(PrintWindowBase& window, const EntryPrint& entry) {
    const QString routine = rpt::lh::PrintLogbookCorrespondence.text();
    auto step = [&](const std::function<void()>& run) {
        try {
            run();
        } catch (const std::exception& e) {
            ShowReportError(routine, window.windowName(), asProcError(e));
        }
    };
    ReportFrame frame(window, App().Options.LetterheadPaperSize);
    PageModel& vp = frame.vp;
    // The letter font first: the style brings back the margins it was recorded with, so the
    // letterhead margins come after it and hold on every page.
    step([&] {
        vp.applyStyle(QStringLiteral("Normal"));
        SetLetterheadMargins(vp, LetterheadMargins::Letter);
    });
    step([&] { frame.start(); });
    QString text;
    step([&] { text = GetECT(GetLogCorrespondenceID(entry.category), QStringLiteral("B")); });
    for (const FixedCode& c : fixedCodes())
        step([&] { text.replace(QLatin1String(c.code), printed(c.value(entry))); });
    std::vector<LabelCode> codes;
    step([&] { codes = labelCodes(entry.category); });
    for (const LabelCode& c : codes)
        step([&] {
            if (const std::optional<QString> value = fieldValue(entry, c.label)) text.replace(c.code, printed(*value));
        });
    step([&] { vp.paragraph(text); });
    step([&] { frame.finish(); });
}

} // namespace brv
