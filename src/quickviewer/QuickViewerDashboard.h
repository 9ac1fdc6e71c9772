// The home panel's dashboard: today's day notes, open tasks and unread memos as the lines the
// panel shows.
#pragma once
#include <QDate>
#include <QString>
#include <QtGlobal>

namespace brv {

struct UserState;

enum class DashboardLine { Diary, Tasks, Memos };

// The line for a count: "There are No Items in Today's Daily Diary", "There is 1 Item in
// Today's Daily Diary", "There are 3 Items in Today's Daily Diary" (and so for the tasks and
// memos).
QString DashboardText(DashboardLine line, qint32 count);

// The three lines for today and the user, each from its count at this moment (a count that
// fails reads as 0).
struct Dashboard {
    QString diary, tasks, memos;
};
Dashboard ReadDashboard(const QDate& today, const UserState& user);

} // namespace brv
