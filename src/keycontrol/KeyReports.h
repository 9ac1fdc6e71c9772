// The key reports as grid rows, each row the cells of its layout: the keys out with their
// holders, the keys in, all keys; one holder's or one key's issue history, optionally over a
// range of issue dates; and the history rows an old-history deletion takes, with their IDs.
#pragma once
#include <QDate>
#include <QStringList>
#include <QtGlobal>
#include <optional>
#include <vector>

namespace brv {

using ReportRows = std::vector<QStringList>;

// Keys out (group, number, description, out, holder, job title, "", ""); keys in and all
// keys (group, number, description, duration, unit, "", ""); by group and number.
std::optional<ReportRows> KeyKeyReport1();
std::optional<ReportRows> KeyKeyReport2();
std::optional<ReportRows> KeyKeyReport3();

// The issue dates a history report covers: every issue from `from` to 23:59 of `through`;
// no `from`: the whole history.
struct IssueRange {
    std::optional<QDate> from;
    QDate through;
};
// A holder's history (out, due, back, group, number, description, "", key ID) and a key's
// (out, due, back, minutes late, holder, job title, "", key ID), by issue time; an absent
// return or minutes value is an empty cell.
std::optional<ReportRows> KeyActivityReport1(qint32 holderId, const IssueRange& range);
std::optional<ReportRows> KeyActivityReport2(qint32 keyId, const IssueRange& range);

// The history rows that a deletion of the history before `date` takes: due and returned
// before 23:59 of that day (a key still out never). Cells: group, number, out, due, back,
// minutes, holder, job title (empty for a key or holder that is gone); by due time.
struct DeletedHistory {
    std::vector<qint32> ids;
    ReportRows rows;
};
std::optional<DeletedHistory> KeyActivityReportD(const QDate& date);

} // namespace brv
