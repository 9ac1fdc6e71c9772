/*
 * Decides whether a user may do something, from the user's row of rights in the database and the
 * flags in UserState. RightsColumn names the column of an area and CheckSecurity reads one
 * character of it; HoldsRight and AdministratorOrRight put their exemptions in front of that read.
 * No answer is kept, so a changed row counts from the next check. The query console goes by a list
 * of names in a setting instead.
 */
#include "security/Rights.h"

#include "app/MainConnection.h"
#include "app/Settings.h"
#include "app/UserState.h"

#include <QRegularExpression>

namespace brv {

QString RightsColumn(RightsArea area) {
    switch (area) {
    case RightsArea::Tabs: return QStringLiteral("Tabs");
    case RightsArea::Globals: return QStringLiteral("Globals");
    case RightsArea::Contacts: return QStringLiteral("Contacts");
    case RightsArea::Events: return QStringLiteral("Events");
    case RightsArea::Logbook: return QStringLiteral("Logbook");
    case RightsArea::Messages: return QStringLiteral("Messages");
    case RightsArea::Others: return QStringLiteral("Others");
    case RightsArea::Profiles: return QStringLiteral("Profiles");
    case RightsArea::Administration: return QStringLiteral("Administration");
    case RightsArea::Maintenance: return QStringLiteral("Maintenance");
    case RightsArea::AddOns: return QStringLiteral("AddOns");
    }
    return QString();
}

bool CheckSecurity(Right right, const UserState& user) {
    try {
        const QString column = RightsColumn(right.area);
        const int position = right.position;
        if (column.isEmpty() || position < 1 || user.CurrentConciergeID <= 0 || user.CurrentConcierge.isEmpty())
            return false;
        // A placeholder can stand for a value but not for a column, so the name is put into the
        // text; it can only be one of RightsColumn's fixed names.
        const auto row = RequireMainConnection().selectOne(
            QStringLiteral("SELECT %1 AS szTestString FROM VodezodizEver WHERE ConciergeID = ? ORDER BY VodezodizEverID")
                .arg(column),
            {user.CurrentConciergeID});
        if (!row || row->isNull("szTestString")) return false;
        const QString rights = row->text("szTestString");
        if (position > rights.size()) return false;
        // Positions count from 1 and the string from 0: with "0110", right 2 reads index 1 and is
        // granted, while right 5 has already been refused as beyond the end.
        const QChar c = rights.at(position - 1);
        return c >= '1' && c <= '9';
    } catch (const std::exception&) {
        return false;
    }
}

bool HoldsRight(const UserState& user, Right right) {
    if (user.IsAuthorized || user.IsRestricted) return true;
    return CheckSecurity(right, user);
}

std::function<bool(const UserState&)> AdministratorOrRight(Right right) {
    // The right is captured by value, so the check can be kept and called later with whatever user
    // state applies then.
    return [right](const UserState& user) { return user.IsAuthorized || CheckSecurity(right, user); };
}

QStringList QueryMasterUsers() {
    const auto users = ReadSetting(setting::QueryMasterUsers);
    if (!users) return {};
    QStringList names;
    // Blanks and empty parts fall away: "ann; Bob,,carl" gives ANN, BOB and CARL.
    for (const QString& name : users->split(QRegularExpression("[,;]"), Qt::SkipEmptyParts))
        if (!name.trimmed().isEmpty()) names << name.trimmed().toUpper();
    return names;
}

bool MayUseQueryMaster(const UserState& user) {
    if (!user.IsAuthorized || user.CurrentUserProfile.trimmed().isEmpty()) return false;
    // Both sides are trimmed and upper-cased, so the case of the logon name does not matter. Being
    // listed is not enough without the administrator flag tested above.
    return QueryMasterUsers().contains(user.CurrentUserProfile.trimmed().toUpper());
}

} // namespace brv
