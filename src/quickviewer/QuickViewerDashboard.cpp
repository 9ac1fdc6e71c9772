/*
 * Turns three counts into the sentences of the home panel. ReadDashboard asks the day notes, the
 * tasks and the documents for one number each, and DashboardText words it. No count is kept
 * between calls, so a caller sees changes only by reading again.
 */
#include "quickviewer/QuickViewerDashboard.h"

#include "quickviewer/DayNotes.h"
#include "quickviewer/QuickViewerDocuments.h"
#include "quickviewer/QuickViewerTasks.h"

namespace brv {

QString DashboardText(DashboardLine line, qint32 count) {
    QString one, many;
    switch (line) {
    case DashboardLine::Diary: one = QStringLiteral(" Item in Today's Daily Diary"); many = QStringLiteral(" Items in Today's Daily Diary"); break;
    case DashboardLine::Tasks: one = QStringLiteral(" Task Remaining to be Done"); many = QStringLiteral(" Tasks Remaining to be Done"); break;
    case DashboardLine::Memos: one = QStringLiteral(" Memo Waiting to be Read"); many = QStringLiteral(" Memos Waiting to be Read"); break;
    }
    // The leading blank of each wording joins it to the number. Zero takes the plural, and so
    // would a negative count.
    if (count <= 0) return QStringLiteral("There are No") + many;
    if (count == 1) return QStringLiteral("There is 1") + one;
    return QStringLiteral("There are %1").arg(count) + many;
}

Dashboard ReadDashboard(const QDate& today, const UserState& user) {
    return {DashboardText(DashboardLine::Diary, CountNotes(today)), DashboardText(DashboardLine::Tasks, CountTasks(today)),
            DashboardText(DashboardLine::Memos, CountUnreadDocuments(user))};
}

} // namespace brv
