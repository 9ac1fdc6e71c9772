#include "messaging/MessageGroups.h"

#include "app/Addressee.h"
#include "app/ErrorBoxes.h"
#include "app/JoinedNames.h"
#include "app/MainConnection.h"
#include "app/OwnNames.h"
#include "app/modDatabaseOther.h"
#include "app/TextRules.h"
#include "platform/SqliteText.h"
#include "staff/StaffLists.h"

namespace brv {

bool ListHoldsGroup(const QString& list, const QString& group) {
    // The group whole, as delivery reads the list: between commas, blanks aside, letter case
    // aside as the database compares names; a group named with a comma by an older database is
    // read whole.
    return JoinedListHolds(list, group, {}, Qt::CaseInsensitive);
}

QString ReplaceGroupInList(const QString& list, const QString& oldName, const QString& newName) {
    // Each whole name that is the old one is renamed; the rest of the list, its commas and
    // blanks, stays as it was.
    const QString name = oldName.trimmed();
    if (name.isEmpty()) return list;
    QString renamed = list;
    const auto names = NamesInJoinedList(list, {name}, Qt::CaseInsensitive);
    for (auto n = names.rbegin(); n != names.rend(); ++n)
        if (db::EqualIgnoringCase(QStringView(list).mid(n->start, n->length), name))
            renamed.replace(n->start, n->length, newName.trimmed());
    return renamed;
}

namespace {
// Rows an older desk stored for a member "*name" without their letter read as that member while
// no group bears the name; a group taking it would read them as itself: they keep their member.
void keepMemberRowsOfName(db::Connection& c, const QString& name) {
    const Addressee member = Addressee::member(QStringLiteral("*") + name.trimmed());
    if (StoredAddressee(c, member.stored(), QString()) == member) KeepStoredAddresseesAsRead(c, member);
}
// Refuses a group name another group than `renamed` bears, letter case and blanks around it
// aside: members' lists, tasks and definitions find a group by name.
void refuseAnotherGroupsName(db::Connection& c, const QString& name, const std::optional<QString>& renamed) {
    RefuseNoName(name);
    TakeNamesLock(c, NameKind::MessageGroups);
    QStringList others;
    for (const auto& row : c.select(QStringLiteral("SELECT OtherValue FROM Other WHERE OtherType = ?"), {kMsgGroupType}))
        if (!renamed || row.text(QStringLiteral("OtherValue")) != *renamed) others << row.text(QStringLiteral("OtherValue"));
    if (const auto taken = NameAmong(others, name))
        throw nameTakenError(QStringLiteral("There is already a Message Group named \"%1\".  Members' lists, master tasks and "
                                            "report definitions find a group by name, so no two groups may share one (letter "
                                            "case and blanks around it aside).  Nothing was saved; please choose another name.")
                                 .arg(taken->trimmed()));
}
} // namespace

long InsertMsgGroup(const QString& typed) {
    try {
        auto& c = RequireMainConnection();
        const QString name = StoredName(typed);
        db::inTransaction(c, [&] {
            refuseAnotherGroupsName(c, name, std::nullopt);
            keepMemberRowsOfName(c, name);
            c.execute(QStringLiteral("INSERT INTO Other (OtherType, OtherValue) VALUES (?, ?)"), {kMsgGroupType, name});
        });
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

long UpdateMsgGroup(const QString& oldName, const QString& typed) {
    try {
        auto& c = RequireMainConnection();
        const QString newName = StoredName(typed);
        db::inTransaction(c, [&] {
            // The group itself may take its own name in other letters or without its blanks.
            refuseAnotherGroupsName(c, newName, oldName);
            // The row renamed is the group's own: an older database's group of the name in other
            // letters keeps its name. A group deleted meanwhile is refused, its members' lists as
            // they were.
            const auto group = OtherEntryNamed(c, kMsgGroupType, oldName);
            if (!group) throw db::recordGoneError();
            keepMemberRowsOfName(c, newName);
            ReplaceMsgGroupInStaff(c, oldName, newName);
            // The master tasks' messages and the report definitions' staff follow, while the
            // group still holds its old name.
            RenameStoredAddressees(c, Addressee::group(oldName), Addressee::group(newName));
            db::changedOrGone(c.execute(QStringLiteral("UPDATE Other SET OtherValue = ? WHERE OtherID = ?"), {newName, group->id}));
        });
        return 0;
    } catch (const std::exception& e) {
        const ProcError error = asProcError(e);
        ShowModuleError(QStringLiteral("UpdateMsgGroup"), kModDatabase, error);
        return error.number() ? error.number() : 5;
    }
}

} // namespace brv
