// Names that other rows address by name, stored at several desks at the same moment, each desk a
// program of its own: a member's, a message group's, a reservation list's and a list entry's
// name stays one row's alone, however the desks spell it; a member or a group deleted at one
// desk while another names it in a master task or a report definition is either kept (the
// delete refused) or gone with the save refused, never gone with a row still addressing it.
#include "app/modDatabaseOther.h"
#include "messaging/MessageGroups.h"
#include "quickviewer/QuickViewerTasks.h"
#include "reportwriter/ReportDefinitions.h"
#include "reservations/ReservationLists.h"
#include "security/SecuritySeed.h"
#include "staff/StaffMaintenance.h"
#include "staff/StaffRecords.h"
#include "support/AppSeed.h"
#include "support/DeskFixture.h"
#include "support/DeskProcesses.h"

using namespace brv;
using namespace brv::test;

namespace {

// One desk: stores the name it is given as the kind it is given, or, in a delete's race, deletes
// (desk 1) or names (the others) the member or group.
bool storeName(const QString& kind, const QString& name, int desk) {
    if (kind == "member") {
        StaffRecord record;
        record.Concierge = name;
        record.Initials = QStringLiteral("D%1").arg(desk);
        record.UserProfile = QStringLiteral("desk%1").arg(desk);
        return InsertConcierge(record) == 0;
    }
    if (kind == "group") return InsertMsgGroup(name) == 0;
    if (kind == "list") {
        ResTypeValue list;
        list.category = name;
        return InsertResType(list).has_value();
    }
    return InsertOtherData(QStringLiteral("TaskType"), name);
}

bool deleteOrName(const QString& kind, const QString& name, qint32 memberId, int desk) {
    if (desk == 1) return kind == "member" ? DeleteConcierge(memberId) == 0 : DeleteMsgGroup(name) == 0;
    if (kind == "member") {
        MasterTaskInput task;
        task.recurrence = QStringLiteral("Daily");
        task.category = QStringLiteral("Desk");
        task.description = QStringLiteral("Count the floats %1").arg(desk);
        task.initials = QStringLiteral("AA");
        task.messageGroup = name;
        task.messageKind = QStringLiteral("M");
        return SaveTaskMaster(task) != 0;
    }
    RWDefinition definition;
    definition.definition = QStringLiteral("Late desk %1").arg(desk);
    definition.category = QStringLiteral("Dining");
    definition.concierge = "*" + name;
    definition.conciergeKind = QStringLiteral("G");
    return InsertRWDefaults(definition).has_value();
}

class NamesRaceTest : public DeskFixture {
protected:
    // What each desk reported, in desk order.
    QStringList race(int desks, const QMap<QString, QString>& values) {
        QStringList outcomes;
        for (const DeskReport& desk : RunDesks(desks, "NamesDesk.DISABLED_StoresOrDeletes", testDb->connectionString(), values)) {
            EXPECT_TRUE(desk.finished) << desk.output.toStdString();
            outcomes << (desk.lines.isEmpty() ? QStringLiteral("nothing") : desk.lines.front());
        }
        return outcomes;
    }
};

} // namespace

TEST(NamesDesk, DISABLED_StoresOrDeletes) {
    DeskSide desk;
    const QString kind = desk.value("KIND");
    const int number = desk.number("DESK");
    // Each desk spells the name its own way: letter case and blanks around it aside, one name.
    const QString name = desk.value("NAME" + QString::number(number));
    desk.waitForStart();
    const bool done = desk.value("RACE") == "delete" ? deleteOrName(kind, desk.value("NAME"), desk.number("MEMBER"), number)
                                                     : storeName(kind, name, number);
    desk.report(done ? "done" : "refused");
}

TEST_F(NamesRaceTest, DesksStoringOneNameAtOnceLeaveOneRowOfIt) {
    struct Case {
        const char* kind;
        const char* count; // the rows of the name, letter case and blanks aside
    };
    const Case cases[] = {
        {"member", "SELECT COUNT(*) FROM Concierge WHERE LOWER(Concierge) LIKE '%late desk%'"},
        {"group", "SELECT COUNT(*) FROM Other WHERE OtherType = 'MsgGroup' AND LOWER(OtherValue) LIKE '%late desk%'"},
        {"list", "SELECT COUNT(*) FROM ResType WHERE LOWER(Category) LIKE '%late desk%'"},
        {"entry", "SELECT COUNT(*) FROM Other WHERE OtherType = 'TaskType' AND LOWER(OtherValue) LIKE '%late desk%'"},
    };
    for (const Case& c : cases) {
        const QStringList outcomes = race(4, {{"KIND", c.kind},
                                              {"NAME1", "Late Desk"},
                                              {"NAME2", "late desk"},
                                              {"NAME3", " LATE DESK"},
                                              {"NAME4", "Late Desk\t"}});
        EXPECT_EQ(scalar(c.count).toInt(), 1) << c.kind;
        EXPECT_EQ(outcomes.count("done"), 1) << c.kind << ": " << outcomes.join(", ").toStdString();
        EXPECT_EQ(outcomes.count("refused"), 3) << c.kind << ": " << outcomes.join(", ").toStdString();
    }
}

TEST_F(NamesRaceTest, AMemberOrGroupDeletedWhileAnotherDeskNamesItIsKeptOrTheSaveIsRefused) {
    AppSeed(conn).other("TaskType", "Desk");
    AppSeed(conn).other("Category", "Dining");
    struct Case {
        const char* kind;
        const char* held;  // whether the member or group is still there
        const char* named; // the rows that name it
    };
    const Case cases[] = {
        {"member", "SELECT COUNT(*) FROM Concierge WHERE Concierge = 'Bob Bell'",
         "SELECT COUNT(*) FROM TaskMaster WHERE MessageGroup = 'Bob Bell'"},
        {"group", "SELECT COUNT(*) FROM Other WHERE OtherType = 'MsgGroup' AND OtherValue = 'Bob Bell'",
         "SELECT COUNT(*) FROM RWDefaults WHERE Concierge = '*Bob Bell'"},
    };
    for (const Case& c : cases) {
        for (int round = 0; round < 3; ++round) {
            execute("DELETE FROM TaskMaster");
            execute("DELETE FROM RWDefaults");
            execute("DELETE FROM Concierge WHERE Concierge = 'Bob Bell'");
            execute("DELETE FROM Other WHERE OtherValue = 'Bob Bell'");
            const qint32 bob = SecuritySeed(conn).member("Bob Bell", "BB");
            AppSeed(conn).other("MsgGroup", "Bob Bell");
            const QStringList outcomes =
                race(3, {{"KIND", c.kind}, {"RACE", "delete"}, {"NAME", "Bob Bell"}, {"MEMBER", QString::number(bob)}});
            const int named = scalar(c.named).toInt();
            const bool deleted = scalar(c.held).toInt() == 0;
            // Gone with nothing naming it, or kept with both saves.
            EXPECT_EQ(deleted ? 0 : 2, named) << c.kind << ": " << outcomes.join(", ").toStdString();
            EXPECT_EQ(outcomes.front() == "done", deleted) << c.kind << ": " << outcomes.join(", ").toStdString();
        }
    }
}
