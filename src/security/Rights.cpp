#include "security/Rights.h"

#include "app/MainConnection.h"
#include "app/Settings.h"
#include "app/UserState.h"

#include <QRegularExpression>

namespace brv {

QString RightsColumn(const QString& area) {
    static const char* const columns[] = {"Tabs",     "Globals",        "Contacts",    "Events", "Logbook", "Messages",
                                          "Others",   "Profiles",       "Administration", "Maintenance", "AddOns"};
    for (const char* column : columns)
        if (area.compare(QLatin1String(column), Qt::CaseInsensitive) == 0) return QString::fromLatin1(column);
    return QString();
}

bool CheckSecurity(const QString& area, qint16 position, const UserState& user) {
    try {
        const QString column = RightsColumn(area);
        if (column.isEmpty() || position < 1 || user.CurrentConciergeID <= 0 || user.CurrentConcierge.isEmpty())
            return false;
        const auto row = RequireMainConnection().selectOne(
            QStringLiteral("SELECT %1 AS szTestString FROM VodezodizEver WHERE ConciergeID = ? ORDER BY VodezodizEverID")
                .arg(column),
            {user.CurrentConciergeID});
        if (!row || row->isNull("szTestString")) return false;
        const QString rights = row->text("szTestString");
        if (position > rights.size()) return false;
        const QChar c = rights.at(position - 1);
        return c >= '1' && c <= '9';
    } catch (const std::exception&) {
        return false;
    }
}

bool HoldsRight(const UserState& user, const QString& area, int position) {
    if (user.IsAuthorized || user.IsRestricted) return true;
    return CheckSecurity(area, qint16(position), user);
}

std::function<bool(const UserState&)> AdministratorOrRight(const QString& area, qint16 position) {
    return [area, position](const UserState& user) { return user.IsAuthorized || CheckSecurity(area, position, user); };
}

QStringList QueryMasterUsers() {
    const auto users = ReadSetting(setting::QueryMasterUsers);
    if (!users) return {};
    QStringList names;
    for (const QString& name : users->split(QRegularExpression("[,;]"), Qt::SkipEmptyParts))
        if (!name.trimmed().isEmpty()) names << name.trimmed().toUpper();
    return names;
}

bool MayUseQueryMaster(const UserState& user) {
    if (!user.IsAuthorized || user.CurrentUserProfile.trimmed().isEmpty()) return false;
    return QueryMasterUsers().contains(user.CurrentUserProfile.trimmed().toUpper());
}

} // namespace brv
