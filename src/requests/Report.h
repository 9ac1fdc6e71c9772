// A report of a print window, declared once in its area's request header
// (src/requests/<Area>Prints.h) together with the value its requester hands over: the print
// window it runs in, its name and whether "Create RTF" makes it again. The request below and
// the registration of its routine (printing/PrintWindowUi.h) accept only that value's type,
// so a misspelt report or a wrong value does not compile; callers never write a report name
// or a QVariant. The print windows' tables are made from these declarations
// (requests/DeclaredReports.h).
#pragma once
#include "requests/Window.h"

#include <QString>
#include <QVariant>
#include <optional>
#include <string_view>
#include <type_traits>

class QWidget;

namespace brv {

// Whether the print window offers "Create RTF", which runs the report again into an RTF file.
enum class RtfMark {
    None,
    Rtf,
    RtfWithoutMapPoint, // only while MapPoint is not installed
};

// The value of a report whose requester hands nothing over (it reads the request's other
// fields, or nothing).
struct NoValue {};

// A report whatever its value: what the print windows' tables and the routines' registry
// keep. A report whose requesting area is not built yet is declared with Built::NotYet.
struct ReportId {
    Window<> window;
    const char* name;
    RtfMark rtf = RtfMark::None;
    Built built = Built::Yes;

    QString text() const { return QString::fromLatin1(name); }
    constexpr bool operator==(const ReportId& other) const {
        return std::string_view(window.name) == other.window.name && std::string_view(name) == other.name;
    }
};

template <typename Value = NoValue>
struct Report : ReportId {
    using ValueType = Value;
    constexpr Report(const Window<>& printWindow, const char* reportName, RtfMark rtfMark = RtfMark::None,
                     Built areaBuilt = Built::Yes)
        : ReportId{printWindow, reportName, rtfMark, areaBuilt} {}
};

// Fills the whole print request (App().Print) for the report: its name, the caption (the
// stem of a PDF's file name), the guest a mailed guest document is addressed to (0 none) and
// the value. The request's other fields stay as the requester set them.
void FillPrintRequest(const ReportId& report, QVariant value, const QString& caption, qint32 guestProfileId);
// The value of the print request while it asks for the report, else an empty value.
QVariant RequestedPrintValue(const ReportId& report);

// Asks for the report and shows its print window modally over the owner: the window's result
// code, or nothing while the window is not registered. A window that printed directly has
// closed itself by the time this returns.
inline std::optional<int> RequestPrint(const Report<>& report, QWidget* owner, const QString& caption,
                                       qint32 guestProfileId = 0) {
    FillPrintRequest(report, QVariant(), caption, guestProfileId);
    return OpenModal(report.window, owner);
}
template <typename Value>
std::optional<int> RequestPrint(const Report<Value>& report, const std::type_identity_t<Value>& value, QWidget* owner,
                                const QString& caption, qint32 guestProfileId = 0) {
    FillPrintRequest(report, QVariant::fromValue(value), caption, guestProfileId);
    return OpenModal(report.window, owner);
}

// The same, shown without waiting (a print made directly from a context menu).
inline QWidget* RequestPrintModeless(const Report<>& report, QWidget* owner, const QString& caption,
                                     qint32 guestProfileId = 0) {
    FillPrintRequest(report, QVariant(), caption, guestProfileId);
    return OpenModeless(report.window, owner);
}
template <typename Value>
QWidget* RequestPrintModeless(const Report<Value>& report, const std::type_identity_t<Value>& value, QWidget* owner,
                              const QString& caption, qint32 guestProfileId = 0) {
    FillPrintRequest(report, QVariant::fromValue(value), caption, guestProfileId);
    return OpenModeless(report.window, owner);
}

// The value the report's routine gets from the request as it stands; a default value while
// the request asks for another report (tests' stand-ins of a print window read it so too).
template <typename Value>
Value RequestedValue(const Report<Value>& report) {
    return RequestedPrintValue(report).template value<Value>();
}

// The same read in place, for what runs on every page of a report (its titles): `read` gets
// the value the request holds without a copy of it, which for a long list would be made again
// for each of its thousands of pages.
template <typename Value, typename Read>
decltype(auto) ReadRequestedValue(const Report<Value>& report, Read&& read) {
    const QVariant value = RequestedPrintValue(report);
    if (value.metaType() == QMetaType::fromType<Value>()) return read(*static_cast<const Value*>(value.constData()));
    return read(Value());
}

} // namespace brv
