#include "messaging/MessageGroups.h"

#include "app/ErrorBoxes.h"
#include "app/MainConnection.h"
#include "app/TextRules.h"

namespace brv {

namespace {
}

bool ListHoldsGroup(const QString& list, const QString& group) {
    const QString name = group.trimmed();
    if (name.isEmpty()) return false;
    for (const QString& held : list.split(QLatin1Char(',')))
        if (held.trimmed().compare(name, Qt::CaseInsensitive) == 0) return true;
    return false;
}

QString ReplaceGroupInList(const QString& list, const QString& oldName, const QString& newName) {
    // The names the list holds as delivery reads them: between commas, blanks aside, letter
    // case aside. Each whole name that is the old one is renamed; the rest of the list, its
    // commas and blanks, stays as it was.
    const QString name = oldName.trimmed();
    if (name.isEmpty()) return list;
    QStringList items = list.split(QLatin1Char(','));
    bool renamed = false;
    for (QString& item : items) {
        if (item.trimmed().compare(name, Qt::CaseInsensitive) != 0) continue;
        qsizetype first = 0;
        while (first < item.size() && item.at(first).isSpace()) ++first;
        qsizetype last = item.size();
        while (last > first && item.at(last - 1).isSpace()) --last;
        item = item.left(first) + newName.trimmed() + item.mid(last);
        renamed = true;
    }
    return renamed ? items.join(QLatin1Char(',')) : list;
}

long InsertMsgGroup(const QString& name) {
    try {
        RequireMainConnection().execute(QStringLiteral("INSERT INTO Other (OtherType, OtherValue) VALUES (?, ?)"),
                                        {kMsgGroupType, name});
        return 0;
    } catch (const std::exception& e) {
        const ProcError error = asProcError(e);
        ShowProcedureError(QStringLiteral("InsertMsgGroup"), kModDatabase, error);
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
            // A group deleted meanwhile is refused, its members' lists as they were.
            db::changedOrGone(c.execute(QStringLiteral("UPDATE Other SET OtherValue = ? WHERE OtherValue = ? AND OtherType = ?"),
                                        {newName, oldName, kMsgGroupType}));
        });
        return 0;
    } catch (const std::exception& e) {
        const ProcError error = asProcError(e);
        ShowModuleError(QStringLiteral("UpdateMsgGroup"), kModDatabase, error);
        return error.number() ? error.number() : 5;
    }
}

} // namespace brv
