// Services kept by name: desks that save a service of one name at the same moment, each a
// program of its own, leave one service of that name (the providers' links go by it).
#include "support/AppSeed.h"
#include "support/DeskFixture.h"
#include "support/DeskProcesses.h"
#include "timedservices/ProvidersServices.h"
#include "timedservices/TimedServiceSeed.h"

using namespace brv;
using namespace brv::test;

namespace {

class ServiceNameRaceTest : public DeskFixture {
protected:
    qint32 spa = 0, room1 = 0;
    void SetUp() override {
        DeskFixture::SetUp();
        AppSeed app(conn);
        spa = app.other("TService", "Spa");
        room1 = app.other("TSVenue", "Room 1");
    }
};

} // namespace

// One desk: adds a service of the name it is given, or renames the service it is given to it.
TEST(ServiceNameDesk, DISABLED_SavesTheService) {
    DeskSide desk;
    Service s;
    s.id = desk.number("ID" + desk.value("DESK"));
    s.name = desk.value("NAME");
    s.categoryId = desk.number("CATEGORY");
    s.locationId = desk.number("LOCATION");
    desk.waitForStart();
    desk.report(SaveService(s) ? "saved" : "refused");
}

TEST_F(ServiceNameRaceTest, DesksAddingOrRenamingToOneNameAtOnceLeaveOneServiceOfIt) {
    struct Case {
        const char* what;
        bool renames;
    };
    for (const Case c : {Case{"four desks add a Massage", false}, Case{"four desks rename four services to Massage", true}}) {
        execute("DELETE FROM Services");
        QMap<QString, QString> values{{"NAME", "Massage"}, {"CATEGORY", QString::number(spa)}, {"LOCATION", QString::number(room1)}};
        for (int d = 1; d <= 4; ++d)
            values["ID" + QString::number(d)] =
                c.renames ? QString::number(TimedServiceSeed(conn).service(QStringLiteral("Facial %1").arg(d), spa, room1)) : "0";
        int saved = 0;
        for (const DeskReport& desk : RunDesks(4, "ServiceNameDesk.DISABLED_SavesTheService", testDb->connectionString(), values)) {
            ASSERT_TRUE(desk.finished) << desk.output.toStdString();
            saved += desk.lines.contains("saved") ? 1 : 0;
        }
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM Services WHERE ServiceName = 'Massage'").toInt(), 1) << c.what;
        EXPECT_EQ(saved, 1) << c.what;
    }
}
