#include "messaging/MessageGroups.h"

#include "app/ErrorBoxes.h"
#include "app/MainConnection.h"
#include "app/TextRules.h"

namespace brv {

namespace {
const QString kModule = QStringLiteral("modDatabase");
}

bool ListHoldsGroup(const QString& list, const QString& group) {
    const QString name = group.trimmed();
    if (name.isEmpty()) return false;
    for (const QString& held : list.split(QLatin1Char(',')))
        if (held.trimmed().compare(name, Qt::CaseInsensitive) == 0) return true;
    return false;
}

QString ReplaceGroupInList(const QString& list, const QString& oldName, const QString& newName) {
    if (TrimBlanks(list) == oldName) return newName;
    const QString work = list + QLatin1Char(' ');
    QString pattern = oldName + QLatin1Char(',');
    qsizetype at = work.startsWith(pattern, Qt::CaseInsensitive) ? 0 : -1;
    if (at < 0) {
        pattern = QLatin1Char(' ') + oldName + QLatin1Char(',');
        at = work.indexOf(pattern, 0, Qt::CaseInsensitive);
    }
    if (at < 0) {
        pattern = QLatin1Char(' ') + oldName + QLatin1Char(' ');
        at = work.indexOf(pattern, 0, Qt::CaseInsensitive);
    }
    if (at < 0) return list;
    // Up to and including the blank in front of the name, the new name, then the rest of the
    // list from the comma that followed the old one.
    QString result = at == 0 ? newName : work.left(at + 1) + newName;
    const qsizetype rest = work.size() - (at + pattern.size()) + 1;
    if (result.size() - newName.size() < list.size() - oldName.size() && rest > 0) result += work.right(rest);
    return result;
}

long InsertMsgGroup(const QString& name) {
    try {
        RequireMainConnection().execute(QStringLiteral("INSERT INTO Other (OtherType, OtherValue) VALUES (?, ?)"),
                                        {kMsgGroupType, name});
        return 0;
    } catch (const std::exception& e) {
        const ProcError error = asProcError(e);
        ShowProcedureError(QStringLiteral("InsertMsgGroup"), kModule, error);
        return error.number() ? error.number() : 5;
    }
}

void ReplaceMsgGroupInStaff(db::Connection& c, const QString& oldName, const QString& newName) {
    db::Where where(c.engine());
    where.contains(QStringLiteral("MessageGroup"), oldName);
    if (where.empty()) return;
    for (const auto& row :
         c.select(QStringLiteral("SELECT ConciergeID, MessageGroup FROM Concierge") + where.clause(), where.params())) {
        const QString list = row.text(QStringLiteral("MessageGroup"));
        const QString result = TrimBlanks(ReplaceGroupInList(list, oldName, newName));
        if (result == TrimBlanks(list)) continue;
        c.execute(QStringLiteral("UPDATE Concierge SET MessageGroup = ? WHERE ConciergeID = ?"),
                  {result, row.int32(QStringLiteral("ConciergeID"))});
    }
}

long UpdateMsgGroup(const QString& oldName, const QString& newName) {
    try {
        auto& c = RequireMainConnection();
        db::inTransaction(c, [&] {
            ReplaceMsgGroupInStaff(c, oldName, newName);
            c.execute(QStringLiteral("UPDATE Other SET OtherValue = ? WHERE OtherValue = ? AND OtherType = ?"),
                      {newName, oldName, kMsgGroupType});
        });
        return 0;
    } catch (const std::exception& e) {
        const ProcError error = asProcError(e);
        ShowModuleError(QStringLiteral("UpdateMsgGroup"), kModule, error);
        return error.number() ? error.number() : 5;
    }
}

} // namespace brv
